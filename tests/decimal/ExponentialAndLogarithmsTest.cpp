#include "DecimalAccuracy.h"
#include "DecimalForms.h"
#include "DefaultPrecision.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <functional>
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
    EXPECT_TRUE(isWithin(BigDecimal(2).power(BigDecimal(".5")), SQRT2, p));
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

TEST_F(ExponentialAndLogarithmsAt20, ReciprocalKeepsThePlacesOfThePrecision) {
    // 1 / e^25.6908 = 6.96e-12 as a quotient down to the place 10^-(p + 3), where a division at the
    // precision lowered by half the integer part would stop three places short.
    setPrecision(11);
    EXPECT_EQ(formatValue(BigDecimal("-25.6908").exponential()), "+:14:00000000000696");
    EXPECT_EQ(getPrecision(), 11);
    // Below every place of the precision: a zero without digits, never a negative scale.
    setPrecision(20);
    EXPECT_EQ(formatValue(BigDecimal(-2000).exponential()), "+:0:");
    EXPECT_EQ(formatValue(BigDecimal(-54).exponential()), "+:0:");
    EXPECT_EQ(formatValue(BigDecimal(-52).exponential()), "+:23:00000000000000000000002");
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
    // 1.0 takes the series with z of value zero: a sum of negative zeros at p + 3 places.
    EXPECT_EQ(formatValue(BigDecimal("1.0").naturalLog()), "-:23:" + std::string(23, '0'));
    // The exponential of 1 is e cut after p + 3 places, whose logarithm lies just below 1.
    EXPECT_EQ(formatValue(BigDecimal(1).exponential().naturalLog()),
              "+:23:" + std::string(23, '9'));
    // The text 0.5 keeps its leading 0, which the comparisons would count as an integer digit:
    // the argument is read without it, as .5.
    EXPECT_EQ(formatValue(BigDecimal("0.5").naturalLog()),
              formatValue(BigDecimal(".5").naturalLog()));
    EXPECT_TRUE(isWithin(BigDecimal("0.1").naturalLog(), "-2.30258509299404568401799145468", 20));
}

TEST_F(ExponentialAndLogarithmsAt20, CommonLogMovesThePoint) {
    EXPECT_TRUE(sameValue(BigDecimal(1000).commonLog(), BigDecimal(3)));
    EXPECT_TRUE(sameValue(BigDecimal(1).movePointLeft(2).commonLog(), BigDecimal(-2)));
}

TEST_F(ExponentialAndLogarithmsAt20, PowerMultipliesForWholeExponents) {
    EXPECT_EQ(formatValue(BigDecimal("1.5").power(BigDecimal(3))), "+:3:3375");
    EXPECT_EQ(formatValue(BigDecimal(2).power(BigDecimal(-2))), "+:2:25");
    // 3.0 has a fraction digit: the logarithm's way, exactly 8 at the exponential's scale, the
    // precision raised by half the integer part of 3 ln 2 = 2.08.
    EXPECT_EQ(formatValue(BigDecimal(2).power(BigDecimal("3.0"))), "+:24:8" + std::string(24, '0'));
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
    // Just above what the precision carries the logarithm is as exact as anywhere.
    EXPECT_TRUE(isWithin(BigDecimal(1).movePointLeft(20).naturalLog(),
                         "-46.0517018598809136803598290936872841520220297725754595206665580193",
                         20));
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
