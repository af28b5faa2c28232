// Arcsine, arccosine and arctangent in degrees: the argument's magnitude is folded onto its
// complement above about 45 degrees, the angle halved with square roots down to a tenth, the
// series summed there and the halvings doubled back.
#include "Magnitude.h"
#include "functions/Arguments.h"
#include <baseconv/BigDecimal.h>

namespace baseconv {

namespace {

bool magnitudeAboveOne(const BigDecimal& x) {
    return decimal::compareMagnitudes(x, BigDecimal(1)) > 0;
}

// Radians r, with the sign and complement that the reductions took off, as degrees.
BigDecimal inDegrees(const BigDecimal& r, bool folded, bool negative) {
    BigDecimal d = (BigDecimal(180) * r) / g_pi;
    if (folded)
        d = BigDecimal(90) - d;
    if (negative)
        d.negate();
    return d;
}

} // namespace

// Defined for magnitudes up to 1; beyond, and for markers, the result is the error value (the
// square roots of the reductions would receive negative values).
BigDecimal BigDecimal::asinDegrees() const {
    if (hasMarker() || magnitudeAboveOne(*this))
        return errorValue();
    const BigDecimal one(1);

    BigDecimal a = decimal::withoutRedundantZeros(*this);
    const bool negative = a.isNegative();
    if (negative)
        a.negate();
    bool folded = false;
    if (a > BigDecimal(".707")) {
        a = (one - a * a).squareRoot();
        folded = true;
    }
    int h = 0;
    // An error from a square root would stop nothing: the halving ends there too.
    while (!a.isError() && a > BigDecimal(".1")) {
        const BigDecimal c = (one - a * a).squareRoot();
        a = ((one - c) / BigDecimal(2)).squareRoot();
        ++h;
    }
    if (a.isError())
        return errorValue();

    BigDecimal r = a;
    BigDecimal t = a;
    const BigDecimal q = a * a;
    for (int k = 3; k < g_precision; k += 2) {
        const BigDecimal u = ((t * q) * BigDecimal((k - 2) * (k - 2))) / BigDecimal((k - 1) * k);
        r = r + u;
        t = u;
    }
    r = r * BigDecimal(2).integerPower(h);
    return inDegrees(r, folded, negative);
}

BigDecimal BigDecimal::acosDegrees() const {
    if (hasMarker() || magnitudeAboveOne(*this))
        return errorValue();
    return BigDecimal(90) - asinDegrees();
}

// Defined for every value: the infinities give 90 and -90.
BigDecimal BigDecimal::atanDegrees() const {
    if (isError())
        return errorValue();
    if (isInfinite())
        return BigDecimal(isNegative() ? -90 : 90);
    const BigDecimal one(1);

    BigDecimal a = decimal::withoutRedundantZeros(*this);
    const bool negative = a.isNegative();
    if (negative)
        a.negate();
    bool folded = false;
    if (a > one) {
        a = one / a;
        folded = true;
    }
    int h = 0;
    while (a > BigDecimal(".1")) {
        BigDecimal c = one + a * a;
        c = c.squareRoot();
        c = c - one;
        a = c / a;
        ++h;
    }

    BigDecimal r = a;
    BigDecimal t = a;
    const BigDecimal q = a * a;
    for (int k = 3; k < g_precision; k += 2) {
        BigDecimal u = ((t * q) * BigDecimal(k - 2)) / BigDecimal(k);
        u.negate();
        r = r + u;
        t = u;
    }
    r = r * BigDecimal(2).integerPower(h);
    return inDegrees(r, folded, negative);
}

} // namespace baseconv
