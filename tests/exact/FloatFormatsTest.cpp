// The binary float formats on tables of known patterns: each format's data, the roundings at
// the edges (ties, the largest subnormal, the overflow threshold, negative zero), every class of
// pattern decoded, the hexadecimal texts, the fields and the rounding error; and every pattern of
// the 16-bit formats through a decode and an encode.
#include "FloatModel.h"
#include "FormatTesting.h"

#include <baseconv/FloatFormats.h>
#include <baseconv/NumberWriter.h>

#include <gtest/gtest.h>

#include <string>

using namespace baseconv;
using namespace testing_formats;

namespace {

using exact::FloatClass;
using exact::FloatDatum;
using exact::FloatFormat;
using exact::Rounding;

// Nearest settles a tie by the even significand, so it may go down as well as up; the tables below
// hold ties of both kinds.
constexpr Rounding NEAREST = Rounding::Nearest;
// Down is toward zero, not toward minus infinity: -0.1 in binary64 gives BFB9999999999999, the
// neighbour of lesser magnitude, and -1000000 in binary16 stops at FBFF, which is -65504.
constexpr Rounding DOWN = Rounding::Down;

// Expects a pattern that fits. For a refused one decodeFloat holds a FormatFault, and std::get
// throws std::bad_variant_access, so the test of the refusal calls decodeFloat itself.
FloatDatum decoded(const std::string& hex, const FloatFormat& f) {
    return std::get<FloatDatum>(exact::decodeFloat(hexPattern(hex), f));
}

std::string decimal(const ExactNumber& x) {
    exact::WriteOptions options;
    options.base = 10;
    // Far more digits than the values below need: 0.1 as stored in binary64 has 55 decimal places.
    // The texts are therefore compared whole, and a value without end shows its period in
    // parentheses.
    options.digits = 20'000;
    return exact::writeNumber(x, options).text;
}

TEST(FloatFormats, TheTableGivesEachFormatsPrecisionAndExponentRange) {
    struct Row {
        const char* name;
        // Counts the leading 1 whether the pattern stores it or not: binary16 stores 10 bits and
        // has 11, the x87 stores all of its 64.
        std::uint32_t precision;
        // The exponents of the least and the greatest normal number. Subnormals reach lower by
        // precision - 1, so binary16 goes down to 2^(-14 - 10) = 2^-24.
        std::int64_t minExponent;
        std::int64_t maxExponent;
    };
    for (const Row& r : {Row{"binary16", 11, -14, 15}, Row{"bfloat16", 8, -126, 127},
                         Row{"binary32", 24, -126, 127}, Row{"binary64", 53, -1022, 1023},
                         Row{"binary128", 113, -16382, 16383}, Row{"x87", 64, -16382, 16383}}) {
        const FloatFormat& f = format(r.name);
        EXPECT_EQ(f.precision(), r.precision) << r.name;
        EXPECT_EQ(f.minExponent(), r.minExponent) << r.name;
        EXPECT_EQ(f.maxExponent(), r.maxExponent) << r.name;
        // Sign, exponent and significand fill the width without a gap. The x87's integer bit
        // counts among its significand bits, 1 + 15 + 64 = 80, while binary16 has 1 + 5 + 10 = 16.
        EXPECT_EQ(f.width, 1 + f.exponentBits + f.significandBits) << r.name;
    }
    // The lookup gives a pointer, so equality here means that alias and name lead to the same
    // entry, not merely to equal data.
    EXPECT_EQ(exact::findFloatFormat("half"), exact::findFloatFormat("binary16"));
    EXPECT_EQ(exact::findFloatFormat("single"), exact::findFloatFormat("binary32"));
    EXPECT_EQ(exact::findFloatFormat("double"), exact::findFloatFormat("binary64"));
    EXPECT_EQ(exact::findFloatFormat("quad"), exact::findFloatFormat("binary128"));
    EXPECT_EQ(exact::findFloatFormat(""), nullptr); // an empty alias names nothing
    EXPECT_EQ(exact::findFloatFormat("binary80"), nullptr);
    // Names are matched with their case: double is found, Double is not.
    EXPECT_EQ(exact::findFloatFormat("Double"), nullptr);
}

struct Encoded {
    const char* format;
    // A decimal or a fraction read exactly. Passing it through a double first could move it off a
    // tie or a threshold, and the case would then test another value.
    const char* value;
    Rounding rounding;
    const char* pattern;
};

TEST(FloatFormats, RoundsAtTheEdgesOfEachFormat) {
    // In binary32 the integers from 2^24 are 2 apart: 16777217 is a tie that goes down to the even
    // 2^24, 16777219 one that goes up to 16777220. The overflow threshold is 2^128 - 2^103, half a
    // unit above the greatest finite value; that tie gives infinity, and the integer one less
    // still gives 7F7FFFFF. The two long binary64 numbers do the same around 2^1024 - 2^970. In
    // binary16, 0.1 lies nearer its lower neighbour, so both roundings agree on the digits 2E66.
    const Encoded cases[] = {
        {"binary16", "0.1", NEAREST, "2E66"},
        {"binary16", "-0.1", DOWN, "AE66"},
        {"binary16", "-1", NEAREST, "BC00"},
        // Ties to even: 1 + 2^-11 lies halfway between 1 and 1 + 2^-10, 1 + 3 2^-11 between
        // significands 1025 and 1026.
        {"binary16", "1.00048828125", NEAREST, "3C00"},
        {"binary16", "1.00146484375", NEAREST, "3C02"},
        {"binary16", "1.00146484375", DOWN, "3C01"},
        // The subnormals: 2^-24 is the least; half of it is a tie that goes to zero, a little
        // more goes up; 3 2^-25 is a tie between 1 and 2 units.
        {"binary16", "1/16777216", NEAREST, "0001"},
        {"binary16", "1/33554432", NEAREST, "0000"},
        {"binary16", "1/33554431", NEAREST, "0001"},
        {"binary16", "3/33554432", NEAREST, "0002"},
        {"binary16", "-1/67108864", NEAREST, "8000"},   // to the negative zero
        {"binary16", "1023/16777216", NEAREST, "03FF"}, // the largest subnormal
        {"binary16", "2047/33554432", NEAREST, "0400"}, // its tie with 2^-14 goes up, to normal
        {"binary16", "2047/33554432", DOWN, "03FF"},
        {"binary16", "1/16384", NEAREST, "0400"},
        // The overflow threshold: 65520 = 65504 + half a unit is a tie, and the even side is
        // infinity; toward zero nothing overflows.
        {"binary16", "65504", NEAREST, "7BFF"},
        {"binary16", "65519.999", NEAREST, "7BFF"},
        {"binary16", "65520", NEAREST, "7C00"},
        {"binary16", "65520", DOWN, "7BFF"},
        {"binary16", "-1000000", NEAREST, "FC00"},
        {"binary16", "-1000000", DOWN, "FBFF"},
        {"bfloat16", "1", NEAREST, "3F80"},
        {"bfloat16", "0.1", NEAREST, "3DCD"},
        {"bfloat16", "3.14159", NEAREST, "4049"},
        {"binary32", "0.1", NEAREST, "3DCCCCCD"},
        {"binary32", "0.1", DOWN, "3DCCCCCC"},
        {"binary32", "16777217", NEAREST, "4B800000"},
        {"binary32", "16777219", NEAREST, "4B800002"},
        {"binary32", "340282346638528859811704183484516925440", NEAREST, "7F7FFFFF"},
        {"binary32", "340282356779733661637539395458142568447", NEAREST, "7F7FFFFF"},
        {"binary32", "340282356779733661637539395458142568448", NEAREST, "7F800000"},
        {"binary32", "340282356779733661637539395458142568448", DOWN, "7F7FFFFF"},
        {"binary32", "1/713623846352979940529142984724747568191373312", NEAREST, "00000001"},
        {"binary64", "0.1", NEAREST, "3FB999999999999A"},
        {"binary64", "0.1", DOWN, "3FB9999999999999"},
        {"binary64", "-0.1", DOWN, "BFB9999999999999"},
        {"binary64", "18446744073709551617", NEAREST, "43F0000000000000"}, // 2^64 + 1
        {"binary64", "12345678901234567890123456789", NEAREST, "45C3F20D99235F65"},
        {"binary64",
         "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901"
         "79775872070963302864166928879109465555478519404026306574886715058206819089020007083836762"
         "73854845817711531764475730270069855571366959622842914819860834936475292719074168444365510"
         "704342711559699508093042880177904174497792",
         NEAREST, "7FF0000000000000"},
        {"binary64",
         "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901"
         "79775872070963302864166928879109465555478519404026306574886715058206819089020007083836762"
         "73854845817711531764475730270069855571366959622842914819860834936475292719074168444365510"
         "704342711559699508093042880177904174497791",
         NEAREST, "7FEFFFFFFFFFFFFF"},
        {"x87", "1", NEAREST, "3FFF8000000000000000"},
        {"x87", "0.1", NEAREST, "3FFBCCCCCCCCCCCCCCCD"},
        {"x87", "0.1", DOWN, "3FFBCCCCCCCCCCCCCCCC"},
        {"binary128", "1", NEAREST, "3FFF0000000000000000000000000000"},
        {"binary128", "0.1", NEAREST, "3FFB999999999999999999999999999A"},
        {"binary128", "-0.1", DOWN, "BFFB9999999999999999999999999999"},
    };
    // Both sides are compared as hexadecimal text without leading zeros, so the table's 0001 is
    // met as 1, and a failure prints patterns that can be read.
    for (const Encoded& c : cases)
        EXPECT_EQ(hexOf(exact::floatPattern(number(c.value), format(c.format), c.rounding)),
                  hexOf(hexPattern(c.pattern)))
            << c.format << " " << c.value;
}

// Values whose numbers have thousands of bits take the big integers' way: the least subnormal
// and the overflow of each wide format, and a value far below or above every format.
TEST(FloatFormats, RoundsValuesOfAnySize) {
    // Built from the exponent, since 2^-16494 written as a fraction would need a denominator of
    // almost five thousand digits.
    const auto power = [](long k) { return exactOf(model::powerOfTwo(k)); };
    // The least subnormal is 2^(minExponent - (precision - 1)): -16382 - 63 = -16445 for the x87,
    // -16382 - 112 = -16494 for binary128, -1022 - 52 = -1074 for binary64. Half of it, 2^-16446
    // on the next line, is a tie between 0 and 1 unit and goes to the even 0.
    EXPECT_EQ(hexOf(exact::floatPattern(power(-16445), format("x87"), NEAREST)), "1");
    EXPECT_EQ(hexOf(exact::floatPattern(power(-16446), format("x87"), NEAREST)), "0");
    EXPECT_EQ(hexOf(exact::floatPattern(power(-16494), format("binary128"), NEAREST)), "1");
    EXPECT_EQ(hexOf(exact::floatPattern(power(16384), format("binary128"), NEAREST)),
              "7FFF0000000000000000000000000000");
    // 2^16384 is one power above the greatest exponent. Toward zero it becomes the greatest finite
    // x87 number, with exponent field 7FFE and all 64 significand bits set, where binary128 to
    // nearest gave infinity.
    EXPECT_EQ(hexOf(exact::floatPattern(power(16384), format("x87"), DOWN)),
              "7FFEFFFFFFFFFFFFFFFF");
    // So far outside the range that no bit of the value reaches the significand; the result must
    // still be a plain zero or infinity, whatever the distance.
    EXPECT_EQ(hexOf(exact::floatPattern(power(-100'000), format("binary64"), NEAREST)), "0");
    EXPECT_EQ(hexOf(exact::floatPattern(power(100'000), format("binary64"), NEAREST)),
              "7FF0000000000000");
    EXPECT_EQ(hexOf(exact::floatPattern(power(-1074), format("binary64"), NEAREST)), "1");
}

TEST(FloatFormats, AZeroKeepsTheSignItIsGiven) {
    // This zero has no sign of its own, so floatPattern's last argument supplies it. A negative
    // value that rounds to zero needs no such help: -1/67108864 gives 8000 in the table above by
    // its own sign.
    const ExactNumber zero;
    EXPECT_EQ(hexOf(exact::floatPattern(zero, format("binary32"), NEAREST)), "0");
    EXPECT_EQ(hexOf(exact::floatPattern(zero, format("binary32"), NEAREST, true)), "80000000");
    EXPECT_EQ(hexOf(exact::floatPattern(zero, format("x87"), DOWN, true)), "80000000000000000000");
    // Only a zero takes it.
    EXPECT_EQ(hexOf(exact::floatPattern(number("1"), format("binary16"), NEAREST, true)), "3C00");
}

struct Decoded {
    const char* format;
    const char* pattern;
    FloatClass kind;
    // Empty where the value is too long to write here and is compared with a power of two after
    // the loop, or is left out. Infinities, NaNs and the x87's invalid forms are expected to hold
    // the value 0.
    const char* value; // for numbers
    // Kept beside the value because a zero, an infinity and a NaN all have the value 0, which
    // cannot show their sign.
    bool negative;
};

TEST(FloatFormats, DecodesEveryClassOfPattern) {
    // The exponent field chooses first. All zeros means zero or subnormal, so 807FFFFF is -(2^23 -
    // 1) units of 2^-149; all ones means infinity or NaN, by whether the fraction is zero;
    // anything between is normal, so 3DCCCCCD has the field 123 and the exponent 123 - 127 = -4.
    // On the x87 the integer bit must agree with the field: clear under a nonzero field it makes
    // an unnormal, a pseudo-infinity or a pseudo-NaN, and set under a zero field a
    // pseudo-subnormal.
    const Decoded cases[] = {
        {"binary32", "00000000", FloatClass::Zero, "0", false},
        {"binary32", "80000000", FloatClass::Zero, "0", true},
        {"binary32", "00000001", FloatClass::Subnormal,
         "1/713623846352979940529142984724747568191373312", false},
        {"binary32", "807FFFFF", FloatClass::Subnormal,
         "-8388607/713623846352979940529142984724747568191373312", true},
        {"binary32", "00800000", FloatClass::Normal, "1/85070591730234615865843651857942052864",
         false},
        {"binary32", "3F800000", FloatClass::Normal, "1", false},
        {"binary32", "3DCCCCCD", FloatClass::Normal, "0.100000001490116119384765625", false},
        {"binary32", "7F7FFFFF", FloatClass::Normal, "340282346638528859811704183484516925440",
         false},
        {"binary32", "7F800000", FloatClass::Infinite, "0", false},
        {"binary32", "FF800000", FloatClass::Infinite, "0", true},
        {"binary32", "7FC00000", FloatClass::NaN, "0", false},
        {"binary32", "FF800001", FloatClass::NaN, "0", true},
        {"binary16", "3C00", FloatClass::Normal, "1", false},
        {"binary16", "7BFF", FloatClass::Normal, "65504", false},
        {"binary16", "03FF", FloatClass::Subnormal, "1023/16777216", false},
        {"binary16", "FE00", FloatClass::NaN, "0", true},
        // x87: its integer bit makes four classes more.
        {"x87", "3FFF8000000000000000", FloatClass::Normal, "1", false},
        {"x87", "00000000000000000001", FloatClass::Subnormal, "", false},
        {"x87", "00008000000000000000", FloatClass::PseudoSubnormal, "", false},
        {"x87", "3FFF0000000000000000", FloatClass::Unnormal, "0", false},
        {"x87", "00010000000000000000", FloatClass::Unnormal, "0", false},
        {"x87", "7FFF8000000000000000", FloatClass::Infinite, "0", false},
        {"x87", "7FFF0000000000000000", FloatClass::PseudoInfinite, "0", false},
        {"x87", "7FFF4000000000000000", FloatClass::PseudoNaN, "0", false},
        {"x87", "FFFFC000000000000000", FloatClass::NaN, "0", true},
        {"x87", "7FFF8000000000000001", FloatClass::NaN, "0", false},
        {"binary128", "00000000000000000000000000000001", FloatClass::Subnormal, "", false},
        {"binary128", "7FFF8000000000000000000000000000", FloatClass::NaN, "0", false},
    };
    for (const Decoded& c : cases) {
        const FloatDatum d = decoded(c.pattern, format(c.format));
        EXPECT_EQ(d.kind, c.kind) << c.format << " " << c.pattern;
        EXPECT_EQ(d.negative, c.negative) << c.format << " " << c.pattern;
        if (*c.value != '\0') {
            EXPECT_TRUE(exact::sameValue(d.value, number(c.value))) << c.format << " " << c.pattern;
        }
    }
    // The least subnormals, and the pseudo-subnormal that spells 2^-16382 as the x87 reads it.
    EXPECT_TRUE(exact::sameValue(decoded("00000000000000000001", format("x87")).value,
                                 exactOf(model::powerOfTwo(-16445))));
    // A zero exponent field stands for the exponent -16382, the same as field 1, so the set
    // integer bit is worth 2^-16382. The normal pattern 00018000000000000000 has that value too.
    EXPECT_TRUE(exact::sameValue(decoded("00008000000000000000", format("x87")).value,
                                 exactOf(model::powerOfTwo(-16382))));
    EXPECT_TRUE(exact::sameValue(decoded("00000000000000000000000000000001", format("quad")).value,
                                 exactOf(model::powerOfTwo(-16494))));
}

TEST(FloatFormats, ANaNTellsWhetherItIsQuietAndItsPayload) {
    struct Row {
        const char* format;
        const char* pattern;
        // The highest fraction bit, which on the x87 is the one just below the integer bit:
        // FFFFC000000000000000 has both set and is quiet, 7FFFA000000000000000 has the integer bit
        // alone and is not.
        bool quiet;
        // The fraction bits below the quiet bit, in hexadecimal. FFFFFFFF in binary32 has 23
        // fraction bits set; without the quiet bit 22 remain, 3FFFFF.
        const char* payload;
    };
    for (const Row& r :
         {Row{"binary32", "7FC00000", true, "0"}, Row{"binary32", "7F800001", false, "1"},
          Row{"binary32", "FFFFFFFF", true, "3FFFFF"},
          Row{"binary64", "7FF4000000000000", false, "4000000000000"},
          Row{"binary16", "7E01", true, "1"},
          Row{"x87", "FFFFC000000000000000", true, "0"}, // the x87's indefinite
          Row{"x87", "7FFFA000000000000000", false, "2000000000000000"}}) {
        const FloatDatum d = decoded(r.pattern, format(r.format));
        // Stops here on another class, since the quiet flag and the payload are meant for NaNs.
        ASSERT_EQ(d.kind, FloatClass::NaN) << r.pattern;
        EXPECT_EQ(d.quiet, r.quiet) << r.pattern;
        EXPECT_EQ(hexOf(d.payload), r.payload) << r.pattern;
    }
}

TEST(FloatFormats, APatternWiderThanTheFormatIsRefused) {
    // One bit too many: 100000000 needs 33 bits. The widest pattern that fits, FFFFFFFF, is
    // accepted below although it is a NaN, so the refusal concerns the width and not the class.
    EXPECT_EQ(std::get<exact::FormatFault>(
                  exact::decodeFloat(hexPattern("100000000"), format("binary32"))),
              exact::FormatFault::PatternTooWide);
    EXPECT_TRUE(std::holds_alternative<FloatDatum>(
        exact::decodeFloat(hexPattern("FFFFFFFF"), format("binary32"))));
}

// A normal number leads with 1; a subnormal leads with 0 and keeps the least normal exponent.
// Trailing zero digits go, and the point with them if none is left. An infinity keeps its sign, a
// NaN does not show it.
TEST(FloatFormats, WritesTheHexadecimalFloatAsPrintfDoes) {
    struct Row {
        const char* format;
        const char* pattern;
        const char* text;
    };
    // Fraction bits are aligned to the left in whole hexadecimal digits. Binary32 has 23, so one
    // zero bit is appended: 4CCCCD becomes 99999A, and the last bit alone becomes 000002. Binary16
    // has 10 and needs two, which turns 0001 into 004 and 3FF into FFC. Binary128's 112 bits need
    // none. On the x87 the integer bit is the leading digit, leaving 63 bits for the fraction.
    for (const Row& r : {
             Row{"binary32", "3DCCCCCD", "0x1.99999ap-4"},
             Row{"binary32", "3F800000", "0x1p+0"},
             Row{"binary32", "BF000000", "-0x1p-1"},
             Row{"binary32", "00000001", "0x0.000002p-126"},
             Row{"binary32", "7F7FFFFF", "0x1.fffffep+127"},
             Row{"binary64", "3FB999999999999A", "0x1.999999999999ap-4"},
             Row{"binary64", "0000000000000001", "0x0.0000000000001p-1022"},
             Row{"binary64", "4000000000000000", "0x1p+1"},
             Row{"binary64", "0000000000000000", "0x0p+0"},
             Row{"binary64", "8000000000000000", "-0x0p+0"},
             Row{"binary64", "7FF0000000000000", "inf"},
             Row{"binary64", "FFF0000000000000", "-inf"},
             Row{"binary64", "7FF8000000000000", "nan"},
             Row{"binary64", "FFF8000000000001", "nan"},
             Row{"binary16", "0001", "0x0.004p-14"},
             Row{"binary16", "7BFF", "0x1.ffcp+15"},
             Row{"bfloat16", "3DCD", "0x1.9ap-4"},
             Row{"x87", "3FFF8000000000000000", "0x1p+0"},
             Row{"x87", "3FFBCCCCCCCCCCCCCCCD", "0x1.999999999999999ap-4"},
             Row{"x87", "00008000000000000000", "0x1p-16382"}, // pseudo-subnormal
             Row{"x87", "3FFF0000000000000000", "nan"},        // unnormal
             Row{"binary128", "3FFB999999999999999999999999999A",
                 "0x1.999999999999999999999999999ap-4"},
         })
        EXPECT_EQ(exact::hexFloat(decoded(r.pattern, format(r.format)), format(r.format)), r.text)
            << r.format << " " << r.pattern;
}

TEST(FloatFormats, DescribesTheFieldsApart) {
    const exact::FloatDescription single =
        exact::describeFloat(decoded("3DCCCCCD", format("binary32")), format("binary32"));
    EXPECT_EQ(single.sign, "0");
    // Fields keep their leading zeros, so their length is the field's width: 8 bits here, and
    // 01111011 is 123, the exponent -4 plus the bias 127.
    EXPECT_EQ(single.exponent, "01111011");
    EXPECT_EQ(single.significand, "10011001100110011001101");
    EXPECT_EQ(single.hexFloat, "0x1.99999ap-4");
    EXPECT_EQ(single.kind, "normal");
    const exact::FloatDescription x87 =
        exact::describeFloat(decoded("FFFF0000000000000001", format("x87")), format("x87"));
    EXPECT_EQ(x87.sign, "1");
    EXPECT_EQ(x87.exponent, std::string(15, '1'));
    EXPECT_EQ(x87.significand, std::string(63, '0') + "1"); // its integer bit is the first
    // All ones in the exponent and a nonzero fraction would be a NaN, but the integer bit is
    // clear.
    EXPECT_EQ(x87.kind, "pseudo-NaN");
}

TEST(FloatFormats, TheErrorIsTheStoredValueLessTheGivenOne) {
    // The nearest double lies above 0.1, so the error is positive and repeats the digits that the
    // stored value has beyond 0.1.
    const exact::FloatEncoding tenth = exact::encodeFloat(number("0.1"), format("double"), NEAREST);
    EXPECT_EQ(decimal(tenth.stored.value),
              "0.1000000000000000055511151231257827021181583404541015625");
    ASSERT_TRUE(tenth.error.has_value());
    EXPECT_EQ(decimal(*tenth.error), "0.0000000000000000055511151231257827021181583404541015625");
    const exact::FloatEncoding down = exact::encodeFloat(number("0.1"), format("single"), DOWN);
    // Rounding a positive value toward zero can only lower it, hence the minus sign.
    EXPECT_EQ(decimal(*down.error), "-0.0000000059604644775390625");
    const exact::FloatEncoding third = exact::encodeFloat(number("1/3"), format("half"), NEAREST);
    // The error is exact even where its decimals never end: half stores 1365/4096, and 1365/4096 -
    // 1/3 = -1/12288.
    EXPECT_EQ(decimal(*third.error), "-0.000081380208(3)");
    // An exact encoding has an error, and it is zero; that is not the same as having none, as an
    // infinity does.
    EXPECT_TRUE(exact::encodeFloat(number("1"), format("half"), NEAREST).error->numerator == 0);
    // An infinity has no finite error.
    EXPECT_FALSE(exact::encodeFloat(number("70000"), format("half"), NEAREST).error.has_value());
    // Toward zero 70000 stops at 65504, a finite value, so there is an error again, -4496.
    EXPECT_TRUE(exact::encodeFloat(number("70000"), format("half"), DOWN).error.has_value());
}

// Every pattern of a 16-bit format that stands for a number is the one its value encodes to,
// both ways of rounding; a value between two neighbours encodes to one of them.
TEST(FloatFormats, EveryHalfPatternIsTheOneItsValueEncodesTo) {
    // These formats store no integer bit, so no two patterns share a value except the two zeros.
    // The x87 could not pass such a test, as its pseudo-subnormals share their values with normal
    // numbers.
    for (const char* name : {"binary16", "bfloat16"}) {
        const FloatFormat& f = format(name);
        for (unsigned bits = 0; bits < 0x10000; ++bits) {
            const FloatDatum d = std::get<FloatDatum>(exact::decodeFloat(BigInt(bits), f));
            // Infinities and NaNs have no value from which their pattern could be made again.
            if (!d.isFinite())
                continue;
            // The value of 8000 is a plain zero; without this flag it would encode to 0000 and the
            // comparison would fail.
            const bool negativeZero = d.kind == FloatClass::Zero && d.negative;
            // The value is exactly representable, so there is nothing to round and both ways must
            // give the same bits.
            for (Rounding r : {NEAREST, DOWN})
                ASSERT_EQ(exact::floatPattern(d.value, f, r, negativeZero), BigInt(bits))
                    << name << " " << bits;
        }
    }
}

// A format of the caller's own is one line of data: an 8-bit float with five exponent bits.
TEST(FloatFormats, AFormatOfOnesOwnIsOneLine) {
    // One sign bit, 5 exponent bits and 2 significand bits make the width 8. The format goes
    // straight to the functions, without a lookup by name.
    constexpr FloatFormat e5m2{"e5m2", "", 8, 5, 2, false};
    EXPECT_EQ(hexOf(exact::floatPattern(number("1"), e5m2, NEAREST)), "3C");
    // 57344 = 1.75 * 2^15 is the greatest finite value. The unit there is 8192, so 61440 on the
    // next line is the tie with 65536, and its even side is infinity, 7C.
    EXPECT_EQ(hexOf(exact::floatPattern(number("57344"), e5m2, NEAREST)), "7B");
    EXPECT_EQ(hexOf(exact::floatPattern(number("61440"), e5m2, NEAREST)), "7C");
    // 2^-16 is the least subnormal, the least normal exponent -14 less the 2 significand bits.
    EXPECT_EQ(hexOf(exact::floatPattern(number("1/65536"), e5m2, NEAREST)), "1");
    // 3E has the exponent field 15, which is the bias, and the fraction bits 10; filled up to one
    // digit they are 1000, hence the 8.
    EXPECT_EQ(exact::hexFloat(decoded("3E", e5m2), e5m2), "0x1.8p+0");
}

} // namespace
