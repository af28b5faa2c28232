// Multiplication, cut toward zero to g_precision + 3 fraction digits.
//
// The product is what adding the left operand, shifted by each digit's place, digit-value times
// gives: the integer product A * B of the two digit arrays, padded in front with zeros to the
// width those additions leave, at scale sx + sy. The additions keep the left operand's leading
// zeros and its shifts (la + j digits, j the digits of B after its first non-zero one) and the
// integer zero they start from (sx + 1 digits once aligned); the scale asks for sx + sy digits.
#include "core/Magnitude.h"
#include "words/DecimalWords.h"
#include "words/DigitsAndWords.h"
#include "words/KeptProduct.h"
#include "words/Limb.h"
#include "words/LimbProducts.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>

namespace baseconv::decimal::detail {

namespace {

char productSign(const BigDecimal& x, const BigDecimal& y) {
    return (x.sign == '-') != (y.sign == '-') ? '-' : '+';
}

// A * B for short operands (A of la digits from a, B of lb digits from b, each at most
// SHORT_PRODUCT words), on words on the stack; the digits written as multiplyDigits says.
void multiplyShortDigits(const std::uint8_t* a, std::size_t la, const std::uint8_t* b,
                         std::size_t lb, std::size_t width, std::size_t cut,
                         BigDecimal::Digits& out) {
    const std::size_t na = wordsForDigits(la);
    const std::size_t nb = wordsForDigits(lb);
    Word product[2 * SHORT_PRODUCT];
    if (nb == 1) {
        // A factor of one word: the short product, in place, its word products apart.
        fromDigits(a, la, 0, product);
        product[na] = multiplyBySmall(product, na, readWord(b, lb));
    } else {
        Word wordsA[SHORT_PRODUCT];
        Word wordsB[SHORT_PRODUCT];
        fromDigits(a, la, 0, wordsA);
        fromDigits(b, lb, 0, wordsB);
        if (!multiplyKept(wordsA, na, wordsB, nb, cut, product))
            multiply(wordsA, na, wordsB, nb, product);
    }
    const std::size_t used = significantWords(product, na + nb);
    const std::size_t count = std::max(width, significantDigits(product, used));
    const std::size_t keep = count - std::min(cut, count);
    out.resizeForOverwrite(keep);
    toDigits(product, used, out.data(), count, keep);
}

// A * B for longer operands, on limbs; `square` when a and b are the same digits.
void multiplyLongDigits(const std::uint8_t* a, std::size_t la, const std::uint8_t* b,
                        std::size_t lb, bool square, std::size_t width, std::size_t cut,
                        BigDecimal::Digits& out) {
    const std::size_t na = limbsForDigits(la);
    const std::size_t nb = limbsForDigits(lb);
    // One buffer: the product's limbs, then those of A and of B.
    LimbBuffer buffer(2 * (na + nb));
    Limb* product = buffer.data();
    if (nb == 1) {
        // A factor of one limb: the short product, in place.
        fromDigits(a, la, 0, product);
        product[na] = multiplyBySmall(product, na, fromDigitsOfOneLimb(b, lb));
    } else {
        // x * x reads its digits once and multiplies them as a square.
        Limb* limbsA = product + na + nb;
        Limb* limbsB = square ? limbsA : limbsA + na;
        fromDigits(a, la, 0, limbsA);
        if (!square)
            fromDigits(b, lb, 0, limbsB);
        if (!multiplyKept(limbsA, na, limbsB, nb, cut, product))
            multiply(limbsA, na, limbsB, nb, product);
    }
    const std::size_t used = significantLimbs(product, na + nb);
    const std::size_t count = std::max(width, significantDigits(product, used));
    const std::size_t keep = count - std::min(cut, count);
    out.resizeForOverwrite(keep);
    toDigits(product, used, out.data(), count, keep);
}

// Writes A * B, as decimal digits padded in front to at least `width`, less its last `cut` digits
// (all of them when it has fewer), into `out`: only the digits that stay are written. B is the
// digits of b after its zb leading zeros, at least one of them non-zero.
void multiplyDigits(const BigDecimal::Digits& a, const BigDecimal::Digits& b, std::size_t zb,
                    std::size_t width, std::size_t cut, BigDecimal::Digits& out) {
    const std::size_t za = leadingZeros(a);
    const std::size_t la = a.size() - za;
    const std::size_t lb = b.size() - zb;
    if (wordsForDigits(la) <= SHORT_PRODUCT && wordsForDigits(lb) <= SHORT_PRODUCT)
        multiplyShortDigits(a.data() + za, la, b.data() + zb, lb, width, cut, out);
    else
        multiplyLongDigits(a.data() + za, la, b.data() + zb, lb, &a == &b, width, cut, out);
}

// IEEE 754 for a product with a marker: an error stays one, infinity times zero has no value.
BigDecimal productWithMarkers(const BigDecimal& x, const BigDecimal& y) {
    if (x.isError() || y.isError())
        return BigDecimal::errorValue();
    const bool zeroFactor = (!x.isInfinite() && x.isZero()) || (!y.isInfinite() && y.isZero());
    return zeroFactor ? BigDecimal::errorValue() : BigDecimal::infinity(productSign(x, y));
}

// The product of two values without markers. One named result, built in place where the caller
// wants it.
BigDecimal productOf(const BigDecimal& x, const BigDecimal& y) {
    // The scale of the exact product, and what limitScale would then cut from its end.
    const std::int64_t scaleSum = static_cast<std::int64_t>(x.scale) + y.scale;
    const auto productScale = static_cast<std::int32_t>(scaleSum);
    const std::int64_t limit = workingPrecision() + 3;
    const std::size_t cut =
        productScale > limit ? static_cast<std::size_t>(productScale - limit) : 0;

    BigDecimal product;
    const std::size_t zb = leadingZeros(y.digits);
    if (zb == y.digits.size()) {
        const auto zeros = static_cast<std::size_t>(std::max<std::int64_t>(1, scaleSum));
        product.digits.assign(zeros - std::min(cut, zeros), 0);
    } else {
        const std::int64_t j = static_cast<std::int64_t>(y.digits.size() - zb) - 1;
        const std::int64_t width = std::max({static_cast<std::int64_t>(x.digits.size()) + j,
                                             static_cast<std::int64_t>(x.scale) + 1, scaleSum});
        multiplyDigits(x.digits, y.digits, zb,
                       static_cast<std::size_t>(std::max<std::int64_t>(width, 0)), cut,
                       product.digits);
    }
    product.scale = productScale > limit ? static_cast<std::int32_t>(limit) : productScale;
    product.sign = productSign(x, y);
    return product;
}

} // namespace

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

BigDecimal BigDecimal::operator*(const BigDecimal& other) const {
    if (hasMarker() || other.hasMarker())
        return detail::productWithMarkers(*this, other);
    return detail::productOf(*this, other);
}

BigDecimal BigDecimal::limitScale() {
    const std::int64_t limit = detail::workingPrecision() + 3;
    if (scale > limit) {
        const std::int64_t cut =
            std::min<std::int64_t>(scale - limit, static_cast<std::int64_t>(digits.size()));
        digits.resize(digits.size() - static_cast<std::size_t>(cut));
        scale = static_cast<std::int32_t>(limit);
    }
    return *this;
}

} // namespace baseconv
