// The shape of a number's expansion in a base: how many fraction digits come before the period
// and how long the period is, found from the reduced denominator rather than by writing digits.
#pragma once

#include <baseconv/BigInt.h>
#include <baseconv/ExactNumber.h>

#include <cstdint>
#include <vector>

namespace baseconv::exact {

// A period length in factored form: the product of prime^exponent over `factors`, or 0 when
// `repeats` is false. The length can be astronomically large (the period of 1/3^10000 in base 2
// has 2 * 3^9999 digits), so it is kept as factors and compared without being multiplied out.
//
// Unknown lengths: the length is the order of the base modulo the denominator's part d coprime
// to the base, which needs the prime factors of d (and of p - 1 for each prime p of d). They are
// sought within a fixed effort, so that every denominator gets an answer in bounded time. Where
// they resist (d the product of two 40-digit primes, say), the length is sought directly, up to
// a search limit; when it is longer than that, `known` is false and the length is only known to
// exceed `exceeds`. Whether the expansion repeats, and the digits before the period, are always
// known.
struct BASECONV_EXACT_API PeriodLength {
    struct PrimePower {
        BigInt prime;
        std::uint64_t exponent;
    };
    bool repeats = false;
    bool known = true;
    std::uint64_t exceeds = 0;       // when !known: the length is above this
    std::vector<PrimePower> factors; // when known: increasing primes, exponents > 0

    // Whether the length is at most `limit` (true when the expansion terminates). An unknown
    // length counts as longer than any limit.
    bool atMost(std::uint64_t limit) const;
    // The length multiplied out. Precondition: known.
    BigInt value() const;
};

struct Expansion {
    std::uint64_t prePeriod = 0; // m: the fraction digits before the period
    PeriodLength period;         // L: 0 when the expansion ends after m digits

    bool terminates() const { return !period.repeats; }
};

// The expansion of x's fraction in `base` (2 to 68), from x's denominator. Where the period's
// length resists factoring, it is sought up to `searchLimit` digits (see PeriodLength).
BASECONV_EXACT_API Expansion expansionOf(const ExactNumber& x, int base,
                                         std::uint64_t searchLimit = 64);

} // namespace baseconv::exact
