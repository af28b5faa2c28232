// The exponential and the natural logarithm on word floats. Not part of the public interface.
//
// Each takes a precision n in words and returns its value to n words with an error of a few units
// of the last, relative to the value; the argument is taken as exact.
#pragma once

#include "float/WordFloat.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// Their bounds in units of the last of the n words of the result, relative to it (a unit is
// BASE^(top - n)): the sum of the cuts of the series' terms, the squares and the steps, each
// taken a word or more beyond n; measured at most 5 and 1 units (tests/decimal/KernelBoundsTest).
inline constexpr double EXPONENTIAL_ERROR = 32;
inline constexpr double LOGARITHM_ERROR = 16;

// e^x - 1, for |x| below about 3: relative to itself however small it is.
WordFloat exponentialMinusOne(const WordFloat& x, std::size_t n);
// e^x, for any x whose result has an exponent of an int64.
WordFloat exponential(const WordFloat& x, std::size_t n);
// ln x. Precondition: x > 0.
WordFloat naturalLog(const WordFloat& x, std::size_t n);

} // namespace baseconv::decimal::detail
