// Reading number texts: the accepted forms (points, periods, quotients) as rationals in lowest
// terms, and the first fault of the others with its column, whole or piece by piece.
#include <baseconv/ExactNumber.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using exact::BigInt;
using exact::ExactNumber;
using exact::ReadError;
using Kind = exact::ReadError::Kind;

struct Accepted {
    const char* text;
    int base;
    bool negative;
    const char* numerator; // decimal, in lowest terms with the denominator
    const char* denominator;
};

TEST(ReadNumberTest, AcceptsEveryFormAsARationalInLowestTerms) {
    const Accepted cases[] = {
        {"0", 10, false, "0", "1"},
        {"-0.0", 10, false, "0", "1"}, // zero has one form
        {"-0/7", 10, false, "0", "1"},
        {"+12", 10, false, "12", "1"},
        {".5", 10, false, "1", "2"},
        {"5.", 10, false, "5", "1"},
        {" - 1 2 . 3 4 ", 10, true, "617", "50"},
        {"007.100", 10, false, "71", "10"},
        {"ff", 16, false, "255", "1"},
        {"FF.8", 16, false, "511", "2"},
        {"z", 36, false, "35", "1"},
        {"a", 42, false, "10", "1"}, // below 43 lower case reads as upper case
        {"a", 43, false, "42", "1"},
        {"A", 43, false, "10", "1"},
        {"[\\]^_`", 42, false, "4822902965", "1"},
        {"z", 68, false, "67", "1"},
        {"10000000000000000000000000000000000000000", 2, false, "1099511627776", "1"},
        {"123456789012345678901234567890", 10, false, "123456789012345678901234567890", "1"},
        // Periods: the digits in parentheses repeat forever.
        {"0.(3)", 10, false, "1", "3"},
        {"0.1(6)", 10, false, "1", "6"},
        {"-12.34(567)", 10, true, "45679", "3700"}, // 12.34567567...
        {".(9)", 10, false, "1", "1"},
        {"0.(9)", 10, false, "1", "1"},
        {"9.(9)", 10, false, "10", "1"},
        {"0.0(0011)", 2, false, "1", "10"},
        {"0.0(001 1)", 2, false, "1", "10"}, // grouped output reads back
        {"0.0 (0 01 1)", 2, false, "1", "10"},
        {"0.(0022)", 3, false, "1", "10"},
        {"1.(z)", 68, false, "2", "1"},
        {"0.(142857)", 10, false, "1", "7"},
        {"0.(000)", 10, false, "0", "1"},
        {"5.(0)", 10, false, "5", "1"},
        // Quotients: a signed numerator with a point and a period, a whole denominator.
        {"-22/7", 10, true, "22", "7"},
        {"1/3", 10, false, "1", "3"},
        {"FF/10", 16, false, "255", "16"},
        {"6/4", 10, false, "3", "2"},
        {"0.5/3", 10, false, "1", "6"},
        {"0.(3)/2", 10, false, "1", "6"},
        {"- 1 0 / 0 0 4", 10, true, "5", "2"},
        {"1/a", 16, false, "1", "10"},
    };
    for (const Accepted& c : cases) {
        const exact::ReadResult r = exact::readNumber(c.text, c.base);
        ASSERT_TRUE(std::holds_alternative<ExactNumber>(r)) << c.text;
        const ExactNumber& n = std::get<ExactNumber>(r);
        EXPECT_EQ(n.negative, c.negative) << c.text;
        EXPECT_EQ(n.numerator, BigInt(c.numerator)) << c.text;
        EXPECT_EQ(n.denominator, BigInt(c.denominator)) << c.text;
    }
}

struct Rejected {
    const char* text;
    int base;
    Kind kind;
    std::size_t column;
    char character;
};

