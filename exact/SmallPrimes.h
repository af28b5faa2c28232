// Small primes: the factors of the bases and of small numbers, and the primes tried by division
// before the factoring proper.
#pragma once

#include <cstdint>
#include <vector>

namespace baseconv::exact::detail {

struct SmallPrimePower {
    std::uint32_t prime;
    std::uint32_t exponent;
};

// The primes below TRIAL_LIMIT, increasing.
constexpr std::uint32_t TRIAL_LIMIT = 1024;
const std::vector<std::uint32_t>& trialPrimes();

// The prime factors of n >= 1 by trial division, increasing. Meant for small n (the orders
// modulo small primes, the period lengths found by search): its time grows with sqrt(n).
std::vector<SmallPrimePower> smallFactors(std::uint64_t n);

// The prime factors of a base from 2 to 68, made once.
const std::vector<SmallPrimePower>& baseFactors(int base);

} // namespace baseconv::exact::detail
