// The multiplicative order of a base modulo the parts of a denominator: the length of the period
// those parts give its expansion.
#pragma once

#include "Factorization.h"

#include <cstdint>
#include <optional>

namespace baseconv::exact::detail {

// The order of `base` (2 to 68) modulo prime^exponent, factored: from the order t modulo the
// prime, which needs the factors of prime - 1, lifted to the power. None when those factors
// resist within `effort` and leave t undecided. Preconditions: prime does not divide base;
// exponent >= 1.
std::optional<PrimeFactors> orderModuloPrimePower(int base, const BigInt& prime,
                                                  std::uint64_t exponent, Effort& effort);

// The order of `base` modulo a word d > 1 coprime to it, factored: within a word every factor
// is found.
WordFactors orderModuloWord(int base, std::uint64_t d);

// The least k from 1 to `limit` with g^k = 1 modulo n, if there is one: the period's length
// sought directly where the factors resist. Baby steps and giant steps (Shanks), so that the
// search takes about 2 sqrt(limit) products rather than `limit`. None too when `effort` runs
// out first: each product modulo n draws productCost(n) from it. Preconditions: n > 1; g and n
// have no common factor.
std::optional<std::uint64_t> leastExponentOfOne(const BigInt& g, const BigInt& n,
                                                std::uint64_t limit, Effort& effort);

} // namespace baseconv::exact::detail
