// Products cut after g_precision + 3 fraction digits, and quotients of g_precision + 4 places.
#include "DecimalForms.h"
#include "DefaultPrecision.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <string>

using namespace baseconv;

namespace {

using testing_support::formatValue;
using testing_support::parseValue;

// Operands and results are written as forms, not plain numbers, so that zeros in front, empty
// digit arrays and the sign of a zero are compared too.
struct Case {
    int precision;
    std::string a; // SIGN:SCALE:DIGITS
    std::string b;
    std::string result;
};

std::string repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

using Multiplication = testing_support::AtDefaultPrecision;

// Swapping the operands keeps the value but may change the zeros in front: 0.5 * 1 gives the
// digits 05 at scale 1, while 1 * 0.5 gives 5.
TEST_F(Multiplication, FormsFollowTheOperandOrder) {
    // 23 digits are the most a product keeps at precision 20. The square of this value runs on
    // with an 8 after 22 ones and a 0, so the expected final 0 shows a cut; rounding would make it
    // a 1.
    const std::string third = "+:23:" + std::string(23, '3');
    // A zero product keeps the sign its operands give, as in -2 * 0. At precision 0 three fraction
    // digits remain: 0.12345 * 0.1 = 0.012345 becomes 0.012.
    const Case cases[] = {
        {20, "+:0:12", "+:0:34", "+:0:408"},
        {20, "+:0:99", "+:0:99", "+:0:9801"},
        {20, "+:1:5", "+:0:2", "+:1:10"},
        {20, "+:0:2", "+:1:5", "+:1:10"},
        {20, "+:1:1", "+:0:3", "+:1:03"},
        {20, "+:0:3", "+:1:1", "+:1:3"},
        {20, "+:2:25", "+:1:5", "+:3:125"},
        {20, "+:1:15", "+:1:15", "+:2:225"},
        {20, "-:1:15", "+:0:2", "-:1:30"},
        {20, "-:1:15", "-:0:2", "+:1:30"},
        {20, "+:2:125", "+:0:0", "+:2:00"},
        {20, "+:0:0", "+:2:125", "+:2:000"},
        {20, "+:0:0", "+:0:100", "+:0:000"},
        {20, "-:0:2", "+:0:0", "-:0:0"},
        {20, "+:0:", "+:0:3", "+:0:0"},
        {20, "+:0:3", "+:0:", "+:0:0"},
        {20, "+:1:5", "+:0:1", "+:1:05"},
        {20, "+:0:1", "+:1:5", "+:1:5"},
        {20, third, third, "+:23:" + std::string(22, '1') + "0"},
        {20, third, "+:0:3", "+:23:0" + std::string(23, '9')},
        {20, "+:0:3", third, "+:23:" + std::string(23, '9')},
        {0, "+:5:12345", "+:1:1", "+:3:012"},
        {-5, "+:5:12345", "+:1:1", "+:3:012"}, // a negative precision acts as 0
    };
    for (const auto& c : cases) {
        // The operators take no precision argument and read the global one, so it has to be set
        // before the product is computed.
        setPrecision(c.precision);
        EXPECT_EQ(formatValue(parseValue(c.a) * parseValue(c.b)), c.result)
            << c.a << " * " << c.b << " at " << c.precision;
    }
}

TEST_F(Multiplication, LimitScaleOnlyCuts) {
    setPrecision(2);
    BigDecimal v = parseValue("+:7:1234567");
    // The limit is 2 + 3 = 5 fraction digits, so the last two of seven go. Calling it again must
    // change nothing.
    EXPECT_EQ(formatValue(v.limitScale()), "+:5:12345");
    EXPECT_EQ(formatValue(v.limitScale()), "+:5:12345");
    BigDecimal shortOne = parseValue("+:9:12"); // fewer digits than the scale
    // Going from scale 9 to 5 drops four places but only two digits are stored, so the array ends
    // empty and the scale still becomes 5.
    EXPECT_EQ(formatValue(shortOne.limitScale()), "+:5:");
}

using Division = testing_support::AtDefaultPrecision;

// Places are counted from the quotient's first place, even if that holds a 0, and not from the
// point. With 24 places, 10 / 3 spends one on an empty tens place and one on the units, leaving 22
// fraction digits; 1 / 30 starts at the tenths and reaches scale 24.
TEST_F(Division, QuotientsAreCutAndTidied) {
    const std::string sevenths = repeat("142857", 4).substr(0, 23);
    // Trailing zeros go only from the fraction: 1 / 16 ends at 0625, but 5 / 0.05 stays 100.
    // Unlike a product, a zero quotient has a plus sign whatever its operands' signs.
    const Case cases[] = {
        {20, "+:0:1", "+:0:3", "+:23:" + std::string(23, '3')},
        {20, "-:0:1", "+:0:3", "-:23:" + std::string(23, '3')},
        {20, "+:0:1", "-:0:3", "-:23:" + std::string(23, '3')},
        {20, "-:0:1", "-:0:3", "+:23:" + std::string(23, '3')},
        {20, "+:0:2", "+:0:3", "+:23:" + std::string(23, '6')},
        {20, "+:0:1", "+:0:7", "+:23:" + sevenths},
        {20, "+:0:22", "+:0:7", "+:22:3" + repeat("142857", 4).substr(0, 22)},
        {20, "+:0:10", "+:0:3", "+:22:" + std::string(23, '3')},
        {20, "+:0:1", "+:0:30", "+:24:0" + std::string(23, '3')},
        {20, "+:0:1", "+:0:16", "+:4:0625"},
        {20, "+:1:5", "+:0:2", "+:2:25"},
        {20, "+:2:05", "+:0:5", "+:2:01"},
        {20, "+:2:005", "+:0:5", "+:2:01"},
        {20, "+:0:6", "+:0:3", "+:0:2"},
        {20, "+:0:100", "+:0:4", "+:0:25"},
        {20, "+:0:7", "+:0:7", "+:0:1"},
        {20, "+:0:1", "+:1:5", "+:0:2"},
        {20, "+:0:5", "+:2:05", "+:0:100"},
        {20, "+:3:1000", "+:0:2", "+:1:5"},
        {20, "+:0:1", "+:0:400", "+:4:0025"},
        {20, "+:0:1", "+:0:700", "+:25:00" + sevenths},
        {20, "+:0:0", "-:0:3", "+:0:0"},
        {20, "-:0:", "+:0:3", "+:0:0"},
        {0, "+:0:1", "+:0:3", "+:3:333"},
        {0, "+:0:22", "+:0:7", "+:2:314"},
        {-3, "+:0:22", "+:0:7", "+:2:314"}, // a negative precision acts as 0
        {20, "+:0:1" + std::string(23, '0'), "+:0:1", "+:0:1" + std::string(23, '0')},
    };
    for (const auto& c : cases) {
        setPrecision(c.precision);
        EXPECT_EQ(formatValue(parseValue(c.a) / parseValue(c.b)), c.result)
            << c.a << " / " << c.b << " at " << c.precision;
    }
}

TEST_F(Division, QuotientBeyondTheComputedPlacesIsPaddedToTheUnits) {
    // e = 26 with p = 20: 24 places computed, down to 10^3; the units below are zeros.
    setPrecision(20);
    const std::string big = "123456789012345678901234567"; // 27 digits
    const BigDecimal q = BigDecimal(big.c_str()) / BigDecimal(1);
    EXPECT_EQ(formatValue(q), "+:0:" + big.substr(0, 24) + "000");

    setPrecision(0); // 4 places: 1234 then zeros
    EXPECT_EQ(formatValue(BigDecimal("12345678") / BigDecimal(1)), "+:0:12340000");
    // The exact quotient is 49999.5. Four places from 10^4 reach down to the tens, giving 4999,
    // and the units are filled with a 0.
    EXPECT_EQ(formatValue(BigDecimal("99999") / BigDecimal(2)), "+:0:49990");
    // The first place holds a 0 here (1 < 2), so only three places carry digits; the leading 0
    // goes as usual.
    EXPECT_EQ(formatValue(BigDecimal("12345678") / BigDecimal(2)), "+:0:6170000");
    // The divisor's two fraction digits move the first place up to 10^6, so of 4999950 the places
    // down to 10^3 are computed and three zeros follow.
    EXPECT_EQ(formatValue(BigDecimal("-99999") / BigDecimal("0.02")), "-:0:4999000");
}

TEST_F(Division, ZeroDivisorGivesTheErrorValue) {
    for (const char* zero : {"0", "-0", "", "0.000"}) {
        const BigDecimal q = BigDecimal(3) / BigDecimal(zero);
        EXPECT_EQ(formatValue(q), "+:-1:") << zero;
        EXPECT_EQ(q.toString(), "ERROR");
    }
    // The divisor decides first: a zero dividend gives zero only over a divisor that is not zero.
    EXPECT_EQ(formatValue(BigDecimal(0) / BigDecimal(0)), "+:-1:");
}

TEST_F(Division, ByIdentityOnLongOperands) {
    // p = a * b + c with c < b: the quotient p / b at a precision that reaches the units place is
    // a followed by the fraction digits of c / b, cut; so its integer part is exactly a.
    setPrecision(80);
    // c / b is just below 1, so the quotient's fraction starts with a long run of nines. Rounding
    // up anywhere in that run would carry into the units and give a + 1.
    const BigDecimal a("987654321098765432109876543210987654321");
    const BigDecimal b("1000000000000000000000000000000000000007");
    const BigDecimal c("999999999999999999999999999999999999999");
    const BigDecimal p = a * b + c;
    BigDecimal q = p / b;
    // Drops the scale's worth of digits from the end, leaving the integer part. This needs a scale
    // that is neither negative nor above the digit count, or the unsigned subtraction wraps; the
    // scale is reset only afterwards because it supplies the count.
    q.digits.resize(q.digits.size() - static_cast<std::size_t>(q.scale));
    q.scale = 0;
    EXPECT_EQ(q.toString(), a.toString());
}

} // namespace
