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

// Writes A (la digits) times a factor below 10^9, padded in front to at least `width` digits,
// working on the digits directly: cheaper than a round trip through words for one-word factors.
void multiplyDigitsBySmall(const std::uint8_t* a, std::size_t la, std::uint64_t factor,
                           std::size_t width, std::vector<std::uint8_t>& out) {
    // The product has at most la + 9 digits; build it at the end of a buffer of that size.
    const std::size_t capacity = std::max(width, la + decimal::words::DIGITS_PER_WORD);
    out.resize(capacity);
    std::uint8_t* o = out.data();
    std::size_t pos = capacity;
    // Four digits per step shorten the chain of dependent carries; splitting each group into its
    // digits lies off that chain.
    std::uint64_t carry = 0;
    std::size_t i = la;
    for (; i >= 4; i -= 4) {
        const std::uint64_t group = a[i - 4] * 1000u + a[i - 3] * 100u + a[i - 2] * 10u + a[i - 1];
        const std::uint64_t t = group * factor + carry;
        carry = t / 10000;
        const auto rest = static_cast<std::uint32_t>(t - carry * 10000);
        const std::uint32_t high = rest / 100;
        pos -= 4;
        decimal::words::writeDigitPair(high, o + pos);
        decimal::words::writeDigitPair(rest - high * 100, o + pos + 2);
    }
    for (; i >= 1; --i) {
        const std::uint64_t t = a[i - 1] * factor + carry;
        carry = t / 10;
        o[--pos] = static_cast<std::uint8_t>(t - carry * 10);
    }
    for (; carry != 0; carry /= 10)
        o[--pos] = static_cast<std::uint8_t>(carry % 10);
    const std::size_t significant = std::max<std::size_t>(capacity - pos, 1);
    const std::size_t keep = std::max(width, significant);
    std::fill(o + capacity - keep, o + pos, std::uint8_t{0});
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(capacity - keep));
}

// Writes A * B, as decimal digits padded in front to at least `width`, into `out`.
void multiplyDigits(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                    std::size_t width, std::vector<std::uint8_t>& out) {
    namespace w = decimal::words;
    const std::size_t za = decimal::leadingZeros(a);
    const std::size_t zb = decimal::leadingZeros(b);
    const std::size_t la = a.size() - za;
    const std::size_t lb = b.size() - zb;
    const std::size_t na = w::wordsForDigits(la);
    const std::size_t nb = w::wordsForDigits(lb);
    if (nb == 1) {
        multiplyDigitsBySmall(a.data() + za, la, w::readWord(b.data() + zb, lb), width, out);
        return;
    }
    WordBuffer wa(na);
    WordBuffer wb(nb);
    WordBuffer product(na + nb);
    w::fromDigits(a.data() + za, la, 0, wa.data());
    w::fromDigits(b.data() + zb, lb, 0, wb.data());
    w::multiply(wa.data(), na, wb.data(), nb, product.data());
    const std::size_t used = w::significantWords(product.data(), na + nb);
    const std::size_t count = std::max(width, w::significantDigits(product.data(), used));
    out.resize(count);
    w::toDigits(product.data(), used, out.data(), count);
}

} // namespace

BigDecimal BigDecimal::operator*(BigDecimal other) const {
    if (isError() || other.isError())
        return errorValue();
    if (isInfinite() || other.isInfinite()) {
        // IEEE 754: infinity times zero has no value.
        const bool zeroFactor =
            (!isInfinite() && isZero()) || (!other.isInfinite() && other.isZero());
        return zeroFactor ? errorValue() : infinity(productSign(*this, other));
    }

    BigDecimal product;
    const std::int64_t scaleSum = static_cast<std::int64_t>(scale) + other.scale;
    if (other.isZero()) {
        product.digits.assign(static_cast<std::size_t>(std::max<std::int64_t>(1, scaleSum)), 0);
    } else {
        const std::size_t zb = decimal::leadingZeros(other.digits);
        const std::int64_t j = static_cast<std::int64_t>(other.digits.size() - zb) - 1;
        const std::int64_t width = std::max({static_cast<std::int64_t>(digits.size()) + j,
                                             static_cast<std::int64_t>(scale) + 1, scaleSum});
        multiplyDigits(digits, other.digits,
                       static_cast<std::size_t>(std::max<std::int64_t>(width, 0)), product.digits);
    }
    product.scale = static_cast<std::int32_t>(scaleSum);
    product.sign = productSign(*this, other);
    product.limitScale();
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
