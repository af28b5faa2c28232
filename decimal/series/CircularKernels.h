// Sine, cosine and arctangent in radians on word floats. Not part of the public interface.
//
// Each takes a precision n in words and returns its value to n words with an error of a few units
// of the last, relative to the value (the cosine beyond pi/4: relative to 1); the argument is taken
// as exact.
#pragma once

#include "float/WordFloat.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// Their bound in units of the last of the n words of the result (a unit is BASE^(top - n), and
// for the cosine beyond pi/4 BASE^(1 - n), relative to 1): measured at most 1.1 units
// (tests/decimal/KernelBoundsTest.cpp).
inline constexpr double CIRCULAR_ERROR = 16;

// sin t for |t| <= pi/2.
WordFloat sine(const WordFloat& t, std::size_t n);
// cos t for |t| <= pi/2.
WordFloat cosine(const WordFloat& t, std::size_t n);
// Both for |t| <= pi/2, the second by one root from the first: the cosine from the sine below
// 100 words, above them the sine from 1 - cos t, whose halvings cost less than the triplings.
struct SineAndCosine {
    WordFloat sine;
    WordFloat cosine;
};
SineAndCosine sineAndCosine(const WordFloat& t, std::size_t n);
// atan z for 0 <= z <= 1.001.
WordFloat arctangent(const WordFloat& z, std::size_t n);
// asin x for 0 <= x <= 0.7072, given r = sqrt(1 - x^2) to n words.
WordFloat arcsine(const WordFloat& x, const WordFloat& r, std::size_t n);

} // namespace baseconv::decimal::detail
