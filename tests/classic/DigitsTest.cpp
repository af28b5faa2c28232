/*
 * Checks the digit alphabet in both directions, symbol to value and value to symbol, and the two
 * limits derived from a base: its highest symbol and its digit count. The alphabet serves bases 2
 * to 68.
 */
#include <baseconv/Digits.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace baseconv;

namespace {

TEST(DigitsTest, SymbolsRunFromDigitsThroughUpperCasePunctuationToLowerCase) {
    const std::string expected = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                 "abcdefghijklmnopqrstuvwxyz";
    // The index in the string is the digit's value: expected[10] is 'A', expected[67] is 'z'.
    for (std::size_t v = 0; v < expected.size(); ++v) {
        EXPECT_EQ(digitSymbol(static_cast<int>(v)), expected[v]) << v;
        EXPECT_EQ(symbolValue(expected[v]), static_cast<int>(v)) << v;
    }
    // One above the highest symbol of base 68, which the rounding of the fraction relies on.
    EXPECT_EQ(digitSymbol(68), '{');
}

TEST(DigitsTest, CharactersOutsideTheAlphabetHaveNoValue) {
    // The length 17 takes in the literal's terminating null, so '\0' is checked too.
    for (char c : std::string(" \t+-./:;<=>?@\xe9\x80\xff", 17))
        EXPECT_EQ(symbolValue(c), -1) << static_cast<int>(c);
    // Every code of 65 and up has a value, also those above 'z' (checked against the base later).
    EXPECT_EQ(symbolValue('{'), 68);
    // From 'A' on, the value is the character code less 55: 127 - 55 = 72.
    EXPECT_EQ(symbolValue('\x7f'), 72);
}

TEST(DigitsTest, HighestSymbolIsTheSymbolOfBaseMinusOne) {
    const std::pair<int, char> cases[] = {{2, '1'},  {10, '9'}, {11, 'A'}, {16, 'F'},
                                          {36, 'Z'}, {42, '`'}, {43, 'a'}, {68, 'z'}};
    for (const auto& [base, symbol] : cases)
        EXPECT_EQ(highestSymbol(base), symbol) << base;
}

// For base 10 the answer is 18, as 10^18 is below 2^63 and 10^19 above; base 2 reaches 2^63
// exactly with 63.
TEST(DigitsTest, MaxDigitsIsTheLargestPowerNotAbove2To63) {
    const std::pair<int, int> table[] = {
        {2, 63},  {3, 39},  {4, 31},  {5, 27},  {6, 24},  {7, 22},  {8, 21},  {9, 19},  {10, 18},
        {11, 18}, {12, 17}, {13, 17}, {14, 16}, {15, 16}, {16, 15}, {18, 15}, {19, 14}, {22, 14},
        {23, 13}, {28, 13}, {29, 12}, {38, 12}, {39, 11}, {52, 11}, {53, 10}, {68, 10}};
    for (const auto& [base, digits] : table)
        EXPECT_EQ(maxDigits(base), digits) << base;
    // Covers the bases the table skips, such as 17.
    for (int base = 2; base <= 68; ++base)
        EXPECT_EQ(maxDigits(base),
                  static_cast<int>(std::floor(63 * std::log(2.0) / std::log(base))))
            << base;
}

} // namespace
