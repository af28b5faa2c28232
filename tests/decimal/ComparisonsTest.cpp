// Comparisons on the stored form: signs first, leading zeros counted as integer digits.
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

// Expected answers for one ordered pair. Swapping a and b is a separate row, because the order is
// not symmetric: 1.30 < 1.3 and 1.3 < 1.30 both hold.
struct Order {
    const char* a;
    const char* b;
    // In each row greaterOrEqual is equal or greater, and less is its opposite, so a new row sets
    // exactly one of the first three flags.
    bool equal, greater, less, greaterOrEqual;
};

TEST(Comparisons, OrderOfStoredForms) {
    const Order cases[] = {
        {"2", "1", false, true, false, true},
        {"-2", "-1", false, false, true, false},
        {"-1", "-2", false, true, false, true},
        {"1", "-1", false, true, false, true},
        {"-1", "1", false, false, true, false},
        {"0", "-0", false, true, false, true}, // zeros are not exempt from signs
        {"-0", "0", false, false, true, false},
        {"-0", "-0", true, false, false, true},
        {"-0", "-5", false, true, false, true},     // minus zero is greater than a negative number
        {"1.30", "1.3", false, false, true, false}, // neither greater nor equal: each is less
        {"1.3", "1.30", false, false, true, false},
        {"0.5", ".7", false, true, false, true}, // the leading 0 counts as an integer digit
        {".7", ".5", false, true, false, true},
        {"10", "9.99", false, true, false, true},
        {"9.99", "10", false, false, true, false},
        {"1.31", "1.3", false, true, false, true},
        {"-1.31", "-1.3", false, false, true, false},
        {"-3", "-3", true, false, false, true},
    };
    for (const auto& c : cases) {
        // Built from text, since a number could not carry the trailing zero of 1.30, the leading 0
        // of 0.5 or the sign of -0.
        const BigDecimal a(c.a), b(c.b);
        EXPECT_EQ(a == b, c.equal) << c.a << " == " << c.b;
        EXPECT_EQ(a > b, c.greater) << c.a << " > " << c.b;
        EXPECT_EQ(a < b, c.less) << c.a << " < " << c.b;
        EXPECT_EQ(a >= b, c.greaterOrEqual) << c.a << " >= " << c.b;
    }
}

TEST(Comparisons, EqualityIsStructural) {
    EXPECT_TRUE(BigDecimal() == BigDecimal());
    // Comparing with BigDecimal(0) is therefore no substitute for isZero().
    EXPECT_FALSE(BigDecimal() == BigDecimal(0));
    EXPECT_FALSE(BigDecimal("5.0") == BigDecimal("5"));
}

TEST(Comparisons, MagnitudeAtLeastIgnoresSignsAndForm) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"-5", "3", true},     {"3", "-5", false},     {"95", "3", true},  {"2.50", "2.5", true},
        {"0", "-0", true},     {"", "000", true},      {"007", "7", true}, {"0.5", ".7", false},
        {"1", "1.001", false}, {"-0", "0.001", false},
    };
    // The receiver is the left side: -5 against 3 asks whether 5 >= 3.
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(BigDecimal(a).magnitudeAtLeast(BigDecimal(b)), expected) << a << " vs " << b;
}

} // namespace
