// The 68-symbol alphabet of Digits.h as lookup tables for the exact converter's loops.
#pragma once

#include <cstdint>

namespace baseconv::exact::detail {

// Digit values by byte for reading in `base`: the value of each symbol, with a to z read as A to
// Z below base 43; -1 for every byte that is no symbol. Values of `base` and above are symbols of
// higher bases: the caller compares.
const std::int8_t* symbolValues(int base);

// The 68 symbols by value for writing: upper-case letters, or lower-case ones for values 10 to
// 35 when `lowerCase`.
const char* digitSymbols(bool lowerCase);

} // namespace baseconv::exact::detail
