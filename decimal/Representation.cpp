// Construction, copy, the members that adjust a value without arithmetic, the precision setting,
// pi, and the out-of-memory policy.
#include "BigDecimal.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>

namespace {

// One policy for every failed allocation: the arithmetic never sees one.
[[noreturn]] void outOfMemory() {
    // Since this handler does not return, operator new neither retries nor throws; _Exit ends the
    // process without running destructors or atexit handlers.
    std::fputs("out of memory\n", stderr);
    std::_Exit(1);
}

// Installed during static initialisation, before any value can be built (g_pi below is built in
// this same unit, after this line).
const bool g_newHandlerInstalled = (std::set_new_handler(outOfMemory), true);

} // namespace

// At 20, division computes 24 quotient places and multiplication keeps at most 23 fraction digits;
// both count a negative setting as 0.
std::int32_t g_precision = 20;

std::int32_t setPrecision(std::int32_t precision) {
    g_precision = precision;
    return precision;
}

std::int32_t getPrecision() {
    return g_precision;
}

const BigDecimal g_pi("3.1415926535897932384626433832795028841971693993751058209");

BigDecimal::BigDecimal() : sign('+'), scale(0) {}

BigDecimal::BigDecimal(int value) : sign(value < 0 ? '-' : '+'), scale(0) {
    // The magnitude of INT_MIN does not fit an int.
    std::uint64_t magnitude = value < 0
                                  ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                  : static_cast<std::uint64_t>(value);
    // Ten places hold the largest magnitude, 2147483648, taken from a 32-bit INT_MIN.
    std::uint8_t reversed[10];
    int count = 0;
    // The body runs once even for 0, which therefore gets one digit 0 rather than an empty array.
    do {
        reversed[count++] = static_cast<std::uint8_t>(magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    digits.assign(std::make_reverse_iterator(reversed + count),
                  std::make_reverse_iterator(reversed));
}

BigDecimal::BigDecimal(const char* text) : BigDecimal(std::string_view(text ? text : "")) {}

BigDecimal::BigDecimal(std::string_view text) : sign('+'), scale(0) {
    if (!text.empty() && text[0] == '-')
        sign = '-';
    std::size_t pointIndex = std::string_view::npos;
    digits.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            digits.push_back(static_cast<std::uint8_t>(c & 0x0F));
        else if (c == '.')
            pointIndex = i;
    }
    // For "12.5" this is 4 - 1 - 2 = 1; without a point the scale stays 0.
    if (pointIndex != std::string_view::npos)
        scale = static_cast<std::int32_t>(text.size() - 1 - pointIndex);
}

// The parameter is already a separate copy, so swapping its digits in is correct for
// self-assignment too. The result is returned by value: changing it leaves the assigned object
// alone.
BigDecimal BigDecimal::operator=(BigDecimal source) {
    digits.swap(source.digits);
    sign = source.sign;
    scale = source.scale;
    return *this;
}

BigDecimal BigDecimal::errorValue() {
    BigDecimal error;
    // The marker lives in the scale and the digits stay empty, so isZero() is true here as well;
    // callers test for markers first.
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
    for (std::uint8_t d : digits)
        if (d != 0)
            return false;
    return true;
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

// Moves the point without touching the digits: 12.5 set to scale 2 becomes 1.25.
BigDecimal BigDecimal::setScale(std::int32_t newScale) {
    scale = newScale;
    return *this;
}

// The scale stays, so 1.5 becomes 15.0 with the digits 150.
BigDecimal BigDecimal::multiplyByTen() {
    digits.push_back(0);
    return *this;
}

BigDecimal BigDecimal::movePointRight(std::int32_t n) const {
    BigDecimal copy(*this);
    for (std::int32_t step = 0; step < n; ++step) {
        if (copy.scale > 0)
            --copy.scale;
        else
            copy.digits.push_back(0);
        // Drops at most one leading zero per step: 0.05 held as 005 becomes 05 at scale 1, then 5
        // at scale 0.
        if (!copy.digits.empty() && copy.digits.front() == 0)
            copy.digits.erase(copy.digits.begin());
    }
    return copy;
}

BigDecimal BigDecimal::movePointLeft(std::int32_t n) const {
    BigDecimal copy(*this);
    for (std::int32_t step = 0; step < n; ++step) {
        // Tested before the scale grows, so that the digits still cover the fraction afterwards: 5
        // at scale 1 becomes 05 at scale 2.
        if (static_cast<std::int64_t>(copy.digits.size()) <= copy.scale)
            copy.digits.insert(copy.digits.begin(), 0);
        ++copy.scale;
    }
    return copy;
}

// Cuts or pads at the last digit and keeps the scale, so the value changes: 12.5 resized to two
// digits reads 1.2.
BigDecimal BigDecimal::resizeDigits(std::int32_t n) {
    digits.resize(static_cast<std::uint32_t>(n), 0);
    return *this;
}
