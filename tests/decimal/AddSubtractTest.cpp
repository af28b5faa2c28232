// Exact sums and differences, with the forms and zero signs the operand order gives.
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using testing_support::formatValue;
using testing_support::parseValue;

// The scale counts the digits after the point, so "+:2:25" is 0.25, and "+:0:" is a zero without
// digits. Comparing these texts also catches leading zeros, trailing zeros and the sign of a zero,
// which a comparison of values would miss.
struct Binary {
    const char* a; // SIGN:SCALE:DIGITS
    const char* b;
    const char* result;
};

TEST(Addition, SumsAndForms) {
    const Binary cases[] = {
        {"+:1:5", "+:2:25", "+:2:75"},
        {"+:1:05", "+:2:025", "+:2:075"}, // the longer operand's leading zero stays
        {"+:2:999", "+:2:01", "+:2:1000"},
        {"+:0:99", "+:0:1", "+:0:100"},
        {"-:1:15", "+:2:25", "-:2:125"},
        {"+:2:25", "-:1:15", "-:2:125"},
        {"+:1:15", "+:1:5", "+:1:20"}, // trailing zeros stay
        {"+:0:5", "-:0:5", "-:0:"},    // equal magnitudes: the right operand's sign
        {"-:0:5", "+:0:5", "+:0:"},
        {"+:1:125", "-:1:125", "-:1:0"},
        {"+:0:", "+:0:", "+:0:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(parseValue(c.a) + parseValue(c.b)), c.result) << c.a << " + " << c.b;
}

TEST(Subtraction, DifferencesAndForms) {
    // Only operands equal in form as well give "+:0:0". 5.0 - 5 has equal values at different
    // scales and ends as the sum of 5.0 and -5 would: scale 1, with the sign of the negated right
    // operand.
    const Binary cases[] = {
        {"+:1:15", "+:2:25", "+:2:125"},
        {"+:2:25", "+:0:1", "-:2:75"},
        {"-:0:3", "-:0:5", "+:0:2"},
        {"+:0:3", "-:0:5", "+:0:8"},
        {"+:0:1", "+:0:100", "-:0:99"},
        {"+:0:5", "+:0:5", "+:0:0"}, // equal operands: the integer zero
        {"+:1:125", "+:1:125", "+:0:0"},
        {"+:1:50", "+:0:5", "-:1:0"}, // equal values, different forms
        {"+:0:5", "+:1:50", "-:1:0"},
        {"-:1:50", "-:0:5", "+:1:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(parseValue(c.a) - parseValue(c.b)), c.result) << c.a << " - " << c.b;
}

TEST(MagnitudePrimitives, AddAndSubtract) {
    const Binary sums[] = {
        {"+:0:", "+:0:", "+:0:"},
        {"+:0:0", "+:0:0", "+:0:0"},
        {"-:0:7", "-:1:5", "+:1:75"}, // signs are not looked at
    };
    for (const auto& c : sums)
        EXPECT_EQ(formatValue(BigDecimal::addMagnitudes(parseValue(c.a), parseValue(c.b))),
                  c.result);

    // Leading zeros are dropped only down to the scale, so .5 - .5 keeps one zero and 0 - 0 none.
    // When the second operand is larger, the complement has one place more than the longer aligned
    // operand: 2 - 5 gives 100 - 3 = 97, and .005 - 1 gives 100000 - 995 = 99005.
    const Binary differences[] = {
        {"+:0:100", "+:0:1", "+:0:99"},
        {"+:2:75", "+:2:25", "+:2:50"},
        {"+:1:5", "+:1:5", "+:1:0"},
        {"+:0:0", "+:0:0", "+:0:"},
        {"+:2:150", "+:2:125", "+:2:25"},
        {"+:0:2", "+:0:5", "+:0:97"}, // borrow left over: the ten's complement
        {"+:3:005", "+:0:1", "+:3:99005"},
    };
    for (const auto& c : differences)
        EXPECT_EQ(formatValue(BigDecimal::subtractMagnitudes(parseValue(c.a), parseValue(c.b))),
                  c.result)
            << c.a << " - " << c.b;
}

// The scales differ on purpose: if aligning them wrote to an operand, 1.5 would come back as
// "+:3:1500".
TEST(Addition, OperandsAreLeftUnchanged) {
    const BigDecimal left("1.5");
    BigDecimal right("2.125");
    (void)(left + right);
    (void)(left - right);
    EXPECT_EQ(formatValue(left), "+:1:15");
    EXPECT_EQ(formatValue(right), "+:3:2125");
}

} // namespace
