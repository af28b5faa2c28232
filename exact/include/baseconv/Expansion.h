// The shape of a number's expansion in a base: how many fraction digits come before the period
// and how long the period is, found from the denominator alone.
#pragma once

#include <baseconv/BigInt.h>
#include <baseconv/ExactNumber.h>

#include <cstdint>
#include <vector>

namespace baseconv::exact {

// A period length in factored form: the product of prime^exponent over `factors`, or 0 when
// `repeats` is false. The length can be astronomically large (the period of 1/3^10000 in base 2
// has 2 * 3^9999 digits), so it is kept as factors and compared without being multiplied out.
struct BASECONV_EXACT_API PeriodLength {
    struct PrimePower {
        std::uint32_t prime;
        std::uint64_t exponent;
    };
    bool repeats = false;
    std::vector<PrimePower> factors; // increasing primes, exponents > 0

    // Whether the length is at most `limit` (0 when the expansion terminates).
    bool atMost(std::uint64_t limit) const;
    BigInt value() const;
};

struct Expansion {
    std::uint64_t prePeriod = 0; // m: the fraction digits before the period
    PeriodLength period;         // L: 0 when the expansion ends after m digits

    bool terminates() const { return !period.repeats; }
};

// The expansion of x's fraction in `base` (2 to 68). Computed from the prime factors of the
// reduced denominator, which are those of x.base: never by generating digits.
BASECONV_EXACT_API Expansion expansionOf(const ExactNumber& x, int base);

} // namespace baseconv::exact
