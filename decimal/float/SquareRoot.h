// Square roots of word floats. Not part of the public interface.
#pragma once

#include "float/WordFloat.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// sqrt(a) to n words: from the integer square root of the scaled words up to NEWTON_WORDS words,
// by Newton's iteration beyond. Precondition: a >= 0.
WordFloat squareRoot(const WordFloat& a, std::size_t n);

} // namespace baseconv::decimal::detail
