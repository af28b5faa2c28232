// Hostile arguments of the elementary functions: results beyond the bound on integer digits, powers
// whose exponents pass the int range, huge and tiny arguments of the reductions. Each answer comes
// at once, and the closed forms that replace the step loops give the loops' digits.
#include "DecimalAccuracy.h"
#include "DecimalForms.h"
#include "DefaultPrecision.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

using namespace baseconv;

namespace {

using testing_support::formatValue;
using testing_support::isWithin;
using testing_support::parseValue;
using testing_support::sameValue;

const char* const INFINITE = "+:-2:";
const char* const NEGATIVE_INFINITE = "-:-2:";
const char* const INTEGER_ZERO = "+:0:0";

using BoundedResults = testing_support::AtDefaultPrecision;

BigDecimal tenToThe(int n) {
    return n >= 0 ? BigDecimal(1).movePointRight(n) : BigDecimal(1).movePointLeft(-n);
}

std::string zeros(int count) {
    return std::string(static_cast<std::size_t>(count), '0');
}

TEST_F(BoundedResults, IntegerPowersBeyondTheBound) {
    struct Case {
        const char* base;
        int n;
        const char* form;
    };
    const Case cases[] = {
        {"10", 100000, INFINITE}, // 100001 integer digits
        {"-10", 100001, NEGATIVE_INFINITE},
        {"-10", 100000, INFINITE},
        {"2", INT_MAX, INFINITE},
        {"-2", INT_MAX, NEGATIVE_INFINITE},
        {"1.5", 1 << 30, INFINITE},
        // 2^(2^31) and -10^100001: the reciprocal of a power the cut would make zero.
        {".5", INT_MIN, INFINITE},
        {"-.1", -100001, NEGATIVE_INFINITE},
        // The reciprocal of a power beyond the bound lies below every place: the integer zero.
        {"10", -100000, INTEGER_ZERO},
        {"-1000", INT_MIN, INTEGER_ZERO},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatValue(BigDecimal(c.base).integerPower(c.n)), c.form)
            << c.base << " ^ " << c.n;
        EXPECT_EQ(getPrecision(), 20);
    }
}

TEST_F(BoundedResults, IntegerPowersAtTheBoundAreComputed) {
    // 10^99999 has 100000 integer digits, the most the bound lets through.
    const BigDecimal largest = BigDecimal(10).integerPower(99999);
    EXPECT_EQ(formatValue(largest), "+:0:1" + zeros(99999));
    // Its reciprocal is a plain quotient, however small.
    EXPECT_TRUE(sameValue(BigDecimal(10).integerPower(-99999), tenToThe(-99999)));
    // Below the bound a power the cut makes zero keeps its form, and has no reciprocal.
    EXPECT_EQ(formatValue(BigDecimal(".5").integerPower(INT_MAX)), "+:23:" + zeros(23));
    EXPECT_TRUE(BigDecimal(".1").integerPower(-99999).isError());
}

