// The binary float formats against independent models, on seeded random values and on the hard
// ones (decimals next to a halfway point, the subnormals, the overflow threshold):
// - C's own conversions where the C library has them: strtod and strtof for binary64 and
//   binary32, both roundings (they follow the rounding mode), printf("%a") for the hexadecimal
//   texts, the compiler's _Float16 for binary16, strtold for x87 where long double is x87, and
//   strtof128 for binary128;
// - for every format, the plain rational model of FloatModel.h, both roundings.
#include "FloatModel.h"
#include "FormatTesting.h"

#include <baseconv/FloatFormats.h>

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace baseconv;
using namespace testing_formats;

namespace {

using exact::FloatFormat;
using exact::Rounding;

// A decimal text and its value: `digits` times 10^exponent.
struct DecimalCase {
    std::string text;
    mpq_class value;
};

// GMP's power function takes an unsigned exponent, so a negative k becomes the reciprocal of the
// positive power.
mpq_class powerOfTen(long k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    return k < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// Text and value come from the same digits and exponent, so the C parser and the engine are given
// exactly the same number. For example, digits 25 with exponent -1 and a minus sign give the text
// -25e-1 and the value -5/2.
DecimalCase decimalCase(const mpz_class& digits, long exponent, bool negative) {
    DecimalCase c;
    c.text = (negative ? "-" : "") + digits.get_str() + "e" + std::to_string(exponent);
    c.value = digits * powerOfTen(exponent);
    c.value.canonicalize();
    if (negative)
        c.value = -c.value;
    return c;
}

// A dyadic rational written out in full: a / 2^k = a 5^k / 10^k, and the decimals just beside
// it, one unit of a place far below.
std::vector<DecimalCase> aroundDyadic(const mpq_class& q) {
    // A canonical denominator 2^k has k + 1 bits. For 3/8, k is 3 and the digits are 3 * 125 *
    // 1000 = 375000 with exponent -6, which is 0.375 exactly; its neighbours are 0.374999 and
    // 0.375001. The factor 1000 adds three places, so that one unit is a small step beside the
    // value. A denominator that is no power of two would give a wrong text.
    const auto k = static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2) - 1);
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(k));
    const mpz_class exact = q.get_num() * five * 1000;
    return {decimalCase(exact, -k - 3, false), decimalCase(exact - 1, -k - 3, false),
            decimalCase(exact + 1, -k - 3, false)};
}

// Random decimals of 1 to 25 significant digits (a few of 40), with exponents that reach beyond
// each end of the format.
std::vector<DecimalCase> randomDecimals(std::mt19937_64& random, int count, long lowExponent,
                                        long highExponent) {
    std::vector<DecimalCase> cases;
    for (int i = 0; i < count; ++i) {
        const int length = i % 10 == 0 ? 40 : 1 + static_cast<int>(random() % 25);
        std::string digits;
        // The first digit is 1 to 9, so the number has the full length drawn and is never zero.
        for (int j = 0; j < length; ++j)
            digits += static_cast<char>('0' + (j == 0 ? 1 + random() % 9 : random() % 10));
        // Both ends are included, hence the + 1. The exponent applies to the digits as a whole
        // number, so 25 digits with exponent -345 make a value near 10^-321.
        const long exponent =
            lowExponent + static_cast<long>(random() % static_cast<unsigned long>(highExponent -
                                                                                  lowExponent + 1));
        cases.push_back(decimalCase(mpz_class(digits), exponent, random() % 2 == 0));
    }
    return cases;
}

// The C library's parsers round by the thread's current rounding mode, so it is set just for the
// call. It goes back to nearest before anything else computes, because floating-point work in the
// tests relies on that mode.
template <class Parse>
BigInt parsedPattern(const std::string& text, bool towardZero, Parse&& parse) {
    std::fesetround(towardZero ? FE_TOWARDZERO : FE_TONEAREST);
    const BigInt pattern = parse(text.c_str());
    std::fesetround(FE_TONEAREST);
    return pattern;
}

