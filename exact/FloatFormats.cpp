/*
 * Splits a float's bit pattern into sign, exponent and significand, classes it and works out its
 * exact value; the other way, it rounds an exact number into a format. Decoding takes one of two
 * routes by the format's width, words up to 64 bits and big integers beyond, and both share one
 * classification, so their rules must stay in step. Encoding decodes the pattern it has just made,
 * so that the stored value and the rounding error come from the same reading as any other pattern.
 */
#include <baseconv/FloatFormats.h>

#include "BigIntOps.h"
#include "Dyadic.h"

#include <algorithm>

namespace baseconv::exact {

namespace {

// `fractionZero` leaves the integer bit out, and `integerBit` is consulted only where the format
// stores that bit. The order matters: exponent 0 and the top exponent are settled first, so that
// the last line sees only exponents in between.
FloatClass classify(std::uint64_t exponent, bool integerBit, bool fractionZero,
                    const FloatFormat& format) {
    const bool top = exponent == format.maxBiasedExponent();
    if (!format.explicitIntegerBit) {
        if (exponent == 0)
            return fractionZero ? FloatClass::Zero : FloatClass::Subnormal;
        if (top)
            return fractionZero ? FloatClass::Infinite : FloatClass::NaN;
        return FloatClass::Normal;
    }
    if (exponent == 0) {
        // Decoding reads exponent 0 as 1, so this pattern has the value of the one with exponent 1
        // and the same significand.
        if (integerBit)
            return FloatClass::PseudoSubnormal;
        return fractionZero ? FloatClass::Zero : FloatClass::Subnormal;
    }
    if (top) {
        if (integerBit)
            return fractionZero ? FloatClass::Infinite : FloatClass::NaN;
        return fractionZero ? FloatClass::PseudoInfinite : FloatClass::PseudoNaN;
    }
    return integerBit ? FloatClass::Normal : FloatClass::Unnormal;
}

} // namespace

// An exact, case-sensitive match; the pointer is into FLOAT_FORMATS itself, and null means that no
// name or alias matched. The test for an empty alias keeps an empty name from matching a format
// that has none.
const FloatFormat* findFloatFormat(std::string_view name) {
    for (const FloatFormat& format : FLOAT_FORMATS)
        if (name == format.name || (!format.alias.empty() && name == format.alias))
            return &format;
    return nullptr;
}

std::string_view className(FloatClass kind) {
    switch (kind) {
    case FloatClass::Zero:
        return "zero";
    case FloatClass::Subnormal:
        return "subnormal";
    case FloatClass::Normal:
        return "normal";
    case FloatClass::Infinite:
        return "infinite";
    case FloatClass::NaN:
        return "NaN";
    case FloatClass::PseudoSubnormal:
        return "pseudo-subnormal";
    case FloatClass::Unnormal:
        return "unnormal";
    case FloatClass::PseudoInfinite:
        return "pseudo-infinite";
    case FloatClass::PseudoNaN:
        return "pseudo-NaN";
    }
    // Reached only by a value outside the cases above.
    return "";
}

namespace {

// The same for a pattern of a format of at most 64 bits, in word arithmetic: the format's
// numbers, the narrow formats' all, then cost a few words of allocation instead of a dozen.
void decodeWord(std::uint64_t w, const FloatFormat& format, FloatDatum& d) {
    const std::uint32_t fractionBits = format.fractionBits();
    const std::uint64_t significandMask = (std::uint64_t{1} << format.significandBits) - 1;
    const std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
    // Nothing but the sign is left after the shift, because decodeFloat has already turned away
    // patterns wider than the format.
    d.negative = (w >> (format.width - 1)) != 0;
    d.exponent = (w >> format.significandBits) & format.maxBiasedExponent();
    const std::uint64_t significand = w & significandMask;
    const std::uint64_t fraction = significand & fractionMask;
    d.significand = fromWord(significand);
    const bool integerBit =
        format.explicitIntegerBit ? (significand >> fractionBits) != 0 : d.exponent != 0;
    d.kind = classify(d.exponent, integerBit, fraction == 0, format);
    if (d.isFinite()) {
        // In binary32, 0x3FC00000 has exponent 127 and fraction 0x400000; with the integer bit the
        // magnitude is 0xC00000, and 0xC00000 * 2^(127 - 127 - 23) = 1.5.
        const std::uint64_t magnitude =
            fraction | (integerBit ? std::uint64_t{1} << fractionBits : 0);
        // Exponent 0 scales as exponent 1 does, so that subnormals continue the lowest normal
        // binade: in binary32 the smallest is 1 * 2^(1 - 127 - 23) = 2^-149.
        const std::int64_t exponent =
            std::max<std::int64_t>(static_cast<std::int64_t>(d.exponent), 1);
        d.value = detail::dyadic(d.negative, magnitude, exponent - format.bias() - fractionBits);
    } else if (d.kind == FloatClass::NaN) {
        // The fraction's top bit tells quiet from signalling and the bits below it are the
        // payload: binary32's 0x7FC00001 is quiet with payload 1.
        d.quiet = fractionBits != 0 && (fraction >> (fractionBits - 1)) != 0;
        d.payload = fromWord(fractionBits != 0 ? fraction & (fractionMask >> 1) : 0);
    }
}

} // namespace

std::variant<FloatDatum, FormatFault> decodeFloat(const BigInt& pattern,
                                                  const FloatFormat& format) {
    const std::uint64_t bits = bitLength(pattern);
    if (bits > format.width)
        return FormatFault::PatternTooWide;
    FloatDatum d;
    // Set here for both routes, as decodeWord does not fill it in.
    d.pattern = pattern;
    if (format.width <= 64) {
        decodeWord(lowWord(pattern), format, d);
        return d;
    }
    // The length is at most the width by now, so equality means that the top bit, the sign, is
    // set. The integer bit and the quiet bit below are read by length in the same way.
    d.negative = bits == format.width;
    d.exponent = lowWord(pattern >> format.significandBits) & format.maxBiasedExponent();
    d.significand = lowBits(pattern, format.significandBits);
    const std::uint32_t fractionBits = format.fractionBits();
    const BigInt fraction = lowBits(d.significand, fractionBits);
    const bool integerBit = format.explicitIntegerBit
                                ? bitLength(d.significand) == format.significandBits
                                : d.exponent != 0;
    d.kind = classify(d.exponent, integerBit, fraction == 0, format);
    if (d.isFinite()) {
        BigInt magnitude = fraction;
        if (integerBit)
            magnitude += BigInt(1) << fractionBits;
        const std::int64_t exponent =
            std::max<std::int64_t>(static_cast<std::int64_t>(d.exponent), 1);
        d.value = detail::dyadic(d.negative, magnitude, exponent - format.bias() - fractionBits);
    } else if (d.kind == FloatClass::NaN) {
        d.quiet = fractionBits != 0 && bitLength(fraction) == fractionBits;
        d.payload = fractionBits != 0 ? lowBits(fraction, fractionBits - 1) : BigInt(0);
    }
    return d;
}

FloatEncoding encodeFloat(const ExactNumber& value, const FloatFormat& format, Rounding rounding,
                          bool negativeZero) {
    FloatEncoding encoding;
    // std::get would throw on a fault, but floatPattern sets no bit beyond the format's width.
    encoding.stored = std::get<FloatDatum>(
        decodeFloat(floatPattern(value, format, rounding, negativeZero), format));
    // A value rounded to nearest may overflow to infinity, which has no finite value to subtract
    // from; the error then keeps its initial state.
    if (encoding.stored.isFinite())
        encoding.error = detail::difference(encoding.stored.value, value);
    return encoding;
}

} // namespace baseconv::exact