const Rejected REJECTED[] = {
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
    {"1/-2", 10, Kind::SignNotFirst, 3, '-'},
    {"1.2.3", 10, Kind::SecondPoint, 4, '.'},
    {"1.2.g", 10, Kind::SecondPoint, 4, '.'}, // the first fault from the left
    {"0.(3).", 10, Kind::SecondPoint, 6, '.'},
    {".", 10, Kind::NoDigits, 1, '.'},
    {" - . ", 10, Kind::NoDigits, 4, '.'},
    {"+", 10, Kind::NoDigits, 1, '+'},
    {" -", 10, Kind::NoDigits, 2, '-'},
    {"", 10, Kind::NoDigits, 0, '\0'},
    {"   ", 10, Kind::NoDigits, 0, '\0'},
    {"/3", 10, Kind::NoDigits, 1, '/'},
    {"-/3", 10, Kind::NoDigits, 1, '-'},
    {"./3", 10, Kind::NoDigits, 1, '.'},
    {".(", 10, Kind::NoDigits, 1, '.'},
    // Periods.
    {"(3)", 10, Kind::PeriodBeforePoint, 1, '('},
    {"1(3)", 10, Kind::PeriodBeforePoint, 2, '('},
    {"0.(3)(4)", 10, Kind::SecondPeriod, 6, '('},
    {"0.((3))", 10, Kind::SecondPeriod, 4, '('},
    {"0.(3)4", 10, Kind::DigitAfterPeriod, 6, '4'},
    {"0.(3) 4", 10, Kind::DigitAfterPeriod, 7, '4'},
    {"0.(3)g", 10, Kind::NotADigit, 6, 'g'},
    {"0.()", 10, Kind::EmptyPeriod, 4, ')'},
    {"0.( )", 10, Kind::EmptyPeriod, 5, ')'},
    {".()", 10, Kind::EmptyPeriod, 3, ')'},
    {"0.(3", 10, Kind::UnclosedPeriod, 3, '('},
    {"0.(3/4", 10, Kind::UnclosedPeriod, 3, '('},
    {"0.3)", 10, Kind::CloseWithoutOpen, 4, ')'},
    {")", 10, Kind::CloseWithoutOpen, 1, ')'},
    {"0.(3))", 10, Kind::CloseWithoutOpen, 6, ')'},
    // Quotients.
    {"1/2.5", 10, Kind::NotInDenominator, 4, '.'},
    {"1/(3)", 10, Kind::NotInDenominator, 3, '('},
    {"1/3)", 10, Kind::NotInDenominator, 4, ')'},
    {"1.1/1.", 10, Kind::NotInDenominator, 6, '.'},
    {"1/2/3", 10, Kind::SecondSlash, 4, '/'},
    {"1/", 10, Kind::NoDenominator, 2, '/'},
    {"1 /  ", 10, Kind::NoDenominator, 3, '/'},
    {"1/0", 10, Kind::DivisionByZero, 2, '/'},
    {"-5.5/0 0", 10, Kind::DivisionByZero, 5, '/'},
    {"1/0x", 10, Kind::NotADigit, 4, 'x'}, // a fault of the syntax comes before the value's
};

TEST(ReadNumberTest, RejectsTheFirstFaultNamingItsColumn) {
    for (const Rejected& c : REJECTED) {
        const exact::ReadResult r = exact::readNumber(c.text, c.base);
        ASSERT_TRUE(std::holds_alternative<ReadError>(r)) << c.text;
        const ReadError& e = std::get<ReadError>(r);
        EXPECT_EQ(e.kind, c.kind) << c.text;
        EXPECT_EQ(e.column, c.column) << c.text;
        EXPECT_EQ(e.character, c.character) << c.text;
    }
}

// Fed a byte at a time, the checker rejects a text at its first fault when the bytes before it
// settle it, and names what readNumber names; the faults only the end shows it leaves open.
TEST(ReadNumberTest, CheckerFindsTheSameFaultPieceByPiece) {
    for (const Rejected& c : REJECTED) {
        exact::NumberChecker checker(c.base);
        const std::string_view text = c.text;
        std::size_t fed = 0;
        while (fed < text.size() && checker.add(text.substr(fed, 1)))
            ++fed;
        // A '/' settles a missing digit or an open period at once; otherwise only the end does.
        const bool slash = text.find('/') != std::string_view::npos;
        const bool atEnd = c.kind == Kind::NoDenominator || c.kind == Kind::DivisionByZero ||
                           ((c.kind == Kind::NoDigits || c.kind == Kind::UnclosedPeriod) && !slash);
        if (atEnd) {
            EXPECT_FALSE(checker.fault()) << c.text;
            continue;
        }
        ASSERT_TRUE(checker.fault()) << c.text;
        EXPECT_EQ(checker.fault()->kind, c.kind) << c.text;
        EXPECT_EQ(checker.fault()->column, c.column) << c.text;
        EXPECT_EQ(checker.fault()->character, c.character) << c.text;
        // Nothing after the fault changes it.
        EXPECT_FALSE(checker.add("123")) << c.text;
        EXPECT_EQ(checker.fault()->column, c.column) << c.text;
    }
}

TEST(ReadNumberTest, SameValueComparesAcrossBasesAndForms) {
    const auto read = [](const char* text, int base) {
        return std::get<ExactNumber>(exact::readNumber(text, base));
    };
    EXPECT_TRUE(exact::sameValue(read("0.5", 10), read("0.1", 2)));
    EXPECT_TRUE(exact::sameValue(read("-0", 10), read("0.000", 7)));
    EXPECT_TRUE(exact::sameValue(read("12.50", 10), read("C.8", 16)));
    EXPECT_TRUE(exact::sameValue(read("0.1", 3), read("0.(3)", 10)));
    EXPECT_TRUE(exact::sameValue(read("0.4(9)", 10), read("1/2", 10)));
    EXPECT_FALSE(exact::sameValue(read("-0.5", 10), read("0.5", 10)));
    EXPECT_FALSE(exact::sameValue(read("0.1", 3), read("0.3333333333", 10)));
}

} // namespace
