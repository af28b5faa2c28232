// The expansion of a fraction whose denominator is a power of its base, and the order arithmetic
// behind the period length.
#pragma once

#include <baseconv/Expansion.h>

#include <cstdint>

namespace baseconv::exact::detail {

// The expansion in outBase of fraction / inBase^k. Precondition: 0 < fraction < inBase^k.
Expansion expansionOfFraction(const BigInt& fraction, std::uint64_t k, int inBase, int outBase);

// The multiplicative order of `base` modulo prime^exponent, factored. Preconditions: prime <= 67
// does not divide base (2 to 68); exponent >= 1.
PeriodLength orderModuloPrimePower(int base, std::uint32_t prime, std::uint64_t exponent);

} // namespace baseconv::exact::detail
