// Sine, cosine and tangent of an angle in degrees: whole and half turns removed, angles above 45
// degrees handed to the other function through the complement, the rest summed as a Taylor series
// in radians.
#include "Magnitude.h"
#include "functions/Arguments.h"
#include "functions/WholeTurns.h"
#include <baseconv/BigDecimal.h>

#include <utility>

namespace baseconv {

namespace {

BigDecimal negated(BigDecimal x) {
    x.negate();
    return x;
}

// Down to -90 degrees the series serves a negative angle unreduced; below, the fixed number of
// terms would fall short, so those angles go through the symmetries of sine and cosine.
bool belowMinusNinety(const BigDecimal& a) {
    return a.isNegative() && decimal::compareMagnitudes(a, BigDecimal(90)) > 0;
}

BigDecimal inRadians(const BigDecimal& degrees) {
    return (degrees * g_pi) / BigDecimal(180);
}

// The Taylor series of the sine (first term a, k from 3) or cosine (first term 1, k from 2): each
// term is the one before times q = a * a, divided by (k - 1) k and negated, for k = k0, k0 + 2, ...
// below g_precision.
BigDecimal alternatingSeries(const BigDecimal& first, const BigDecimal& q, int firstK) {
    BigDecimal t = first;
    BigDecimal r = first;
    for (int k = firstK; k < g_precision; k += 2) {
        BigDecimal u = (t * q) / BigDecimal((k - 1) * k);
        u.negate();
        r = r + u;
        t = std::move(u);
    }
    return r;
}

} // namespace

BigDecimal BigDecimal::sinDegrees() const {
    if (hasMarker())
        return errorValue();
    const BigDecimal x = decimal::withoutRedundantZeros(*this);
    if (belowMinusNinety(x))
        return negated(negated(x).sinDegrees());

    BigDecimal a = decimal::withoutWholeTurns(x);
    int s = 1;
    while (a > BigDecimal(90)) {
        a = a - BigDecimal(180);
        s = -s;
    }
    if (a > BigDecimal(45)) {
        BigDecimal r = (BigDecimal(90) - a).cosDegrees();
        if (s == -1)
            r.negate();
        return r;
    }

    a = inRadians(a);
    BigDecimal r = alternatingSeries(a, a * a, 3);
    if (s == -1)
        r.negate();
    return r;
}

BigDecimal BigDecimal::cosDegrees() const {
    if (hasMarker())
        return errorValue();
    const BigDecimal x = decimal::withoutRedundantZeros(*this);
    if (belowMinusNinety(x))
        return negated(x).cosDegrees();

    BigDecimal a = decimal::withoutWholeTurns(x);
    int s = 1;
    while (a > BigDecimal(180)) {
        a = a - BigDecimal(180);
        s = -s;
    }
    // The complement lies in [-90, 45): the sine's series takes it directly.
    if (a > BigDecimal(45)) {
        BigDecimal r = (BigDecimal(90) - a).sinDegrees();
        if (s == -1)
            r.negate();
        return r;
    }

    a = inRadians(a);
    BigDecimal r = alternatingSeries(BigDecimal(1), a * a, 2);
    if (s == -1)
        r.negate();
    return r;
}

// Where the cosine is zero (a negated zero too) the result is the reduced angle itself, marked
// infinite: its sign and digits stay.
BigDecimal BigDecimal::tanDegrees() const {
    if (hasMarker())
        return errorValue();
    const BigDecimal a = decimal::withoutWholeTurns(decimal::withoutRedundantZeros(*this));
    const BigDecimal c = a.cosDegrees();
    if (!c.isZero())
        return a.sinDegrees() / c;
    BigDecimal infinite = a;
    infinite.scale = SCALE_INFINITY;
    return infinite;
}

} // namespace baseconv
