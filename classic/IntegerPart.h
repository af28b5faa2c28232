// The integer part of a conversion: read in the input base, written in the output base, exactly,
// in signed 64-bit arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace baseconv::classic::detail {

// The value of `digits`, symbols of `base` and at most maxDigits(base) of them, so that it fits.
std::int64_t readIntegerValue(std::string_view digits, int base);

// Appends `value` in `base` without leading zeros (nothing for 0). False, with nothing appended,
// when the value needs more than maxDigits(base) digits.
bool writeIntegerDigits(std::int64_t value, int base, std::string& text);

} // namespace baseconv::classic::detail
