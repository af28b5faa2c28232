// Construction, copying, the members without arithmetic, the precision setting and pi.
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <type_traits>

using namespace baseconv;

namespace {

using testing_support::formatValue;

// Pins what a value stores rather than what it prints: formatValue spells sign, scale and digit
// list as "sign:scale:digits", so "-:2:1250" is -12.50. Leading and trailing zeros, a signed zero
// and an empty digit list all show up that way. Values come from an int, from text or field by
// field, and the members are then applied to them. The precision setting is global, so the test
// that changes it puts it back.
TEST(Construction, FromIntegerHasNoLeadingZeros) {
    const std::pair<int, const char*> cases[] = {
        {0, "+:0:0"},
        {-7, "-:0:7"},
        {1000000000, "+:0:1000000000"},
        {INT_MAX, "+:0:2147483647"},
        {INT_MIN, "-:0:2147483648"},
    };
    for (const auto& [n, form] : cases)
        EXPECT_EQ(formatValue(BigDecimal(n)), form) << n;
}

TEST(Construction, DefaultIsTheEmptyZero) {
    BigDecimal v;
    EXPECT_EQ(formatValue(v), "+:0:");
    EXPECT_TRUE(v.isZero());
    EXPECT_TRUE(BigDecimal(0).isZero());
}

TEST(Construction, FromTextKeepsEveryDigitAndCountsCharactersAfterTheLastPoint) {
    // The scale counts characters, not digits: "2.5%" has two after its point, so it becomes 25 at
    // scale 2, that is 0.25. The "\xb5" literal is split because the hex escape would otherwise
    // take in the 3.
    const std::pair<const char*, const char*> cases[] = {
        {"-", "-:0:"},
        {"  42", "+:0:42"},
        {"+5", "+:0:5"},
        {"0.5", "+:1:05"},
        {".5", "+:1:5"},
        {"-12.50", "-:2:1250"},
        {"5.", "+:0:5"},
        {"1.2.3", "+:1:123"},
        {"2.5%", "+:2:25"},
        {"", "+:0:"},
        {"abc", "+:0:"},
        {"007", "+:0:007"},
        {"1-2", "+:0:12"},
        {"\xb5"
         "3",
         "+:0:3"},
    };
    for (const auto& [text, form] : cases)
        EXPECT_EQ(formatValue(BigDecimal(text)), form) << '"' << text << '"';
    EXPECT_EQ(formatValue(BigDecimal(static_cast<const char*>(nullptr))), "+:0:");
}

TEST(Assignment, ReplacesAllFieldsAndReturnsACopy) {
    // Assignment returns by value, so a member called on (a = b) changes a temporary, not a.
    static_assert(std::is_same_v<decltype(std::declval<BigDecimal&>() = BigDecimal()), BigDecimal>);
    BigDecimal target("-1.5");
    BigDecimal source("22.75");
    BigDecimal returned = (target = source);
    EXPECT_EQ(formatValue(target), "+:2:2275");
    EXPECT_EQ(formatValue(returned), "+:2:2275");
    returned.digits[0] = 9;
    source.digits[0] = 8;
    EXPECT_EQ(formatValue(target), "+:2:2275"); // each value owns its digits
}

TEST(Members, NegateAndAbs) {
    BigDecimal v(5);
    v.negate();
    EXPECT_TRUE(v.isNegative());
    EXPECT_EQ(formatValue(v.negate()), "+:0:5");

    BigDecimal zero(0);
    // Zero keeps the sign it is given, and isZero disregards it.
    zero.negate();
    EXPECT_EQ(formatValue(zero), "-:0:0");
    EXPECT_TRUE(zero.isZero());

    const BigDecimal negative("-2.5");
    EXPECT_EQ(formatValue(negative.abs()), "+:1:25");
    EXPECT_TRUE(negative.isNegative());
}

TEST(Members, InPlaceMembersChangeTheObjectAndReturnACopy) {
    BigDecimal v("1.25");
    // setScale moves the point over unchanged digits, without rounding: 1.25 becomes 12.5.
    // multiplyByTen then appends a 0 and keeps the scale.
    EXPECT_EQ(formatValue(v.setScale(1)), "+:1:125");
    EXPECT_EQ(formatValue(v.multiplyByTen()), "+:1:1250");
    EXPECT_EQ(formatValue(v), "+:1:1250");

    BigDecimal r("123");
    EXPECT_EQ(formatValue(r.resizeDigits(2)), "+:0:12");
    BigDecimal g("123");
    EXPECT_EQ(formatValue(g.resizeDigits(5)), "+:0:12300");
}

TEST(Members, PointMoves) {
    using testing_support::value;
    struct Case {
        BigDecimal input;
        int n;
        const char* right;
        const char* left;
    };
    // A move right lowers the scale and, once that is 0, appends zeros: .5 by 2 gives 50. A move
    // left raises the scale and pads in front until there are as many digits as the scale: .5 by 2
    // gives .005.
    const Case cases[] = {
        {value('+', 3, "005"), 1, "+:2:05", "+:4:0005"},
        {value('+', 1, "5"), 2, "+:0:50", "+:3:005"},
        {value('+', 0, "5"), 1, "+:0:50", "+:1:5"},
        {value('+', 0, "5"), 3, "+:0:5000", "+:3:005"},
        {value('+', 1, "0"), 1, "+:0:", "+:2:00"},
        {value('-', 2, "125"), 0, "-:2:125", "-:2:125"},
        {value('+', 0, ""), 2, "+:0:", "+:2:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatValue(c.input.movePointRight(c.n)), c.right) << formatValue(c.input);
        EXPECT_EQ(formatValue(c.input.movePointLeft(c.n)), c.left) << formatValue(c.input);
    }
}

TEST(Precision, SetAndGet) {
    // Later tests in the same process compute with this setting. The checks are EXPECT, not
    // ASSERT, so a failure still reaches the restoring call.
    const int saved = getPrecision();
    EXPECT_EQ(setPrecision(30), 30);
    EXPECT_EQ(getPrecision(), 30);
    EXPECT_EQ(g_precision, 30);
    setPrecision(saved);
}

TEST(Pi, HasFiftySixDigitsAtScaleFiftyFive) {
    ASSERT_EQ(g_pi.digits.size(), 56u);
    EXPECT_EQ(g_pi.scale, 55);
    EXPECT_EQ(g_pi.sign, '+');
    EXPECT_EQ(g_pi.toString(), "3.1415926535897932384626433832795028841971693993751058209");
}

TEST(OutOfMemory, IsLeftToTheHostProgram) {
    // Linking the library installs no handler: a host's own catch of std::bad_alloc still works.
    EXPECT_EQ(std::get_new_handler(), nullptr);
}

} // namespace
