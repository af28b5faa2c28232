// Multiplication, cut toward zero to g_precision + 3 fraction digits.
//
// The product is what adding the left operand, shifted by each digit's place, digit-value times
// gives: the integer product A * B of the two digit arrays, padded in front with zeros to the
// width those additions leave, at scale sx + sy. The additions keep the left operand's leading
// zeros and its shifts (la + j digits, j the digits of B after its first non-zero one) and the
// integer zero they start from (sx + 1 digits once aligned); the scale asks for sx + sy digits.
#include "BigDecimal.h"
#include "DecimalWords.h"
#include "Magnitude.h"

#include <algorithm>

namespace {

using decimal::words::WordBuffer;

char productSign(const BigDecimal& x, const BigDecimal& y) {
    return (x.sign == '-') != (y.sign == '-') ? '-' : '+';
}

// Writes A * B, as decimal digits padded in front to at least `width`, less its last `cut` digits
// (all of them when it has fewer), into `out`: only the digits that stay are written.
void multiplyDigits(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                    std::size_t width, std::size_t cut, std::vector<std::uint8_t>& out) {
    namespace w = decimal::words;
    const std::size_t za = decimal::leadingZeros(a);
    const std::size_t zb = decimal::leadingZeros(b);
    const std::size_t la = a.size() - za;
    const std::size_t lb = b.size() - zb;
    const std::size_t na = w::wordsForDigits(la);
    const std::size_t nb = w::wordsForDigits(lb);
    WordBuffer product(na + nb);
    w::fromDigits(a.data() + za, la, 0, product.data());
    if (nb == 1) {
        // A factor of one word: the short product, in place.
        product[na] = w::multiplyBySmall(product.data(), na, w::readWord(b.data() + zb, lb));
    } else {
        WordBuffer wa(na);
        WordBuffer wb(nb);
        std::copy(product.data(), product.data() + na, wa.data());
        w::fromDigits(b.data() + zb, lb, 0, wb.data());
        w::multiply(wa.data(), na, wb.data(), nb, product.data());
    }
    const std::size_t used = w::significantWords(product.data(), na + nb);
    const std::size_t count = std::max(width, w::significantDigits(product.data(), used));
    const std::size_t keep = count - std::min(cut, count);
    out.resize(keep);
    w::toDigits(product.data(), used, out.data(), count, keep);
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
    if (other.isZero()) {
        const auto zeros = static_cast<std::size_t>(std::max<std::int64_t>(1, scaleSum));
        product.digits.assign(zeros - std::min(cut, zeros), 0);
    } else {
        const std::size_t zb = decimal::leadingZeros(other.digits);
        const std::int64_t j = static_cast<std::int64_t>(other.digits.size() - zb) - 1;
        const std::int64_t width = std::max({static_cast<std::int64_t>(digits.size()) + j,
                                             static_cast<std::int64_t>(scale) + 1, scaleSum});
        multiplyDigits(digits, other.digits,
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
