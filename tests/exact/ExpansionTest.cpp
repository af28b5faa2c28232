// Pre-period and period lengths from the denominator alone: against the order found by counting
// for every prime power up to 20,000 and every base, and on periods far too long to count.
#include "BigIntOps.h"
#include <baseconv/Expansion.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using exact::BigInt;
using exact::ExactNumber;

// 1 / prime^exponent, written in base `prime`.
ExactNumber reciprocalOfPrimePower(int prime, std::uint64_t exponent) {
    return ExactNumber{false, 1, prime, exponent};
}

std::uint64_t orderByCounting(std::uint64_t base, std::uint64_t modulus) {
    std::uint64_t r = base % modulus;
    std::uint64_t order = 1;
    for (; r != 1 % modulus; ++order)
        r = r * base % modulus;
    return order;
}

TEST(ExpansionTest, PeriodIsTheOrderOfTheBaseModuloEachPrimePower) {
    const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67};
    for (int p : primes) {
        std::uint64_t modulus = p;
        for (std::uint64_t exponent = 1; modulus <= 20000; ++exponent, modulus *= p) {
            for (int base = 2; base <= 68; ++base) {
                if (base % p == 0)
                    continue;
                const exact::Expansion e =
                    exact::expansionOf(reciprocalOfPrimePower(p, exponent), base);
                EXPECT_EQ(e.prePeriod, 0u);
                EXPECT_EQ(e.period.value(), exact::fromWord(orderByCounting(base, modulus)))
                    << "base " << base << " modulo " << p << "^" << exponent;
            }
        }
    }
}

TEST(ExpansionTest, PrimesSharedWithTheOutputBaseGiveThePrePeriod) {
    struct Case {
        ExactNumber value;
        int base;
        std::uint64_t prePeriod;
        std::uint64_t period;
    };
    const Case cases[] = {
        {{false, 1, 10, 1}, 2, 1, 4},  // 0.1 = 0.0(0011)
        {{false, 1, 10, 1}, 3, 0, 4},  // 0.(0022)
        {{false, 1, 10, 3}, 4, 2, 50}, // 1/1000: 2^3 needs two digits of base 4, 5^3 the rest
        {{false, 5, 10, 1}, 16, 1, 0}, {{false, 250, 10, 3}, 2, 2, 0}, // 0.250 reduces to 1/4
        {{true, 7, 10, 0}, 3, 0, 0},                                   // integers terminate at once
        {{false, 1, 60, 1}, 6, 2, 1},                                  // 1/60 = 0.00(3) in base 6
    };
    for (const Case& c : cases) {
        const exact::Expansion e = exact::expansionOf(c.value, c.base);
        EXPECT_EQ(e.prePeriod, c.prePeriod) << c.value.numerator << " base " << c.base;
        EXPECT_EQ(e.period.value(), exact::fromWord(c.period))
            << c.value.numerator << " base " << c.base;
    }
}

TEST(ExpansionTest, AstronomicalPeriodsAreExactAndNeverCounted) {
    // 1/3^10000 in base 2: the order of 2 modulo 3^10000 is 2 * 3^9999.
    const exact::Expansion thirds = exact::expansionOf(reciprocalOfPrimePower(3, 10000), 2);
    EXPECT_EQ(thirds.prePeriod, 0u);
    EXPECT_EQ(thirds.period.value(), BigInt(2 * exact::power(3, 9999)));
    EXPECT_FALSE(thirds.period.atMost(~std::uint64_t{0}));

    // 1/10^1000: in base 2, a thousand digits before a period of 4 * 5^999; in base 3, no digit
    // before it and the lcm of 2^998 (modulo 2^1000) and 4 * 5^999.
    const ExactNumber tenth{false, 1, 10, 1000};
    const exact::Expansion binary = exact::expansionOf(tenth, 2);
    EXPECT_EQ(binary.prePeriod, 1000u);
    EXPECT_EQ(binary.period.value(), BigInt(4 * exact::power(5, 999)));
    const exact::Expansion ternary = exact::expansionOf(tenth, 3);
    EXPECT_EQ(ternary.prePeriod, 0u);
    EXPECT_EQ(ternary.period.value(), BigInt(exact::power(2, 998) * exact::power(5, 999)));
    // A numerator holding a high power of a prime of its base cancels it: 7 * 3^1000 / 3^2000 is
    // 7 / 3^1000, whose period in base 10 is 3^998 (10 = 1 modulo 9); 5 * 2^700 * 3^500 / 6^1000
    // is 5 / (2^300 * 3^500).
    const ExactNumber cancelled{false, 7 * exact::power(3, 1000), 3, 2000};
    EXPECT_EQ(exact::expansionOf(cancelled, 10).period.value(), exact::power(3, 998));
    const ExactNumber mixed{false, 5 * exact::power(2, 700) * exact::power(3, 500), 6, 1000};
    const exact::Expansion mixedDecimal = exact::expansionOf(mixed, 10);
    EXPECT_EQ(mixedDecimal.prePeriod, 300u);
    EXPECT_EQ(mixedDecimal.period.value(), exact::power(3, 498));

    // In base 40 = 2^3 * 5 the whole denominator goes before any period.
    const exact::Expansion forty = exact::expansionOf(tenth, 40);
    EXPECT_EQ(forty.prePeriod, 1000u);
    EXPECT_TRUE(forty.terminates());
}

TEST(ExpansionTest, PeriodLengthComparesWithoutMultiplyingOut) {
    exact::PeriodLength length{true, {{2, 3}, {3, 1}}}; // 24
    EXPECT_TRUE(length.atMost(24));
    EXPECT_FALSE(length.atMost(23));
    EXPECT_EQ(length.value(), 24);
    const exact::PeriodLength one{true, {}};
    EXPECT_TRUE(one.atMost(1));
    EXPECT_FALSE(one.atMost(0));
    const exact::PeriodLength none{};
    EXPECT_TRUE(none.atMost(0));
    EXPECT_EQ(none.value(), 0);
    const exact::PeriodLength huge{true, {{67, 1'000'000'000'000}}};
    EXPECT_FALSE(huge.atMost(~std::uint64_t{0}));
}

} // namespace
