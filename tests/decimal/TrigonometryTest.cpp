#include "DecimalAccuracy.h"
#include "DecimalForms.h"
#include "DefaultPrecision.h"
#include "functions/WholeTurns.h" // internal: the whole-turn reduction under test
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace baseconv;

namespace {

using testing_support::expectKnownValues;
using testing_support::formatValue;
using testing_support::isWithin;
using testing_support::negated;
using testing_support::parseValue;
using testing_support::sameValue;

using Trigonometry = testing_support::AtDefaultPrecision;

TEST_F(Trigonometry, KnownValuesWithinThePrecision) {
    expectKnownValues(
        {20, 50},
        {
            {&BigDecimal::sinDegrees, "30", ".5", 0},
            {&BigDecimal::cosDegrees, "60", ".5", 0},
            {&BigDecimal::tanDegrees, "45", "1", 0},
            {&BigDecimal::sinDegrees, "10",
             ".173648177666930348851716626769314796000375677184069387236241378", 0},
            {&BigDecimal::cosDegrees, "123.5",
             "-.5519369853120581757821297303377688016815660301186195790878939494440233", 1},
        });
}

TEST_F(Trigonometry, ReductionEdges) {
    EXPECT_TRUE(BigDecimal(0).sinDegrees().isZero());
    EXPECT_TRUE(sameValue(BigDecimal(90).sinDegrees(), BigDecimal(1)));
    EXPECT_TRUE(sameValue(BigDecimal(270).sinDegrees(), BigDecimal(-1)));
    EXPECT_TRUE(BigDecimal(360).sinDegrees().isZero());
    EXPECT_EQ(formatValue(BigDecimal(720).sinDegrees()), formatValue(BigDecimal(360).sinDegrees()));
    EXPECT_TRUE(BigDecimal(90).cosDegrees().isZero());
    // Through the complement the sine of -90 degrees: exactly -1 at the series' scale.
    EXPECT_EQ(formatValue(BigDecimal(180).cosDegrees()), "-:23:1" + std::string(23, '0'));
    // 45 is not above 45: the series, not the complement.
    EXPECT_TRUE(isWithin(BigDecimal(45).sinDegrees(),
                         ".707106781186547524400844362104849039284835937688474", 20));
}

TEST_F(Trigonometry, TangentIsInfiniteWhereTheCosineIsZero) {
    EXPECT_EQ(formatValue(BigDecimal(90).tanDegrees()), "+:-2:90");
    EXPECT_EQ(formatValue(BigDecimal(270).tanDegrees()), "+:-2:270");
    // The reduced angle, not the argument, with its sign.
    EXPECT_EQ(formatValue(BigDecimal(810).tanDegrees()), "+:-2:90");
    EXPECT_EQ(formatValue(BigDecimal(-270).tanDegrees()), "-:-2:270");
    EXPECT_EQ(BigDecimal(90).tanDegrees().toString(), "Infinity");
}

// The loop the whole-turn removal stands for.
BigDecimal literalWholeTurns(BigDecimal a) {
    while (a > BigDecimal(360))
        a = a - BigDecimal(360);
    return a;
}

TEST_F(Trigonometry, WholeTurnsAsTheRepeatedSubtractionGivesThem) {
    // Leading zeros make an angle count as above 360 and the first subtraction borrow through;
    // trailing zeros keep the scale; a multiple of 360 stops at 360, not at zero.
    const char* table[] = {"+:0:361",    "+:0:720",      "+:0:721",  "+:1:7200",   "+:1:7201",
                           "+:3:720005", "+:0:0360",     "+:0:0720", "+:0:0090",   "+:0:00090",
                           "+:2:036001", "+:1:0003605",  "+:0:1080", "+:2:108000", "+:4:00003",
                           "+:0:999999", "+:2:00000050", "-:0:1000", "+:0:360",    "+:1:3600"};
    for (const char* angle : table)
        EXPECT_EQ(formatValue(decimal::detail::withoutWholeTurns(parseValue(angle))),
                  formatValue(literalWholeTurns(parseValue(angle))))
            << angle;

    // Random shapes; the literal loop runs about 10^(digits + 1) / 360 times on an angle with
    // leading zeros, so those stay short.
    std::mt19937 random(360);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> fraction(0, 3);
    const auto randomAngle = [&](int leadingZeros, int significant) {
        BigDecimal a;
        a.digits.assign(static_cast<std::size_t>(leadingZeros), 0);
        for (int d = 0; d < significant; ++d)
            a.digits.push_back(static_cast<std::uint8_t>(digit(random)));
        a.scale = std::min<int>(fraction(random), static_cast<int>(a.digits.size()));
        return a;
    };
    for (int i = 0; i < 300; ++i) {
        const BigDecimal a =
            i % 2 == 0 ? randomAngle(1 + i % 3, 1 + i % 4) : randomAngle(0, 1 + i % 7);
        EXPECT_EQ(formatValue(decimal::detail::withoutWholeTurns(a)),
                  formatValue(literalWholeTurns(a)))
            << formatValue(a);
    }
}

TEST_F(Trigonometry, HugeAnglesAnswerAtOnce) {
    // 10^30 is 280 modulo 360.
    BigDecimal huge(1);
    huge = huge.movePointRight(30);
    EXPECT_TRUE(isWithin(huge.sinDegrees(),
                         "-.9848077530122080593667430245895230136706432517198424187900257523558276",
                         20));
    EXPECT_TRUE(isWithin(huge.cosDegrees(),
                         ".1736481776669303488517166267693147960003756771840693872362413781320658",
                         20));
    EXPECT_EQ(formatValue(huge.tanDegrees()), formatValue(BigDecimal(280).tanDegrees()));
    EXPECT_EQ(formatValue(negated(huge).sinDegrees()), formatValue(negated(huge.sinDegrees())));
}

TEST_F(Trigonometry, NegativeAngles) {
    // From -90 up the angle is taken as it is; its value cut toward zero mirrors the positive
    // angle's exactly (the forms of zeros may differ), and leading zeros do not matter.
    struct Mirror {
        const char* negative;
        const char* positive;
    };
    for (const Mirror m :
         {Mirror{"-30", "30"}, Mirror{"-0.5", ".5"}, Mirror{"-45", "45"}, Mirror{"-0019", "19"}}) {
        const BigDecimal a(m.negative);
        const BigDecimal b(m.positive);
        EXPECT_TRUE(sameValue(a.sinDegrees(), negated(b.sinDegrees()))) << m.negative;
        EXPECT_TRUE(sameValue(a.cosDegrees(), b.cosDegrees())) << m.negative;
    }
    // Unreduced down to -90 degrees, and exact where the value is.
    EXPECT_EQ(formatValue(BigDecimal(-90).sinDegrees()), "-:23:1" + std::string(23, '0'));
    EXPECT_EQ(formatValue(BigDecimal(-60).cosDegrees()), "+:23:5" + std::string(22, '0'));
    // Below -90 through the symmetries, so that the precision holds however far down.
    for (const char* angle : {"-90.5", "-100", "-270", "-359.9", "-1000", "-123456.75"}) {
        const BigDecimal a(angle);
        EXPECT_EQ(formatValue(a.sinDegrees()), formatValue(negated(a.abs().sinDegrees()))) << angle;
        EXPECT_EQ(formatValue(a.cosDegrees()), formatValue(a.abs().cosDegrees())) << angle;
    }
    EXPECT_EQ(formatValue(BigDecimal(-210).sinDegrees()), "+:23:5" + std::string(22, '0'));
    EXPECT_TRUE(isWithin(BigDecimal(-120).tanDegrees(),
                         "1.732050807568877293527446341505872366942805253810380628055806979451933",
                         20));
}

TEST_F(Trigonometry, MarkersGiveTheErrorValue) {
    for (const BigDecimal& marker :
         {BigDecimal::errorValue(), BigDecimal::infinity('+'), BigDecimal::infinity('-')}) {
        EXPECT_TRUE(marker.sinDegrees().isError());
        EXPECT_TRUE(marker.cosDegrees().isError());
        EXPECT_TRUE(marker.tanDegrees().isError());
    }
}

} // namespace
