// Binary floating-point formats as IEEE 754 defines them, exactly: the value a format stores for
// a rational, its bit pattern, and back.
//
// A format is a sign bit, an exponent field of e bits and a significand field of s bits:
//   | sign | biased exponent E | significand field |
// with precision p = s + 1 bits (the leading bit implicit: 1 for normal numbers, 0 for
// subnormal ones), or p = s for a format whose field holds that integer bit (x87). With
// bias = 2^(e-1) - 1, E = 0 holds zero and the subnormal numbers f * 2^(1 - bias - (p - 1)),
// E from 1 to 2^e - 2 the normal numbers (2^(p-1) + f) * 2^(E - bias - (p - 1)), and E = 2^e - 1
// the infinities (f = 0) and the NaNs (the field's top fraction bit set for a quiet one).
//
// Rounding follows IEEE 754 for every value, subnormal or not: Nearest is roundTiesToEven (a
// value at or beyond the largest finite number plus half a unit of its last place goes to
// infinity), Down is roundTowardZero (no value goes to infinity; a larger one gives the largest
// finite number). No function throws but for lack of memory; none keeps state.
#pragma once

#include <baseconv/BigInt.h>
#include <baseconv/ExactNumber.h>
#include <baseconv/IntegerFormats.h>
#include <baseconv/NumberWriter.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace baseconv::exact {

// A format as data. Preconditions of the functions below: width = 1 + exponentBits +
// significandBits <= MAX_PATTERN_BITS, 2 <= exponentBits <= 30, significandBits >= 1 (>= 2 with
// an explicit integer bit).
struct FloatFormat {
    std::string_view name;
    std::string_view alias; // another name, or empty
    std::uint32_t width;
    std::uint32_t exponentBits;
    std::uint32_t significandBits; // the field's bits, the integer bit among them when explicit
    bool explicitIntegerBit;

    constexpr std::uint32_t precision() const {
        return explicitIntegerBit ? significandBits : significandBits + 1;
    }
    constexpr std::uint32_t fractionBits() const { return precision() - 1; }
    constexpr std::int64_t bias() const { return (std::int64_t{1} << (exponentBits - 1)) - 1; }
    // The exponents of the normal numbers 1.f * 2^x: minExponent to maxExponent.
    constexpr std::int64_t minExponent() const { return 1 - bias(); }
    constexpr std::int64_t maxExponent() const { return bias(); }
    constexpr std::uint64_t maxBiasedExponent() const {
        return (std::uint64_t{1} << exponentBits) - 1;
    }
};

// The formats by name: a new one is one more line.
inline constexpr FloatFormat FLOAT_FORMATS[] = {
    // name, alias, width, exponent bits, significand bits, explicit integer bit
    {"binary16", "half", 16, 5, 10, false},
    {"bfloat16", "", 16, 8, 7, false},
    {"binary32", "single", 32, 8, 23, false},
    {"binary64", "double", 64, 11, 52, false},
    {"binary128", "quad", 128, 15, 112, false},
    {"x87", "", 80, 15, 64, true}, // the 80-bit extended format of the x87 and the 68881
};

// The format of that name or alias; none for another name.
BASECONV_EXACT_API const FloatFormat* findFloatFormat(std::string_view name);

enum class FloatClass {
    Zero,
    Subnormal,
    Normal,
    Infinite,
    NaN,
    // Patterns that only a field with its integer bit can hold (x87). The 80387 and later take
    // a pseudo-subnormal (E = 0, integer bit 1) for the value it spells and reject the others
    // as invalid operands, answering them with a NaN.
    PseudoSubnormal, // E = 0, integer bit 1: 1.f * 2^minExponent
    Unnormal,        // E from 1 to 2^e - 2, integer bit 0
    PseudoInfinite,  // E = 2^e - 1, integer bit 0, fraction 0
    PseudoNaN,       // E = 2^e - 1, integer bit 0, fraction not 0
};

// "zero", "subnormal", "normal", "infinite", "NaN", "pseudo-subnormal", "unnormal",
// "pseudo-infinite", "pseudo-NaN".
BASECONV_EXACT_API std::string_view className(FloatClass kind);

// A pattern taken apart, and what it stands for.
struct FloatDatum {
    BigInt pattern;
    bool negative = false;      // the sign bit
    std::uint64_t exponent = 0; // the biased exponent field E
    BigInt significand;         // the significand field, the integer bit in it when explicit
    FloatClass kind = FloatClass::Zero;
    // Zero, subnormal, normal and pseudo-subnormal data: the exact value, its sign included but
    // for zero, whose sign is `negative` alone. Other kinds: 0.
    ExactNumber value;
    // NaN: whether the top fraction bit is set, and the fraction bits below it.
    bool quiet = false;
    BigInt payload;

    // Whether the datum is a number (zero, subnormal, normal or pseudo-subnormal).
    bool isFinite() const {
        return kind == FloatClass::Zero || kind == FloatClass::Subnormal ||
               kind == FloatClass::Normal || kind == FloatClass::PseudoSubnormal;
    }
};

// Takes a pattern apart; PatternTooWide when pattern >= 2^width. Precondition: pattern >= 0.
BASECONV_EXACT_API std::variant<FloatDatum, FormatFault> decodeFloat(const BigInt& pattern,
                                                                     const FloatFormat& format);

// The pattern of the datum the format stores for `value`, rounded as asked. A zero value, which
// ExactNumber keeps without a sign, gives the negative zero when `negativeZero`. The patterns of
// finite data and infinities are the canonical ones (for x87: the integer bit set exactly for
// normal numbers and infinities). Costs a few operations on the value's numbers, or on 128-bit
// words where they fit.
BASECONV_EXACT_API BigInt floatPattern(const ExactNumber& value, const FloatFormat& format,
                                       Rounding rounding, bool negativeZero = false);

struct FloatEncoding {
    FloatDatum stored; // the datum of floatPattern's pattern
    // stored.value - value, exactly; none when the value went to an infinity.
    std::optional<ExactNumber> error;
};

BASECONV_EXACT_API FloatEncoding encodeFloat(const ExactNumber& value, const FloatFormat& format,
                                             Rounding rounding, bool negativeZero = false);

// The hexadecimal floating-point text of a datum, as C's printf("%a") writes one: "0x1.99999ap-4"
// (the fraction's hexadecimal digits with trailing zeros dropped, the point dropped with them,
// the binary exponent in decimal with its sign), "0x0.0000000000001p-1022" for a subnormal
// (its exponent minExponent), "0x0p+0" and "-0x0p+0" for the zeros, "inf", "-inf", and "nan"
// for every NaN and for the patterns the x87 rejects.
BASECONV_EXACT_API std::string hexFloat(const FloatDatum& datum, const FloatFormat& format);

// A datum's parts as texts, for a display that lays them out itself.
struct FloatDescription {
    std::string sign;        // the sign bit: "0" or "1"
    std::string exponent;    // the exponent field in binary, exponentBits digits
    std::string significand; // the significand field in binary, significandBits digits
    std::string hexFloat;    // as hexFloat() writes it
    std::string_view kind;   // as className() writes it
};

BASECONV_EXACT_API FloatDescription describeFloat(const FloatDatum& datum,
                                                  const FloatFormat& format);

} // namespace baseconv::exact
