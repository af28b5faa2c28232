#include "Conversions.h"

#include <new>

namespace baseconv::conversions {

Converted convertText(std::string_view text, const Options& options) {
    // Memory that runs out while one text is converted is that text's error: what it took is
    // given back as the conversion unwinds, and the texts after it are converted as usual.
    try {
        return options.classic ? convertClassic(text, options) : convertExact(text, options);
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
}

Converted outOfMemory() {
    Converted converted;
    converted.accepted = false;
    converted.message = "out of memory";
    return converted;
}

std::unique_ptr<LineCheck> lineCheck(const Options& options) {
    return options.classic ? classicLineCheck(options) : exactLineCheck(options);
}

std::string printable(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code < 0x7F)
        return std::string(1, c);
    const char* hex = "0123456789ABCDEF";
    return std::string("\\x") + hex[code >> 4] + hex[code & 0xF];
}

} // namespace baseconv::conversions
