/*
 * Checks that textToInt skips leading white space, takes one sign, reads digits up to the first
 * other character, gives 0 when no digit follows, and clamps to the int range.
 */
#include "TextToInt.h" // internal: how the other-base boxes are read

#include <climits>
#include <gtest/gtest.h>
#include <string_view>

using namespace baseconv::app;

TEST(TextToIntTest, ReadsLikeTheStandardConversion) {
    struct Case {
        std::string_view text;
        int value;
    };
    const Case cases[] = {
        {"32", 32},
        {"", 0},
        {"abc", 0},
        {"  \t\n17", 17},
        {"+8", 8},
        {"-5", -5},
        {"- 5", 0},
        {"12x4", 12},
        {"007", 7},
        {"+", 0},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToIntTest, SaturatesBeyondTheIntRange) {
    EXPECT_EQ(textToInt("2147483648"), INT_MAX);
    EXPECT_EQ(textToInt("-2147483649"), INT_MIN);
    EXPECT_EQ(textToInt("99999999999999999999999999999"), INT_MAX);
    EXPECT_EQ(textToInt("-99999999999999999999999999999"), INT_MIN);
    // Clamping goes by value, not by length: 29 digits, mostly leading zeros, still read as 68.
    EXPECT_EQ(textToInt("00000000000000000000000000068"), 68);
}
