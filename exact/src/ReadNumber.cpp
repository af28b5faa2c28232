#include <baseconv/ExactNumber.h>

#include "LiteralValue.h"
#include "NumberScanner.h"
#include "Symbols.h"

#include <array>
#include <vector>

namespace baseconv::exact {

namespace {

// Texts up to this long keep their digits on the stack.
constexpr std::size_t SHORT_TEXT = 128;

// The value of the digits read: `digits` holds the integer, fraction and period digits in order
// (the last s.periodDigits of them repeat), `denominatorDigits` those after the '/'.
ExactNumber valueOf(const detail::ScanState& s, const std::uint8_t* digits,
                    const std::vector<std::uint8_t>& denominatorDigits, bool negative, int base) {
    return detail::literalValue(digits, s.numeratorDigits, s.fractionDigits, s.periodDigits, base,
                                negative, denominatorDigits.data(), denominatorDigits.size());
}

} // namespace

ReadResult readNumber(std::string_view text, int base) {
    detail::ScanState s;
    std::optional<ReadError> fault;
    // The digit values, at most one a byte: the integer, fraction and period digits together,
    // and those of the denominator.
    std::array<std::uint8_t, SHORT_TEXT> shortDigits;
    std::vector<std::uint8_t> longDigits(text.size() > SHORT_TEXT ? text.size() : 0);
    std::uint8_t* digits = text.size() > SHORT_TEXT ? longDigits.data() : shortDigits.data();
    std::size_t count = 0;
    std::vector<std::uint8_t> denominatorDigits;
    const bool scanned = detail::scanPiece(s, text, base, detail::symbolValues(base), fault,
                                           [&](std::uint8_t value, bool inDenominator) {
                                               if (inDenominator)
                                                   denominatorDigits.push_back(value);
                                               else
                                                   digits[count++] = value;
                                           });
    if (!scanned)
        return *fault;
    if (std::optional<ReadError> end = detail::endFault(s))
        return *end;
    return valueOf(s, digits, denominatorDigits, s.signCharacter == '-', base);
}

NumberChecker::NumberChecker(int base) : base_(base) {}

bool NumberChecker::add(std::string_view piece) {
    if (fault_)
        return false;
    return detail::scanPiece(state_, piece, base_, detail::symbolValues(base_), fault_,
                             [](std::uint8_t, bool) {});
}

bool sameValue(const ExactNumber& a, const ExactNumber& b) {
    return a.negative == b.negative && a.numerator == b.numerator && a.denominator == b.denominator;
}

} // namespace baseconv::exact
