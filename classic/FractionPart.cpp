/*
 * Appends the output fraction to the number text and cleans it up in place: trailing zeros are
 * cut, and a last digit equal to the base is carried leftward, across the point if need be.
 */
#include "FractionPart.h"

#include "FixedPointFraction.h"
#include <baseconv/BigDecimal.h>
#include <baseconv/Digits.h>

namespace baseconv::classic::detail {

namespace {

int code(char c) {
    return static_cast<signed char>(c);
}

// The next symbol: only the step from "9" to "A" crosses the gap in the codes.
char raised(char c) {
    // In base 10 a raised "9" becomes "A", above the highest symbol, which tells the callers to
    // carry on.
    return c == '9' ? 'A' : static_cast<char>(c + 1);
}

// Adds one unit to the integer digits in front of the point.
void carryIntoInteger(std::string& text, std::size_t point, int hiOut) {
    for (std::size_t pos = point; pos-- > 0;) {
        const char c = raised(text[pos]);
        if (code(c) <= hiOut) {
            text[pos] = c;
            return;
        }
        text[pos] = '0';
    }
    // Every integer digit wrapped to "0", or there was none: "99" becomes "100".
    text.insert(text.begin(), '1');
}

} // namespace

void appendFractionDigits(std::string& text, std::string_view fraction, int inBase, int outBase) {
    text += '.';
    setPrecision(maxDigits(outBase) + 10);
    appendFixedPointDigits(text, fraction, inBase, outBase);
}

void dropTrailingZeros(std::string& text) {
    // Without a point, integer zeros would go too: "100" would become "1".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
}

bool roundOverflowingDigit(std::string& text, int outBase) {
    const int hiOut = highestSymbol(outBase);
    const std::size_t point = text.rfind('.');
    if (point == std::string::npos || text.size() == point + 1 || code(text.back()) <= hiOut)
        return false;
    // In base 10 "1.9A" becomes "1.A0", then "2.00"; the new zeros stay in the text.
    for (std::size_t pos = text.size() - 1; code(text[pos]) > hiOut; --pos) {
        text[pos] = '0';
        if (pos - 1 == point) {
            carryIntoInteger(text, point, hiOut);
            return true;
        }
        text[pos - 1] = raised(text[pos - 1]);
    }
    return false;
}

} // namespace baseconv::classic::detail
