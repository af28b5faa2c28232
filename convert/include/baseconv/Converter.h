// Conversion of a number text from one base (2 to 68) to another.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace baseconv {

// What a conversion gives: the number text or one error message, and the two indicators.
struct ConversionResult {
    std::string text;               // at most 129 characters
    std::string scrollIndicator;    // "S" when a successful result has 24 or more characters
    std::string exactnessIndicator; // "E" or "NE" after a fraction conversion, else empty
};

// A base outside 2 to 68: the window shows this text and leaves both indicators as they are.
struct BaseOutOfRange {
    static constexpr std::string_view text = "Out of range base.";
};

// Converts `text` from inBase to outBase; both bases lie in 2 to 68. A text with a point that
// passes the checks sets g_precision to maxDigits(outBase) + 10 and leaves it there. Never fails
// otherwise than by a message in `text` (both indicators then empty).
ConversionResult convertNumber(std::string text, int inBase, int outBase);

// Whether the result is one of the converter's messages rather than a number: every message holds
// a blank, and no number text does (the converter removes the spaces of its input).
bool isMessage(const ConversionResult& result);

// The conversion request: checks the bases, then converts.
using ConversionOutcome = std::variant<BaseOutOfRange, ConversionResult>;
ConversionOutcome runConversion(std::string text, int inBase, int outBase);

} // namespace baseconv
