/*
 * Parses a signed decimal prefix and clamps it to the int range.
 */
#include "TextToInt.h"

#include <climits>
#include <cstddef>

namespace baseconv::app {

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

int textToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate the magnitude as a negative number: INT_MIN has no positive counterpart.
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        // "-12" goes 0, -1, -12.
        value = value * 10 - (text[i] - '0');
        // Checked after each digit, so value is never below INT_MIN before the next step and the
        // multiplication cannot overflow long long.
        if (value < INT_MIN)
            return negative ? INT_MIN : INT_MAX;
    }
    if (negative)
        return static_cast<int>(value);
    // "2147483648" passes the loop as exactly INT_MIN; only here is it clamped to INT_MAX.
    return value < -static_cast<long long>(INT_MAX) ? INT_MAX : static_cast<int>(-value);
}

} // namespace baseconv::app
