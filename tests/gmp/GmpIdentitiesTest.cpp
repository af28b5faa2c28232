// GMP's operations checked against each other by identities that hold whatever the product
// does: a division undoes the product it divides, a gcd of multiples holds their common factor,
// a root lies between two powers, a text reads back as its number. Sizes run from one limb to
// 300,000 decimal digits, across the thresholds between GMP's algorithms.
#include "GmpOperands.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>

using namespace baseconv::gmp_testing;

namespace {

// Bits of the two operands: one limb and two, the schoolbook sizes, Toom-Cook's and the FFT's.
constexpr std::tuple<std::size_t, std::size_t> SIZE_PAIRS[] = {
    {1, 1},           {63, 64},         {64, 65},         {128, 64},
    {640, 639},       {4000, 1000},     {20000, 20000},   {60000, 7000},
    {200000, 150000}, {400000, 400000}, {996579, 300000}, {996579, 996579},
};

TEST(GmpIdentitiesTest, DivisionUndoesTheProductWithEverySign) {
    std::uint64_t seed = 100;
    for (const auto& [aBits, bBits] : SIZE_PAIRS) {
        for (const bool negativeA : {false, true}) {
            for (const bool negativeB : {false, true}) {
                const mpz_class a = randomNumber(aBits, ++seed, negativeA);
                const mpz_class b = randomNumber(bBits, ++seed, negativeB);
                // c below |b| with the product's sign: (a b + c) / b truncates to a, and the
                // remainder c has the sign of the dividend.
                mpz_class c = randomNumber(bBits, ++seed) / 3;
                if (negativeA != negativeB)
                    c = -c;
                const mpz_class n = a * b + c;
                SCOPED_TRACE(std::to_string(aBits) + " x " + std::to_string(bBits) + " bits, " +
                             (negativeA ? "-" : "+") + (negativeB ? "-" : "+"));
                mpz_class q, r;
                mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), b.get_mpz_t());
                EXPECT_EQ(q, a);
                EXPECT_EQ(r, c);
                mpz_divexact(q.get_mpz_t(), mpz_class(a * b).get_mpz_t(), b.get_mpz_t());
                EXPECT_EQ(q, a);
                EXPECT_NE(mpz_divisible_p(mpz_class(a * b).get_mpz_t(), a.get_mpz_t()), 0);
            }
        }
    }
}

TEST(GmpIdentitiesTest, SquaresAgreeWithProducts) {
    std::uint64_t seed = 200;
    for (const auto& [aBits, bBits] : SIZE_PAIRS) {
        const mpz_class a = randomNumber(aBits, ++seed);
        const mpz_class b = randomNumber(bBits, ++seed);
        mpz_class aa, bb, sum = a + b, sumSquared;
        // The same operand twice is a square (mpn_sqr); a copy is a product (mpn_mul).
        mpz_mul(aa.get_mpz_t(), a.get_mpz_t(), a.get_mpz_t());
        mpz_mul(bb.get_mpz_t(), b.get_mpz_t(), b.get_mpz_t());
        mpz_mul(sumSquared.get_mpz_t(), sum.get_mpz_t(), sum.get_mpz_t());
        const mpz_class copy = a;
        SCOPED_TRACE(std::to_string(aBits) + " x " + std::to_string(bBits) + " bits");
        EXPECT_EQ(a * copy, aa);
        EXPECT_EQ(sumSquared, aa + 2 * a * b + bb);
    }
}

