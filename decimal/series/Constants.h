// The constants of the elementary functions to any precision: pi, ln 10 and the logarithms the
// exponential reduces its argument by, on word floats. Not part of the public interface.
#pragma once

#include "float/WordFloat.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// The constant to n words, with an error below one unit of the last. Each is computed the first
// time a precision asks for more words than are kept, and kept for the process: one value of each,
// grown when a longer one is needed, cut for shorter requests. Safe to call from any thread.
// Their bound in units of the last of the n words: each is computed two words longer and cut.
inline constexpr double CONSTANT_ERROR = 2;
WordFloat pi(std::size_t n);
WordFloat lnTen(std::size_t n);

// The steps by which the exponential and the logarithm reduce their arguments: ln(1 + 10^-i) and
// -ln(1 - 10^-i), the logarithms of factors (10^i + 1) / 10^i and 10^i / (10^i - 1), which
// multiply exactly. A precision first asking for them computes all it needs, one series each.
inline constexpr int LOGARITHM_STEPS = 160;
// Precondition: 1 <= i <= LOGARITHM_STEPS.
WordFloat logOfOnePlusTenToMinus(int i, std::size_t n);
WordFloat minusLogOfOneMinusTenToMinus(int i, std::size_t n);

} // namespace baseconv::decimal::detail
