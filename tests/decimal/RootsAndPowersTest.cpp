#include "DecimalAccuracy.h"
#include "DecimalForms.h"
#include "DefaultPrecision.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace baseconv;

namespace {

using testing_support::formatValue;
using testing_support::isWithin;
using testing_support::parseValue;
using testing_support::sameValue;

const char* SQRT2 = "1.41421356237309504880168872420969807856967187537694807317667973799";

using RootsAndPowers = testing_support::AtDefaultPrecision;

TEST_F(RootsAndPowers, SquareRootOfEveryZeroFormIsTheIntegerZero) {
    for (const char* zero : {"+:0:", "-:0:", "+:0:0", "-:3:000", "+:2:00"})
        EXPECT_EQ(formatValue(parseValue(zero).squareRoot()), "+:0:0") << zero;
}

TEST_F(RootsAndPowers, SquareRootScalesByHundredsAndBack) {
    struct Case {
        const char* x;
        const char* root;
    };
    // 100 is not above 100: no scaling. Ten thousand moves the point once each way, a
    // ten-thousandth twice. The text 0.0001 keeps its leading 0, which counts as an integer
    // digit: it is not scaled, and Newton's iteration from 1 reaches its root all the same.
    const Case cases[] = {{"+:0:100", "10"},    {"+:0:10000", "100"}, {"+:4:0001", ".01"},
                          {"+:4:00001", ".01"}, {"+:0:9", "3"},       {"+:2:25", ".5"},
                          {"+:0:144", "12"}};
    for (const auto& c : cases) {
        const BigDecimal root = parseValue(c.x).squareRoot();
        EXPECT_TRUE(sameValue(root, BigDecimal(c.root))) << c.x << " gives " << root.toString();
    }
}

TEST_F(RootsAndPowers, SquareRootOfTwoWithinThePrecision) {
    EXPECT_TRUE(isWithin(BigDecimal(2).squareRoot(), SQRT2, 20));
    setPrecision(50);
    EXPECT_TRUE(isWithin(BigDecimal(2).squareRoot(), SQRT2, 50));
    EXPECT_TRUE(isWithin(BigDecimal("1000000").squareRoot(), "1000", 45));
}

TEST_F(RootsAndPowers, SquareRootOfANegativeValueIsTheErrorValue) {
    EXPECT_TRUE(BigDecimal(-4).squareRoot().isError());
    EXPECT_TRUE(BigDecimal("-.0001").squareRoot().isError());
}

TEST_F(RootsAndPowers, IntegerPowerEdges) {
    EXPECT_EQ(formatValue(BigDecimal(0).integerPower(0)), "+:0:1");
    EXPECT_EQ(formatValue(BigDecimal("-2.5").integerPower(0)), "+:0:1");
    // A copy of the argument as it is read: without the zeros in front, trailing zeros kept.
    EXPECT_EQ(formatValue(BigDecimal("007").integerPower(1)), "+:0:7");
    EXPECT_EQ(formatValue(BigDecimal("000").integerPower(1)), "+:0:0");
    EXPECT_EQ(formatValue(BigDecimal("-1.50").integerPower(1)), "-:2:150");
    EXPECT_EQ(formatValue(BigDecimal(2).integerPower(-2)), "+:2:25");
    EXPECT_EQ(formatValue(BigDecimal(-3).integerPower(3)), "-:0:27");
    EXPECT_EQ(BigDecimal(2).integerPower(64).toString(), "18446744073709551616");
    // The products cut at g_precision + 3 fraction digits.
    const BigDecimal tiny = BigDecimal(".1").integerPower(30);
    EXPECT_TRUE(tiny.isZero());
    EXPECT_EQ(tiny.scale, 23);
}

TEST_F(RootsAndPowers, NegativePowerOfZeroIsTheErrorValue) {
    EXPECT_TRUE(BigDecimal(0).integerPower(-1).isError());
    EXPECT_TRUE(BigDecimal("-0.00").integerPower(-3).isError());
    EXPECT_TRUE(BigDecimal().integerPower(INT_MIN).isError());
}

TEST_F(RootsAndPowers, MostNegativeExponentNeedsNoNegation) {
    EXPECT_EQ(formatValue(BigDecimal(1).integerPower(INT_MIN)), "+:0:1");
    EXPECT_EQ(formatValue(BigDecimal(-1).integerPower(INT_MIN)), "+:0:1");
    // The same steps as for the exponent 2^31: the square of the power 2^30, then 1 over it.
    const BigDecimal x("1.0000001");
    const BigDecimal half = x.integerPower(1 << 30);
    EXPECT_EQ(formatValue(x.integerPower(INT_MIN)), formatValue(BigDecimal(1) / (half * half)));
    // 2^(2^31): far beyond the bound, although the cut would turn the power of .5 into zero.
    EXPECT_EQ(formatValue(BigDecimal(".5").integerPower(INT_MIN)), "+:-2:");
    // Below the bound such a power has no reciprocal.
    EXPECT_TRUE(BigDecimal(".5").integerPower(-100).isError());
}

TEST_F(RootsAndPowers, RepeatedTenthPower) {
    EXPECT_EQ(formatValue(BigDecimal("-0.30").repeatedTenthPower(0)), "-:2:30");
    EXPECT_EQ(formatValue(BigDecimal("12").repeatedTenthPower(-5)), "+:0:12");
    EXPECT_EQ(BigDecimal(2).repeatedTenthPower(1).toString(), "1024");
    EXPECT_EQ(BigDecimal(2).repeatedTenthPower(2).toString(), "1267650600228229401496703205376");
    EXPECT_EQ(BigDecimal(2).repeatedTenthPower(2).digits,
              BigDecimal(1024).integerPower(10).digits); // 2^100, exact
}

TEST_F(RootsAndPowers, MarkersGiveTheErrorValue) {
    for (const BigDecimal& marker :
         {BigDecimal::errorValue(), BigDecimal::infinity('+'), BigDecimal::infinity('-')}) {
        EXPECT_TRUE(marker.squareRoot().isError());
        EXPECT_TRUE(marker.integerPower(0).isError());
        EXPECT_TRUE(marker.integerPower(2).isError());
        EXPECT_TRUE(marker.integerPower(-2).isError());
        EXPECT_TRUE(marker.repeatedTenthPower(1).isError());
    }
}

} // namespace
