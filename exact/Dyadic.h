// The exact arithmetic the machine formats need: values m * 2^k, which every pattern stands for,
// and the difference of two values, which is a rounding's error.
#pragma once

#include <baseconv/ExactNumber.h>

#include <cstdint>

namespace baseconv::exact::detail {

// (negative ? -1 : 1) * magnitude * 2^exponent in lowest terms. Precondition: magnitude >= 0.
ExactNumber dyadic(bool negative, const BigInt& magnitude, std::int64_t exponent);

// The same for a magnitude of one word.
ExactNumber dyadic(bool negative, std::uint64_t magnitude, std::int64_t exponent);

// a - b, in lowest terms.
ExactNumber difference(const ExactNumber& a, const ExactNumber& b);

// floor(log2 |x|). Precondition: x is not zero.
std::int64_t binaryExponent(const ExactNumber& x);

} // namespace baseconv::exact::detail
