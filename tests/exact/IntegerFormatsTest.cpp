// Two's complement and unsigned integers and fixed point on tables of edges: widths 1, 8, 64 and
// 65,536, the ends of each range and one past them, fractions refused, ties of the rounding, the
// rounding error; every 8-bit pattern through a decode and an encode.
#include "FormatTesting.h"

#include <baseconv/IntegerFormats.h>
#include <baseconv/NumberWriter.h>

#include <gtest/gtest.h>

#include <string>

using namespace baseconv;
using namespace testing_formats;

namespace {

using exact::FixedFormat;
using exact::FormatFault;
using exact::IntegerFormat;
using exact::Rounding;

// Up to 100 digits are requested, which is more than the exact decimals in these tables need.
// Repeating digits are written in parentheses, as in -0.00130208(3).
std::string decimal(const ExactNumber& x) {
    exact::WriteOptions options;
    options.base = 10;
    options.digits = 100;
    return exact::writeNumber(x, options).text;
}

// The offset is added before the sign is applied, so powerOfTwo(k, 1, true) is -(2^k + 1), one
// past the lower end of a signed range, not -2^k + 1.
ExactNumber powerOfTwo(long k, long plus = 0, bool negative = false) {
    mpz_class p = 1;
    p <<= static_cast<mp_bitcnt_t>(k);
    return exactOf(negative ? mpq_class(-(p + plus)) : mpq_class(p + plus));
}

// One row of the encoding table. A row with a pattern is also decoded again and must give back its
// value.
struct IntegerCase {
    IntegerFormat format;
    ExactNumber value;
    const char* pattern; // hexadecimal; empty for OutOfRange
};

// A signed width of n bits holds -2^(n-1) to 2^(n-1) - 1, so one signed bit holds just -1 and 0.
// Negative values are stored as 2^n plus the value: -5 in 8 bits is 256 - 5 = 251, or FB.
TEST(IntegerFormats, EncodesTheEndsOfEachRange) {
    const IntegerFormat s1{1, false}, u1{1, true}, s8{8, false}, u8{8, true}, s64{64, false},
        u64{64, true};
    const IntegerCase cases[] = {
        {s1, number("0"), "0"},
        {s1, number("-1"), "1"},
        {s1, number("1"), ""},
        {s1, number("-2"), ""},
        {u1, number("1"), "1"},
        {u1, number("2"), ""},
        {u1, number("-1"), ""},
        {s8, number("-1"), "FF"},
        {s8, number("-128"), "80"},
        {s8, number("127"), "7F"},
        {s8, number("128"), ""},
        {s8, number("-129"), ""},
        {s8, number("-5"), "FB"},
        {u8, number("255"), "FF"},
        {u8, number("256"), ""},
        {u8, number("0"), "0"},
        {s64, number("-9223372036854775808"), "8000000000000000"},
        {s64, number("9223372036854775807"), "7FFFFFFFFFFFFFFF"},
        {s64, number("9223372036854775808"), ""},
        {s64, number("-9223372036854775809"), ""},
        {s64, number("-1"), "FFFFFFFFFFFFFFFF"},
        {u64, number("18446744073709551615"), "FFFFFFFFFFFFFFFF"},
        {u64, number("18446744073709551616"), ""},
    };
    for (const IntegerCase& c : cases) {
        const auto encoded = exact::encodeInteger(c.value, c.format);
        const std::string what =
            std::to_string(c.format.bits) + (c.format.isUnsigned ? "u " : " ") + decimal(c.value);
        // An empty pattern expects the fault, and there is then nothing to decode, so the row ends
        // here.
        if (*c.pattern == '\0') {
            EXPECT_EQ(std::get<FormatFault>(encoded), FormatFault::OutOfRange) << what;
            continue;
        }
        // Checking the alternative first gives a failure that names the row; std::get alone would
        // throw.
        ASSERT_TRUE(std::holds_alternative<BigInt>(encoded)) << what;
        EXPECT_EQ(hexOf(std::get<BigInt>(encoded)), c.pattern) << what;
        const auto back = exact::decodeInteger(std::get<BigInt>(encoded), c.format);
        EXPECT_TRUE(exact::sameValue(std::get<ExactNumber>(back), c.value)) << what;
    }
}

// At this width no machine word can hold a value or its bounds, so the limits are built as powers
// of two. Each end of the signed range is tried together with the number one past it.
TEST(IntegerFormats, The65536BitRangeEndsAtItsPowersOfTwo) {
    const IntegerFormat wide{65'536, false};
    const IntegerFormat wideUnsigned{65'536, true};
    const auto pattern = [](const ExactNumber& v, const IntegerFormat& f) {
        return exact::encodeInteger(v, f);
    };
    // The lowest value, -2^65535, is stored as 2^65536 - 2^65535 = 2^65535: only the top bit is
    // set, and the pattern equals the magnitude.
    EXPECT_EQ(toMpz(std::get<BigInt>(pattern(powerOfTwo(65'535, 0, true), wide))),
              mpz_class(toMpz(powerOfTwo(65'535).numerator)));
    EXPECT_EQ(toMpz(std::get<BigInt>(pattern(powerOfTwo(65'535, -1), wide))),
              toMpz(powerOfTwo(65'535, -1).numerator));
    // -1 becomes 2^65536 - 1, with all bits set.
    EXPECT_EQ(toMpz(std::get<BigInt>(pattern(number("-1"), wide))),
              toMpz(powerOfTwo(65'536, -1).numerator));
    EXPECT_EQ(std::get<FormatFault>(pattern(powerOfTwo(65'535), wide)), FormatFault::OutOfRange);
    EXPECT_EQ(std::get<FormatFault>(pattern(powerOfTwo(65'535, 1, true), wide)),
              FormatFault::OutOfRange);
    // The same all-ones number is in range when unsigned, and the next one, 2^65536, is not.
    EXPECT_TRUE(std::holds_alternative<BigInt>(pattern(powerOfTwo(65'536, -1), wideUnsigned)));
    EXPECT_EQ(std::get<FormatFault>(pattern(powerOfTwo(65'536), wideUnsigned)),
              FormatFault::OutOfRange);
    EXPECT_TRUE(exact::sameValue(exact::lowestValue(wide), powerOfTwo(65'535, 0, true)));
    EXPECT_TRUE(exact::sameValue(exact::highestValue(wideUnsigned), powerOfTwo(65'536, -1)));
    // The top pattern is -1; one bit more is too wide.
    EXPECT_TRUE(exact::sameValue(
        std::get<ExactNumber>(exact::decodeInteger(powerOfTwo(65'536, -1).numerator, wide)),
        number("-1")));
    EXPECT_EQ(std::get<FormatFault>(exact::decodeInteger(powerOfTwo(65'536).numerator, wide)),
              FormatFault::PatternTooWide);
}

TEST(IntegerFormats, AFractionIsNotAnInteger) {
    // 1000.1 is also beyond 8 signed bits, yet NotWhole is expected: the fraction has to be
    // reported before the range.
    for (const char* text : {"0.5", "-1/3", "127.5", "1000.1"})
        EXPECT_EQ(std::get<FormatFault>(exact::encodeInteger(number(text), {8, false})),
                  FormatFault::NotWhole)
            << text;
}

TEST(IntegerFormats, EveryBytePatternIsTheOneItsValueEncodesTo) {
    for (const bool isUnsigned : {false, true})
        for (unsigned bits = 0; bits < 256; ++bits) {
            const IntegerFormat f{8, isUnsigned};
            const auto value = std::get<ExactNumber>(exact::decodeInteger(BigInt(bits), f));
            // Signed patterns from 128 up stand for the pattern minus 256: 128 is -128 and 255 is
            // -1. The expected text is worked out here with plain ints, not with the engine.
            EXPECT_EQ(decimal(value),
                      std::to_string(isUnsigned || bits < 128 ? static_cast<int>(bits)
                                                              : static_cast<int>(bits) - 256));
            // Encoding the decoded value must return the same bits, so no two patterns share a
            // value.
            EXPECT_EQ(std::get<BigInt>(exact::encodeInteger(value, f)), BigInt(bits));
        }
    // 256 is the first pattern that needs a ninth bit.
    EXPECT_EQ(std::get<FormatFault>(exact::decodeInteger(BigInt(256), {8, true})),
              FormatFault::PatternTooWide);
}

// One row of the rounding table. The stored text is the rounded value, given even when it lies out
// of range, and the error is stored minus value, so it is positive when rounding went up.
struct FixedCase {
    FixedFormat format;
    const char* value;
    Rounding rounding;
    const char* pattern; // hexadecimal; empty when out of range
    const char* stored;
    const char* error;
};

TEST(FixedFormats, RoundsAndChecksTheRange) {
    // The sign bit counts among the integer bits, so {1, 15, false} has 16 bits and holds -1 to 1
    // - 2^-15.
    const FixedFormat q15{1, 15, false}, q8{8, 1, false}, u16{0, 16, true}, u8{8, 8, true};
    constexpr Rounding NEAREST = Rounding::Nearest;
    constexpr Rounding DOWN = Rounding::Down;
    // A value is scaled by 2^fractionBits and rounded to a whole number. 0.1 * 32768 = 3276.8
    // gives 3277, CCD, to nearest and 3276, CCC, down. Down goes toward zero: -3276.8 becomes
    // -3276, stored as 65536 - 3276 = F334. The range is checked after rounding, so -1.00001 fits
    // when cut to -1.
    const FixedCase cases[] = {
        {q15, "0.5", NEAREST, "4000", "0.5", "0"},
        {q15, "-1", NEAREST, "8000", "-1", "0"},
        {q15, "0.999969482421875", NEAREST, "7FFF", "0.999969482421875", "0"},
        {q15, "0.1", NEAREST, "CCD", "0.100006103515625", "0.000006103515625"},
        {q15, "0.1", DOWN, "CCC", "0.0999755859375", "-0.0000244140625"},
        {q15, "-0.1", DOWN, "F334", "-0.0999755859375", "0.0000244140625"},
        {q15, "-0.1", NEAREST, "F333", "-0.100006103515625", "-0.000006103515625"},
        // 0.99999 * 2^15 = 32767.67: up to 32768, one past the top, or down to 32767.
        {q15, "0.99999", NEAREST, "", "1", "0.00001"},
        {q15, "0.99999", DOWN, "7FFF", "0.999969482421875", "-0.000020517578125"},
        {q15, "1", NEAREST, "", "1", "0"},
        {q15, "-1.00001", DOWN, "8000", "-1", "0.00001"},
        {q15, "-1.00002", NEAREST, "", "-1.000030517578125", "-0.000010517578125"},
        // Ties of value * 2 go to the even whole number.
        {q8, "0.25", NEAREST, "0", "0", "-0.25"},
        {q8, "0.75", NEAREST, "2", "1", "0.25"},
        {q8, "-0.75", NEAREST, "1FE", "-1", "-0.25"},
        {q8, "-0.75", DOWN, "1FF", "-0.5", "0.25"},
        {q8, "127.5", NEAREST, "FF", "127.5", "0"},
        {q8, "127.75", NEAREST, "", "128", "0.25"},
        {q8, "-128", NEAREST, "100", "-128", "0"},
        // Unsigned, no integer bit: 0 to 1 - 2^-16; a small negative value rounds to 0.
        {u16, "0.5", NEAREST, "8000", "0.5", "0"},
        {u16, "1", NEAREST, "", "1", "0"},
        {u16, "-0.000001", NEAREST, "0", "0", "0.000001"},
        {u16, "-0.0001", NEAREST, "", "-0.0001068115234375", "-0.0000068115234375"},
        {u8, "255.99609375", NEAREST, "FFFF", "255.99609375", "0"},
        {u8, "1/3", NEAREST, "55", "0.33203125", "-0.00130208(3)"},
    };
    for (const FixedCase& c : cases) {
        const exact::FixedEncoding e = exact::encodeFixed(number(c.value), c.format, c.rounding);
        const std::string what = std::to_string(c.format.integerBits) + "." +
                                 std::to_string(c.format.fractionBits) + " " + c.value;
        EXPECT_EQ(e.inRange, *c.pattern != '\0') << what;
        // The pattern is compared only for a value in range, while the stored value and the error
        // below are compared in both cases.
        if (e.inRange) {
            EXPECT_EQ(hexOf(e.pattern), c.pattern) << what;
        }
        EXPECT_TRUE(exact::sameValue(e.stored, number(c.stored)))
            << what << " " << decimal(e.stored);
        // Both errors go through the same writer, so a repeating one such as 85/256 - 1/3 = -1/768
        // is compared in one spelling.
        EXPECT_EQ(decimal(e.error), decimal(number(c.error))) << what;
    }
}

TEST(FixedFormats, DecodesPatternsToTheirExactValues) {
    const FixedFormat q15{1, 15, false};
    EXPECT_EQ(decimal(std::get<ExactNumber>(exact::decodeFixed(hexPattern("8000"), q15))), "-1");
    EXPECT_EQ(decimal(std::get<ExactNumber>(exact::decodeFixed(hexPattern("7FFF"), q15))),
              "0.999969482421875");
    // All ones is the whole number -1, times 2^-15. The same bits read as unsigned with 8 fraction
    // bits are 65535 / 256.
    EXPECT_EQ(decimal(std::get<ExactNumber>(exact::decodeFixed(hexPattern("FFFF"), q15))),
              "-0.000030517578125");
    EXPECT_EQ(decimal(std::get<ExactNumber>(exact::decodeFixed(hexPattern("FFFF"), {8, 8, true}))),
              "255.99609375");
    // 10000 in hexadecimal needs 17 bits, one more than the format has.
    EXPECT_EQ(std::get<FormatFault>(exact::decodeFixed(hexPattern("10000"), q15)),
              FormatFault::PatternTooWide);
    // N = 0 is an integer format that rounds.
    EXPECT_EQ(decimal(std::get<ExactNumber>(exact::decodeFixed(hexPattern("FF"), {8, 0, false}))),
              "-1");
    // 2.5 is a tie between 2 and 3 and goes to the even 2.
    EXPECT_EQ(hexOf(exact::encodeFixed(number("2.5"), {8, 0, false}, Rounding::Nearest).pattern),
              "2");
    // The widest: 1 integer bit and 65,535 fraction bits.
    const FixedFormat finest{1, 65'535, false};
    EXPECT_TRUE(exact::sameValue(exact::lowestValue(finest), number("-1")));
    const exact::FixedEncoding third = exact::encodeFixed(number("1/3"), finest, Rounding::Down);
    EXPECT_TRUE(third.inRange);
    // The pattern is 2^65535 / 3 cut to a whole number. It lies between 2^65533 and 2^65534, so it
    // has 65,534 bits; a lost low part or a wrong scale would change that count.
    EXPECT_EQ(mpz_sizeinbase(toMpz(third.pattern).get_mpz_t(), 2), 65'534U);
}

TEST(FixedFormats, TheRangesEnds) {
    const auto range = [](const FixedFormat& f) {
        return decimal(exact::lowestValue(f)) + " to " + decimal(exact::highestValue(f));
    };
    EXPECT_EQ(range({1, 15, false}), "-1 to 0.999969482421875");
    EXPECT_EQ(range({8, 8, true}), "0 to 255.99609375");
    EXPECT_EQ(range({0, 4, true}), "0 to 0.9375");
    EXPECT_EQ(range({16, 0, false}), "-32768 to 32767");
}

} // namespace
