// Pre-period and period lengths from the reduced denominator alone: against long division for
// every 1/n up to 1,000 and every base, by the order's own identity on random denominators of
// up to 36 digits, on periods far too long to count, and where the factors resist.
#include "BigIntOps.h"     // internal: the engine's big-integer helpers
#include "Factorization.h" // internal: the factoring of words
#include <baseconv/Expansion.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace baseconv;

namespace {

using exact::BigInt;
using exact::ExactNumber;

ExactNumber reciprocal(const BigInt& n) {
    return ExactNumber{false, 1, n};
}

// m and L of 1/n in `base` by long division, each remainder remembered where first seen.
std::pair<std::uint64_t, std::uint64_t> byLongDivision(std::uint64_t n, std::uint64_t base) {
    std::vector<std::uint64_t> seen(n, 0); // 1 + the digit index, 0 for not yet
    std::uint64_t remainder = 1 % n;
    for (std::uint64_t i = 1;; ++i) {
        if (remainder == 0)
            return {i - 1, 0};
        if (seen[remainder] != 0)
            return {seen[remainder] - 1, i - seen[remainder]};
        seen[remainder] = i;
        remainder = remainder * base % n;
    }
}

TEST(ExpansionTest, EveryReciprocalUpToAThousandAgreesWithLongDivision) {
    for (std::uint64_t n = 2; n <= 1000; ++n) {
        for (int base = 2; base <= 68; ++base) {
            const exact::Expansion e = exact::expansionOf(reciprocal(exact::fromWord(n)), base);
            const auto [m, length] = byLongDivision(n, static_cast<std::uint64_t>(base));
            ASSERT_EQ(e.prePeriod, m) << "1/" << n << " base " << base;
            ASSERT_EQ(e.period.value(), exact::fromWord(length)) << "1/" << n << " base " << base;
        }
    }
}

TEST(ExpansionTest, PrimePowersBeyondTheBasesAgreeWithLongDivision) {
    // Primes above 67 and their powers, alone and beside those of the bases.
    for (const std::uint64_t n : {71 * 71, 73 * 73 * 3, 101 * 101 * 2, 1009 * 5, 8191,
                                  3 * 3 * 3 * 3 * 3 * 71 * 71, 331 * 331}) {
        for (int base : {2, 3, 10, 16, 60, 68}) {
            const exact::Expansion e = exact::expansionOf(reciprocal(exact::fromWord(n)), base);
            const auto [m, length] = byLongDivision(n, static_cast<std::uint64_t>(base));
            EXPECT_EQ(e.prePeriod, m) << "1/" << n << " base " << base;
            EXPECT_EQ(e.period.value(), exact::fromWord(length)) << "1/" << n << " base " << base;
        }
    }
}

// m is the least number of digits after which the denominator's shared primes are gone:
// d divides base^m * d', d' its part coprime to the base, and not base^(m-1) * d'; L is the order
// of the base modulo d': base^L = 1 and base^(L/q) != 1 for each prime q of L.
void expectTheOrdersIdentity(const BigInt& d, int base) {
    const exact::Expansion e = exact::expansionOf(reciprocal(d), base, 0);
    ASSERT_TRUE(e.period.known) << d << " base " << base;
    BigInt coprime = d;
    for (BigInt g = exact::gcd(coprime, base); g != 1; g = exact::gcd(coprime, base))
        coprime /= g;
    const BigInt b = base;
    EXPECT_EQ(exact::power(b, e.prePeriod) * coprime % d, 0) << d << " base " << base;
    if (e.prePeriod != 0) {
        EXPECT_NE(exact::power(b, e.prePeriod - 1) * coprime % d, 0) << d << " base " << base;
    }
    EXPECT_EQ(e.terminates(), coprime == 1) << d << " base " << base;
    if (coprime == 1)
        return;
    const BigInt length = e.period.value();
    EXPECT_EQ(exact::powerModulo(b, length, coprime), 1) << d << " base " << base;
    for (const exact::PeriodLength::PrimePower& f : e.period.factors) {
        EXPECT_TRUE(exact::isProbablePrime(f.prime)) << f.prime;
        EXPECT_NE(exact::powerModulo(b, length / f.prime, coprime), 1)
            << d << " base " << base << " factor " << f.prime;
    }
}

TEST(ExpansionTest, RandomDenominatorsSatisfyTheOrdersIdentity) {
    std::mt19937_64 random(97);
    for (int i = 0; i < 300; ++i) {
        // Words, and products of a few more random factors: rho splits them.
        BigInt d = exact::fromWord(random() % 1'000'000'000'000 + 2);
        if (i % 2 == 1)
            for (int k = 1 + i % 3; k > 0; --k)
                d *= exact::fromWord(random() % 100'000'000 + 2);
        expectTheOrdersIdentity(d, 2 + static_cast<int>(random() % 67));
    }
}

// A prime of 40 digits whose p - 1 is a product of small primes, its orders found once by
// tests/exact/make-period-cases.py (Python's own integers and pow).
const char* const SMOOTH_PRIME = "4110787941294565874312647160656460587301";

TEST(ExpansionTest, LargePrimesWithFactorablePMinusOne) {
    const BigInt p(SMOOTH_PRIME);
    struct Case {
        BigInt denominator;
        int base;
        const char* period;
    };
    const Case cases[] = {
        {p, 2, "4110787941294565874312647160656460587300"},
        {p, 10, "4110787941294565874312647160656460587300"},
        {p, 68, "411078794129456587431264716065646058730"},
        {p * p, 10,
         "16898577498292815168995872277938509896395871986896996843247807285838917381877300"},
    };
    for (const Case& c : cases) {
        const exact::Expansion e = exact::expansionOf(reciprocal(c.denominator), c.base);
        EXPECT_EQ(e.prePeriod, 0u);
        ASSERT_TRUE(e.period.known) << c.denominator;
        EXPECT_EQ(e.period.value(), BigInt(c.period)) << c.denominator << " base " << c.base;
    }
    expectTheOrdersIdentity(p * 1000 * 7, 10);
    expectTheOrdersIdentity(p * p * 3, 7);
}

TEST(ExpansionTest, ResistingFactorsLeaveTheLengthToTheSearch) {
    // Two 40-digit primes: rho cannot split their product within its effort, and the period is
    // far beyond any search. The test ends, with its answer, because the effort is fixed.
    const BigInt semiprime = BigInt("3000000000000000000000000000000000012443") *
                             BigInt("7000000000000000000000000000000000067911");
    const exact::Expansion unknown = exact::expansionOf(reciprocal(semiprime), 10, 64);
    EXPECT_TRUE(unknown.period.repeats);
    EXPECT_FALSE(unknown.period.known);
    EXPECT_EQ(unknown.period.exceeds, 64u);
    EXPECT_EQ(unknown.prePeriod, 0u);
    EXPECT_FALSE(unknown.period.atMost(~std::uint64_t{0}));
    // Its shared primes still give the digits before the period.
    EXPECT_EQ(exact::expansionOf(reciprocal(semiprime * 8), 10, 64).prePeriod, 3u);

    // The Mersenne primes 2^89 - 1 and 2^107 - 1 resist too, but in base 2 their periods are 89
    // and 107: the search finds the lcm 9523 when allowed that far, and the factor 7^2 (order
    // 21) that division finds makes it search the multiples of 21 only.
    const BigInt m89 = exact::power(2, 89) - 1;
    const BigInt m107 = exact::power(2, 107) - 1;
    EXPECT_EQ(exact::expansionOf(reciprocal(m89 * m107), 2, 10'000).period.value(), 9523);
    EXPECT_FALSE(exact::expansionOf(reciprocal(m89 * m107), 2, 9522).period.known);
    EXPECT_EQ(exact::expansionOf(reciprocal(m89 * m107 * 49 * 4), 2, 200'000).period.value(),
              199'983);
    EXPECT_EQ(exact::expansionOf(reciprocal(m89 * m107 * 49 * 4), 2, 200'000).prePeriod, 2u);
}

TEST(ExpansionTest, APrimeWhosePMinusOneResistsLeavesTheLengthToTheSearch) {
    // p - 1 = 2 * 34910621831891640067 * 38560827592069151777 (make-period-cases.py): p itself
    // is found prime, but its order needs the two 20-digit factors, which rho cannot reach.
    const BigInt p("2692364939182997742771113261692154898119");
    const exact::Expansion alone = exact::expansionOf(reciprocal(p), 10, 64);
    EXPECT_TRUE(alone.period.repeats);
    EXPECT_FALSE(alone.period.known);
    // Beside a prime it can decide (7, order 6), the search tries the multiples of 6 only.
    const exact::Expansion withSeven = exact::expansionOf(reciprocal(p * 7 * 5), 10, 1000);
    EXPECT_FALSE(withSeven.period.known);
    EXPECT_EQ(withSeven.period.exceeds, 1000u);
    EXPECT_EQ(withSeven.prePeriod, 1u);
}

TEST(ExpansionTest, TheSearchInAnEvenBaseTellsResiduesWithEqualLowWordsApart) {
    // 2^k - 1 resists (its factors are 2kq + 1, beyond division, and it is too long for the
    // primality test's effort), and the order of 2 and of 4 modulo it is k. Every power 2^j with
    // 64 <= j < k is the residue itself, its lowest word 0: keyed by that word, every giant step
    // would match a hundred baby steps and check each by a power, for many seconds.
    const std::uint64_t k = 20011;
    const BigInt mersenne = exact::power(2, k) - 1;
    for (const int base : {2, 4}) {
        const exact::Expansion e = exact::expansionOf(reciprocal(mersenne), base, k);
        ASSERT_TRUE(e.period.known) << "base " << base;
        EXPECT_EQ(e.period.value(), exact::fromWord(k)) << "base " << base;
        EXPECT_FALSE(exact::expansionOf(reciprocal(mersenne), base, k - 1).period.known);
    }
    // 2^(2k) + 1 in base 2: 2^(2k) = -1, so the order is 4k, found past the first giant steps.
    const BigInt fermatLike = exact::power(2, 2 * 1009) + 1;
    EXPECT_EQ(exact::expansionOf(reciprocal(fermatLike), 2, 4 * 1009).period.value(), 4 * 1009);
}

TEST(ExpansionTest, TheWholeEffortBoundsTheSearchOfALongDenominator) {
    // The order of 2 modulo 2^m + 1 is 2m, within the budget; but each product modulo this
    // million-digit number counts 2.7 10^9, beyond the whole effort, so that the length is left
    // unknown at once rather than after 3,000 such products (many minutes).
    const std::uint64_t m = 3'400'000;
    const BigInt d = exact::power(2, m) + 1;
    const exact::Expansion e = exact::expansionOf(reciprocal(d), 2, 2 * m);
    EXPECT_TRUE(e.period.repeats);
    EXPECT_FALSE(e.period.known);
    EXPECT_EQ(e.period.exceeds, 2 * m);
    // A power of a small prime keeps its exact length however long: no search is needed.
    EXPECT_EQ(exact::expansionOf(reciprocal(exact::power(3, 2'000'000)), 2).period.value(),
              BigInt(2 * exact::power(3, 1'999'999)));
}

TEST(ExpansionTest, WordsOfTwoLargePrimesAreSplitByRhoAlone) {
    // Semiprimes of 64 bits whose factors are near 2^32: the division that rho never needs would
    // take seconds for each. The periods follow from the factors.
    struct Case {
        std::uint64_t p;
        std::uint64_t q;
    };
    for (const Case c : {Case{2147496017, 4293967319}, Case{4294967291, 4294967279},
                         Case{3037000493, 3037000453}, Case{1031, 17892089305246867}}) {
        const exact::detail::WordFactors factors = exact::detail::factorWord(c.p * c.q);
        ASSERT_EQ(factors.size(), 2u) << c.p << " * " << c.q;
        EXPECT_EQ(factors[0].prime, std::min(c.p, c.q));
        EXPECT_EQ(factors[1].prime, std::max(c.p, c.q));
        expectTheOrdersIdentity(exact::fromWord(c.p * c.q), 10);
        expectTheOrdersIdentity(exact::fromWord(c.p * c.q), 2);
    }
}

TEST(ExpansionTest, AstronomicalPeriodsAreExactAndNeverCounted) {
    // 1/3^10000 in base 2: the order of 2 modulo 3^10000 is 2 * 3^9999.
    const exact::Expansion thirds = exact::expansionOf(reciprocal(exact::power(3, 10000)), 2);
    EXPECT_EQ(thirds.prePeriod, 0u);
    EXPECT_EQ(thirds.period.value(), BigInt(2 * exact::power(3, 9999)));
    EXPECT_FALSE(thirds.period.atMost(~std::uint64_t{0}));

    // 1/10^1000: in base 2, a thousand digits before a period of 4 * 5^999; in base 3, no digit
    // before it and the lcm of 2^998 (modulo 2^1000) and 4 * 5^999.
    const ExactNumber tenth = reciprocal(exact::power(10, 1000));
    const exact::Expansion binary = exact::expansionOf(tenth, 2);
    EXPECT_EQ(binary.prePeriod, 1000u);
    EXPECT_EQ(binary.period.value(), BigInt(4 * exact::power(5, 999)));
    const exact::Expansion ternary = exact::expansionOf(tenth, 3);
    EXPECT_EQ(ternary.prePeriod, 0u);
    EXPECT_EQ(ternary.period.value(), BigInt(exact::power(2, 998) * exact::power(5, 999)));
    // 7 / 3^1000 in base 10: 3^998 (10 = 1 modulo 9); 5 / (2^300 * 3^500): 300 digits, then
    // 3^498.
    EXPECT_EQ(exact::expansionOf(ExactNumber{false, 7, exact::power(3, 1000)}, 10).period.value(),
              exact::power(3, 998));
    const exact::Expansion mixed =
        exact::expansionOf(ExactNumber{false, 5, exact::power(2, 300) * exact::power(3, 500)}, 10);
    EXPECT_EQ(mixed.prePeriod, 300u);
    EXPECT_EQ(mixed.period.value(), exact::power(3, 498));

    // In base 40 = 2^3 * 5 the whole denominator goes before any period.
    const exact::Expansion forty = exact::expansionOf(tenth, 40);
    EXPECT_EQ(forty.prePeriod, 1000u);
    EXPECT_TRUE(forty.terminates());
}

TEST(ExpansionTest, PeriodLengthComparesWithoutMultiplyingOut) {
    exact::PeriodLength length{true, true, 0, {{2, 3}, {3, 1}}}; // 24
    EXPECT_TRUE(length.atMost(24));
    EXPECT_FALSE(length.atMost(23));
    EXPECT_EQ(length.value(), 24);
    const exact::PeriodLength one{true, true, 0, {}};
    EXPECT_TRUE(one.atMost(1));
    EXPECT_FALSE(one.atMost(0));
    const exact::PeriodLength none{};
    EXPECT_TRUE(none.atMost(0));
    EXPECT_EQ(none.value(), 0);
    const exact::PeriodLength huge{true, true, 0, {{67, 1'000'000'000'000}}};
    EXPECT_FALSE(huge.atMost(~std::uint64_t{0}));
    const exact::PeriodLength bigPrime{true, true, 0, {{exact::power(2, 89) - 1, 1}}};
    EXPECT_FALSE(bigPrime.atMost(~std::uint64_t{0}));
}

} // namespace
