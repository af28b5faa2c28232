// Sine, cosine and tangent of an angle in degrees: whole and half turns removed, angles above 45
// degrees handed to the other function through the complement, exactly in decimal; the rest is the
// sine or cosine of the angle in radians, to the places a series at the precision keeps.
#include "core/Magnitude.h"
#include "float/NewtonIteration.h"
#include "float/WordFloat.h"
#include "functions/Arguments.h"
#include "functions/ResultForms.h"
#include "functions/WholeTurns.h"
#include "series/CircularKernels.h"
#include "series/Constants.h"
#include <baseconv/BigDecimal.h>

#include <cstdint>

namespace baseconv::decimal::detail {

namespace {

BigDecimal negatedAngle(BigDecimal x) {
    x.negate();
    return x;
}

// Down to -90 degrees an angle is taken as it is; below, through the symmetries of sine and
// cosine.
bool belowMinusNinety(const BigDecimal& a) {
    return a.isNegative() && compareMagnitudes(a, BigDecimal(90)) > 0;
}

// The angle in radians to n words. Precondition: |degrees| <= 90.
WordFloat inRadians(const BigDecimal& degrees, std::size_t n) {
    WordFloat t = multiply(fromDecimal(degrees, n + 1), pi(n + 1), n + 1);
    divideBySmall(t, 180, n);
    return t;
}

// The scale of a series summed at the precision: the places its products keep.
std::int32_t seriesScale() {
    return static_cast<std::int32_t>(workingPrecision() + 3);
}

// The sine of a in [-90, 45] degrees as the series step leaves it. A zero angle makes every term
// a zero, and the sum of the zeros takes the form their additions give: the integer zero with no
// term to add (g_precision up to 3), after one negated zero term no digit and the sign '-', after
// two or more the digit 0 and the sign '-'.
BigDecimal sineStep(const BigDecimal& a) {
    if (a.isZero()) {
        const std::int64_t terms = g_precision <= 3 ? 0 : (g_precision - 2) / 2;
        if (terms == 0)
            return BigDecimal(0);
        BigDecimal zero = terms == 1 ? BigDecimal() : BigDecimal(0);
        zero.sign = '-';
        return zero;
    }
    const std::int32_t scale = seriesScale();
    const std::size_t n = wordsFor(1, scale);
    return atScale(sine(inRadians(a, n), n), scale);
}

// The cosine of a in [-90, 45] degrees as the series step leaves it; of a zero angle the series
// gives the integer 1.
BigDecimal cosineStep(const BigDecimal& a) {
    if (a.isZero())
        return BigDecimal(1);
    const std::int32_t scale = seriesScale();
    const std::size_t n = wordsFor(1, scale);
    return atScale(cosine(inRadians(a, n), n), scale);
}

} // namespace

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

BigDecimal BigDecimal::sinDegrees() const {
    if (hasMarker())
        return errorValue();
    const BigDecimal x = detail::withoutRedundantZeros(*this);
    if (detail::belowMinusNinety(x))
        return detail::negatedAngle(detail::negatedAngle(x).sinDegrees());

    BigDecimal a = detail::withoutWholeTurns(x);
    int s = 1;
    while (a > BigDecimal(90)) {
        a = a - BigDecimal(180);
        s = -s;
    }
    BigDecimal r = a > BigDecimal(45) ? (BigDecimal(90) - a).cosDegrees() : detail::sineStep(a);
    if (s == -1)
        r.negate();
    return r;
}

BigDecimal BigDecimal::cosDegrees() const {
    if (hasMarker())
        return errorValue();
    const BigDecimal x = detail::withoutRedundantZeros(*this);
    if (detail::belowMinusNinety(x))
        return detail::negatedAngle(x).cosDegrees();

    BigDecimal a = detail::withoutWholeTurns(x);
    int s = 1;
    while (a > BigDecimal(180)) {
        a = a - BigDecimal(180);
        s = -s;
    }
    // The complement lies in [-90, 45): the sine takes it directly.
    BigDecimal r = a > BigDecimal(45) ? (BigDecimal(90) - a).sinDegrees() : detail::cosineStep(a);
    if (s == -1)
        r.negate();
    return r;
}

// The quotient of the sine by the cosine. Where the cosine is exactly zero the result is the
// reduced angle itself, marked infinite: its sign and digits stay. A sine that the precision's
// places leave zero gives the integer zero, as a zero dividend does.
BigDecimal BigDecimal::tanDegrees() const {
    if (hasMarker())
        return errorValue();
    const BigDecimal a = detail::withoutWholeTurns(detail::withoutRedundantZeros(*this));
    const BigDecimal b = detail::nearestRemainder(a, 180); // tan a = tan b, b in (-90, 90]
    if (detail::compareMagnitudes(b, BigDecimal(90)) == 0) {
        BigDecimal infinite = a;
        infinite.scale = SCALE_INFINITY;
        return infinite;
    }
    if (b.isZero())
        return BigDecimal(0);
    const std::int64_t p = detail::workingPrecision();
    const std::size_t n = detail::wordsForSignificant(p + 4);
    // The sine and the cosine of the smaller of the angle and its complement, where the cosine
    // lies above 0.7: both keep their precision relative to themselves.
    const bool complement = detail::compareMagnitudes(b, BigDecimal(45)) > 0;
    const BigDecimal angle = complement ? BigDecimal(90) - b.abs() : b;
    const auto [small, large] = detail::sineAndCosine(detail::inRadians(angle, n + 1), n + 1);
    detail::WordFloat sine = complement ? large : small;
    const detail::WordFloat& cosine = complement ? small : large;
    sine.negative = b.isNegative();
    const std::int64_t sineOrder = detail::decimalOrder(sine);
    if (sineOrder <= -(p + 3))
        return BigDecimal(0);
    return detail::asQuotient(detail::divide(sine, cosine, n), sineOrder,
                              detail::decimalOrder(cosine));
}

} // namespace baseconv
