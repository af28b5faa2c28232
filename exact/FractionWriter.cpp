/*
 * Writes an exact number as text: a minus sign for a negative value other than zero, the
 * numerator, then a slash and the denominator unless that is 1.
 */
#include <baseconv/FractionWriter.h>

#include "DigitConversion.h"
#include "Symbols.h"

namespace baseconv::exact {

namespace {

// The digits of n, with a space before each group of `grouping` counted from the right.
void appendGrouped(std::string& out, const BigInt& n, int base, std::uint64_t grouping,
                   const char* symbols) {
    if (grouping == 0)
        return detail::appendDigits(out, n, base, 1, symbols);
    std::string digits;
    detail::appendDigits(digits, n, base, 1, symbols);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Grouping by 3, seven digits break before i = 1 and i = 4, where 6 and 3 digits remain: 1
        // 234 567. Six digits would also match at i = 0, hence the first test.
        if (i != 0 && (digits.size() - i) % grouping == 0)
            out += ' ';
        out += digits[i];
    }
}

} // namespace

std::string writeFraction(const ExactNumber& x, const WriteOptions& options) {
    const char* symbols = detail::digitSymbols(options.lowerCase && options.base <= 36);
    std::string text;
    if (x.negative && x.numerator != 0)
        text += '-';
    appendGrouped(text, x.numerator, options.base, options.grouping, symbols);
    if (x.denominator != 1) {
        text += '/';
        appendGrouped(text, x.denominator, options.base, options.grouping, symbols);
    }
    return text;
}

} // namespace baseconv::exact
