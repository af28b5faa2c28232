// Sums and differences of runs of digit bytes (one decimal digit a byte, most significant first),
// for the value type's addition and subtraction: eight digits a step in 64-bit words, or 32 a
// step where the processor has AVX2 (chosen when the program runs). Not part of the public
// interface.
#pragma once

#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

// out = x + y + carry over `count` digits, from the last; returns the carry out of the first
// digit (0 or 1). out may be x or y.
int addDigitRuns(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y, std::size_t count,
                 int carry);

// out = x - y - borrow over `count` digits, from the last; returns the borrow out of the first
// digit (0 or 1), leaving the ten's complement when x < y. out may be x or y.
int subtractDigitRuns(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y,
                      std::size_t count, int borrow);

} // namespace baseconv::decimal::detail
