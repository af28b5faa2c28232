/*
 * Checks the arcsine, arccosine and arctangent in degrees where their course changes: on both
 * sides of the fold at .707, at the ends of the domain, and for zeros in front and markers.
 * Approximate results are held to long reference values, while results whose form is settled are
 * compared as sign, scale and digits through formatValue.
 */
#include "DecimalAccuracy.h"
#include "DecimalForms.h"
#include "DefaultPrecision.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using testing_support::expectKnownValues;
using testing_support::formatValue;
using testing_support::isWithin;
using testing_support::negated;
using testing_support::sameValue;

using InverseTrigonometry = testing_support::AtDefaultPrecision;

TEST_F(InverseTrigonometry, KnownValuesWithinThePrecision) {
    // The long references carry 68 decimals, so they reach well past the 50th place.
    expectKnownValues(
        {20, 50},
        {
            {&BigDecimal::atanDegrees, "1", "45", 0},
            {&BigDecimal::asinDegrees, ".5", "30", 0},
            {&BigDecimal::acosDegrees, ".5", "60", 0},
            {&BigDecimal::atanDegrees, "2",
             "63.43494882292201064842780627954670532879578570035477897201398368471193", 0},
            // Folded above .707.
            {&BigDecimal::asinDegrees, ".8",
             "53.13010235415597870314438744090658934240842859929044205597203263057613", 0},
        });
}

TEST_F(InverseTrigonometry, Edges) {
    // 1 lies above .707 and is folded: the root of 1 - 1 is 0, the complement 90 - 0 is exact, and
    // the sign is put on last.
    EXPECT_EQ(formatValue(BigDecimal(1).asinDegrees()), "+:0:90");
    EXPECT_EQ(formatValue(BigDecimal(-1).asinDegrees()), "-:0:90");
    EXPECT_TRUE(BigDecimal(0).asinDegrees().isZero());
    EXPECT_TRUE(BigDecimal(1).acosDegrees().isZero());
    EXPECT_TRUE(sameValue(BigDecimal(0).acosDegrees(), BigDecimal(90)));
    EXPECT_TRUE(BigDecimal(0).atanDegrees().isZero());
    // .707 itself is not folded; both sides of it are accurate.
    EXPECT_TRUE(isWithin(BigDecimal(".707").asinDegrees(),
                         "44.9913483371620135232365891534760667389799600118939976680870620157359",
                         20));
    // Folded, .708 becomes the root of 1 - .501264, about .70621, whose angle 44.92758 is taken
    // from 90.
    EXPECT_TRUE(isWithin(BigDecimal(".708").asinDegrees(),
                         "45.07242194244350756718542206299482290449746958479162296285586293862761",
                         20));
    // Equal forms ask for the same digits and scale, not just closeness: a negative argument may
    // change nothing but the sign.
    EXPECT_EQ(formatValue(BigDecimal(-2).atanDegrees()),
              formatValue(negated(BigDecimal(2).atanDegrees())));
    EXPECT_EQ(formatValue(BigDecimal("-.3").asinDegrees()),
              formatValue(negated(BigDecimal(".3").asinDegrees())));
}

TEST_F(InverseTrigonometry, MagnitudesAboveOneAreTheErrorValue) {
    // The third argument exceeds 1 by less than 10^-20, so a domain check on a value cut to 20
    // places would let it through.
    for (const char* x : {"1.5", "-2", "1.0000000000000000000001", "-38388"}) {
        EXPECT_TRUE(BigDecimal(x).asinDegrees().isError()) << x;
        EXPECT_TRUE(BigDecimal(x).acosDegrees().isError()) << x;
    }
}

TEST_F(InverseTrigonometry, ZerosInFrontOfTheArgumentAreNotRead) {
    // Read with its zeros, 000.5 would compare above .707 and fold onto the square root of a
    // value the subtraction from 1 borrows through.
    EXPECT_EQ(formatValue(BigDecimal("000.5").asinDegrees()),
              formatValue(BigDecimal(".5").asinDegrees()));
    // Dropping the zeros must keep the sign, or the result would be 60 instead of 120.
    EXPECT_EQ(formatValue(BigDecimal("-00.5").acosDegrees()),
              formatValue(BigDecimal("-.5").acosDegrees()));
    EXPECT_EQ(formatValue(BigDecimal("002").atanDegrees()),
              formatValue(BigDecimal(2).atanDegrees()));
}

TEST_F(InverseTrigonometry, Markers) {
    // The arctangent has a limit at infinity, 90 with the marker's sign; the other two functions
    // have none, since their arguments end at magnitude 1.
    EXPECT_EQ(formatValue(BigDecimal::infinity('+').atanDegrees()), "+:0:90");
    EXPECT_EQ(formatValue(BigDecimal::infinity('-').atanDegrees()), "-:0:90");
    EXPECT_TRUE(BigDecimal::errorValue().atanDegrees().isError());
    for (const BigDecimal& marker :
         {BigDecimal::errorValue(), BigDecimal::infinity('+'), BigDecimal::infinity('-')}) {
        EXPECT_TRUE(marker.asinDegrees().isError());
        EXPECT_TRUE(marker.acosDegrees().isError());
    }
}

} // namespace