// Rounding::Down is compared with FE_TOWARDZERO, so it has to cut the magnitude for negative
// numbers too. Patterns are compared as hexadecimal text, which makes a failure readable.
// ASSERT_EQ returns from this function at the first mismatch, leaving the other cases unchecked.
template <class Parse>
void expectSameAsC(const std::vector<DecimalCase>& cases, const FloatFormat& format,
                   Parse&& parse) {
    for (const DecimalCase& c : cases)
        for (const Rounding r : {Rounding::Nearest, Rounding::Down})
            ASSERT_EQ(hexOf(exact::floatPattern(exactOf(c.value), format, r)),
                      hexOf(parsedPattern(c.text, r == Rounding::Down, parse)))
                << format.name << " " << c.text << (r == Rounding::Down ? " down" : " nearest");
}

// The copy through memcpy reads the bits without breaking the aliasing rules; it also keeps the
// sign of a zero.
std::uint64_t bitsOf(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

std::uint32_t bitsOf(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

BigInt parseDouble(const char* text) {
    return bigOf(bitsOf(std::strtod(text, nullptr)));
}

BigInt parseFloat(const char* text) {
    return bigOf(bitsOf(std::strtof(text, nullptr)));
}

// Random finite patterns of a 32- or 64-bit format, subnormals and the largest among them.
std::vector<std::uint64_t> randomFinitePatterns(std::mt19937_64& random, int bits, int count) {
    // A shift by 64 on a 64-bit word is undefined, so the full mask is written separately.
    const std::uint64_t mask = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    const int exponentShift = bits == 64 ? 52 : 23;
    const std::uint64_t top = bits == 64 ? 0x7FF : 0xFF;
    std::vector<std::uint64_t> patterns;
    // The count grows only when a pattern is accepted. A draw whose exponent field is all ones, an
    // infinity or NaN, is dropped and drawn again. Each fourth pattern has its exponent field
    // cleared and so cannot be dropped. The sign bit stays random, which is why callers that need
    // a magnitude take fabs.
    while (static_cast<int>(patterns.size()) < count) {
        std::uint64_t p = random() & mask;
        if (patterns.size() % 4 == 0)
            p &= ~(top << exponentShift); // a subnormal
        if (((p >> exponentShift) & top) != top)
            patterns.push_back(p);
    }
    // One below the all-ones exponent with a full significand is the largest finite number. These
    // two come on top of count, so the result holds count + 2 patterns.
    patterns.push_back((top - 1) << exponentShift | ((std::uint64_t{1} << exponentShift) - 1));
    patterns.push_back((std::uint64_t{1} << exponentShift) - 1); // the largest subnormal
    return patterns;
}

#if defined(__GLIBC__)

// The fixed seed makes each run use the same patterns. The exponents run past both ends of
// binary64, whose smallest subnormal is about 4.9e-324 and whose largest number is about 1.8e308,
// so underflow to zero and overflow are both met.
TEST(FloatReference, Binary64AsStrtodOnRandomAndHalfwayDecimals) {
    std::mt19937_64 random(64);
    std::vector<DecimalCase> cases = randomDecimals(random, 4000, -345, 310);
    for (const std::uint64_t bits : randomFinitePatterns(random, 64, 1000)) {
        double x;
        std::memcpy(&x, &bits, sizeof x);
        x = std::fabs(x);
        const double next = std::nextafter(x, INFINITY);
        // The midpoint is computed on rationals, since it needs one bit more than a double has.
        // Above the largest double nextafter gives infinity, which has no rational value; 2^1024,
        // the next number if the exponent went on, takes its place.
        const mpq_class half =
            (mpq_class(x) + (std::isinf(next) ? model::powerOfTwo(1024) : mpq_class(next))) / 2;
        for (DecimalCase& c : aroundDyadic(half))
            cases.push_back(std::move(c));
    }
    // The overflow threshold 2^1024 - 2^970 and its neighbours.
    for (DecimalCase& c : aroundDyadic(model::powerOfTwo(1024) - model::powerOfTwo(970)))
        cases.push_back(std::move(c));
    expectSameAsC(cases, format("binary64"), parseDouble);
}

TEST(FloatReference, Binary32AsStrtofOnRandomAndHalfwayDecimals) {
    std::mt19937_64 random(32);
    // Binary32 ends near 1.4e-45 and 3.4e38, so these exponents pass both ends.
    std::vector<DecimalCase> cases = randomDecimals(random, 4000, -52, 40);
    for (const std::uint64_t bits : randomFinitePatterns(random, 32, 1000)) {
        float x;
        const auto b = static_cast<std::uint32_t>(bits);
        std::memcpy(&x, &b, sizeof x);
        x = std::fabs(x);
        const float next = std::nextafter(x, INFINITY);
        // As for binary64, the step past the largest float is taken to 2^128. The midpoint there
        // is 2^128 - 2^103, where rounding to nearest starts to give infinity.
        const mpq_class half =
            (mpq_class(x) + (std::isinf(next) ? model::powerOfTwo(128) : mpq_class(next))) / 2;
        for (DecimalCase& c : aroundDyadic(half))
            cases.push_back(std::move(c));
    }
    for (DecimalCase& c : aroundDyadic(model::powerOfTwo(128) - model::powerOfTwo(103)))
        cases.push_back(std::move(c));
    expectSameAsC(cases, format("binary32"), parseFloat);
}

std::string printed(double d) {
    // The longest finite result, such as -0x1.fffffffffffffp+1023, has 24 characters, so it fits
    // with room to spare.
    char text[64];
    std::snprintf(text, sizeof text, "%a", d);
    return text;
}

TEST(FloatReference, HexadecimalFloatsAsPrintfWritesThem) {
    std::mt19937_64 random(16);
    const FloatFormat& binary64 = format("binary64");
    std::vector<std::uint64_t> doubles = randomFinitePatterns(random, 64, 3000);
    // Random draws would hardly ever hit these: both zeros, the smallest subnormal, both
    // infinities, the smallest normal number and 1.
    doubles.insert(doubles.end(), {0, 1, 0x8000000000000000, 0x7FF0000000000000, 0xFFF0000000000000,
                                   0x0010000000000000, 0x3FF0000000000000});
    for (const std::uint64_t bits : doubles) {
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // std::get throws when decodeFloat returns its other alternative, which ends the test with
        // an error instead of comparing nonsense.
        const auto datum = std::get<exact::FloatDatum>(exact::decodeFloat(bigOf(bits), binary64));
        ASSERT_EQ(exact::hexFloat(datum, binary64), printed(d)) << bits;
    }
    // printf takes a float as a double, whose subnormals are normal: those read back instead.
    const FloatFormat& binary32 = format("binary32");
    for (const std::uint64_t bits : randomFinitePatterns(random, 32, 3000)) {
        float f;
        const auto b = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &b, sizeof f);
        const auto datum = std::get<exact::FloatDatum>(exact::decodeFloat(bigOf(b), binary32));
        const std::string text = exact::hexFloat(datum, binary32);
        // The smallest float subnormal, 2^-149, is a normal double, so printf normalizes it and
        // its text need not match. Reading the engine's text back with strtof must still give the
        // same bits.
        if (std::fpclassify(f) == FP_SUBNORMAL)
            ASSERT_EQ(bitsOf(std::strtof(text.c_str(), nullptr)), b) << text;
        else
            ASSERT_EQ(text, printed(f)) << b;
    }
}

#endif // __GLIBC__

#if defined(__FLT16_MAX__)

std::uint16_t bitsOf(_Float16 h) {
    std::uint16_t bits;
    std::memcpy(&bits, &h, sizeof bits);
    return bits;
}

// Each double is one exact value: the compiler's conversion rounds it once, to nearest.
TEST(FloatReference, Binary16AsTheCompilersFloat16) {
    // A half has 11 significant bits and a double 53, so each half and each midpoint below is held
    // exactly, and the expected result comes from a single rounding.
    const FloatFormat& half = format("binary16");
    std::vector<double> values;
    const auto halfValue = [](unsigned bits) {
        _Float16 h;
        const auto b = static_cast<std::uint16_t>(bits);
        std::memcpy(&h, &b, sizeof h);
        return static_cast<double>(h);
    };
    // 0x7C00 is the pattern of infinity, so the loop covers the nonnegative finite halves in
    // rising order, and pattern bits + 1 is the next number up. The negative ones come from the -v
    // below.
    for (unsigned bits = 0; bits < 0x7C00; ++bits) { // every finite half and the midpoints
        const double x = halfValue(bits);
        // Past the largest, the next number would be 2^16.
        const double next = bits + 1 == 0x7C00 ? 65536.0 : halfValue(bits + 1);
        // The last midpoint is (65504 + 65536) / 2 = 65520, a tie that goes to infinity. The
        // doubles just beside each midpoint must fall to different sides, which catches an engine
        // that loses low bits.
        const double mid = (x + next) / 2;
        for (const double v : {x, mid, std::nextafter(mid, 0.0), std::nextafter(mid, INFINITY)})
            values.insert(values.end(), {v, -v});
    }
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> exponent(-30, 17);
    // Each value is a number from 1 to 2 times a power of two. The exponents go below 2^-25, half
    // the smallest subnormal, and up to 2^16, where halves overflow.
    for (int i = 0; i < 20'000; ++i)
        values.push_back(std::ldexp(1 + std::generate_canonical<double, 53>(random),
                                    static_cast<int>(exponent(random))));
    // A rational has no negative zero, so the sign of v is handed over separately; without it -0.0
    // would be encoded as +0.
    for (const double v : values)
        ASSERT_EQ(hexOf(exact::floatPattern(exactOf(mpq_class(v)), half, Rounding::Nearest,
                                            std::signbit(v))),
                  hexOf(bigOf(bitsOf(static_cast<_Float16>(v)))))
            << v;
}

#endif // __FLT16_MAX__

#if defined(__GLIBC__) && LDBL_MANT_DIG == 64

BigInt parseLongDouble(const char* text) {
    const long double x = std::strtold(text, nullptr);
    // An x87 number fills 10 bytes, while a long double object is larger and its padding may hold
    // anything. Copying only 10 bytes into zeroed words keeps the padding out of the pattern. The
    // low word is the significand, the high one the sign and exponent.
    std::uint64_t words[2] = {0, 0};
    std::memcpy(words, &x, 10);
    return fromMpz(mpz_class(toMpz(bigOf(words[1])) << 64) + toMpz(bigOf(words[0])));
}

TEST(FloatReference, X87AsStrtold) {
    std::mt19937_64 random(80);
    std::vector<DecimalCase> cases = randomDecimals(random, 3000, -4960, 4940);
    // Half the smallest subnormal 2^-16445 is a tie between 0 and that subnormal, so it goes to
    // the even 0; the decimal just above must give the subnormal when rounding to nearest.
    for (DecimalCase& c : aroundDyadic(model::powerOfTwo(-16445) / 2))
        cases.push_back(std::move(c));
    expectSameAsC(cases, format("x87"), parseLongDouble);
}

#endif

#if defined(__GLIBC__) && defined(__FLT128_MAX__)

BigInt parseFloat128(const char* text) {
    const _Float128 x = strtof128(text, nullptr);
    // All 16 bytes belong to the number, so the words need no zeroing first. The low word comes
    // first in memory.
    std::uint64_t words[2];
    std::memcpy(words, &x, sizeof words);
    return fromMpz(mpz_class(toMpz(bigOf(words[1])) << 64) + toMpz(bigOf(words[0])));
}

TEST(FloatReference, Binary128AsStrtof128) {
    std::mt19937_64 random(128);
    std::vector<DecimalCase> cases = randomDecimals(random, 3000, -4970, 4940);
    // This is 1.5 times the smallest subnormal, a tie between 1 and 2 units: nearest takes the
    // even 2, and toward zero takes 1.
    for (DecimalCase& c : aroundDyadic(model::powerOfTwo(-16494) * 3 / 2))
        cases.push_back(std::move(c));
    expectSameAsC(cases, format("binary128"), parseFloat128);
}

#endif

// A random rational for a format: numerator and denominator of 1 to 200 bits (so that both the
// word path and the big integers' path are taken), scaled to reach past both ends of the range.
mpq_class randomRational(std::mt19937_64& random, const FloatFormat& f) {
    // Words of 32 bits are appended until there are enough, and the remainder cuts the excess: for
    // 30 bits, one draw modulo 2^30. Adding 1 gives 1 to 2^bits, so a denominator is never zero.
    const auto randomBits = [&](unsigned long bits) {
        mpz_class x = 0;
        for (unsigned long i = 0; i < bits; i += 32)
            x = x << 32 | static_cast<unsigned long>(random() & 0xFFFFFFFF);
        mpz_class top = 1;
        top <<= bits;
        return mpz_class(x % top + 1);
    };
    const unsigned long sizes[] = {8, 30, 60, 64, 100, 200};
    mpq_class q(randomBits(sizes[random() % 6]), randomBits(sizes[random() % 6]));
    // GMP's rational arithmetic expects lowest terms, and the two-number constructor does not
    // reduce.
    q.canonicalize();
    // With precision p, k runs from minExponent - p - 4 to maxExponent + p + 3, so results fall
    // below the smallest subnormal as well as above the largest number.
    const long span = f.maxExponent() - f.minExponent() + 2 * static_cast<long>(f.precision()) + 8;
    const long k = f.minExponent() - f.precision() - 4 +
                   static_cast<long>(random() % static_cast<unsigned long>(span));
    q *= model::powerOfTwo(k);
    return random() % 2 == 0 ? q : mpq_class(-q);
}

TEST(FloatReference, EveryFormatAsTheRationalModel) {
    // A small format of 8 bits, 1 + 5 + 2, is run beside those in the table, so the code is also
    // tried at very low precision.
    constexpr FloatFormat e5m2{"e5m2", "", 8, 5, 2, false};
    std::vector<FloatFormat> formats(std::begin(exact::FLOAT_FORMATS),
                                     std::end(exact::FLOAT_FORMATS));
    formats.push_back(e5m2);
    std::mt19937_64 random(754);
    for (const FloatFormat& f : formats) {
        std::vector<mpq_class> values;
        for (int i = 0; i < 3000; ++i)
            values.push_back(randomRational(random, f));
        // Beside the halfway points between neighbours, subnormal or not.
        const mpq_class step = model::powerOfTwo(f.minExponent() - 2 * f.precision() - 10);
        for (int i = 0; i < 500; ++i) {
            // halfwayBeside needs a positive argument, hence abs; the negative side is covered by
            // -half.
            const mpq_class half = model::halfwayBeside(abs(randomRational(random, f)), f);
            values.insert(values.end(), {half, half - step, half + step, -half});
        }
        for (const mpq_class& q : values)
            for (const bool nearest : {true, false}) {
                const BigInt ours = exact::floatPattern(
                    exactOf(q), f, nearest ? Rounding::Nearest : Rounding::Down);
                ASSERT_EQ(hexOf(ours), hexOf(fromMpz(model::floatPattern(q, f, nearest))))
                    << f.name << " " << q.get_str() << (nearest ? " nearest" : " down");
            }
    }
}

TEST(FloatReference, DecodedValuesAsTheRationalModel) {
    std::mt19937_64 random(854);
    for (const FloatFormat& f : exact::FLOAT_FORMATS)
        for (int i = 0; i < 2000; ++i) {
            // The pattern comes from the model, so a fault in the engine's encoder cannot hide one
            // in its decoder.
            const mpz_class pattern = model::floatPattern(randomRational(random, f), f, true);
            const auto datum = std::get<exact::FloatDatum>(exact::decodeFloat(fromMpz(pattern), f));
            // Rounding to nearest can overflow to infinity, which floatValue cannot represent.
            if (datum.kind == exact::FloatClass::Infinite)
                continue;
            ASSERT_EQ(rationalOf(datum.value), model::floatValue(pattern, f))
                << f.name << " " << pattern.get_str(16);
        }
}

} // namespace
