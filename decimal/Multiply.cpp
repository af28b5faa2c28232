// Multiplication, cut toward zero to g_precision + 3 fraction digits.
//
// The product is what adding the left operand, shifted by each digit's place, digit-value times
// gives: the integer product A * B of the two digit arrays, padded in front with zeros to the
// width those additions leave, at scale sx + sy. The additions keep the left operand's leading
// zeros and its shifts (la + j digits, j the digits of B after its first non-zero one) and the
// integer zero they start from (sx + 1 digits once aligned); the scale asks for sx + sy digits.
#include "DecimalWords.h"
#include "Magnitude.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>

namespace baseconv {

namespace {

using decimal::words::WordBuffer;

char productSign(const BigDecimal& x, const BigDecimal& y) {
    return (x.sign == '-') != (y.sign == '-') ? '-' : '+';
}

// When the cut drops whole words, the words of A * B that keep a digit (from word q = cut / 8
// on) without the partial products of the columns that cannot reach a kept digit, if that shows
// they are exact; false when it does not, and the whole product is needed. With m = min(na, nb),
// every column sum is below m (BASE - 1)^2, so the columns below c add up to less than
// m BASE^(c+1):
//  - c = q - 1, when the cut also drops r > 0 digits of word q: the words from q - 1 on are then
//    below B^q + m B^q, so at most m is carried into word q; the kept digits do not change when
//    the r dropped digits of word q plus m stay below 10^r (no carry passes them).
//  - c = q - 2: the words q - 2 and q - 1 are below (w + 1) BASE^(q-1), w being word q - 1, so
//    nothing is carried into word q when w + 1 + m <= BASE.
// A product below BASE^q never comes here: the top words of A and B are not 0, so
// A * B >= BASE^(na + nb - 2), and q + 2 <= na + nb.
bool multiplyKeptWords(const decimal::words::Word* a, std::size_t na, const decimal::words::Word* b,
                       std::size_t nb, std::size_t cut, decimal::words::Word* product) {
    namespace w = decimal::words;
    const std::size_t m = std::min(na, nb);
    const std::size_t q = cut / w::DIGITS_PER_WORD;
    const w::Word dropped = w::POWERS_OF_TEN[cut % w::DIGITS_PER_WORD];
    if (q + 2 > na + nb || m >= w::KARATSUBA_THRESHOLD)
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

// Writes A * B, as decimal digits padded in front to at least `width`, less its last `cut` digits
// (all of them when it has fewer), into `out`: only the digits that stay are written. B is the
// digits of b after its zb leading zeros, at least one of them non-zero.
void multiplyDigits(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                    std::size_t zb, std::size_t width, std::size_t cut,
                    std::vector<std::uint8_t>& out) {
    namespace w = decimal::words;
    const std::size_t za = decimal::leadingZeros(a);
    const std::size_t la = a.size() - za;
    const std::size_t lb = b.size() - zb;
    const std::size_t na = w::wordsForDigits(la);
    const std::size_t nb = w::wordsForDigits(lb);
    // One buffer: the product's words, then those of A and of B.
    WordBuffer words(2 * (na + nb));
    w::Word* product = words.data();
    if (nb == 1) {
        // A factor of one word: the short product, in place.
        w::fromDigits(a.data() + za, la, 0, product);
        product[na] = w::multiplyBySmall(product, na, w::readWord(b.data() + zb, lb));
    } else {
        // x * x reads its digits once and multiplies them as a square.
        w::Word* wa = product + na + nb;
        w::Word* wb = &a == &b ? wa : wa + na;
        w::fromDigits(a.data() + za, la, 0, wa);
        if (wb != wa)
            w::fromDigits(b.data() + zb, lb, 0, wb);
        if (!multiplyKeptWords(wa, na, wb, nb, cut, product))
            w::multiply(wa, na, wb, nb, product);
    }
    const std::size_t used = w::significantWords(product, na + nb);
    const std::size_t count = std::max(width, w::significantDigits(product, used));
    const std::size_t keep = count - std::min(cut, count);
    out.resize(keep);
    w::toDigits(product, used, out.data(), count, keep);
}

} // namespace

BigDecimal BigDecimal::operator*(const BigDecimal& other) const {
    if (isError() || other.isError())
        return errorValue();
    if (isInfinite() || other.isInfinite()) {
        // IEEE 754: infinity times zero has no value.
        const bool zeroFactor =
            (!isInfinite() && isZero()) || (!other.isInfinite() && other.isZero());
        return zeroFactor ? errorValue() : infinity(productSign(*this, other));
    }

    // The scale of the exact product, and what limitScale would then cut from its end.
    const std::int64_t scaleSum = static_cast<std::int64_t>(scale) + other.scale;
    const auto productScale = static_cast<std::int32_t>(scaleSum);
    const std::int64_t limit = decimal::workingPrecision() + 3;
    const std::size_t cut =
        productScale > limit ? static_cast<std::size_t>(productScale - limit) : 0;

    BigDecimal product;
    const std::size_t zb = decimal::leadingZeros(other.digits);
    if (zb == other.digits.size()) {
        const auto zeros = static_cast<std::size_t>(std::max<std::int64_t>(1, scaleSum));
        product.digits.assign(zeros - std::min(cut, zeros), 0);
    } else {
        const std::int64_t j = static_cast<std::int64_t>(other.digits.size() - zb) - 1;
        const std::int64_t width = std::max({static_cast<std::int64_t>(digits.size()) + j,
                                             static_cast<std::int64_t>(scale) + 1, scaleSum});
        multiplyDigits(digits, other.digits, zb,
                       static_cast<std::size_t>(std::max<std::int64_t>(width, 0)), cut,
                       product.digits);
    }
    product.scale = productScale > limit ? static_cast<std::int32_t>(limit) : productScale;
    product.sign = productSign(*this, other);
    return product;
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
