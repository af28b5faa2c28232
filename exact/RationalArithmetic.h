// The arithmetic of exact numbers in lowest terms, each operation checking the size of its result
// before making it.
#pragma once

#include <baseconv/ExactNumber.h>

#include <cstdint>

namespace baseconv::exact::detail {

enum class Outcome {
    Done,
    DivisionByZero,
    ZeroToNegativePower,
    ExponentNotWhole,
    TooLarge, // the numerator or the denominator would have more than maxBits bits
};

// a = a + b, a - b, a * b, a / b, a ^ b, in lowest terms; a is unchanged unless Done. The sizes
// are bounded from above, within a bit or two, from the operands' bit lengths before any product
// is made; maxBits must not exceed MAX_BITS.
Outcome add(ExactNumber& a, const ExactNumber& b, std::uint64_t maxBits);
Outcome subtract(ExactNumber& a, const ExactNumber& b, std::uint64_t maxBits);
Outcome multiply(ExactNumber& a, const ExactNumber& b, std::uint64_t maxBits);
Outcome divide(ExactNumber& a, const ExactNumber& b, std::uint64_t maxBits);
// The exponent must be whole; 0^0 is 1. A power's size is known from the exponent times the
// base's logarithm, so that 2^(10^15) is refused without a step of its work.
Outcome raise(ExactNumber& a, const ExactNumber& exponent, std::uint64_t maxBits);
void negate(ExactNumber& a);

} // namespace baseconv::exact::detail
