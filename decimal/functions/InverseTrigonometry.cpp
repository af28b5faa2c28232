// Arcsine, arccosine and arctangent in degrees: the argument's magnitude folded onto its complement
// above about 45 degrees, as the reductions of the series fold it, the angle in radians from the
// arcsine or the arctangent of the folded value, and its degrees as the quotient 180 r / pi; the
// folded forms (90 - q, and the arccosine's 90 - asin) are the true value cut at the quotient's
// last place.
#include "core/Magnitude.h"
#include "float/NewtonIteration.h"
#include "float/SquareRoot.h"
#include "float/WordFloat.h"
#include "functions/Arguments.h"
#include "functions/CorrectCut.h"
#include "functions/ResultForms.h"
#include "series/CircularKernels.h"
#include "series/Constants.h"
#include <baseconv/BigDecimal.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace baseconv::decimal::detail {

namespace {

bool magnitudeAboveOne(const BigDecimal& x) {
    return compareMagnitudes(x, BigDecimal(1)) > 0;
}

// The words of the angles: a quotient's p + 4 places.
std::size_t angleWords() {
    return wordsForSignificant(workingPrecision() + 4);
}

// The angle of a magnitude a, in degrees: q = 180 r / pi for the angle r in radians of the
// folded or unfolded argument, and the last place of the quotient, from the order of 180 r.
struct Angle {
    Enclosure degrees; // of q
    std::int64_t quotientScale = 0;
    bool zero = false;           // r is exactly zero
    bool belowLastPlace = false; // 180 r is below the last place a product keeps
};

// r radians, relative to itself within `units` units of its last of n words, as degrees; nothing
// when the order of 180 r is in doubt. Where 180 r lies below the last place a product keeps, the
// quotient alone is the integer zero, as a zero dividend gives it; the results that take it from
// 90 keep its places, relative to it, so that an angle next to 90 or 0 degrees keeps its digits.
std::optional<Angle> inDegrees(const WordFloat& r, std::size_t n, double units, bool settle) {
    Angle angle;
    if (r.isZero()) {
        angle.zero = true;
        return angle;
    }
    WordFloat product = r;
    multiplyBySmall(product, 180, n + 1);
    const auto order = certainOrder(relativeEnclosure(product, n - 1, units + 1), settle);
    if (!order)
        return std::nullopt;
    const std::int64_t lastPlace = workingPrecision() + 3;
    angle.belowLastPlace = *order <= -lastPlace;
    const WordFloat q = divide(product, pi(n + 1), n);
    angle.degrees = relativeEnclosure(q, n - 1, units + DIVISION_ERROR + CONSTANT_ERROR + 3);
    angle.quotientScale = quotientScaleOf(*order, 1);
    return angle;
}

// The result from the angle of the magnitude: the quotient itself, or folded 90 - q, with the
// argument's sign; for the arccosine 90 less that. Nothing while the cut is in doubt.
std::optional<BigDecimal> angleResult(const Angle& angle, bool folded, bool negative,
                                      bool complement, bool settle) {
    if (angle.zero || (angle.belowLastPlace && !folded && !complement)) {
        BigDecimal degrees(0);
        if (folded)
            degrees = BigDecimal(90) - degrees;
        if (negative)
            degrees.negate();
        return complement ? BigDecimal(90) - degrees : degrees;
    }
    const WordFloat ninety = fromWord(90);
    // T = +-q, +-(90 - q), and for the arccosine 90 -+ those.
    Enclosure t = angle.degrees;
    if (folded)
        t = shifted(negatedEnclosure(t), ninety);
    if (negative)
        t = negatedEnclosure(t);
    if (complement)
        t = shifted(negatedEnclosure(t), ninety);
    const auto cut = certainCut(t, angle.quotientScale, settle);
    if (!cut)
        return std::nullopt;
    const char sign = cut->negative ? '-' : '+';
    if (!folded && !complement)
        return asQuotient(cut->digits, angle.quotientScale, sign);
    return atScaleWithoutTrailingZeros(cut->digits, static_cast<std::int32_t>(angle.quotientScale),
                                       sign);
}

// The arcsine (or with `complement` the arccosine) of x, |x| <= 1. The angle is asin a, or for a
// folded argument asin sqrt(1 - a^2), with 1 - a^2 = (1 - a)(1 + a) exact before it is cut. At a
// rational argument the angle is a rational number of degrees only at 0, +-1/2 and +-1 (Niven's
// theorem), where it is found exactly.
BigDecimal arcsineInDegrees(const BigDecimal& argument, bool complement) {
    BigDecimal a = withoutRedundantZeros(argument);
    const bool negative = a.isNegative();
    a.sign = '+';
    const bool folded = a > BigDecimal(".707");
    if (compareMagnitudes(a, BigDecimal(".5")) == 0) {
        // 30 degrees, as the quotient 180 r / pi writes it: 180 r = 30 pi has two integer digits.
        std::vector<std::uint8_t> thirty{3};
        thirty.resize(static_cast<std::size_t>(workingPrecision()) + 4, 0);
        BigDecimal degrees = asQuotient(std::move(thirty), quotientScaleOf(2, 1), '+');
        if (negative)
            degrees.negate();
        return complement ? BigDecimal(90) - degrees : degrees;
    }
    const WordFloat x = fromDecimal(a, WORDS_EXACT);
    const WordFloat one = fromWord(1);
    const WordFloat oneLess = subtract(one, x, WORDS_EXACT);
    const WordFloat oneMore = add(one, x, WORDS_EXACT);
    for (Attempts attempt(angleWords() + 1, wordsOfDigits(a));; attempt.next()) {
        const std::size_t n = attempt.words();
        WordFloat r;
        if (folded ? !oneLess.isZero() : !x.isZero()) {
            const WordFloat root = squareRoot(multiply(oneLess, oneMore, n + 1), n);
            // Folded, the root's relative error moves asin(root) by at most (root / a) / asin(root)
            // times as much, below 1.5, and as much again through the Newton step's sqrt(1 - x^2),
            // which is a exactly.
            r = folded ? arcsine(root, x, n) : arcsine(x, root, n);
        }
        // The root's error: folded, as the argument and through its mismatch with the exact
        // a; unfolded, through the Newton step.
        const double units = CIRCULAR_ERROR + (folded ? 3 : 1) * (SQUARE_ROOT_ERROR + 2);
        const auto angle = inDegrees(r, n, units, attempt.last());
        if (angle) {
            if (const auto result =
                    angleResult(*angle, folded, negative, complement, attempt.last()))
                return *result;
        }
    }
}

} // namespace

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

