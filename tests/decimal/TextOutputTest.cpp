// Plain and grouped text, the replacement words, and the integer part read back.
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using testing_support::parseValue;

TEST(TextOutput, PlainForms) {
    const std::pair<const char*, const char*> cases[] = {
        {"+:0:", ""},
        {"-:0:", "-"},
        {"+:0:0", "0"},
        {"+:1:5", ".5"},
        {"+:1:05", "0.5"},
        {"+:2:150", "1.50"},
        {"-:2:05", "-.05"},
        {"-:2:5", "-5"},
        /* fewer digits than the scale: no point */ {"+:0:12", "12"},
        {"+:3:5", "5"},
        {"-:-1:7", "ERROR"},
        {"-:-2:7", "Infinity"},
    };
    for (const auto& [form, text] : cases)
        EXPECT_EQ(parseValue(form).toString(), text) << form;
}

TEST(TextOutput, FiftySevenDigitsOverflow) {
    BigDecimal v(std::string(56, '7').c_str());
    EXPECT_EQ(v.toString(), std::string(56, '7'));
    v.digits.push_back(1);
    EXPECT_EQ(v.toString(), "OVERFLOW");
    v.negate();
    EXPECT_EQ(v.toString(), "OVERFLOW");
    EXPECT_EQ(v.toString(3), "OVERFLOW");
    v.setScale(55); // integer part 12 (in words): still no number
    EXPECT_EQ(v.toInt(), 0);
}

TEST(TextOutput, Grouped) {
    struct Case {
        const char* text;
        int grouping;
        const char* grouped;
    };
    const Case cases[] = {
        {"1234567.1234", 3, "1 234 567.123 4"},
        {"-123456", 3, "-123 456"},
        {".123456", 3, ".123 456"},
        {"1234567.1234", -1, "1,234,567.123 4"},
        {"-123456", -1, "-123,456"},
        {"-12.34", 1, "-1 2.3 4"},
        {"123", 3, "123"},
        {"-123", 3, "-123"},
        {"1.123456", 3, "1.123 456"},
        {"1234567.1234", 0, "1234567.1234"},
        {"1234567.1234", -2, "1234567.1234"},
        {"12345", 2, "1 23 45"},
        {"-", 3, "-"},
        {"", 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigDecimal(c.text).toString(c.grouping), c.grouped)
            << c.text << " / " << c.grouping;
}

TEST(TextOutput, ToIntTruncatesAndWraps) {
    const std::pair<const char*, int> cases[] = {
        {"123.9", 123},
        {"-123.9", -123},
        {".5", 0},
        {"-.5", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"12345678901", -539222987},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, n] : cases)
        EXPECT_EQ(BigDecimal(text).toInt(), n) << text;
    EXPECT_EQ(BigDecimal::errorValue().toInt(), 0);
    EXPECT_EQ(BigDecimal::infinity('-').toInt(), 0);
}

} // namespace
