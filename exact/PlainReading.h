// The plain reader's work, over the type of its answer: readNumber makes a ReadResult of it, and
// evaluate an ExpressionResult, each moving the value once.
#pragma once

#include "DigitConversion.h"
#include "LiteralValue.h"
#include "NumberScanner.h"
#include "Symbols.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace baseconv::exact::detail {

// Reads `text` in `base` as readNumber does: its value as a Result, or onFault(the fault).
template <class Result, class OnFault>
Result readPlainNumber(std::string_view text, int base, OnFault&& onFault) {
    ScanState s;
    std::optional<ReadError> fault;
    // The digit values, at most one a byte: the integer, fraction and period digits together,
    // and those of the denominator.
    DigitBuffer buffer(text.size());
    std::uint8_t* digits = buffer.data();
    std::size_t count = 0;
    std::vector<std::uint8_t> denominatorDigits;
    const bool scanned = scanPiece(s, text, base, symbolValues(base), fault,
                                   [&](std::uint8_t value, bool inDenominator) {
                                       if (inDenominator)
                                           denominatorDigits.push_back(value);
                                       else
                                           digits[count++] = value;
                                   });
    if (!scanned)
        return onFault(*fault);
    if (std::optional<ReadError> end = endFault(s))
        return onFault(*end);
    return literalValue(digits, s.numeratorDigits, s.fractionDigits, s.periodDigits, base,
                        s.signCharacter == '-', denominatorDigits.data(), denominatorDigits.size());
}

} // namespace baseconv::exact::detail
