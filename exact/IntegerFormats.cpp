/*
 * Converts exact values to and from bit patterns of W bits, unsigned or two's complement.
 * Fixed-point formats reuse the same steps on a whole number k that stands for k / 2^fractionBits.
 * Sign and magnitude stay apart until the pattern is formed, so encoding must check the range
 * first, and decoding must check the width before it reads the top bit as a sign.
 */
#include <baseconv/IntegerFormats.h>

#include "BigIntOps.h"
#include "Dyadic.h"

namespace baseconv::exact {

namespace {

BigInt powerOfTwo(std::uint64_t exponent) {
    BigInt x = 1;
    x <<= exponent;
    return x;
}

// Whether the whole number (negative ? -1 : 1) * magnitude lies in the format's range, by bit
// lengths alone: for W = 8, 127 has 7 bits and -128 is the one 8-bit magnitude allowed.
bool inRange(bool negative, const BigInt& magnitude, const IntegerFormat& format) {
    // Zero fits whatever its sign flag says, so a negative zero passes even for an unsigned
    // format.
    if (magnitude == 0)
        return true;
    const std::uint64_t bits = bitLength(magnitude);
    if (format.isUnsigned)
        return !negative && bits <= format.bits;
    if (!negative)
        return bits < format.bits;
    // A magnitude of exactly W bits is 2^(W-1) only if its highest bit is its sole one: for W = 8,
    // 128 has 7 trailing zeros and passes, 129 has none and fails.
    return bits < format.bits ||
           (bits == format.bits && trailingZeroBits(magnitude) == format.bits - 1);
}

// The pattern of a whole number in range: itself, or 2^W - magnitude for a negative one.
BigInt patternOf(bool negative, const BigInt& magnitude, const IntegerFormat& format) {
    // Without the zero test, a negative zero would give 2^W, one bit too wide.
    if (!negative || magnitude == 0)
        return magnitude;
    return powerOfTwo(format.bits) - magnitude;
}

ExactNumber valueOfPattern(const BigInt& pattern, const IntegerFormat& format) {
    ExactNumber x;
    // The pattern must have at most W bits, which both decoders check first; a length of exactly W
    // then means the top bit is set. For W = 8, 255 reads as -(256 - 255) = -1.
    const bool negative = !format.isUnsigned && bitLength(pattern) == format.bits;
    x.negative = negative;
    x.numerator = negative ? BigInt(powerOfTwo(format.bits) - pattern) : pattern;
    return x;
}

// value * 2^shift, rounded to a whole number.
BigInt roundedMagnitude(const ExactNumber& value, std::uint64_t shift, Rounding rounding) {
    BigInt quotient;
    BigInt remainder;
    divideWithRemainder(value.numerator << shift, value.denominator, quotient, remainder);
    // A mode other than Nearest drops the remainder, which truncates toward zero because the sign
    // plays no part here. Nearest sends ties to the even neighbour: 5/2 at shift 0 stays at 2, 7/2
    // goes to 4.
    if (rounding == Rounding::Nearest) {
        const BigInt twice = remainder * 2;
        if (twice > value.denominator ||
            (twice == value.denominator && (lowWord(quotient) & 1) != 0))
            quotient += 1;
    }
    return quotient;
}

} // namespace

ExactNumber lowestValue(const IntegerFormat& format) {
    if (format.isUnsigned)
        return {};
    return {true, powerOfTwo(format.bits - 1), 1};
}

ExactNumber highestValue(const IntegerFormat& format) {
    return {false, powerOfTwo(format.isUnsigned ? format.bits : format.bits - 1) - 1, 1};
}

ExactNumber lowestValue(const FixedFormat& format) {
    const ExactNumber whole = lowestValue(format.patterns());
    return detail::dyadic(whole.negative, whole.numerator,
                          -static_cast<std::int64_t>(format.fractionBits));
}

ExactNumber highestValue(const FixedFormat& format) {
    return detail::dyadic(false, highestValue(format.patterns()).numerator,
                          -static_cast<std::int64_t>(format.fractionBits));
}

std::variant<BigInt, FormatFault> encodeInteger(const ExactNumber& value,
                                                const IntegerFormat& format) {
    // Wholeness is read from the denominator alone, so the value must be in lowest terms: 4/2
    // would be refused.
    if (value.denominator != 1)
        return FormatFault::NotWhole;
    if (!inRange(value.negative, value.numerator, format))
        return FormatFault::OutOfRange;
    return patternOf(value.negative, value.numerator, format);
}

std::variant<ExactNumber, FormatFault> decodeInteger(const BigInt& pattern,
                                                     const IntegerFormat& format) {
    if (bitLength(pattern) > format.bits)
        return FormatFault::PatternTooWide;
    return valueOfPattern(pattern, format);
}

FixedEncoding encodeFixed(const ExactNumber& value, const FixedFormat& format, Rounding rounding) {
    FixedEncoding encoding;
    const BigInt k = roundedMagnitude(value, format.fractionBits, rounding);
    // A small negative value can round to k = 0, and its sign must go with it: -1/100 with 4
    // fraction bits gives 0.
    const bool negative = value.negative && k != 0;
    encoding.stored = detail::dyadic(negative, k, -static_cast<std::int64_t>(format.fractionBits));
    encoding.error = detail::difference(encoding.stored, value);
    // The range is tested on the rounded k: with 8 signed bits, 4 of them fractional, 7.99 becomes
    // 127.84, then 128 under Nearest, and is out of range. The stored value and error are set even
    // then; the pattern is not.
    encoding.inRange = inRange(negative, k, format.patterns());
    if (encoding.inRange)
        encoding.pattern = patternOf(negative, k, format.patterns());
    return encoding;
}

std::variant<ExactNumber, FormatFault> decodeFixed(const BigInt& pattern,
                                                   const FixedFormat& format) {
    if (bitLength(pattern) > format.patterns().bits)
        return FormatFault::PatternTooWide;
    const ExactNumber whole = valueOfPattern(pattern, format.patterns());
    return detail::dyadic(whole.negative, whole.numerator,
                          -static_cast<std::int64_t>(format.fractionBits));
}

} // namespace baseconv::exact
