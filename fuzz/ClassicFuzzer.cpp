// Fuzzes convertNumber on arbitrary bytes: the first two bytes pick the bases (2 to 68), the rest
// is the text. Checks that every result is either one of the messages or a well-formed number
// text in the output base with consistent indicators, and that integers convert back.
#include <baseconv/Converter.h>
#include <baseconv/Digits.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace baseconv;

namespace {

[[noreturn]] void fail(const char* what, const std::string& text, int inBase, int outBase) {
    std::fprintf(stderr, "convert fuzzer: %s (bases %d -> %d, result '%s')\n", what, inBase,
                 outBase, text.c_str());
    std::abort();
}

bool isKnownMessage(const std::string& text, int inBase, int outBase) {
    if (text.compare(0, 8, "'digit' ") == 0 && text.size() > 9) {
        // After the offending character: what is wrong with it, and the input base.
        const std::string rest = text.substr(9);
        const std::string base = " for base " + std::to_string(inBase) + " ";
        return rest == " too big" + base || rest == " not valid" + base;
    }
    return text == "Integer or fraction too big." ||
           text == "Number too large for base " + std::to_string(outBase) + " ";
}

// The input as the converter reads it: spaces removed, lower case raised below base 43, leading
// zeros dropped.
std::string normalisedInteger(std::string text, int inBase) {
    std::string out;
    for (char c : text) {
        if (c != ' ')
            out += static_cast<char>(foldedCode(c, inBase));
    }
    const std::size_t first = out.find_first_not_of('0');
    return first == std::string::npos ? "" : out.substr(first);
}

void checkNumber(const ConversionResult& r, const std::string& input, int inBase, int outBase) {
    const std::string& text = r.text;
    if (text.size() > 129)
        fail("result longer than 129 characters", text, inBase, outBase);
    const std::size_t point = text.find('.');
    if (point != std::string::npos && text.find('.', point + 1) != std::string::npos)
        fail("more than one point", text, inBase, outBase);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        const int value = symbolValue(text[i]);
        if (value < 0 || value >= outBase)
            fail("character that is no symbol of the output base", text, inBase, outBase);
    }
    if (!text.empty() && text[0] == '0')
        fail("leading zero", text, inBase, outBase);
    if ((point == std::string::npos) != r.exactnessIndicator.empty())
        fail("exactness indicator without a fraction, or missing", text, inBase, outBase);
    if (point != std::string::npos && text.back() == '0')
        fail("trailing fraction zero", text, inBase, outBase);
    if (r.scrollIndicator != (text.size() >= 24 ? "S" : ""))
        fail("scroll indicator does not match the length", text, inBase, outBase);

    if (point == std::string::npos) {
        const ConversionResult back = convertNumber(text, outBase, inBase);
        if (back.text != normalisedInteger(input, inBase))
            fail("integer does not convert back", back.text, outBase, inBase);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int inBase = MIN_BASE + data[0] % (MAX_BASE - MIN_BASE + 1);
    const int outBase = MIN_BASE + data[1] % (MAX_BASE - MIN_BASE + 1);
    const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);

    const ConversionResult r = convertNumber(input, inBase, outBase);
    const std::string& e = r.exactnessIndicator;
    if (!(e.empty() || e == "E" || e == "NE") ||
        !(r.scrollIndicator.empty() || r.scrollIndicator == "S"))
        fail("indicator out of its set", r.text, inBase, outBase);
    if (isMessage(r)) {
        if (!isKnownMessage(r.text, inBase, outBase))
            fail("unknown message", r.text, inBase, outBase);
        if (!e.empty() || !r.scrollIndicator.empty())
            fail("indicator set for a message", r.text, inBase, outBase);
    } else {
        checkNumber(r, input, inBase, outBase);
    }
    return 0;
}
