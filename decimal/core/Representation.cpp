// Construction, copy, the members that adjust a value without arithmetic, the precision setting
// and pi.
#include "core/Magnitude.h"
#include "words/DigitBytes.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <iterator>
#include <limits>

namespace baseconv {

namespace detail = decimal::detail;

BASECONV_THREAD_LOCAL constinit std::int32_t g_precision = 20;

std::int32_t setPrecision(std::int32_t precision) {
    g_precision = precision;
    return precision;
}

std::int32_t getPrecision() {
    return g_precision;
}

constinit const BigDecimal g_pi("3.1415926535897932384626433832795028841971693993751058209");

BigDecimal::BigDecimal(int value) : sign(value < 0 ? '-' : '+'), scale(0) {
    // The magnitude of INT_MIN does not fit an int.
    std::uint64_t magnitude = value < 0
                                  ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                  : static_cast<std::uint64_t>(value);
    std::uint8_t reversed[10];
    int count = 0;
    do {
        reversed[count++] = static_cast<std::uint8_t>(magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    digits.assign(std::make_reverse_iterator(reversed + count),
                  std::make_reverse_iterator(reversed));
}

BigDecimal BigDecimal::operator=(BigDecimal source) {
    digits.swap(source.digits);
    sign = source.sign;
    scale = source.scale;
    return *this;
}

BigDecimal BigDecimal::errorValue() {
    BigDecimal error;
    error.scale = SCALE_ERROR;
    return error;
}

BigDecimal BigDecimal::infinity(char sign) {
    BigDecimal value;
    value.sign = sign;
    value.scale = SCALE_INFINITY;
    return value;
}

bool BigDecimal::isZero() const {
    return detail::allZero(digits.data(), digits.size());
}

BigDecimal BigDecimal::negate() {
    sign = sign == '+' ? '-' : '+';
    return *this;
}

BigDecimal BigDecimal::abs() const {
    BigDecimal copy(*this);
    copy.sign = '+';
    return copy;
}

BigDecimal BigDecimal::setScale(std::int32_t newScale) {
    scale = newScale;
    return *this;
}

BigDecimal BigDecimal::multiplyByTen() {
    digits.push_back(0);
    return *this;
}

// Both point moves are written in closed form: the same digits and scale as stepping n times, at a
// cost that does not grow with n times the digit count.
//
// Per step movePointRight lowers a positive scale or appends a 0, then drops one leading 0. So the
// scale falls by min(n, scale), the rest of the steps append zeros, and the first steps drop the
// leading zeros, one each, as long as any are left; the appended zeros become leading ones only
// when every digit is 0, and then each appending step drops the 0 it appended.
BigDecimal BigDecimal::movePointRight(std::int32_t n) const {
    BigDecimal copy(*this);
    if (n <= 0)
        return copy;
    const std::int64_t lowered = std::min<std::int64_t>(n, std::max<std::int32_t>(scale, 0));
    const std::int64_t appended = n - lowered;
    copy.scale = static_cast<std::int32_t>(scale - lowered);
    const std::size_t zeros = detail::leadingZeros(digits);
    if (zeros == digits.size()) { // all zeros: only the lowering steps shorten the run
        copy.digits.assign(static_cast<std::size_t>(std::max<std::int64_t>(
                               0, static_cast<std::int64_t>(digits.size()) - lowered)),
                           0);
        return copy;
    }
    const std::size_t dropped = std::min<std::size_t>(zeros, static_cast<std::size_t>(n));
    copy.digits.erase(copy.digits.begin(),
                      copy.digits.begin() + static_cast<std::ptrdiff_t>(dropped));
    copy.digits.resize(copy.digits.size() + static_cast<std::size_t>(appended), 0);
    return copy;
}

// Per step movePointLeft puts a 0 in front when the digits do not outnumber the scale, then raises
// the scale: the first (digits - scale) steps insert nothing, every later one inserts a 0. A scale
// that would pass the int range has no value to stand for: the result is the error value.
BigDecimal BigDecimal::movePointLeft(std::int32_t n) const {
    if (n > 0 && static_cast<std::int64_t>(scale) + n > std::numeric_limits<std::int32_t>::max())
        return errorValue();
    BigDecimal copy(*this);
    if (n <= 0)
        return copy;
    const std::int64_t size = static_cast<std::int64_t>(digits.size());
    const std::int64_t free = std::max<std::int64_t>(0, size - scale);
    const std::int64_t inserted = std::max<std::int64_t>(0, n - free);
    copy.digits.insert(copy.digits.begin(), static_cast<std::size_t>(inserted), 0);
    copy.scale = static_cast<std::int32_t>(static_cast<std::int64_t>(scale) + n);
    return copy;
}

BigDecimal BigDecimal::resizeDigits(std::int32_t n) {
    digits.resize(static_cast<std::uint32_t>(n), 0);
    return *this;
}

} // namespace baseconv
