// Operands carrying a marker: an error operand gives the error value; infinities follow IEEE 754
// (an infinite result with the sign its rules give, the error value where they give no number).
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using testing_support::formatValue;

// Shared by the tests below. ERR and the infinities are ordinary BigDecimal values, so a marker
// passes through the same operators as a number.
const BigDecimal ERR = BigDecimal::errorValue();
const BigDecimal INF = BigDecimal::infinity('+');
const BigDecimal NEG_INF = BigDecimal::infinity('-');

// In SIGN:SCALE:DIGITS the marker sits in the scale, -1 for the error value and -2 for an
// infinity, and the digits stay empty. Only the sign tells the two infinities apart.
constexpr const char* ERROR_FORM = "+:-1:";
constexpr const char* INF_FORM = "+:-2:";
constexpr const char* NEG_INF_FORM = "-:-2:";

TEST(Markers, ErrorOperandGivesTheErrorValue) {
    const BigDecimal five(5);
    // INF is in the list because the error value must win over the infinity rules as well, and ERR
    // because both operands may be errors.
    for (const BigDecimal& other : {five, INF, ERR}) {
        EXPECT_EQ(formatValue(ERR + other), ERROR_FORM);
        EXPECT_EQ(formatValue(other + ERR), ERROR_FORM);
        EXPECT_EQ(formatValue(ERR - other), ERROR_FORM);
        EXPECT_EQ(formatValue(other * ERR), ERROR_FORM);
        EXPECT_EQ(formatValue(ERR / other), ERROR_FORM);
        EXPECT_EQ(formatValue(other / ERR), ERROR_FORM);
        EXPECT_EQ(formatValue(BigDecimal::addMagnitudes(other, ERR)), ERROR_FORM);
        EXPECT_EQ(formatValue(BigDecimal::subtractMagnitudes(ERR, other)), ERROR_FORM);
    }
}

TEST(Markers, InfinitiesFollowIeee) {
    const BigDecimal two(2), minusTwo(-2), zero(0);
    struct Case {
        BigDecimal result;
        const char* form;
        const char* what;
    };
    // A finite number over an infinity is a plain zero that keeps its sign, and inf / 0 stays
    // infinite. The magnitude rows ignore operand signs: |2| + |-inf| is +inf, while |2| - |inf|
    // is negative because the second magnitude is larger.
    const Case cases[] = {
        {INF + two, INF_FORM, "inf + 2"},
        {minusTwo + NEG_INF, NEG_INF_FORM, "-2 + -inf"},
        {INF + INF, INF_FORM, "inf + inf"},
        {INF + NEG_INF, ERROR_FORM, "inf + -inf"},
        {INF - INF, ERROR_FORM, "inf - inf"},
        {INF - NEG_INF, INF_FORM, "inf - -inf"},
        {two - INF, NEG_INF_FORM, "2 - inf"},
        {NEG_INF - two, NEG_INF_FORM, "-inf - 2"},
        {INF * minusTwo, NEG_INF_FORM, "inf * -2"},
        {NEG_INF * NEG_INF, INF_FORM, "-inf * -inf"},
        {INF * zero, ERROR_FORM, "inf * 0"},
        {BigDecimal() * NEG_INF, ERROR_FORM, "empty zero * -inf"},
        {NEG_INF / two, NEG_INF_FORM, "-inf / 2"},
        {INF / zero, INF_FORM, "inf / 0"},
        {INF / INF, ERROR_FORM, "inf / inf"},
        {two / NEG_INF, "-:0:0", "2 / -inf"},
        {BigDecimal::addMagnitudes(two, NEG_INF), INF_FORM, "|2| + |-inf|"},
        {BigDecimal::subtractMagnitudes(NEG_INF, two), INF_FORM, "|-inf| - |2|"},
        {BigDecimal::subtractMagnitudes(two, INF), NEG_INF_FORM, "|2| - |inf|"},
        {BigDecimal::subtractMagnitudes(INF, INF), ERROR_FORM, "|inf| - |inf|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.result), c.form) << c.what;
}

TEST(Markers, ComparisonsTreatTheScaleAsACount) {
    // A marker takes part like any other scale: -1 puts one more digit in front of the point.
    BigDecimal marked(5);
    // One digit at scale -1 counts as two integer digits, so this outranks 9, which has one.
    marked.setScale(SCALE_ERROR);
    EXPECT_TRUE(marked > BigDecimal(9));
    // Equality also compares digits: this value still holds its 5, while the error value has none.
    EXPECT_FALSE(marked == BigDecimal::errorValue());
    EXPECT_TRUE(BigDecimal::errorValue() == BigDecimal::errorValue());
}

} // namespace
