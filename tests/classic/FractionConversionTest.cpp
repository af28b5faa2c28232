// Numbers with a point: the fraction digits, their rounding and the two indicators.
#include "ExactReadBack.h"
#include "FractionPart.h" // internal: the raw digits and their rounding
#include "ShownValue.h"   // internal: the exactness comparison on its own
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

struct ExactnessCase {
    std::string text;
    int inBase;
    int outBase;
    std::string exactness;
};

// "E" exactly when the result, read back in the output base, is the input's value, however many
// digits it takes; each expectation is also the exact engine's.
TEST(FractionConversionTest, ExactnessIsWhetherTheResultReadsBackAsTheInput) {
    const ExactnessCase cases[] = {
        // Inexact, though the raw digits end in three or more zeros.
        {"4429.721854", 10, 2, "NE"}, // the fraction repeats with a period of 12,500 digits
        {".837081", 10, 2, "NE"},
        {"4.5328", 10, 3, "NE"},
        {"1.381785703689", 10, 16, "NE"},
        {"E.8C46082", 16, 10, "NE"},
        {".4024133", 7, 10, "NE"},
        {"801.002", 10, 7, "NE"},
        {".10020222012", 3, 2, "NE"},
        {"G.D", 68, 2, "NE"},
        // Short expansions whose last digit the cut-off arithmetic misses: 2^-63 is 2 16^-16,
        // shown as 1 16^-16; 3^-39 is shown as 2 3^-40.
        {"." + std::string(62, '0') + "1", 2, 16, "NE"},
        {"." + std::string(38, '0') + "1", 3, 3, "NE"},
        // Exact, though they fill all or nearly all of the output base's positions.
        {".00000000000000001", 2, 10, "E"},             // 2^-17: 17 of 18 decimals
        {".0000000000000000001", 2, 10, "E"},           // 2^-19: 19 decimals, all the raw digits
        {"." + std::string(20, '0') + "1", 2, 68, "E"}, // 11 digits, 68^11 > 2^64
        {"CCD.3BB28", 16, 10, "E"},
        {"1.EBY1S", 36, 60, "E"},
        {"." + std::string(62, '0') + "1", 2, 2, "E"}, // 63 of 63 binary digits
        {".Zz", 68, 68, "E"},
        // The same value in other digits.
        {".50", 10, 2, "E"},
        {".1", 3, 12, "E"},
        {".2", 6, 9, "E"},
        {"7.", 10, 2, "E"},
        {".", 10, 16, "E"},
    };
    for (const ExactnessCase& c : cases) {
        SCOPED_TRACE("'" + c.text + "' " + std::to_string(c.inBase) + " -> " +
                     std::to_string(c.outBase));
        const ConversionResult r = convertNumber(c.text, c.inBase, c.outBase);
        EXPECT_EQ(r.exactnessIndicator, c.exactness) << r.text;
        EXPECT_EQ(testing_support::exactnessByExactEngine(c.text, c.inBase, r.text, c.outBase),
                  c.exactness)
            << r.text;
    }
}

// The comparison of fraction digits on its own, where the cross-multiplication would need more
// than 128 bits and where a digit equal to the base was left inside the fraction.
TEST(FractionConversionTest, ShownFractionIsComparedByItsValue) {
    const std::string ones63(63, '1');
    const std::string z11(11, 'z');
    struct Comparison {
        std::string input;
        int inBase;
        std::string shown;
        int outBase;
        bool same;
    };
    const Comparison comparisons[] = {
        {ones63, 2, ones63, 2, true},
        {ones63, 2, ones63 + "0", 2, true},
        {ones63, 2, ones63 + "1", 2, false},
        {ones63, 2, std::string(62, '1') + "01", 2, false},
        {std::string(10, 'z'), 68, z11, 68, false}, // c^m above 2^64
        {std::string(10, 'z'), 68, std::string(10, 'z') + "0", 68, true},
        {std::string(20, '0') + "1", 2, "000ADJes28Y", 68, true}, // 2^-21 in 128-bit words
        {std::string(20, '0') + "1", 2, "000ADJes28Z", 68, false},
        {"5", 10, "8", 16, true},
        {"5", 10, "7G", 16, false}, // G is 16: 7G reads as 8 but is no number of base 16
        // A digit equal to the base where the shown length is the right one, in 64-bit words and
        // in 128-bit ones (2^-4 + 2^-61, sixteen digits of base 16).
        {"101", 10, "101", 10, true},
        {"101", 10, "0A1", 10, false}, // A is 10: 0A1 reads as 101
        {"101", 2, "021", 2, false},   // 021 reads as 101 in base 2
        {"0001" + std::string(56, '0') + "1", 2, "1" + std::string(14, '0') + "8", 16, true},
        {"0001" + std::string(56, '0') + "1", 2, "0G" + std::string(13, '0') + "8", 16, false},
        {"", 10, "", 2, true},
        {"000", 10, "", 2, true},
        {"", 10, "1", 2, false},
        {"1", 3, "", 2, false},
    };
    for (const Comparison& c : comparisons)
        EXPECT_EQ(classic::detail::showsFractionExactly(c.input, c.inBase, c.shown, c.outBase),
                  c.same)
            << c.input << " in base " << c.inBase << " against " << c.shown << " in base "
            << c.outBase;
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

// The rounding walk on each raw digit text, then the trailing zeros dropped; whether the carry
// went on into the integer digits.
template <std::size_t N> void expectWalks(const Walk (&walks)[N], bool intoInteger) {
    for (const Walk& w : walks) {
        std::string text = w.raw;
        EXPECT_EQ(classic::detail::roundOverflowingDigit(text, w.base), intoInteger)
            << w.raw << " in base " << w.base;
        classic::detail::dropTrailingZeros(text);
        EXPECT_EQ(text, w.expected) << w.raw << " in base " << w.base;
    }
}

// The rounding walk on raw digit texts. Only the last character is tested before the walk.
TEST(FractionRoundingTest, RoundsAnOverflowingLastDigitIntoTheDigitsBeforeIt) {
    const Walk walks[] = {
        {".3C", 12, ".4"},  {".7BC", 12, ".8"}, {".1223", 3, ".2"}, {".89A", 10, ".9"},
        {".Z\\", 37, ".["}, {".`b", 43, ".a"},  {".C5", 12, ".C5"}, {".5", 10, ".5"},
        {".", 10, "."},     {"7.", 10, "7."},   {".1z{", 68, ".2"},
    };
    expectWalks(walks, false);
}

// A carry out of the first fraction digit goes on into the integer digits, which grow where
// needed. The cut-off arithmetic keeps every converted fraction at least one unit of the last
// input place below one, far more than its error, so no conversion reaches this; the walk handles
// it soundly all the same.
TEST(FractionRoundingTest, CarriesPastThePointIntoTheIntegerDigits) {
    const Walk walks[] = {
        {".BBC", 12, "1."},  {"B.BC", 12, "10."}, {"5.9A", 10, "6."},   {"19.9A", 10, "20."},
        {".9A", 10, "1."},   {".12", 2, "1."},    {"11.12", 2, "100."}, {"z.z{", 68, "10."},
        {"A.AB", 11, "10."}, {"9.AB", 11, "A."},  {"1.9A", 10, "2."},
    };
    expectWalks(walks, true);
}

} // namespace