// Defined for magnitudes up to 1; beyond, and for markers, the result is the error value.
BigDecimal BigDecimal::asinDegrees() const {
    if (hasMarker() || detail::magnitudeAboveOne(*this))
        return errorValue();
    return detail::arcsineInDegrees(*this, false);
}

BigDecimal BigDecimal::acosDegrees() const {
    if (hasMarker() || detail::magnitudeAboveOne(*this))
        return errorValue();
    return detail::arcsineInDegrees(*this, true);
}

// Defined for every value: the infinities give 90 and -90. Above 1 the argument folds onto its
// reciprocal. The angle is a rational number of degrees only at 0 and +-1 (45 degrees).
BigDecimal BigDecimal::atanDegrees() const {
    if (isError())
        return errorValue();
    if (isInfinite())
        return BigDecimal(isNegative() ? -90 : 90);
    BigDecimal a = detail::withoutRedundantZeros(*this);
    const bool negative = a.isNegative();
    a.sign = '+';
    if (detail::compareMagnitudes(a, BigDecimal(1)) == 0) {
        // 45 degrees: 180 r = 45 pi has three integer digits.
        std::vector<std::uint8_t> fortyFive{0, 4, 5};
        fortyFive.resize(static_cast<std::size_t>(detail::workingPrecision()) + 4, 0);
        BigDecimal degrees =
            detail::asQuotient(std::move(fortyFive), detail::quotientScaleOf(3, 1), '+');
        if (negative)
            degrees.negate();
        return degrees;
    }
    const bool folded = a > BigDecimal(1);
    for (detail::Attempts attempt(detail::angleWords() + 1, detail::wordsOfDigits(a));;
         attempt.next()) {
        const std::size_t n = attempt.words();
        detail::WordFloat r;
        if (!a.isZero()) {
            const detail::WordFloat x = detail::fromDecimal(a, n + 1);
            // Folded, the reciprocal's relative error moves atan z by at most as much.
            r = detail::arctangent(folded ? detail::divide(detail::fromWord(1), x, n) : x, n);
        }
        const double units = detail::CIRCULAR_ERROR + detail::CUT_ARGUMENT_ERROR + 1 +
                             (folded ? detail::DIVISION_ERROR : 0);
        const auto angle = detail::inDegrees(r, n, units, attempt.last());
        if (angle) {
            if (const auto result =
                    detail::angleResult(*angle, folded, negative, false, attempt.last()))
                return *result;
        }
    }
}

} // namespace baseconv
