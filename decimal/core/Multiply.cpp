// Multiplication, cut toward zero to g_precision + 3 fraction digits.
//
// The product is what adding the left operand, shifted by each digit's place, digit-value times
// gives: the integer product A * B of the two digit arrays, padded in front with zeros to the
// width those additions leave, at scale sx + sy. The additions keep the left operand's leading
// zeros and its shifts (la + j digits, j the digits of B after its first non-zero one) and the
// integer zero they start from (sx + 1 digits once aligned); the scale asks for sx + sy digits.
#include "core/Magnitude.h"
#include "words/DecimalWords.h"
#include "words/Limbs.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>

namespace baseconv {

namespace {

char productSign(const BigDecimal& x, const BigDecimal& y) {
    return (x.sign == '-') != (y.sign == '-') ? '-' : '+';
}

namespace l = decimal::limbs;

// The words of A * B that keep a digit, as multiplyKeptLimbs below does it for limbs: the same
// bounds, with the words' base. Precondition: na, nb <= SHORT_PRODUCT.
bool multiplyKeptWords(const decimal::words::Word* a, std::size_t na, const decimal::words::Word* b,
                       std::size_t nb, std::size_t cut, decimal::words::Word* product) {
    namespace w = decimal::words;
    static_assert(w::SHORT_PRODUCT < w::KARATSUBA_THRESHOLD, "multiplyHigh takes short operands");
    const std::size_t m = std::min(na, nb);
    const std::size_t q = cut / w::DIGITS_PER_WORD;
    const w::Word dropped = w::POWERS_OF_TEN[cut % w::DIGITS_PER_WORD];
    if (q + 2 > na + nb)
        return false;
    if (dropped > 2 * m && q >= 2) {
        w::multiplyHigh(a, na, b, nb, q - 1, product);
        return product[q] % dropped + m < dropped;
    }
    if (q < 3)
        return false;
    w::multiplyHigh(a, na, b, nb, q - 2, product);
    return product[q - 1] + 1 + m <= w::BASE;
}

// When the cut drops whole limbs, the limbs of A * B that keep a digit (from limb q = cut / 16
// on) without the partial products of the columns that cannot reach a kept digit, if that shows
// they are exact; false when it does not, and the whole product is needed. With m = min(na, nb),
// every column sum is below m (BASE - 1)^2, so the columns below c add up to less than
// m BASE^(c+1):
//  - c = q - 1, when the cut also drops r > 0 digits of limb q: the limbs from q - 1 on are then
//    below B^q + m B^q, so at most m is carried into limb q; the kept digits do not change when
//    the r dropped digits of limb q plus m stay below 10^r (no carry passes them).
//  - c = q - 2: the limbs q - 2 and q - 1 are below (w + 1) BASE^(q-1), w being limb q - 1, so
//    nothing is carried into limb q when w + 1 + m <= BASE.
// A product below BASE^q never comes here: the top limbs of A and B are not 0, so
// A * B >= BASE^(na + nb - 2), and q + 2 <= na + nb.
bool multiplyKeptLimbs(const l::Limb* a, std::size_t na, const l::Limb* b, std::size_t nb,
                       std::size_t cut, l::Limb* product) {
    const std::size_t m = std::min(na, nb);
    const std::size_t q = cut / l::DIGITS_PER_LIMB;
    const l::Limb dropped = l::POWERS_OF_TEN[cut % l::DIGITS_PER_LIMB];
    if (q + 2 > na + nb || m >= l::SCHOOLBOOK_THRESHOLD)
        return false;
    if (dropped > 2 * m && q >= 2) {
        l::multiplyHigh(a, na, b, nb, q - 1, product);
        return product[q] % dropped + m < dropped;
    }
    if (q < 3)
        return false;
    l::multiplyHigh(a, na, b, nb, q - 2, product);
    return product[q - 1] + 1 + m <= l::BASE;
}

// A * B for short operands (A of la digits from a, B of lb digits from b, each at most
// SHORT_PRODUCT words), on words on the stack; the digits written as multiplyDigits says.
void multiplyShortDigits(const std::uint8_t* a, std::size_t la, const std::uint8_t* b,
                         std::size_t lb, std::size_t width, std::size_t cut,
                         BigDecimal::Digits& out) {
    namespace w = decimal::words;
    const std::size_t na = w::wordsForDigits(la);
    const std::size_t nb = w::wordsForDigits(lb);
    w::Word product[2 * w::SHORT_PRODUCT];
    if (nb == 1) {
        // A factor of one word: the short product, in place, its word products apart.
        w::fromDigits(a, la, 0, product);
        product[na] = w::multiplyBySmall(product, na, w::readWord(b, lb));
    } else {
        w::Word wordsA[w::SHORT_PRODUCT];
        w::Word wordsB[w::SHORT_PRODUCT];
        w::fromDigits(a, la, 0, wordsA);
        w::fromDigits(b, lb, 0, wordsB);
        if (!multiplyKeptWords(wordsA, na, wordsB, nb, cut, product))
            w::multiply(wordsA, na, wordsB, nb, product);
    }
    const std::size_t used = w::significantWords(product, na + nb);
    const std::size_t count = std::max(width, w::significantDigits(product, used));
    const std::size_t keep = count - std::min(cut, count);
    out.resizeForOverwrite(keep);
    w::toDigits(product, used, out.data(), count, keep);
}

// A * B for longer operands, on limbs; `square` when a and b are the same digits.
void multiplyLongDigits(const std::uint8_t* a, std::size_t la, const std::uint8_t* b,
                        std::size_t lb, bool square, std::size_t width, std::size_t cut,
                        BigDecimal::Digits& out) {
    const std::size_t na = l::limbsForDigits(la);
    const std::size_t nb = l::limbsForDigits(lb);
    // One buffer: the product's limbs, then those of A and of B.
    l::LimbBuffer buffer(2 * (na + nb));
    l::Limb* product = buffer.data();
    if (nb == 1) {
        // A factor of one limb: the short product, in place.
        l::fromDigits(a, la, 0, product);
        product[na] = l::multiplyBySmall(product, na, l::fromDigitsOfOneLimb(b, lb));
    } else {
        // x * x reads its digits once and multiplies them as a square.
        l::Limb* limbsA = product + na + nb;
        l::Limb* limbsB = square ? limbsA : limbsA + na;
        l::fromDigits(a, la, 0, limbsA);
        if (!square)
            l::fromDigits(b, lb, 0, limbsB);
        if (!multiplyKeptLimbs(limbsA, na, limbsB, nb, cut, product))
            l::multiply(limbsA, na, limbsB, nb, product);
    }
    const std::size_t used = l::significantLimbs(product, na + nb);
    const std::size_t count = std::max(width, l::significantDigits(product, used));
    const std::size_t keep = count - std::min(cut, count);
    out.resizeForOverwrite(keep);
    l::toDigits(product, used, out.data(), count, keep);
}

// Writes A * B, as decimal digits padded in front to at least `width`, less its last `cut` digits
// (all of them when it has fewer), into `out`: only the digits that stay are written. B is the
// digits of b after its zb leading zeros, at least one of them non-zero.
void multiplyDigits(const BigDecimal::Digits& a, const BigDecimal::Digits& b, std::size_t zb,
                    std::size_t width, std::size_t cut, BigDecimal::Digits& out) {
    namespace w = decimal::words;
    const std::size_t za = decimal::leadingZeros(a);
    const std::size_t la = a.size() - za;
    const std::size_t lb = b.size() - zb;
    if (w::wordsForDigits(la) <= w::SHORT_PRODUCT && w::wordsForDigits(lb) <= w::SHORT_PRODUCT)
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
    const std::int64_t limit = decimal::workingPrecision() + 3;
    const std::size_t cut =
        productScale > limit ? static_cast<std::size_t>(productScale - limit) : 0;

    BigDecimal product;
    const std::size_t zb = decimal::leadingZeros(y.digits);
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

BigDecimal BigDecimal::operator*(const BigDecimal& other) const {
    if (hasMarker() || other.hasMarker())
        return productWithMarkers(*this, other);
    return productOf(*this, other);
}

BigDecimal BigDecimal::limitScale() {
    const std::int64_t limit = decimal::workingPrecision() + 3;
    if (scale > limit) {
        const std::int64_t cut =
            std::min<std::int64_t>(scale - limit, static_cast<std::int64_t>(digits.size()));
        digits.resize(digits.size() - static_cast<std::size_t>(cut));
        scale = static_cast<std::int32_t>(limit);
    }
    return *this;
}

} // namespace baseconv
