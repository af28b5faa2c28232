// parseDecimal: whole texts only, the constructor's value for a plain number, exponents moving
// the point, and the first fault's kind and position for everything else.
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

using namespace baseconv;

namespace {

using Kind = DecimalParseError::Kind;

BigDecimal parsed(std::string_view text) {
    const DecimalParseResult result = parseDecimal(text);
    if (const auto* error = std::get_if<DecimalParseError>(&result)) {
        ADD_FAILURE() << "'" << text << "' refused at " << error->position;
        return BigDecimal::errorValue();
    }
    return std::get<BigDecimal>(result);
}

// No 0 in front of the first integer digit, but the one digit of a whole zero.
bool noZerosInFront(const BigDecimal& v) {
    const bool hasIntegerDigit = v.digits.size() > static_cast<std::size_t>(v.scale);
    return !hasIntegerDigit || v.digits[0] != 0 || v.digits.size() == 1;
}

TEST(ParseDecimal, APlainNumberIsTheConstructorsValueWithoutZerosInFront) {
    const struct {
        const char* text;
        const char* form; // the constructor's text of the same fields
    } cases[] = {
        {"7", "7"},
        {"-7", "-7"},
        {"+7", "7"},
        {"1.50", "1.50"}, // the scale written stays
        {".5", ".5"},
        {"5.", "5."},
        {"-.05", "-.05"},
        {"123456789012345678901234567890.123456789012345678901234567890",
         "123456789012345678901234567890.123456789012345678901234567890"},
        {"2147483647", "2147483647"},
        // Zeros in front of the first integer digit go; a whole zero keeps one digit.
        {"007", "7"},
        {"0.5", ".5"},
        {"-00.50", "-.50"},
        {"0", "0"},
        {"000", "0"},
        {"-0", "-0"},
        {"+0.000", ".000"},
        {"0100", "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.text), BigDecimal(c.form)) << c.text; // same sign, scale and digits
}

// The operators compare the stored form: on parsed values, without zeros in front, their answers
// are numeric, and so are those of subtraction, which orders its operands by them.
TEST(ParseDecimal, TheOperatorsAnswerByValueOnWhatItGives) {
    EXPECT_TRUE(parsed("0.5") < parsed(".7"));
    EXPECT_TRUE(parsed("0031") > parsed("00022.3"));
    EXPECT_EQ((parsed("31") - parsed("022.3")).toString(), "8.7");
    EXPECT_EQ((parsed("-0031") - parsed("-00022.30100")).toString(), "-8.69900");
}

TEST(ParseDecimal, WhatToStringWritesReadsBack) {
    ScopedPrecision precision(30);
    const BigDecimal values[] = {BigDecimal(1) / BigDecimal(7),
                                 BigDecimal(-2) / BigDecimal(3),
                                 BigDecimal("1.5") * BigDecimal("1.5"),
                                 g_pi,
                                 BigDecimal(0) - BigDecimal("0.25"),
                                 BigDecimal(-2147483647),
                                 BigDecimal(2).squareRoot(),
                                 BigDecimal(5) - BigDecimal(5),
                                 BigDecimal(".5") * BigDecimal(".2"),
                                 BigDecimal(10).power("-3.5")};
    for (const BigDecimal& value : values)
        EXPECT_EQ(parsed(value.toString()), value) << value.toString();
    // A product may keep a 0 in front: the same value, without it.
    const BigDecimal nearlyOne = BigDecimal(1) / BigDecimal(3) * BigDecimal(3);
    ASSERT_EQ(nearlyOne.toString(), "0." + std::string(33, '9'));
    EXPECT_EQ(parsed(nearlyOne.toString()), BigDecimal("." + std::string(33, '9')));
    EXPECT_EQ(compareValues(parsed(nearlyOne.toString()), nearlyOne), 0);
}

TEST(ParseDecimal, AnExponentMovesThePoint) {
    const struct {
        const char* text;
        std::string plain; // toString of the result
    } cases[] = {
        {"1.5e-3", ".0015"},
        {"1.5E3", "1500"},
        {"1.5e+3", "1500"},
        {"-2.50e1", "-25.0"}, // the written fraction zero stays
        {"12e-1", "1.2"},
        {"5e-1", ".5"},
        {"0.5e1", "5"},
        {".5e1", "5"},
        {"7e0", "7"},
        {"7e-0", "7"},
        {"0e5", "0"},
        {"-0e-2", "-.00"},
        {"1e000000000000000000000000000002", "100"}, // zeros in front of the exponent
        {"1e100000", "1" + std::string(100'000, '0')},
        {"1e-100000", "." + std::string(99'999, '0') + "1"},
        {"007e1", "70"},
        {"0.05e3", "50"},
        {"0.0500e-1", ".00500"},
        {".0e1", "0"}, // the point moves past every digit: a whole zero keeps one
        {"-.00e5", "-0"},
    };
    for (const auto& c : cases) {
        const BigDecimal value = parsed(c.text);
        EXPECT_EQ(value.toString(), c.plain) << c.text;
        EXPECT_GE(value.digits.size(), static_cast<std::size_t>(value.scale)) << c.text;
    }
}

// The text of mantissa m times 10^k without an exponent: the point moved within the digits.
std::string movedPoint(const std::string& sign, const std::string& digits, long integerDigits,
                       long k) {
    const long point = integerDigits + k;
    std::string all = digits;
    if (point <= 0)
        all = std::string(static_cast<std::size_t>(-point), '0') + all;
    if (point > static_cast<long>(digits.size()))
        all += std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    const std::size_t at = static_cast<std::size_t>(std::max(point, 0L));
    return sign + all.substr(0, at) + "." + all.substr(at);
}

TEST(ParseDecimal, AnExponentGivesTheValueOfThePointMovedInTheText) {
    std::mt19937 random(2026);
    for (int trial = 0; trial < 2000; ++trial) {
        const std::string sign = random() % 3 == 0 ? "-" : random() % 2 == 0 ? "+" : "";
        std::string digits;
        for (std::size_t n = 1 + random() % 30; n > 0; --n)
            digits += static_cast<char>('0' + random() % 10);
        if (random() % 4 == 0)
            digits = "00" + digits;
        const long integerDigits = static_cast<long>(random() % (digits.size() + 1));
        const long k = static_cast<long>(random() % 81) - 40;
        const std::string mantissa = sign + digits.substr(0, integerDigits) + "." +
                                     digits.substr(static_cast<std::size_t>(integerDigits));
        const std::string text = mantissa + (random() % 2 ? "e" : "E") + std::to_string(k);
        const std::string plain = movedPoint(sign, digits, integerDigits, k);
        const BigDecimal value = parsed(text);
        EXPECT_EQ(compareValues(value, BigDecimal(plain)), 0) << text << " against " << plain;
        EXPECT_EQ(value.sign, sign == "-" ? '-' : '+') << text;
        EXPECT_GE(value.digits.size(), static_cast<std::size_t>(value.scale)) << text;
        EXPECT_TRUE(noZerosInFront(value)) << text << " gave " << value.toString();
    }
}

TEST(ParseDecimal, TheFirstFaultWithItsPosition) {
    const struct {
        std::string text;
        Kind kind;
        std::size_t position;
    } cases[] = {
        {"", Kind::NoDigits, 0},
        {"-", Kind::NoDigits, 1},
        {"+", Kind::NoDigits, 1},
        {".", Kind::NoDigits, 1},
        {"-.", Kind::NoDigits, 2},
        {"e5", Kind::NoDigits, 0},
        {"-.e5", Kind::NoDigits, 2},
        {"abc", Kind::UnexpectedCharacter, 0},
        {" 1", Kind::UnexpectedCharacter, 0},
        {"1 ", Kind::UnexpectedCharacter, 1},
        {"1 000", Kind::UnexpectedCharacter, 1},
        {"1,000.5", Kind::UnexpectedCharacter, 1},
        {"1.5x", Kind::UnexpectedCharacter, 3},
        {"Infinity", Kind::UnexpectedCharacter, 0},
        {"ERROR", Kind::NoDigits, 0}, // its 'E' is an exponent's mark
        {"0x10", Kind::UnexpectedCharacter, 1},
        {"1\xff", Kind::UnexpectedCharacter, 1},
        {std::string("1\0"
                     "2",
                     3),
         Kind::UnexpectedCharacter, 1},
        {"1e2e3", Kind::UnexpectedCharacter, 3},
        {"1e5 ", Kind::UnexpectedCharacter, 3},
        {"1-2", Kind::SignNotFirst, 1},
        {"--1", Kind::SignNotFirst, 1},
        {"+-1", Kind::SignNotFirst, 1},
        {"1e--2", Kind::SignNotFirst, 3},
        {"1e2-", Kind::SignNotFirst, 3},
        {"1.2.3", Kind::SecondPoint, 3},
        {"..5", Kind::SecondPoint, 1},
        {"1e2.5", Kind::SecondPoint, 3},
        {"1e", Kind::NoExponentDigits, 2},
        {"1e+", Kind::NoExponentDigits, 3},
        {"-1.5E-", Kind::NoExponentDigits, 6},
        {"1e100001", Kind::OutOfRange, 2},
        {"1e-100001", Kind::OutOfRange, 3},
        {"1e-" + std::string(40, '9'), Kind::OutOfRange, 3},
        // The first fault in the order of the text, whatever comes after it.
        {"1.2.x", Kind::SecondPoint, 3},
        {"x.1.2", Kind::UnexpectedCharacter, 0},
        {"1e99999999x", Kind::UnexpectedCharacter, 10},
    };
    for (const auto& c : cases) {
        const DecimalParseResult result = parseDecimal(c.text);
        const auto* error = std::get_if<DecimalParseError>(&result);
        ASSERT_NE(error, nullptr) << "'" << c.text << "' was read as "
                                  << std::get<BigDecimal>(result).toString();
        EXPECT_EQ(error->kind, c.kind) << c.text;
        EXPECT_EQ(error->position, c.position) << c.text;
    }
}

// What the constructor reads silently wrong is refused, where the constructor's reading stays.
TEST(ParseDecimal, TheConstructorStaysAsItReads) {
    EXPECT_EQ(BigDecimal("1.5e-3").toString(), "153");
    EXPECT_EQ(BigDecimal("abc").toString(), "");
    EXPECT_EQ(parsed("1.5e-3").toString(), ".0015");
    EXPECT_TRUE(std::holds_alternative<DecimalParseError>(parseDecimal("abc")));
}

} // namespace
