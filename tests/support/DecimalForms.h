// Test helpers: BigDecimal values written as SIGN:SCALE:DIGITS ("+:2:125" is 1.25, "-:0:" a
// negative value without digits), and hex texts.
#pragma once

#include <baseconv/BigDecimal.h>

#include <string>
#include <string_view>

namespace baseconv {

namespace testing_support {

BigDecimal parseValue(std::string_view form);
std::string formatValue(const BigDecimal& value);
std::string toHex(std::string_view bytes);
std::string fromHex(std::string_view hex); // "-" is the empty text

// A value from its sign, scale and digit characters.
inline BigDecimal value(char sign, int scale, std::string_view digitText) {
    return parseValue(std::string(1, sign) + ":" + std::to_string(scale) + ":" +
                      std::string(digitText));
}

} // namespace testing_support

} // namespace baseconv
