// Plain and grouped text, the replacement words, and the integer part read back.
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using testing_support::parseValue;

// Follows a value out to text and to int. Plain text is the sign, the stored digits and a point
// placed by the scale; a grouping argument adds separators, counted outward from the point on both
// sides. toInt uses only the integer part. The plain cases start from stored forms, because some
// of them, such as a scale larger than the digit count, need fields set directly.
TEST(TextOutput, PlainForms) {
    // No zero is supplied before the point: "0.5" shows one because it is stored. Scales -1 and -2
    // are markers whose word replaces sign and digits alike, so a negative infinity prints without
    // its minus.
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

std::string repeated(const std::string& piece, int times, const std::string& separator) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += (i > 0 ? separator : "") + piece;
    return text;
}

// No length limit: every digit is written, plain and grouped; toInt keeps its answer of 0 for a
// value of 57 digits or more, whatever its integer part.
TEST(TextOutput, LongValuesPrintEveryDigit) {
    BigDecimal v(std::string(56, '7').c_str());
    EXPECT_EQ(v.toString(), std::string(56, '7'));
    v.digits.push_back(1);
    EXPECT_EQ(v.toString(), std::string(56, '7') + "1");
    v.negate();
    // Of the 57 digits, 55 now follow the point: the 54 remaining sevens and the 1.
    v.setScale(55); // integer part 77
    EXPECT_EQ(v.toString(), "-77." + std::string(54, '7') + "1");
    EXPECT_EQ(v.toInt(), 0);

    const std::string integer = repeated("123", 20, "");
    // The extra 7 makes 61 fraction digits, so the grouped fraction ends in an incomplete group.
    const std::string fraction = repeated("456", 20, "") + "7";
    const BigDecimal long_(("-" + integer + "." + fraction).c_str());
    EXPECT_EQ(long_.toString(), "-" + integer + "." + fraction);
    EXPECT_EQ(long_.toString(3),
              "-" + repeated("123", 20, " ") + "." + repeated("456", 20, " ") + " 7");
    EXPECT_EQ(long_.toString(-1),
              "-" + repeated("123", 20, ",") + "." + repeated("456", 20, " ") + " 7");
    // The 60 integer digits form exactly one group and get no separator; the fraction breaks once,
    // before its last digit.
    EXPECT_EQ(long_.toString(60), "-" + integer + "." + fraction.substr(0, 60) + " 7");

    const std::string nines(100000, '9');
    EXPECT_EQ(BigDecimal(nines.c_str()).toString(), nines);
    EXPECT_EQ(BigDecimal(("." + nines).c_str()).toString(), "." + nines);
}

TEST(TextOutput, Grouped) {
    struct Case {
        const char* text;
        int grouping;
        const char* grouped;
    };
    // Grouping -1 means threes with commas before the point and spaces after it; 0 and -2 leave
    // the text plain. The sign does not count as a digit, so "-123" gets no separator.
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
    // Larger integer parts wrap modulo 2^32: 12345678901 - 3 * 4294967296 = -539222987. The last
    // expected value is written as a subtraction because 2147483648 does not fit in a 32-bit int.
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
