/*
 * Converts decimal values and byte strings to and from plain text forms. parseValue and
 * formatValue mirror each other over sign, scale and digits without normalising, so leading and
 * trailing zeros survive a round trip.
 */
#include "DecimalForms.h"

#include <stdexcept>

namespace baseconv {

namespace testing_support {

BigDecimal parseValue(std::string_view form) {
    const std::size_t first = form.find(':');
    const std::size_t second = form.find(':', first + 1);
    // The sign must be exactly one character. In "+:2:125" the colons sit at 1 and 3, which gives
    // scale 2 and the digits 1, 2, 5.
    if (first != 1 || second == std::string_view::npos)
        throw std::invalid_argument("bad value form: " + std::string(form));
    BigDecimal v;
    v.sign = form[0];
    v.scale = std::stoi(std::string(form.substr(2, second - 2)));
    for (char c : form.substr(second + 1))
        v.digits.push_back(static_cast<std::uint8_t>(c - '0'));
    return v;
}

std::string formatValue(const BigDecimal& value) {
    std::string out(1, value.sign);
    out += ":" + std::to_string(value.scale) + ":";
    for (std::uint8_t d : value.digits)
        out.push_back(static_cast<char>('0' + d));
    return out;
}

std::string toHex(std::string_view bytes) {
    if (bytes.empty())
        return "-";
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Unsigned, so that c >> 4 stays within 0 to 15 for bytes from 0x80 up.
    for (unsigned char c : bytes) {
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 15]);
    }
    return out;
}

std::string fromHex(std::string_view hex) {
    std::string out;
    if (hex == "-")
        return out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

} // namespace testing_support

} // namespace baseconv
