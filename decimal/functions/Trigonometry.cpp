// Sine, cosine and tangent of an angle in degrees: whole and half turns removed, angles above 45
// degrees handed to the other function through the complement, exactly in decimal; the rest is the
// sine or cosine of the angle in radians, to the places a series at the precision keeps.
#include "core/Magnitude.h"
#include "float/NewtonIteration.h"
#include "float/WordFloat.h"
#include "functions/Arguments.h"
#include "functions/CorrectCut.h"
#include "functions/ResultForms.h"
#include "functions/WholeTurns.h"
#include "series/CircularKernels.h"
#include "series/Constants.h"
#include <baseconv/BigDecimal.h>

#include <cstdint>
#include <vector>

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

// The angle in radians to n words: relative to itself within RADIANS_ERROR units of its last word
// (the angle's own cut, pi's error, the product's and the quotient's cuts).
// Precondition: |degrees| <= 90.
WordFloat inRadians(const BigDecimal& degrees, std::size_t n) {
    WordFloat t = multiply(fromDecimal(degrees, n + 1), pi(n + 1), n + 1);
    divideBySmall(t, 180, n);
    return t;
}

constexpr double RADIANS_ERROR = CONSTANT_ERROR + CUT_ARGUMENT_ERROR + 4;

// The scale of a series summed at the precision: the places its products keep.
std::int32_t seriesScale() {
    return static_cast<std::int32_t>(workingPrecision() + 3);
}

// A value of the series' form from exact digits at its scale.
BigDecimal exactSeriesValue(std::vector<std::uint8_t> digits, char sign) {
    const std::int32_t scale = seriesScale();
    digits.resize(digits.size() + static_cast<std::size_t>(scale), 0);
    return atScale(std::move(digits), scale, sign);
}

// The digits of 1/2 at the series' scale.
std::vector<std::uint8_t> halfDigits() {
    std::vector<std::uint8_t> digits(static_cast<std::size_t>(seriesScale()), 0);
    digits[0] = 5;
    return digits;
}

// sin a or cos a, a in [-90, 45] degrees not zero, cut at the series' scale: the kernel's value in
// radians and its bound, the angle's error carried through (|d sin| and |d cos| are at most
// |dt|, and |t| <= (pi/2) |sin t|), evaluated again with more words until the cut is certain.
// Absolute bounds: the result's places are absolute.
template <typename Kernel> BigDecimal circularStep(const BigDecimal& a, Kernel kernel) {
    const std::int32_t scale = seriesScale();
    for (Attempts attempt(wordsFor(1, scale), wordsOfDigits(a));; attempt.next()) {
        const std::size_t n = attempt.words();
        const WordFloat value = kernel(inRadians(a, n), n);
        // Relative to 1 at n words (the cosine beyond pi/4 is bound so), the angle's error
        // carried at most (pi/2)-fold.
        const Enclosure e = absoluteEnclosure(value, 1 - static_cast<std::int64_t>(n),
                                              CIRCULAR_ERROR + 2 * RADIANS_ERROR + 1);
        if (const auto cut = certainCut(e, scale, attempt.last()))
            return atScale(cut->digits, scale, cut->negative ? '-' : '+');
    }
}

// The sine of a in [-90, 45] degrees as the series step leaves it. A zero angle makes every term
// a zero, and the sum of the zeros takes the form their additions give: the integer zero with no
// term to add (g_precision up to 3), after one negated zero term no digit and the sign '-', after
// two or more the digit 0 and the sign '-'. At a rational number of degrees the sine is rational
// only where it is 0, +-1/2 or +-1 (Niven's theorem): at 0, +-30 and -90 here.
BigDecimal sineStep(const BigDecimal& a) {
    if (a.isZero()) {
        const std::int64_t terms = g_precision <= 3 ? 0 : (g_precision - 2) / 2;
        if (terms == 0)
            return BigDecimal(0);
        BigDecimal zero = terms == 1 ? BigDecimal() : BigDecimal(0);
        zero.sign = '-';
        return zero;
    }
    const char sign = a.isNegative() ? '-' : '+';
    if (compareMagnitudes(a, BigDecimal(30)) == 0)
        return atScale(halfDigits(), seriesScale(), sign);
    if (compareMagnitudes(a, BigDecimal(90)) == 0)
        return exactSeriesValue({1}, sign);
    return circularStep(a, [](const WordFloat& t, std::size_t n) { return sine(t, n); });
}

