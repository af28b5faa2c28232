// baseconv --classic: the desktop window's converter, its texts and indicators unchanged.
#include "Conversions.h"

#include <baseconv/Converter.h>

namespace baseconv {

namespace {

constexpr std::string_view DIGIT_MESSAGE = "'digit' ";

// The converter reads the text with its spaces removed and, below base 43, the codes 97 to 127
// lowered by 32; it names the first character from the left that is no symbol of the base (a
// point counts only before the last one). That character first appears in the text as given at
// the first position that reads as it.
std::size_t columnOf(char named, std::string_view text, int base) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<signed char>(text[i]);
        const int read = base < 43 && code >= 97 && code <= 127 ? code - 32 : code;
        if (read == static_cast<signed char>(named))
            return i + 1;
    }
    return 0;
}

// The window's message, its character made printable and its column added: "'digit' G too big
// for base 10 at column 3". The messages without a character stay as the window shows them.
std::string messageFor(const std::string& shown, std::string_view text, int base) {
    if (!shown.starts_with(DIGIT_MESSAGE) || shown.size() <= DIGIT_MESSAGE.size())
        return shown;
    const char named = shown[DIGIT_MESSAGE.size()];
    return std::string(DIGIT_MESSAGE) + printable(named) + shown.substr(DIGIT_MESSAGE.size() + 1) +
           "at column " + std::to_string(columnOf(named, text, base));
}

} // namespace

Converted convertClassic(std::string_view text, const Options& options) {
    const ConversionResult result = convertNumber(std::string(text), options.from, options.to[0]);
    Converted converted;
    if (isMessage(result)) {
        converted.accepted = false;
        converted.message = messageFor(result.text, text, options.from);
        return converted;
    }
    converted.line = result.text;
    if (options.indicators)
        converted.line += '\t' + result.exactnessIndicator + '\t' + result.scrollIndicator;
    return converted;
}

} // namespace baseconv
