// Division: g_precision + 4 digit places of the quotient, counted from its first possible place,
// cut toward zero.
//
// Long division of the dividend's digits by the divisor's (leading zeros removed from both) gives,
// after P = g_precision + 4 steps, the P-digit integer quotient of the dividend's first nD + P - 1
// digits (padded with zeros) by the divisor: each step brings down one more digit. That quotient is
// computed here in one go on words; the scale then places it, and the form is tidied.
#include "core/Magnitude.h"
#include "core/QuotientForm.h"
#include "words/DecimalWords.h"
#include "words/DigitsAndWords.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <cassert>

namespace baseconv::decimal::detail {

namespace {

char quotientSign(const BigDecimal& x, const BigDecimal& y) {
    return (x.sign == '-') != (y.sign == '-') ? '-' : '+';
}

// The integer quotient of the first `take` digits of `dividend` (zeros past its end) by
// `divisor`, into `q`, which holds wordsForDigits(take) words; returns its significant word
// count. Both digit ranges start with a non-zero digit.
std::size_t quotientWords(const std::uint8_t* dividend, std::size_t dividendCount, std::size_t take,
                          const std::uint8_t* divisor, std::size_t divisorCount, WordBuffer& q) {
    const std::size_t used = std::min(dividendCount, take);
    const std::size_t m = wordsForDigits(take);
    const std::size_t n = wordsForDigits(divisorCount);
    // One buffer for the dividend's words and the divisor's.
    WordBuffer operands(m + n);
    Word* u = operands.data();
    Word* v = u + m;
    fromDigits(dividend, used, take - used, u);
    fromDigits(divisor, divisorCount, 0, v);
    if (n == 1) {
        std::copy(u, u + m, q.data());
        divideBySmall(q.data(), m, v[0]);
        return significantWords(q.data(), m);
    }
    // The dividend has at least three digits more than the divisor (four or more places).
    assert(m >= n);
    divide(u, m, v, n, q.data());
    return significantWords(q.data(), m - n + 1);
}

// The number of 0 digits at the end of a non-zero integer. The quotient never is zero: the first
// or the second of its places holds a non-zero digit.
std::size_t trailingZeros(const Word* words) {
    std::size_t zeros = 0;
    for (; *words == 0; ++words)
        zeros += DIGITS_PER_WORD;
    for (Word word = *words; word % 10 == 0; word /= 10)
        ++zeros;
    return zeros;
}

// IEEE 754 for a quotient with a marker: an error stays one, infinity over infinity has no value,
// a finite value over infinity is a zero with the quotient's sign.
BigDecimal quotientWithMarkers(const BigDecimal& x, const BigDecimal& y) {
    if (x.isError() || y.isError())
        return BigDecimal::errorValue();
    if (x.isInfinite())
        return y.isInfinite() ? BigDecimal::errorValue() : BigDecimal::infinity(quotientSign(x, y));
    BigDecimal zero(0);
    zero.sign = quotientSign(x, y);
    return zero;
}

// The quotient of a non-zero dividend by a non-zero divisor, neither with a marker. One named
// result, built in place where the caller wants it.
BigDecimal quotientOf(const BigDecimal& x, const BigDecimal& y) {
    const std::size_t zN = leadingZeros(x.digits);
    const std::size_t zD = leadingZeros(y.digits);
    const std::size_t nN = x.digits.size() - zN;
    const std::size_t nD = y.digits.size() - zD;
    const std::int64_t places = workingPrecision() + 4;

    // The quotient's `places` digits: the integer quotient of the dividend's first
    // nD + places - 1 digits by the divisor, written with leading zeros to that many digits.
    WordBuffer q(wordsForDigits(nD + static_cast<std::size_t>(places) - 1));
    const std::size_t used =
        quotientWords(x.digits.data() + zN, nN, nD + static_cast<std::size_t>(places) - 1,
                      y.digits.data() + zD, nD, q);
    const auto count = static_cast<std::size_t>(places);
    const std::int64_t quotientScale = static_cast<std::int64_t>(nD) -
                                       static_cast<std::int64_t>(nN) - 1 + x.scale + places -
                                       y.scale;

    // Its tidy form (core/QuotientForm.h), laid out before a digit is written.
    const bool leadingZero = significantDigits(q.data(), used) < count;
    const QuotientLayout layout =
        quotientLayout(count, leadingZero, quotientScale, [&q] { return trailingZeros(q.data()); });
    BigDecimal quotient;
    quotient.digits.resizeForOverwrite(layout.front + layout.written + layout.back);
    std::uint8_t* out = quotient.digits.data();
    std::fill_n(out, layout.front, std::uint8_t{0});
    toDigits(q.data(), used, out + layout.front, count - layout.lead, layout.written);
    std::fill_n(out + layout.front + layout.written, layout.back, std::uint8_t{0});
    quotient.scale = static_cast<std::int32_t>(layout.scale);
    quotient.sign = quotientSign(x, y);
    return quotient;
}

} // namespace

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

BigDecimal BigDecimal::operator/(const BigDecimal& other) const {
    if (hasMarker() || other.hasMarker())
        return detail::quotientWithMarkers(*this, other);
    if (other.isZero())
        return errorValue();
    if (isZero())
        return BigDecimal(0);
    return detail::quotientOf(*this, other);
}

} // namespace baseconv
