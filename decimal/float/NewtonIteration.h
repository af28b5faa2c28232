// Quotients and square roots of word floats (float/WordFloat.h): long division for short values,
// and above NEWTON_WORDS words Newton's iteration on the products, for the reciprocal and for the
// inverse square root. Not part of the public interface.
#pragma once

#include "float/WordFloat.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// The bounds of these kernels' errors, in units of the last of the n words of their results,
// relative to the result (a unit is BASE^(top - n)). Long division is below one unit; Newton's
// reciprocal adds the error of its half-length start, squared away, and the cut of each step's
// product: measured at most 18 units (tests/decimal/KernelBoundsTest.cpp), stated with room.
// The square root: below one unit from the integer root, a few from the Newton steps.
inline constexpr double DIVISION_ERROR = 64;
inline constexpr double SQUARE_ROOT_ERROR = 8;

// a / b to n words. Precondition: b != 0.
WordFloat divide(const WordFloat& a, const WordFloat& b, std::size_t n);

// sqrt(a) to n words by Newton's iteration on the inverse square root, for n above NEWTON_WORDS
// (squareRoot in float/SquareRoot.h takes the shorter ones from the integer square root).
// Precondition: a > 0.
WordFloat squareRootByNewton(const WordFloat& a, std::size_t n);

} // namespace baseconv::decimal::detail
