// Bringing a number read from its digits to the lowest terms ExactNumber holds.
#pragma once

#include <baseconv/ExactNumber.h>

#include <cstdint>

namespace baseconv::exact::detail {

// x.numerator / x.denominator in lowest terms; zero becomes 0 / 1, not negative.
// Precondition: x.denominator > 0.
void reduce(ExactNumber& x);

// Sets x.denominator to base^k and brings x to lowest terms: only the primes of the base can
// cancel, so that no greatest common divisor is needed. Precondition: base from 2 to 68.
void reduceOverPowerOf(ExactNumber& x, int base, std::uint64_t k);

} // namespace baseconv::exact::detail
