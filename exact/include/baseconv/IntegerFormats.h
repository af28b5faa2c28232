// Whole numbers and fixed-point numbers as a machine stores them: W-bit patterns in two's
// complement, or unsigned; fixed point M.N, a W = M + N bit integer that counts units of 2^-N.
//
// A pattern is the unsigned number the bits spell, 0 to 2^W - 1 (BitPattern.h writes and reads
// it). In two's complement a value v in -2^(W-1) to 2^(W-1) - 1 has the pattern v mod 2^W, so
// that -1 is all ones; unsigned, v in 0 to 2^W - 1 is its own pattern.
//
// Everything is exact: values are ExactNumber rationals, patterns big integers, any width from 1
// to MAX_PATTERN_BITS. No function throws but for lack of memory.
#pragma once

#include <baseconv/BigInt.h>
#include <baseconv/BitPattern.h>
#include <baseconv/ExactNumber.h>
#include <baseconv/NumberWriter.h>

#include <cstdint>
#include <variant>

namespace baseconv::exact {

// W-bit integers. Precondition of every function below: 1 <= bits <= MAX_PATTERN_BITS.
struct IntegerFormat {
    std::uint64_t bits = 32; // W
    bool isUnsigned = false; // 0 to 2^W - 1 instead of -2^(W-1) to 2^(W-1) - 1
};

// Fixed point M.N: N fraction bits, M integer bits (the sign bit among them when signed; Q15 is
// 1.15). The pattern is the W = M + N bit integer value * 2^N. Precondition of every function
// below: 1 <= M + N <= MAX_PATTERN_BITS, and M >= 1 when signed.
struct FixedFormat {
    std::uint64_t integerBits = 1;   // M
    std::uint64_t fractionBits = 15; // N
    bool isUnsigned = false;

    // The integer format of the patterns: M + N bits.
    IntegerFormat patterns() const { return {integerBits + fractionBits, isUnsigned}; }
};

// The least and the greatest value of a format: -2^(W-1) and 2^(W-1) - 1, or 0 and 2^W - 1;
// for fixed point those divided by 2^N.
BASECONV_EXACT_API ExactNumber lowestValue(const IntegerFormat& format);
BASECONV_EXACT_API ExactNumber highestValue(const IntegerFormat& format);
BASECONV_EXACT_API ExactNumber lowestValue(const FixedFormat& format);
BASECONV_EXACT_API ExactNumber highestValue(const FixedFormat& format);

enum class FormatFault {
    NotWhole,       // a value with a fraction for an integer format
    OutOfRange,     // a value, after its rounding, outside the format's range
    PatternTooWide, // a pattern of more bits than the format's width
};

// The pattern of a whole `value`: NotWhole for a fraction, OutOfRange outside the range.
BASECONV_EXACT_API std::variant<BigInt, FormatFault> encodeInteger(const ExactNumber& value,
                                                                   const IntegerFormat& format);

// The value a pattern stands for; PatternTooWide when pattern >= 2^W. Precondition: pattern >= 0.
BASECONV_EXACT_API std::variant<ExactNumber, FormatFault>
decodeInteger(const BigInt& pattern, const IntegerFormat& format);

// What a fixed-point format makes of a value: value * 2^N rounded to a whole number k, by
// `rounding` (Down: toward zero; Nearest: to the nearest, ties to the even k).
struct FixedEncoding {
    bool inRange = true; // false: k is outside the patterns' range; `pattern` is then 0
    BigInt pattern;      // k as a W-bit pattern
    ExactNumber stored;  // k / 2^N, the value the pattern stands for (also when !inRange)
    ExactNumber error;   // stored - value, exactly
};

BASECONV_EXACT_API FixedEncoding encodeFixed(const ExactNumber& value, const FixedFormat& format,
                                             Rounding rounding);

// The exact value of a fixed-point pattern; PatternTooWide when pattern >= 2^(M+N).
// Precondition: pattern >= 0.
BASECONV_EXACT_API std::variant<ExactNumber, FormatFault> decodeFixed(const BigInt& pattern,
                                                                      const FixedFormat& format);

} // namespace baseconv::exact
