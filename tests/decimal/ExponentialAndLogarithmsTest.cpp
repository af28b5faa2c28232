#include "DecimalAccuracy.h"
#include "DecimalForms.h"
#include "DefaultPrecision.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

using namespace baseconv;

namespace {

using testing_support::formatValue;
using testing_support::isWithin;
using testing_support::parseValue;
using testing_support::sameValue;
using testing_support::withoutLeadingZeros;

const char* E = "2.71828182845904523536028747135266249775724709369995957496696762772";
const char* LN2 = ".693147180559945309417232121458176568075500134360255254120680009493";
const char* LN10 = "2.30258509299404568401799145468436420760110148862877297603332790096";
const char* SQRT2 = "1.41421356237309504880168872420969807856967187537694807317667973799";

class ExponentialAndLogarithms : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { setPrecision(GetParam()); }
    void TearDown() override { setPrecision(20); }
};

TEST_P(ExponentialAndLogarithms, KnownValuesWithinThePrecision) {
    const int p = GetParam();
    EXPECT_TRUE(isWithin(BigDecimal(1).exponential(), E, p));
    EXPECT_TRUE(isWithin(BigDecimal(2).naturalLog(), LN2, p));
    EXPECT_TRUE(isWithin(BigDecimal(10).naturalLog(), LN10, p));
    EXPECT_TRUE(isWithin(BigDecimal(2).power(BigDecimal(".5")), SQRT2, p - 1));
    EXPECT_TRUE(isWithin(BigDecimal(".5").naturalLog(),
                         "-.693147180559945309417232121458176568075500134360255254120680009493",
                         p));
    EXPECT_TRUE(
        isWithin(BigDecimal(-10).exponential(),
                 ".00004539992976248485153559151556055061023791808886656496925907130565099942", p));
    EXPECT_TRUE(isWithin(BigDecimal(2).commonLog(),
                         ".301029995663981195213738894724493026768189881462108541310", p));
}

TEST_P(ExponentialAndLogarithms, PrecisionIsRestoredAfterEveryFunction) {
    const int p = GetParam();
    const std::function<BigDecimal()> calls[] = {
        [] { return BigDecimal(10).exponential(); },
        [] { return BigDecimal(-10).exponential(); },
        [] { return BigDecimal("-3.5").exponential(); },
        [] { return BigDecimal(300).naturalLog(); },
        [] { return BigDecimal(".003").commonLog(); },
        [] { return BigDecimal(7).power(BigDecimal("2.5")); },
        // Beyond the bound, and the reductions by a power of e.
        [] { return BigDecimal(300000).exponential(); },
        [] { return BigDecimal(-300000).exponential(); },
        [] { return BigDecimal(1).movePointRight(100).naturalLog(); },
        [] { return BigDecimal(1).movePointLeft(100).commonLog(); },
    };
    for (const auto& call : calls) {
        EXPECT_FALSE(call().isError());
        EXPECT_EQ(getPrecision(), p);
    }
}

INSTANTIATE_TEST_SUITE_P(Precisions, ExponentialAndLogarithms, ::testing::Values(20, 50));

using ExponentialAndLogarithmsAt20 = testing_support::AtDefaultPrecision;

TEST_F(ExponentialAndLogarithmsAt20, ExponentialEdges) {
    EXPECT_TRUE(sameValue(BigDecimal(0).exponential(), BigDecimal(1)));
    // One halving and one squaring.
    EXPECT_TRUE(isWithin(BigDecimal(2).exponential(),
                         "7.38905609893065022723042746057500781318031557055", 19));
    // The argument keeps its sign.
    const BigDecimal x(-10);
    x.exponential();
    EXPECT_EQ(formatValue(x), "-:0:10");
}

// The exponential of a positive argument exactly as its steps are written: every term of the
// series added with operator+, to the last one.
BigDecimal exponentialAsWritten(const BigDecimal& x) {
    const int saved = getPrecision();
    setPrecision(saved + x.toInt() / 2);
    BigDecimal y = x;
    int halvings = 0;
    while (y > BigDecimal(1)) {
        y = y / BigDecimal(2);
        ++halvings;
    }
    BigDecimal term(1);
    BigDecimal sum(1);
    for (int j = 1; j < g_precision + 4; ++j) {
        term = (y * term) / BigDecimal(j);
        sum = sum + term;
    }
    for (int step = 0; step < halvings; ++step)
        sum = sum * sum;
    setPrecision(saved);
    return sum;
}

TEST_F(ExponentialAndLogarithmsAt20, ExponentialSumsItsSeriesAsWritten) {
    // The series is summed on words and ends at its first zero term; neither changes a digit.
    for (int p : {-5, 0, 3, 20, 45}) {
        for (const char* x : {"0", ".00", ".0001", ".5", "1", "1.000", "2", "7.25", "9.99", "50.5",
                              "123.456", "999.999"}) {
            setPrecision(p);
            EXPECT_EQ(formatValue(BigDecimal(x).exponential()),
                      formatValue(exponentialAsWritten(BigDecimal(x))))
                << x << " at precision " << p;
        }
    }
    // Random arguments: short and long fractions, runs of nines, precisions that the integer
    // part raises past the lengths where the quotients are divided in runs of words.
    std::mt19937 random(1729);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 400; ++i) {
        std::string text;
        for (int k = i % 4; k > 0; --k)
            text.push_back(static_cast<char>('0' + digit(random)));
        text.push_back('.');
        for (int k = (i % 2 == 0 ? 8 : 60) * digit(random) / 9; k > 0; --k)
            text.push_back(static_cast<char>(digit(random) < 2 ? '9' : '0' + digit(random)));
        const BigDecimal x = withoutLeadingZeros(BigDecimal(text.c_str())); // as it is read
        const int p = i % 70 - 5;
        setPrecision(p);
        EXPECT_EQ(formatValue(x.exponential()), formatValue(exponentialAsWritten(x)))
            << text << " at precision " << p;
    }
}

