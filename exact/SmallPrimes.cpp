/*
 * Finds small primes by a sieve and factors small numbers by trial division. The prime list and
 * the table of base factors are built on first use and kept, so the references returned stay
 * valid.
 */
#include "SmallPrimes.h"

#include <baseconv/Digits.h>

#include <array>

namespace baseconv::exact::detail {

const std::vector<std::uint32_t>& trialPrimes() {
    static const std::vector<std::uint32_t> primes = [] {
        std::vector<bool> composite(TRIAL_LIMIT, false);
        std::vector<std::uint32_t> found;
        for (std::uint32_t p = 2; p < TRIAL_LIMIT; ++p) {
            if (composite[p])
                continue;
            found.push_back(p);
            // Smaller multiples of p have a smaller prime factor and are already marked.
            for (std::uint32_t q = p * p; q < TRIAL_LIMIT; q += p)
                composite[q] = true;
        }
        return found;
    }();
    return primes;
}

std::vector<SmallPrimePower> smallFactors(std::uint64_t n) {
    std::vector<SmallPrimePower> factors;
    for (std::uint64_t p = 2; p * p <= n; p += p == 2 ? 1 : 2) {
        std::uint32_t e = 0;
        for (; n % p == 0; n /= p)
            ++e;
        if (e != 0)
            factors.push_back({static_cast<std::uint32_t>(p), e});
    }
    // What is left has no factor up to its root, so it is prime: 60 loses 2^2 and 3, and 5
    // remains.
    if (n > 1)
        factors.push_back({static_cast<std::uint32_t>(n), 1});
    return factors;
}

const std::vector<SmallPrimePower>& baseFactors(int base) {
    static const std::array<std::vector<SmallPrimePower>, MAX_BASE + 1> table = [] {
        std::array<std::vector<SmallPrimePower>, MAX_BASE + 1> t;
        for (int b = MIN_BASE; b <= MAX_BASE; ++b)
            t[b] = smallFactors(static_cast<std::uint64_t>(b));
        return t;
    }();
    // No range check: base must lie between MIN_BASE and MAX_BASE.
    return table[base];
}

} // namespace baseconv::exact::detail
