// Numbers with a point: the fraction digits, their rounding and the two indicators.
#include "FractionPart.h"
#include <baseconv/BigDecimal.h>
#include <baseconv/Converter.h>
#include <baseconv/Digits.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using namespace baseconv;

namespace {

std::string repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

struct Case {
    std::string text;
    int inBase;
    int outBase;
    std::string expected;
    std::string exactness;
    std::string scroll;
};

TEST(FractionConversionTest, ConvertsTheReferenceTable) {
    const Case cases[] = {
        {"0.5", 10, 16, ".8", "E", ""},
        {"1.5", 10, 16, "1.8", "E", ""},
        {"10.5", 10, 16, "A.8", "E", ""},
        {"0.1", 10, 16, ".1" + std::string(15, '9'), "NE", ""},
        {"3.14159", 10, 16, "3.243F3E0370CDC875", "NE", ""},
        {"0.7", 10, 8, ".5" + repeat("4631", 5) + "4", "NE", ""},
        {"0.25", 10, 2, ".01", "E", ""},
        {"255.5", 10, 2, "11111111.1", "E", ""},
        {"0.1", 10, 2, ".0001" + repeat("1001", 15), "NE", "S"},
        {"0.1", 3, 2, "." + repeat("01", 32), "NE", "S"},
        {"0.2", 3, 10, "." + std::string(19, '6'), "NE", ""},
        {"0.0", 10, 16, ".", "E", ""},
        {".", 10, 16, ".", "E", ""},
        {"1.", 10, 16, "1.", "E", ""},
        {"7.0", 10, 2, "111.", "E", ""},
        {".1", 3, 12, ".4", "E", ""}, // raw 3, 12: the 12 is rounded into the 3
        {".2", 3, 12, ".8", "E", ""}, // raw 7, 11, 12: the carry passes the B
        {"00.2", 3, 12, ".8", "E", ""},
        {".4", 6, 3, ".2", "E", ""}, // raw 1, 2, 2, 2, 2, 3
        {".2", 6, 9, ".3", "E", ""}, // raw 2, 8, 8, 8, 8, 9
        {"000.001", 2, 5, "." + repeat("03", 14), "NE", "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "' " + std::to_string(c.inBase) + " -> " +
                     std::to_string(c.outBase));
        setPrecision(20);
        const ConversionResult r = convertNumber(c.text, c.inBase, c.outBase);
        EXPECT_EQ(r.text, c.expected);
        EXPECT_EQ(r.exactnessIndicator, c.exactness);
        EXPECT_EQ(r.scrollIndicator, c.scroll);
        EXPECT_EQ(getPrecision(), maxDigits(c.outBase) + 10);
    }
}

TEST(FractionConversionTest, ExactnessLooksAtTheLengthOfTheFractionAlone) {
    // Base 10 has 18 positions. 2^-14 needs 14 decimals and is taken as exact; 2^-17, just as
    // exact, needs 17 = 18 - 1 and is not.
    const ConversionResult r = convertNumber(".00000000000001", 2, 10);
    EXPECT_EQ(r.text, ".00006103515625");
    EXPECT_EQ(r.exactnessIndicator, "E");
    const ConversionResult longer = convertNumber(".00000000000000001", 2, 10);
    EXPECT_EQ(longer.text, ".00000762939453125");
    EXPECT_EQ(longer.exactnessIndicator, "NE");
}

TEST(FractionConversionTest, LeavesThePrecisionOfTheLastOutputBase) {
    setPrecision(20);
    convertNumber("0.5", 10, 2);
    EXPECT_EQ(getPrecision(), 73);
    convertNumber("0.5", 10, 16);
    EXPECT_EQ(getPrecision(), 25);
    convertNumber("0.5", 10, 68);
    EXPECT_EQ(getPrecision(), 20);
    convertNumber("5", 10, 2);
    EXPECT_EQ(getPrecision(), 20);
}

struct Walk {
    std::string raw;
    int base;
    std::string expected;
};

// The rounding walk on each raw digit text, then the trailing zeros dropped.
template <std::size_t N> void expectWalks(const Walk (&walks)[N]) {
    for (const Walk& w : walks) {
        std::string text = w.raw;
        convert_detail::roundOverflowingDigit(text, w.base);
        convert_detail::dropTrailingZeros(text);
        EXPECT_EQ(text, w.expected) << w.raw << " in base " << w.base;
    }
}

// The rounding walk on raw digit texts. Only the last character is tested before the walk.
TEST(FractionRoundingTest, RoundsAnOverflowingLastDigitIntoTheDigitsBeforeIt) {
    const Walk walks[] = {
        {".3C", 12, ".4"},  {".7BC", 12, ".8"}, {".1223", 3, ".2"}, {"1.9A", 10, "2."},
        {".89A", 10, ".9"}, {".Z\\", 37, ".["}, {".`b", 43, ".a"},  {".C5", 12, ".C5"},
        {".5", 10, ".5"},   {".", 10, "."},     {"7.", 10, "7."},   {".1z{", 68, ".2"},
    };
    expectWalks(walks);
}

// A carry out of the first fraction digit goes on into the integer digits, which grow where
// needed. The cut-off arithmetic keeps every converted fraction at least one unit of the last
// input place below one, far more than its error, so no conversion reaches this; the walk handles
// it soundly all the same.
TEST(FractionRoundingTest, CarriesPastThePointIntoTheIntegerDigits) {
    const Walk walks[] = {
        {".BBC", 12, "1."},  {"B.BC", 12, "10."}, {"5.9A", 10, "6."},   {"19.9A", 10, "20."},
        {".9A", 10, "1."},   {".12", 2, "1."},    {"11.12", 2, "100."}, {"z.z{", 68, "10."},
        {"A.AB", 11, "10."}, {"9.AB", 11, "A."},
    };
    expectWalks(walks);
}

} // namespace