// The cosine of a in [-90, 45] degrees as the series step leaves it; of a zero angle the series
// gives the integer 1. Rational only at 0, -60 (1/2) and -90 (0) here.
BigDecimal cosineStep(const BigDecimal& a) {
    if (a.isZero())
        return BigDecimal(1);
    if (compareMagnitudes(a, BigDecimal(60)) == 0)
        return atScale(halfDigits(), seriesScale(), '+');
    if (compareMagnitudes(a, BigDecimal(90)) == 0)
        return atScale({}, seriesScale(), '+');
    return circularStep(a, [](const WordFloat& t, std::size_t n) { return cosine(t, n); });
}

// tan b for b in (-90, 90), b neither 0 nor +-45, as the quotient of the sine by the cosine of
// the smaller of the angle and its complement, where the cosine lies above 0.7: both keep their
// precision relative to themselves, and so the quotient does. A sine below the last place the
// series keeps gives the integer zero, as a zero dividend does; a quotient with more integer
// digits than the bound, the infinity marker.
BigDecimal tangentOf(const BigDecimal& b) {
    const std::int64_t p = workingPrecision();
    const bool complement = compareMagnitudes(b, BigDecimal(45)) > 0;
    const BigDecimal angle = complement ? BigDecimal(90) - b.abs() : b.abs();
    // Each value relative to itself at n + 1 words: the kernel's bound and the angle's error,
    // carried at most (pi/2)-fold.
    constexpr double PART_ERROR = CIRCULAR_ERROR + 2 * RADIANS_ERROR;
    for (Attempts attempt(wordsForSignificant(p + 4), wordsOfDigits(b));; attempt.next()) {
        const std::size_t n = attempt.words();
        const auto [small, large] = sineAndCosine(inRadians(angle, n + 1), n + 1);
        const WordFloat& sine = complement ? large : small;
        const WordFloat& cosine = complement ? small : large;
        const auto sineOrder =
            certainOrder(relativeEnclosure(sine, n + 1, PART_ERROR), attempt.last());
        const auto cosineOrder =
            certainOrder(relativeEnclosure(cosine, n + 1, PART_ERROR), attempt.last());
        if (sineOrder && *sineOrder <= -(p + 3))
            return BigDecimal(0);
        if (sineOrder && cosineOrder) {
            WordFloat q = divide(sine, cosine, n + 1);
            q.negative = b.isNegative();
            const Enclosure e = relativeEnclosure(q, n, 2 * PART_ERROR + DIVISION_ERROR + 2);
            if (const auto order = certainOrder(e, attempt.last())) {
                if (*order > DECIMAL_MAX_INTEGER_DIGITS)
                    return BigDecimal::infinity(q.negative ? '-' : '+');
                const std::int64_t quotientScale = quotientScaleOf(*sineOrder, *cosineOrder);
                if (const auto cut = certainCut(e, quotientScale, attempt.last()))
                    return asQuotient(cut->digits, quotientScale, cut->negative ? '-' : '+');
            }
        }
    }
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
    const char tangentSign = b.isNegative() ? '-' : '+';
    // At a rational number of degrees the tangent is rational only where it is 0 or +-1.
    if (detail::compareMagnitudes(b, BigDecimal(45)) == 0) {
        std::vector<std::uint8_t> one(static_cast<std::size_t>(detail::workingPrecision()) + 4, 0);
        one[0] = 1;
        return detail::asQuotient(std::move(one), detail::quotientScaleOf(0, 0), tangentSign);
    }
    return detail::tangentOf(b);
}

} // namespace baseconv
