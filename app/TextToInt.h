// Decimal text to int, the way the standard conversion reads it.
#pragma once

#include <string_view>

namespace baseconv::app {

// Skips leading white space, takes an optional sign, then decimal digits up to the first other
// character; no digits give 0. A value beyond the int range gives INT_MIN or INT_MAX instead of
// the undefined result of the standard conversion.
int textToInt(std::string_view text);

} // namespace baseconv::app