TEST(GmpIdentitiesTest, GcdOfMultiplesHoldsTheirCommonFactor) {
    std::uint64_t seed = 300;
    for (const auto& [aBits, bBits] : SIZE_PAIRS) {
        const mpz_class a = randomNumber(aBits, ++seed);
        const mpz_class b = randomNumber(bBits, ++seed);
        const mpz_class factor = randomNumber(aBits / 2 + 1, ++seed);
        const mpz_class x = a * factor, y = -(b * factor);
        mpz_class g, s, t;
        mpz_gcdext(g.get_mpz_t(), s.get_mpz_t(), t.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        SCOPED_TRACE(std::to_string(aBits) + " x " + std::to_string(bBits) + " bits");
        EXPECT_EQ(g, factor * gcd(a, b));
        EXPECT_EQ(gcd(x, y), g);
        EXPECT_EQ(s * x + t * y, g);
        EXPECT_EQ(gcd(x / g, y / g), 1);
    }
}

TEST(GmpIdentitiesTest, RootsLieBetweenPowers) {
    std::uint64_t seed = 400;
    for (const std::size_t bits : {1u, 64u, 65u, 1000u, 30000u, 300000u, 996579u}) {
        const mpz_class n = randomNumber(bits, ++seed);
        mpz_class s, r;
        mpz_sqrtrem(s.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t());
        SCOPED_TRACE(std::to_string(bits) + " bits");
        EXPECT_EQ(s * s + r, n);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 2 * s); // so n < (s + 1)^2
        for (const unsigned long k : {3ul, 5ul, 17ul}) {
            mpz_class root, low, high;
            mpz_root(root.get_mpz_t(), n.get_mpz_t(), k);
            mpz_pow_ui(low.get_mpz_t(), root.get_mpz_t(), k);
            mpz_pow_ui(high.get_mpz_t(), mpz_class(root + 1).get_mpz_t(), k);
            EXPECT_LE(low, n) << "root " << k;
            EXPECT_LT(n, high) << "root " << k;
        }
    }
}

TEST(GmpIdentitiesTest, PowersMultiplyByAddingExponents) {
    std::uint64_t seed = 500;
    for (const std::size_t bits : {3u, 64u, 1000u, 20000u}) {
        const mpz_class a = randomNumber(bits, ++seed);
        const unsigned long m = 996579 / bits / 3 + 1, k = 2 * m + 1;
        mpz_class am, ak, amk;
        mpz_pow_ui(am.get_mpz_t(), a.get_mpz_t(), m);
        mpz_pow_ui(ak.get_mpz_t(), a.get_mpz_t(), k);
        mpz_pow_ui(amk.get_mpz_t(), a.get_mpz_t(), m + k);
        SCOPED_TRACE(std::to_string(bits) + " bits");
        EXPECT_EQ(am * ak, amk);
        // The modular power of a small exponent is the power's remainder.
        const mpz_class modulus = randomNumber(bits * 5 + 7, ++seed);
        mpz_class p;
        mpz_powm(p.get_mpz_t(), a.get_mpz_t(), mpz_class(k).get_mpz_t(), modulus.get_mpz_t());
        EXPECT_EQ(p, ak % modulus);
    }
}

TEST(GmpIdentitiesTest, TextsReadBackInEveryBase) {
    std::uint64_t seed = 600;
    for (const std::size_t bits : {1u, 64u, 65u, 1000u, 40000u}) {
        for (int base = 2; base <= 62; ++base) {
            const mpz_class x = randomNumber(bits, ++seed, base % 2 == 0);
            const std::string text = x.get_str(base);
            SCOPED_TRACE(std::to_string(bits) + " bits in base " + std::to_string(base));
            const std::size_t digits = text.size() - (x < 0 ? 1 : 0);
            const std::size_t estimate = mpz_sizeinbase(x.get_mpz_t(), base);
            EXPECT_TRUE(digits == estimate || digits + 1 == estimate) << digits << " " << estimate;
            EXPECT_NE(text[x < 0 ? 1 : 0], '0');
            EXPECT_EQ(mpz_class(text, base), x);
        }
    }
    // The longest ones in the bases of the exact view's benchmark and a power of two.
    for (const int base : {2, 7, 10, 16, 62}) {
        const mpz_class x = randomNumber(996579, ++seed);
        SCOPED_TRACE("996579 bits in base " + std::to_string(base));
        EXPECT_EQ(mpz_class(x.get_str(base), base), x);
        const std::string text = digitText(++seed, base, 300000);
        EXPECT_EQ(mpz_class(text, base).get_str(base), text);
    }
}

} // namespace
