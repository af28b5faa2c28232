// The engine's word operations on the big integers at the edges of a word, where GMP's word
// functions, which take an unsigned long, hold only half of one on Windows and in WebAssembly.
// Every result is checked against values read from decimal text, or by identity.
#include "BigIntOps.h" // internal: the engine's big-integer helpers

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using baseconv::exact::BigInt;
namespace exact = baseconv::exact;

BigInt decimal(const std::string& text) {
    return BigInt(text);
}

const BigInt TWO_TO_64 = decimal("18446744073709551616");

// Around the widths of an unsigned long and of a word.
const std::uint64_t WORDS[] = {
    0,
    1,
    7,
    0xFFFFFFFFu,
    std::uint64_t{1} << 32,
    (std::uint64_t{1} << 32) + 1,
    0x123456789ABCDEF0u,
    std::uint64_t{1} << 63,
    ~std::uint64_t{0},
};

TEST(WordOperationsTest, WordsGoInAndOutWhole) {
    for (const std::uint64_t w : WORDS) {
        SCOPED_TRACE(w);
        const BigInt x = exact::fromWord(w);
        EXPECT_EQ(x, decimal(std::to_string(w)));
        EXPECT_TRUE(exact::fitsWord(x));
        EXPECT_EQ(exact::lowWord(x), w);
        BigInt assigned = TWO_TO_64;
        exact::assignWord(assigned, w);
        EXPECT_EQ(assigned, x);
        // Above a word: no longer fits, and the low word is what is left.
        const BigInt above = TWO_TO_64 * 12345 + x;
        EXPECT_FALSE(exact::fitsWord(above));
        EXPECT_EQ(exact::lowWord(above), w);
        EXPECT_EQ(exact::lowBits(above, 64), x);
    }
}

TEST(WordOperationsTest, DivisionByAWordKeepsTheIdentity) {
    const BigInt dividend = decimal("987654321098765432109876543210987654321098765432109876543210");
    for (const std::uint64_t d : WORDS) {
        if (d == 0)
            continue;
        SCOPED_TRACE(d);
        BigInt quotient = dividend;
        const std::uint64_t remainder = exact::divideByWord(quotient, d);
        EXPECT_LT(remainder, d);
        EXPECT_EQ(exact::remainderByWord(dividend, d), remainder);
        EXPECT_EQ(quotient * exact::fromWord(d) + exact::fromWord(remainder), dividend);
    }
}

TEST(WordOperationsTest, MultiplyAddAndPowersOfWideWords) {
    const BigInt start = decimal("340282366920938463463374607431768211457"); // 2^128 + 1
    for (const std::uint64_t m : WORDS) {
        for (const std::uint64_t a : WORDS) {
            BigInt x = start;
            exact::multiplyAdd(x, m, a);
            EXPECT_EQ(x, start * exact::fromWord(m) + exact::fromWord(a)) << m << " " << a;
        }
    }
    EXPECT_EQ(exact::power((std::uint64_t{1} << 32) + 1, 3),
              decimal("79228162569604569827557507073")); // (2^32 + 1)^3
    EXPECT_EQ(exact::power(~std::uint64_t{0}, 2),
              decimal("340282366920938463426481119284349108225")); // (2^64 - 1)^2
    EXPECT_EQ(exact::power(10, 25), decimal("10000000000000000000000000"));
}

} // namespace
