// Arcsine, arccosine and arctangent in degrees: the argument's magnitude folded onto its complement
// above about 45 degrees, as the reductions of the series fold it, the angle in radians from the
// arcsine or the arctangent of the folded value, and its degrees written as the quotient
// 180 r / pi.
#include "core/Magnitude.h"
#include "float/NewtonIteration.h"
#include "float/SquareRoot.h"
#include "float/WordFloat.h"
#include "functions/Arguments.h"
#include "functions/ResultForms.h"
#include "series/CircularKernels.h"
#include "series/Constants.h"
#include <baseconv/BigDecimal.h>

#include <cstdint>

namespace baseconv::decimal::detail {

namespace {

bool magnitudeAboveOne(const BigDecimal& x) {
    return compareMagnitudes(x, BigDecimal(1)) > 0;
}

// The words of the angles: a quotient's p + 4 places.
std::size_t angleWords() {
    return wordsForSignificant(workingPrecision() + 4);
}

// r radians (r >= 0) as degrees: the quotient (180 r) / pi, the integer zero where the product's
// cut at p + 3 places leaves nothing; then the complement when the argument was folded, and the
// sign.
BigDecimal inDegrees(const WordFloat& r, bool folded, bool negative) {
    BigDecimal degrees(0);
    if (!r.isZero()) {
        const std::size_t n = angleWords();
        WordFloat product = r;
        multiplyBySmall(product, 180, n + 1);
        const std::int64_t order = decimalOrder(product);
        if (order > -(workingPrecision() + 3))
            degrees = asQuotient(divide(product, pi(n + 1), n), order, 1);
    }
    if (folded)
        degrees = BigDecimal(90) - degrees;
    if (negative)
        degrees.negate();
    return degrees;
}

} // namespace

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

// Defined for magnitudes up to 1; beyond, and for markers, the result is the error value. The
// angle is asin a, or for a folded argument asin sqrt(1 - a^2), with 1 - a^2 = (1 - a)(1 + a)
// exact before it is cut.
BigDecimal BigDecimal::asinDegrees() const {
    if (hasMarker() || detail::magnitudeAboveOne(*this))
        return errorValue();
    BigDecimal a = detail::withoutRedundantZeros(*this);
    const bool negative = a.isNegative();
    a.sign = '+';
    const bool folded = a > BigDecimal(".707");
    const std::size_t n = detail::angleWords() + 1;
    const detail::WordFloat x = detail::fromDecimal(a, detail::WORDS_EXACT);
    const detail::WordFloat one = detail::fromWord(1);
    const detail::WordFloat complement = detail::multiply(
        detail::subtract(one, x, detail::WORDS_EXACT), detail::add(one, x, detail::WORDS_EXACT), n);
    detail::WordFloat r;
    if (folded ? !complement.isZero() : !x.isZero()) {
        const detail::WordFloat root = detail::squareRoot(complement, n);
        r = folded ? detail::arcsine(root, x, n) : detail::arcsine(x, root, n);
    }
    return detail::inDegrees(r, folded, negative);
}

BigDecimal BigDecimal::acosDegrees() const {
    if (hasMarker() || detail::magnitudeAboveOne(*this))
        return errorValue();
    return BigDecimal(90) - asinDegrees();
}

// Defined for every value: the infinities give 90 and -90. Above 1 the argument folds onto its
// reciprocal.
BigDecimal BigDecimal::atanDegrees() const {
    if (isError())
        return errorValue();
    if (isInfinite())
        return BigDecimal(isNegative() ? -90 : 90);
    BigDecimal a = detail::withoutRedundantZeros(*this);
    const bool negative = a.isNegative();
    a.sign = '+';
    const bool folded = a > BigDecimal(1);
    const std::size_t n = detail::angleWords() + 1;
    detail::WordFloat r;
    if (!a.isZero()) {
        const detail::WordFloat x = detail::fromDecimal(a, n + 1);
        r = detail::arctangent(folded ? detail::divide(detail::fromWord(1), x, n) : x, n);
    }
    return detail::inDegrees(r, folded, negative);
}

} // namespace baseconv
