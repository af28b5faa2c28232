// Reading number texts: the accepted forms and the first fault of the others, with its column.
#include <baseconv/ExactNumber.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using exact::ExactNumber;
using exact::ReadError;
using Kind = exact::ReadError::Kind;

struct Accepted {
    const char* text;
    int base;
    bool negative;
    const char* numerator; // decimal
    std::uint64_t fractionDigits;
};

TEST(ReadNumberTest, AcceptsSignsPointsSpacesAndEveryLength) {
    const Accepted cases[] = {
        {"0", 10, false, "0", 0},
        {"-0.0", 10, true, "0", 1},
        {"+12", 10, false, "12", 0},
        {".5", 10, false, "5", 1},
        {"5.", 10, false, "5", 0},
        {" - 1 2 . 3 4 ", 10, true, "1234", 2},
        {"007.100", 10, false, "7100", 3},
        {"ff", 16, false, "255", 0},
        {"FF.8", 16, false, "4088", 1},
        {"z", 36, false, "35", 0},
        {"a", 42, false, "10", 0}, // below 43 lower case reads as upper case
        {"a", 43, false, "42", 0},
        {"A", 43, false, "10", 0},
        {"[\\]^_`", 42, false, "4822902965", 0},
        {"z", 68, false, "67", 0},
        {"10000000000000000000000000000000000000000", 2, false, "1099511627776", 0},
        {"123456789012345678901234567890", 10, false, "123456789012345678901234567890", 0},
    };
    for (const Accepted& c : cases) {
        const exact::ReadResult r = exact::readNumber(c.text, c.base);
        ASSERT_TRUE(std::holds_alternative<ExactNumber>(r)) << c.text;
        const ExactNumber& n = std::get<ExactNumber>(r);
        EXPECT_EQ(n.negative, c.negative) << c.text;
        EXPECT_EQ(n.numerator, exact::BigInt(c.numerator)) << c.text;
        EXPECT_EQ(n.fractionDigits, c.fractionDigits) << c.text;
        EXPECT_EQ(n.base, c.base) << c.text;
    }
}

struct Rejected {
    const char* text;
    int base;
    Kind kind;
    std::size_t column;
    char character;
};

TEST(ReadNumberTest, RejectsTheFirstFaultNamingItsColumn) {
    const Rejected cases[] = {
        {"12g4", 10, Kind::NotADigit, 3, 'g'},
        {"2", 2, Kind::NotADigit, 1, '2'},
        {"1 0 z", 35, Kind::NotADigit, 5, 'z'}, // z reads as Z, value 35
        {"[", 36, Kind::NotADigit, 1, '['},
        {"{", 68, Kind::NotADigit, 1, '{'},
        {"|", 68, Kind::NotADigit, 1, '|'},
        {"}", 68, Kind::NotADigit, 1, '}'},
        {"~", 68, Kind::NotADigit, 1, '~'},
        {"1\x7f", 68, Kind::NotADigit, 2, '\x7f'},
        {"1\xc3\xa9", 68, Kind::NotADigit, 2, '\xc3'},
        {"1\t2", 10, Kind::NotADigit, 2, '\t'},
        {"1,5", 10, Kind::NotADigit, 2, ','},
        {"5-", 10, Kind::SignNotFirst, 2, '-'},
        {"--5", 10, Kind::SignNotFirst, 2, '-'},
        {".+5", 10, Kind::SignNotFirst, 2, '+'},
        {"1.2.3", 10, Kind::SecondPoint, 4, '.'},
        {"1.2.g", 10, Kind::SecondPoint, 4, '.'}, // the first fault from the left
        {".", 10, Kind::NoDigits, 1, '.'},
        {" - . ", 10, Kind::NoDigits, 4, '.'},
        {"+", 10, Kind::NoDigits, 1, '+'},
        {" -", 10, Kind::NoDigits, 2, '-'},
        {"", 10, Kind::NoDigits, 0, '\0'},
        {"   ", 10, Kind::NoDigits, 0, '\0'},
    };
    for (const Rejected& c : cases) {
        const exact::ReadResult r = exact::readNumber(c.text, c.base);
        ASSERT_TRUE(std::holds_alternative<ReadError>(r)) << c.text;
        const ReadError& e = std::get<ReadError>(r);
        EXPECT_EQ(e.kind, c.kind) << c.text;
        EXPECT_EQ(e.column, c.column) << c.text;
        EXPECT_EQ(e.character, c.character) << c.text;
    }
}

TEST(ReadNumberTest, SameValueComparesAcrossBasesAndForms) {
    const auto read = [](const char* text, int base) {
        return std::get<ExactNumber>(exact::readNumber(text, base));
    };
    EXPECT_TRUE(exact::sameValue(read("0.5", 10), read("0.1", 2)));
    EXPECT_TRUE(exact::sameValue(read("-0", 10), read("0.000", 7)));
    EXPECT_TRUE(exact::sameValue(read("12.50", 10), read("C.8", 16)));
    EXPECT_FALSE(exact::sameValue(read("-0.5", 10), read("0.5", 10)));
    EXPECT_FALSE(exact::sameValue(read("0.1", 3), read("0.3333333333", 10)));
}

} // namespace
