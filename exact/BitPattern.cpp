/*
 * Writes bit patterns as digits of a base, reads them back, and checks a pattern that arrives in
 * pieces. For a base that is a power of two, writing pads to the width that holds all the bits.
 * Reading and checking share one digit test and skip spaces, but a bad character's position counts
 * from 1 with spaces included.
 */
#include <baseconv/BitPattern.h>

#include "DigitConversion.h"
#include "Symbols.h"

namespace baseconv::exact {

namespace {

// The s with base = 2^s, or 0.
std::uint64_t bitsPerDigit(int base) {
    if ((base & (base - 1)) != 0)
        return 0;
    std::uint64_t s = 0;
    while ((1 << s) < base)
        ++s;
    return s;
}

bool isDigit(char c, int base, const std::int8_t* values) {
    // A negative table entry becomes a huge unsigned value, so one comparison rejects it along
    // with values of base or more.
    return static_cast<unsigned>(values[static_cast<unsigned char>(c)]) <
           static_cast<unsigned>(base);
}

} // namespace

std::uint64_t paddedDigits(std::uint64_t bits, int base) {
    const std::uint64_t s = bitsPerDigit(base);
    // Rounds up: 10 bits in base 8 need (10 + 2) / 3 = 4 digits. Zero means no padding.
    return s == 0 ? 0 : (bits + s - 1) / s;
}

std::string writePattern(const BigInt& pattern, std::uint64_t bits, const WriteOptions& options) {
    std::string text;
    detail::appendGroupedDigits(text, pattern, options.base, paddedDigits(bits, options.base),
                                options.grouping,
                                detail::digitSymbols(options.lowerCase && options.base <= 36));
    return text;
}

PatternReadResult readPattern(std::string_view text, int base) {
    const std::int8_t* values = detail::symbolValues(base);
    detail::DigitBuffer buffer(text.size());
    std::uint8_t* digits = buffer.data();
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c, base, values))
            digits[count++] = static_cast<std::uint8_t>(values[static_cast<unsigned char>(c)]);
        else if (c != ' ')
            return PatternError{i + 1, c};
    }
    if (count == 0)
        return PatternError{0, '\0'};
    return detail::integerFromDigits(digits, count, base);
}

PatternChecker::PatternChecker(int base) : base_(base) {}

bool PatternChecker::add(std::string_view piece) {
    if (fault_)
        return false;
    const std::int8_t* values = detail::symbolValues(base_);
    for (const char c : piece) {
        // Runs on across pieces, so a fault's position refers to the whole text.
        ++column_;
        if (c != ' ' && !isDigit(c, base_, values)) {
            fault_ = PatternError{column_, c};
            return false;
        }
    }
    return true;
}

} // namespace baseconv::exact
