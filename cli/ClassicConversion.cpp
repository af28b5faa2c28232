// baseconv --classic: the desktop window's converter, its texts and indicators unchanged.
#include "Conversions.h"

#include <baseconv/Converter.h>

namespace baseconv {

namespace {

constexpr std::string_view DIGIT_MESSAGE = "'digit' ";

// The window's message, its character made printable and its column added: "'digit' G too big
// for base 10 at column 3". The messages without a character stay as the window shows them.
std::string messageFor(const ConversionResult& result) {
    const ConversionError& error = result.error;
    if (error.kind != ConversionError::Kind::DigitTooBig &&
        error.kind != ConversionError::Kind::DigitNotValid)
        return result.text;
    return std::string(DIGIT_MESSAGE) + printable(error.character) +
           result.text.substr(DIGIT_MESSAGE.size() + 1) + "at column " +
           std::to_string(error.position + 1);
}

} // namespace

Converted convertClassic(std::string_view text, const Options& options) {
    const ConversionResult result = convertNumber(std::string(text), options.from, options.to[0]);
    Converted converted;
    if (isMessage(result)) {
        converted.accepted = false;
        converted.message = messageFor(result);
        return converted;
    }
    converted.line = result.text;
    if (options.indicators)
        converted.line += '\t' + result.exactnessIndicator + '\t' + result.scrollIndicator;
    return converted;
}

} // namespace baseconv
