// Fuzzes parseDecimal on arbitrary bytes. A text is accepted exactly when a plain matcher of the
// grammar (sign, digits with one point, an exponent within its bound) accepts it; an accepted one
// has the value of its point moved in the text, has no zeros in front, and its plain text reads
// back as the same fields; a refused one names a position within the text, at the first byte
// the matcher cannot take.
#include <baseconv/BigDecimal.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

using namespace baseconv;

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "decimal parse fuzzer: %s (text '%.*s')\n", what,
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The grammar, read plainly: the parts of a number, or where the reading stops.
struct Reading {
    bool accepted = false;
    std::size_t stop = 0; // the first byte that cannot be taken, or the length
    std::string sign, integer, fraction;
    long exponent = 0;
};

Reading read(std::string_view text) {
    Reading r;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        r.sign = text[i++] == '-' ? "-" : "";
    while (i < text.size() && isDigit(text[i]))
        r.integer += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            r.fraction += text[i++];
    }
    r.stop = i;
    if (r.integer.empty() && r.fraction.empty())
        return r;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        const std::size_t first = i;
        while (i < text.size() && isDigit(text[i])) {
            if (r.exponent <= DECIMAL_MAX_EXPONENT)
                r.exponent = r.exponent * 10 + (text[i] - '0');
            ++i;
        }
        r.stop = i;
        if (i == first || i != text.size())
            return r;
        // Well formed, but too far: named at the exponent's first digit.
        if (r.exponent > DECIMAL_MAX_EXPONENT) {
            r.stop = first;
            return r;
        }
        r.exponent = negative ? -r.exponent : r.exponent;
    }
    r.accepted = i == text.size();
    return r;
}

// The number's plain text with the point moved by the exponent.
std::string plainText(const Reading& r) {
    std::string digits = r.integer + r.fraction;
    const long point = static_cast<long>(r.integer.size()) + r.exponent;
    if (point < 0)
        digits.insert(0, static_cast<std::size_t>(-point), '0');
    if (point > static_cast<long>(digits.size()))
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    const std::size_t at = static_cast<std::size_t>(point < 0 ? 0 : point);
    return r.sign + digits.substr(0, at) + "." + digits.substr(at);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DecimalParseResult result = parseDecimal(text);
    const Reading reading = read(text);
    if (const auto* error = std::get_if<DecimalParseError>(&result)) {
        if (reading.accepted)
            fail("a number refused", text);
        if (error->position > text.size())
            fail("a fault beyond the text", text);
        if (error->position != reading.stop)
            fail("a fault not at the first byte that cannot be taken", text);
        return 0;
    }
    const BigDecimal& value = std::get<BigDecimal>(result);
    if (!reading.accepted)
        fail("a text that is no number accepted", text);
    if (compareValues(value, BigDecimal(plainText(reading))) != 0)
        fail("a value other than the point moved in the text", text);
    if (value.digits.empty() || value.digits.size() < static_cast<std::size_t>(value.scale))
        fail("fewer digits than the scale", text);
    if (value.digits.size() > static_cast<std::size_t>(value.scale) && value.digits[0] == 0 &&
        value.digits.size() > 1)
        fail("a zero in front of the integer digits", text);
    const DecimalParseResult again = parseDecimal(value.toString());
    const auto* back = std::get_if<BigDecimal>(&again);
    if (back == nullptr || !(*back == value))
        fail("its plain text does not read back as the same fields", text);
    return 0;
}