TEST_F(BoundedResults, RepeatedTenthPowers) {
    struct Case {
        const char* base;
        int n;
        std::string form;
    };
    const Case cases[] = {
        {"10", 5, INFINITE}, // 10^100000
        {"-2", INT_MAX, INFINITE},
        {"1.01", 8, INFINITE},
        {"10", 4, "+:0:1" + zeros(10000)},
        // Passes that give back the value they started from end the loop: a zero, a one, a one
        // whose fraction zeros have reached the precision's last place.
        {".5", INT_MAX, "+:23:" + zeros(23)},
        {"1", INT_MAX, "+:0:1"},
        {"-1", INT_MAX, "+:0:1"},
        {"1.0", INT_MAX, "+:23:1" + zeros(23)},
        {"0", INT_MAX, "+:0:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(BigDecimal(c.base).repeatedTenthPower(c.n)), c.form)
            << c.base << " ^ 10^" << c.n;
}

TEST_F(BoundedResults, WholeExponentsBeyondTheIntRange) {
    const std::string big = "1" + zeros(60); // also 61 digits: its text would be OVERFLOW
    struct Case {
        const char* base;
        std::string exponent;
        std::string form;
    };
    const Case cases[] = {
        {"2", "4294967297", INFINITE}, // read through a 32-bit int this was 2^1
        {"-2", "2147483649", NEGATIVE_INFINITE},
        {"2", "-4294967297", INTEGER_ZERO},
        {".5", "4294967297", INTEGER_ZERO}, // below the last place
        {".5", "-4294967296", INFINITE},
        {"1", big, "+:0:1"},
        {"-1", big + "1", "-:0:1"},
        {"-1", "-" + big + "1", "-:0:1"},
        {"-1", big, "+:0:1"},
        // A one with fraction digits has as many zeros as the products keep; its reciprocal is
        // the plain 1.
        {"1.0", big, "+:23:1" + zeros(23)},
        {"-1.0", "-" + big + "1", "-:0:1"},
        {"0", big, INTEGER_ZERO},
        {"-0.00", big, INTEGER_ZERO},
        // Within the int range, as integerPower.
        {"2", "2147483647", INFINITE},
        {"2", "0004", "+:0:16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(BigDecimal(c.base).power(BigDecimal(c.exponent.c_str()))), c.form)
            << c.base << " ^ " << c.exponent;
    EXPECT_TRUE(BigDecimal(0).power(BigDecimal(("-" + big).c_str())).isError());
}

TEST_F(BoundedResults, WholeExponentsBeyondTheIntRangeBetweenTheLines) {
    // 1.00001^3000000000 is about 10^13028.77: neither beyond the bound nor below the last
    // place, so the exponent is halved 32 times and the products made.
    const BigDecimal power = BigDecimal("1.00001").power(BigDecimal("3000000000"));
    ASSERT_FALSE(power.hasMarker());
    EXPECT_EQ(power.digits.size() - static_cast<std::size_t>(power.scale), 13029u);
    EXPECT_EQ(power.scale, 23);
}

TEST_F(BoundedResults, ExponentialsBeyondTheBound) {
    struct Case {
        std::string x;
        const char* form;
    };
    const Case cases[] = {
        // e^x has more than 100000 integer digits from x = 100000 ln 10 = 230258.5093 on.
        {"230258.6", INFINITE},
        {"230258.509299404568401799145468436420760110148862877297603332790097", INFINITE},
        {"-230258.6", INTEGER_ZERO},
        {"1" + zeros(5000), INFINITE},
        {"-1" + zeros(5000), INTEGER_ZERO},
        {"4294967296", INFINITE}, // read through a 32-bit int this raised the precision by 0
    };
    for (int p : {0, 20, 2000}) {
        setPrecision(p);
        for (const auto& c : cases) {
            EXPECT_EQ(formatValue(BigDecimal(c.x.c_str()).exponential()), c.form) << c.x;
            EXPECT_EQ(getPrecision(), p);
        }
    }
}

TEST_F(BoundedResults, ExponentialJustBelowTheBoundIsComputed) {
    // Written with 57 digits or with none after its point, the argument raises the precision by
    // half its integer part all the same: the form does not depend on how the value is written.
    setPrecision(0);
    const BigDecimal below = BigDecimal(("230258.5" + zeros(51)).c_str()).exponential();
    ASSERT_FALSE(below.hasMarker());
    EXPECT_LE(below.digits.size() - static_cast<std::size_t>(below.scale), 100000u);
    EXPECT_EQ(below.scale, 115129 + 3);
    EXPECT_EQ(formatValue(below), formatValue(BigDecimal("230258.5").exponential()));
    EXPECT_EQ(formatValue(BigDecimal(("230258.6" + zeros(51)).c_str()).exponential()), INFINITE);
    EXPECT_EQ(getPrecision(), 0);
}

TEST_F(BoundedResults, HugeAndTinyArgumentsOfTheLogarithms) {
    for (int p : {20, 50}) {
        setPrecision(p);
        EXPECT_TRUE(isWithin(tenToThe(5000).naturalLog(),
                             "11512.9254649702284200899572734218210380055074431438648801666", p));
        EXPECT_TRUE(isWithin(tenToThe(-5000).naturalLog(),
                             "-11512.9254649702284200899572734218210380055074431438648801666", p));
        EXPECT_TRUE(isWithin(tenToThe(-30).naturalLog(),
                             "-69.0775527898213705205397436405309262280330446588631892809999", p));
        EXPECT_TRUE(sameValue(tenToThe(5000).commonLog(), BigDecimal(5000)));
        EXPECT_TRUE(sameValue(tenToThe(-5000).commonLog(), BigDecimal(-5000)));
        EXPECT_EQ(getPrecision(), p);
    }
}

TEST_F(BoundedResults, HugeArgumentsOfRootsAndTrigonometry) {
    EXPECT_TRUE(sameValue(tenToThe(5000).squareRoot(), tenToThe(2500)));
    EXPECT_TRUE(sameValue(tenToThe(-5000).squareRoot(), tenToThe(-2500)));
    // 10^5000 is 280 modulo 360.
    EXPECT_TRUE(
        isWithin(tenToThe(5000).sinDegrees(), "-.98480775301220805936674302458952301367", 20));
    EXPECT_TRUE(isWithin(tenToThe(5000).atanDegrees(), "90", 20));
    EXPECT_TRUE(tenToThe(5000).asinDegrees().isError());
}

// The scalings as their loops write them, one move at a time: the square root's into (0.01, 100]
// by hundreds, the common logarithm's into [0.18, 1.82] by tens.
struct Scaled {
    BigDecimal value;
    int moves;
};

Scaled scaledByHundreds(const BigDecimal& x) {
    BigDecimal c = x;
    int k = 0;
    while (c > BigDecimal(100)) {
        c = c.movePointLeft(2);
        ++k;
    }
    const BigDecimal hundredth = BigDecimal(1).movePointLeft(2);
    while (!(c > hundredth)) {
        c = c.movePointRight(2);
        --k;
    }
    return {c, k};
}

Scaled scaledByTens(const BigDecimal& x) {
    BigDecimal y = x;
    int n = 0;
    while (y > BigDecimal("1.82")) {
        y = y.movePointLeft(1);
        ++n;
    }
    while (y < BigDecimal(".18")) {
        y = y.movePointRight(1);
        --n;
    }
    return {y, n};
}

TEST_F(BoundedResults, ScalingsAtOnceGiveTheResultsOfTheStepLoops) {
    // Positive values without zeros in front of the point, of many lengths, with zeros after it
    // and with fewer digits than the scale. The root of the scaled value, moved back, is the
    // root; the logarithm is the moves plus the logarithm of the scaled value, at its scale.
    std::mt19937 random(2500);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> zerosAfterPoint(0, 30);
    for (int i = 0; i < 200; ++i) {
        BigDecimal x;
        const int significant = length(random);
        const int shape = i % 3;
        if (shape == 1) // below one: zeros after the point
            x.digits.assign(static_cast<std::size_t>(zerosAfterPoint(random)), 0);
        x.digits.push_back(static_cast<std::uint8_t>(1 + digit(random) % 9));
        for (int d = 1; d < significant; ++d)
            x.digits.push_back(static_cast<std::uint8_t>(digit(random)));
        const int size = static_cast<int>(x.digits.size());
        x.scale = shape == 0   ? size / 2
                  : shape == 1 ? size
                               : size + 1 + zerosAfterPoint(random); // fewer digits than the scale
        const Scaled root = scaledByHundreds(x);
        const BigDecimal rootOfScaled = root.value.squareRoot();
        EXPECT_EQ(formatValue(x.squareRoot()),
                  formatValue(root.moves > 0 ? rootOfScaled.movePointRight(root.moves)
                                             : rootOfScaled.movePointLeft(-root.moves)))
            << formatValue(x);
        const Scaled log = scaledByTens(x);
        const BigDecimal logOfScaled = log.value.commonLog();
        const BigDecimal logarithm = x.commonLog();
        // The sum is cut after the moves are added: where the moves and the logarithm of the
        // scaled value have the same sign it is their sum, otherwise less than a unit of its
        // last place from it, toward zero.
        const BigDecimal sum = BigDecimal(log.moves) + logOfScaled;
        if (log.moves == 0 || logOfScaled.isZero() || (log.moves < 0) == logOfScaled.isNegative()) {
            EXPECT_TRUE(sameValue(logarithm, sum)) << formatValue(x);
            EXPECT_EQ(logarithm.scale, logOfScaled.scale) << formatValue(x);
        } else {
            const BigDecimal difference = (sum - logarithm).abs();
            EXPECT_FALSE(difference.isZero()) << formatValue(x);
            EXPECT_TRUE(BigDecimal(1).movePointLeft(logarithm.scale).magnitudeAtLeast(difference))
                << formatValue(x);
            EXPECT_TRUE(sum.abs().magnitudeAtLeast(logarithm.abs())) << formatValue(x);
        }
    }
}

TEST_F(BoundedResults, PointMovePastTheIntRangeIsTheErrorValue) {
    const BigDecimal x = parseValue("+:10:15");
    EXPECT_TRUE(x.movePointLeft(INT_MAX - 9).isError());
    EXPECT_TRUE(x.movePointLeft(INT_MAX).isError());
    EXPECT_EQ(formatValue(x.movePointLeft(5)), "+:15:" + zeros(5) + "15");
}

} // namespace
