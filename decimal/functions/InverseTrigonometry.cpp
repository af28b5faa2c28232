// Arcsine, arccosine and arctangent in degrees: the argument's magnitude folded onto its complement
// above about 45 degrees, as the reductions of the series fold it, the angle in radians from the
// arcsine or the arctangent of the folded value, and its degrees written as the quotient
// 180 r / pi.
#include "core/Magnitude.h"
#include "float/WordFloat.h"
#include "functions/Arguments.h"
#include "functions/ResultForms.h"
#include "series/CircularKernels.h"
#include "series/Constants.h"
#include <baseconv/BigDecimal.h>

#include <cstdint>

namespace baseconv {

namespace {

namespace d = decimal;

bool magnitudeAboveOne(const BigDecimal& x) {
    return d::compareMagnitudes(x, BigDecimal(1)) > 0;
}

// The words of the angles: a quotient's p + 4 places.
std::size_t angleWords() {
    return d::wordsForSignificant(d::workingPrecision() + 4);
}

// r radians (r >= 0) as degrees: the quotient (180 r) / pi, the integer zero where the product's
// cut at p + 3 places leaves nothing; then the complement when the argument was folded, and the
// sign.
BigDecimal inDegrees(const d::WordFloat& r, bool folded, bool negative) {
    BigDecimal degrees(0);
    if (!r.isZero()) {
        const std::size_t n = angleWords();
        d::WordFloat product = r;
        d::multiplyBySmall(product, 180, n + 1);
        const std::int64_t order = d::decimalOrder(product);
        if (order > -(d::workingPrecision() + 3))
            degrees = d::asQuotient(d::divide(product, d::pi(n + 1), n), order, 1);
    }
    if (folded)
        degrees = BigDecimal(90) - degrees;
    if (negative)
        degrees.negate();
    return degrees;
}

} // namespace

// Defined for magnitudes up to 1; beyond, and for markers, the result is the error value. The
// angle is asin a, or for a folded argument asin sqrt(1 - a^2), with 1 - a^2 = (1 - a)(1 + a)
// exact before it is cut.
BigDecimal BigDecimal::asinDegrees() const {
    if (hasMarker() || magnitudeAboveOne(*this))
        return errorValue();
    BigDecimal a = d::withoutRedundantZeros(*this);
    const bool negative = a.isNegative();
    a.sign = '+';
    const bool folded = a > BigDecimal(".707");
    const std::size_t n = angleWords() + 1;
    const d::WordFloat x = d::fromDecimal(a, d::WORDS_EXACT);
    const d::WordFloat one = d::fromWord(1);
    const d::WordFloat complement =
        d::multiply(d::subtract(one, x, d::WORDS_EXACT), d::add(one, x, d::WORDS_EXACT), n);
    d::WordFloat r;
    if (folded ? !complement.isZero() : !x.isZero()) {
        const d::WordFloat root = d::squareRoot(complement, n);
        r = folded ? d::arcsine(root, x, n) : d::arcsine(x, root, n);
    }
    return inDegrees(r, folded, negative);
}

BigDecimal BigDecimal::acosDegrees() const {
    if (hasMarker() || magnitudeAboveOne(*this))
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
    BigDecimal a = d::withoutRedundantZeros(*this);
    const bool negative = a.isNegative();
    a.sign = '+';
    const bool folded = a > BigDecimal(1);
    const std::size_t n = angleWords() + 1;
    d::WordFloat r;
    if (!a.isZero()) {
        const d::WordFloat x = d::fromDecimal(a, n + 1);
        r = d::arctangent(folded ? d::divide(d::fromWord(1), x, n) : x, n);
    }
    return inDegrees(r, folded, negative);
}

} // namespace baseconv
