// Conversion of a number text from one base (2 to 68) to another.
#pragma once

#include <string>
#include <string_view>
#include <variant>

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

// Converts `text` from inBase to outBase; both bases lie in 2 to 68. Sets g_precision for a text
// with a point and leaves it there.
ConversionResult convertNumber(std::string text, int inBase, int outBase);

// The conversion request: checks the bases, then converts.
using ConversionOutcome = std::variant<BaseOutOfRange, ConversionResult>;
ConversionOutcome runConversion(std::string text, int inBase, int outBase);
