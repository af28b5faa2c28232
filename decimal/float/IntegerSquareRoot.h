// The exact integer square root of an unsigned integer of words, under the square roots' digits.
// Not part of the public interface.
#pragma once

#include "float/WordIntegers.h"

namespace baseconv::decimal::detail {

// floor(sqrt(u)), exactly.
Words integerSquareRoot(const Words& u);

} // namespace baseconv::decimal::detail