TEST_F(ExponentialAndLogarithmsAt20, ReciprocalAtALoweredPrecisionCountsItsPlaces) {
    // The reciprocal for exp(-25.6908) runs at precision 11 - 12 = -1: three places.
    setPrecision(11);
    EXPECT_EQ(formatValue(BigDecimal("-25.6908").exponential()), "+:13:0000000000069");
    EXPECT_EQ(getPrecision(), 11);
    // Lowered to -980, the division makes no step at all: a zero without digits, never a
    // negative scale.
    setPrecision(20);
    EXPECT_EQ(formatValue(BigDecimal(-2000).exponential()), "+:0:");
    EXPECT_EQ(getPrecision(), 20);
}

TEST_F(ExponentialAndLogarithmsAt20, MarkersOfTheExponential) {
    EXPECT_TRUE(BigDecimal::errorValue().exponential().isError());
    const BigDecimal inf = BigDecimal::infinity('+').exponential();
    EXPECT_TRUE(inf.isInfinite());
    EXPECT_FALSE(inf.isNegative());
    EXPECT_EQ(formatValue(BigDecimal::infinity('-').exponential()), "+:0:0");
}

TEST_F(ExponentialAndLogarithmsAt20, NaturalLogReductions) {
    EXPECT_EQ(formatValue(BigDecimal(1).naturalLog()), "+:0:0");
    // 1.0 takes the series with z of value zero.
    EXPECT_TRUE(BigDecimal("1.0").naturalLog().isZero());
    // One division by e leaves exactly 1: the result is n + 0.2 m, here 1.
    EXPECT_TRUE(sameValue(BigDecimal(1).exponential().naturalLog(), BigDecimal(1)));
    // The text 0.5 keeps its leading 0, which the comparisons would count as an integer digit:
    // the argument is read without it, as .5.
    EXPECT_EQ(formatValue(BigDecimal("0.5").naturalLog()),
              formatValue(BigDecimal(".5").naturalLog()));
    EXPECT_TRUE(isWithin(BigDecimal("0.1").naturalLog(), "-2.30258509299404568401799145468", 19));
}

TEST_F(ExponentialAndLogarithmsAt20, CommonLogMovesThePoint) {
    EXPECT_TRUE(sameValue(BigDecimal(1000).commonLog(), BigDecimal(3)));
    EXPECT_TRUE(sameValue(BigDecimal(1).movePointLeft(2).commonLog(), BigDecimal(-2)));
}

TEST_F(ExponentialAndLogarithmsAt20, PowerMultipliesForWholeExponents) {
    EXPECT_EQ(formatValue(BigDecimal("1.5").power(BigDecimal(3))), "+:3:3375");
    EXPECT_EQ(formatValue(BigDecimal(2).power(BigDecimal(-2))), "+:2:25");
    // 3.0 has a fraction digit: the logarithm's way, close to 8.
    EXPECT_TRUE(isWithin(BigDecimal(2).power(BigDecimal("3.0")), "8", 18));
}

TEST_F(ExponentialAndLogarithmsAt20, OutsideTheDomainIsTheErrorValue) {
    const BigDecimal notPositive[] = {BigDecimal(0), BigDecimal(), BigDecimal("-0.0"),
                                      BigDecimal(-1), BigDecimal("-.5")};
    for (const auto& x : notPositive) {
        EXPECT_TRUE(x.naturalLog().isError()) << formatValue(x);
        EXPECT_TRUE(x.commonLog().isError()) << formatValue(x);
        EXPECT_TRUE(x.power(BigDecimal(".5")).isError()) << formatValue(x);
    }
    // A whole exponent needs no logarithm: a negative base is fine, zero has no negative power.
    EXPECT_EQ(formatValue(BigDecimal(-2).power(BigDecimal(3))), "-:0:8");
    EXPECT_TRUE(BigDecimal(0).power(BigDecimal(-1)).isError());
    // Just above what the precision carries the first products by e keep few digits: a plain
    // value, less exact.
    EXPECT_TRUE(isWithin(BigDecimal(1).movePointLeft(20).naturalLog(),
                         "-46.0517018598809136803598290936872841520220297725754595206665580193",
                         3));
}

TEST_F(ExponentialAndLogarithmsAt20, MarkersOfTheLogarithmsAndPowers) {
    for (const BigDecimal& marker :
         {BigDecimal::errorValue(), BigDecimal::infinity('+'), BigDecimal::infinity('-')}) {
        EXPECT_TRUE(marker.naturalLog().isError());
        EXPECT_TRUE(marker.commonLog().isError());
        EXPECT_TRUE(marker.power(BigDecimal(2)).isError());
        EXPECT_TRUE(BigDecimal(2).power(marker).isError());
    }
}

} // namespace
