// Conversion of a number text from one base (2 to 68) to another.
//
// Threads: conversions may run on any number of threads at once. A conversion sets the calling
// thread's precision only (g_precision is per thread); the tables of place values that all
// threads share are built once, under std::call_once, at a precision of their own.
#pragma once

#include <baseconv/Config.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace baseconv {

// Why a text was rejected, beside the message that says it.
struct ConversionError {
    enum class Kind {
        None,           // the text converted
        DigitTooBig,    // a character above the highest symbol of the input base
        DigitNotValid,  // a character below it that is no symbol (a sign, a colon, an early point)
        TooManyDigits,  // a part longer than the input base's digit limit
        NumberTooLarge, // an integer part beyond the output base's digit limit
    };
    Kind kind = Kind::None;
    // For the two digit errors: the 0-based position of the character in the text as given
    // (spaces counted), and the character as the message names it (lower case raised below base
    // 43). Otherwise 0 and '\0'.
    std::size_t position = 0;
    char character = '\0';
};

// What a conversion gives: the number text or one error message, and the two indicators.
struct ConversionResult {
    std::string text;            // at most 129 characters
    std::string scrollIndicator; // "S" when a successful result has 24 or more characters
    // After a fraction conversion "E" when `text`, read back in the output base, is exactly the
    // input's value, else "NE"; empty for a text without a point and for a message.
    std::string exactnessIndicator;
    ConversionError error; // kind None unless `text` is a message
};

// A base outside 2 to 68: the window shows this text and leaves both indicators as they are.
struct BaseOutOfRange {
    static constexpr std::string_view text = "Out of range base.";
};

// Converts `text` from inBase to outBase; both bases lie in 2 to 68. A text with a point that
// passes the checks sets g_precision to maxDigits(outBase) + 10 and leaves it there. Never fails
// otherwise than by a message in `text` (both indicators then empty).
BASECONV_CLASSIC_API ConversionResult convertNumber(std::string text, int inBase, int outBase);

// Whether the result is one of the converter's messages rather than a number.
BASECONV_CLASSIC_API bool isMessage(const ConversionResult& result);

// The conversion request: checks the bases, then converts.
using ConversionOutcome = std::variant<BaseOutOfRange, ConversionResult>;
BASECONV_CLASSIC_API ConversionOutcome runConversion(std::string text, int inBase, int outBase);

} // namespace baseconv
