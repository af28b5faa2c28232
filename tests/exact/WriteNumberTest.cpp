// Writing exact numbers: the forms of zero and sign, the period in parentheses, the digit budget
// with both roundings (carries and ties included), grouping and lower case.
#include <baseconv/NumberWriter.h>

#include <gtest/gtest.h>

using namespace baseconv;

namespace {

using exact::Rounding;
using exact::WriteOptions;

struct Case {
    const char* text;
    int from;
    WriteOptions options;
    const char* expected;
};

WriteOptions to(int base, std::uint64_t digits = 64, Rounding rounding = Rounding::Down) {
    WriteOptions o;
    o.base = base;
    o.digits = digits;
    o.rounding = rounding;
    return o;
}

WriteOptions grouped(int base, std::uint64_t grouping, std::uint64_t digits = 64) {
    WriteOptions o = to(base, digits);
    o.grouping = grouping;
    return o;
}

WriteOptions lower(int base) {
    WriteOptions o = to(base);
    o.lowerCase = true;
    return o;
}

std::string written(const char* text, int from, const WriteOptions& options) {
    const exact::ReadResult r = exact::readNumber(text, from);
    EXPECT_TRUE(std::holds_alternative<exact::ExactNumber>(r)) << text;
    return exact::writeNumber(std::get<exact::ExactNumber>(r), options).text;
}

void expectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(written(c.text, c.from, c.options), c.expected)
            << c.text << " from " << c.from << " to " << c.options.base << " -d "
            << c.options.digits;
}

TEST(WriteNumberTest, ZeroSignAndIntegers) {
    expectAll({
        {"0", 10, to(16), "0"},
        {"-0", 10, to(16), "0"},
        {"-0.000", 10, to(2), "0"},
        {"000", 7, to(3), "0"},
        {"-255", 10, to(16), "-FF"},
        {"+255", 10, to(2), "11111111"},
        {"5.", 10, to(2), "101"},
        {"12345678901234567890123456789", 10, to(16), "27E41B3246BEC9B16E398115"},
        {"100000000000000000000000000000", 10, to(68), "W[VEDXAafXgkwG`S"},
        {"67", 10, to(68), "z"},
        {"68", 10, to(68), "10"},
        {"-12", 10, to(10, 0), "-12"}, // no fraction: nothing is cut
    });
}

TEST(WriteNumberTest, FractionsEndOrRepeatInParentheses) {
    expectAll({
        {"0.1", 10, to(2), "0.0(0011)"},
        {"0.1", 10, to(3), "0.(0022)"},
        {"-0.1", 10, to(2), "-0.0(0011)"},
        {".5", 10, to(16), "0.8"},
        {"255.5", 10, to(2), "11111111.1"},
        {"0.1", 3, to(10), "0.(3)"},
        {"0.1", 7, to(10), "0.(142857)"},
        {"1.1", 6, to(10), "1.1(6)"},
        {"0.03", 6, to(12), "0.1"},                    // 1/12
        {"0.001", 3, to(2), "0.(000010010111101101)"}, // 1/27: a period of 18
        {"0.10", 10, to(10), "0.1"},                   // trailing zeros are no digits of the value
    });
}

TEST(WriteNumberTest, BudgetCutsTowardZeroOrRoundsToNearest) {
    const Rounding down = Rounding::Down;
    const Rounding nearest = Rounding::Nearest;
    expectAll({
        {"0.1", 7, to(10, 6), "0.(142857)"}, // m + L = D still fits
        {"0.1", 7, to(10, 5, down), "0.14285..."},
        {"0.1", 7, to(10, 5, nearest), "0.14286..."},
        {"0.0625", 10, to(2, 3, down), "0.000..."},    // 0.0001 terminates after D
        {"0.0625", 10, to(2, 3, nearest), "0.000..."}, // a tie: the last digit 0 is even
        {"0.125", 10, to(10, 2, nearest), "0.12..."},  // tie to even
        {"0.135", 10, to(10, 2, nearest), "0.14..."},  // tie to even
        {"0.136", 10, to(10, 2, nearest), "0.14..."},
        {"-0.15", 10, to(10, 1, down), "-0.1..."},
        {"-0.15", 10, to(10, 1, nearest), "-0.2..."},
        {"-0.001", 10, to(10, 1, nearest), "-0.0..."}, // still a negative value
        {"0.999", 10, to(10, 2, nearest), "1.00..."},  // the carry runs into the integer
        {"9.96", 10, to(10, 1, nearest), "10.0..."},
        {"12.5", 10, to(10, 0, down), "12..."}, // no point with D = 0
        {"12.7", 10, to(10, 0, down), "12..."},
        {"12.7", 10, to(10, 0, nearest), "13..."},
        {"12.5", 10, to(10, 0, nearest), "12..."}, // tie: the integer's last digit is even
        {"13.5", 10, to(10, 0, nearest), "14..."},
        {"-0.7", 10, to(10, 0, nearest), "-1..."},
        // Odd bases: ties go to the even last digit, not to an even value.
        {"0.5", 10, to(3, 0, nearest), "0..."},
        {"1.5", 10, to(3, 0, nearest), "2..."},
        {"3.5", 10, to(3, 0, nearest), "10..."},
        {"0.1", 10, to(3, 2, down), "0.00..."},
    });
}

TEST(WriteNumberTest, GroupsCountFromThePointAndLowerCaseLetters) {
    expectAll({
        {"255.5", 10, grouped(2, 4), "1111 1111.1"},
        {"1234567.7654321", 10, grouped(10, 3), "1 234 567.765 432 1"},
        {"-1234", 10, grouped(10, 3), "-1 234"},
        {"123", 10, grouped(10, 3), "123"},
        {"0.1", 30, grouped(10, 1), "0.0 (3)"}, // 1/30: the '(' goes after the space
        {"0.1", 10, grouped(2, 2), "0.0(0 01 1)"},
        {"0.1", 7, grouped(10, 2, 5), "0.14 28 5..."},
        {"255", 10, lower(16), "ff"},
        {"35.5", 10, lower(36), "z.i"},
        {"35", 10, lower(62), "Z"}, // above 36 lower-case letters are other digits
    });
}

} // namespace
