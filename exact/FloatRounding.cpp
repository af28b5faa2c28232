// The value a binary format stores for a rational n/d > 0: with e = floor(log2(n/d)), its
// quantum (the unit of its last place) is 2^q, q = max(e, minExponent) - (p - 1), and the
// significand is n / (d 2^q) rounded to a whole number m; a carry to m = 2^p moves it to the
// next binade. Below 2^minExponent q stays fixed and m falls under 2^(p-1): the subnormal
// numbers, with the same rounding. One division decides everything, on 128-bit words where
// n, d and the shifted operands fit, on big integers otherwise.
#include <baseconv/FloatFormats.h>

#include "BigIntOps.h"
#include "Dyadic.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace baseconv::exact {

namespace {

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Word128;
constexpr bool HAVE_WORD128 = true;
#else
using Word128 = std::uint64_t; // unused: every value takes the big integers' path
constexpr bool HAVE_WORD128 = false;
#endif

// The operations the rounding needs, on big integers and on 128-bit words alike.
void divide(const BigInt& a, const BigInt& b, BigInt& q, BigInt& r) {
    divideWithRemainder(a, b, q, r);
}
void divide(Word128 a, Word128 b, Word128& q, Word128& r) {
    q = a / b;
    r = a % b;
}
bool isOdd(const BigInt& x) {
    return (lowWord(x) & 1) != 0;
}
bool isOdd(Word128 x) {
    return (x & 1) != 0;
}

// |x| rounded = significand * 2^quantum, significand < 2^p; or beyond the largest finite number.
template <class Int> struct Rounded {
    bool overflow = false;
    Int significand = 0;
    std::int64_t quantum = 0;
};

// Rounds num / den to a whole number.
template <class Int> Int roundedQuotient(const Int& num, const Int& den, Rounding rounding) {
    Int q;
    Int r;
    divide(num, den, q, r);
    if (rounding == Rounding::Nearest) {
        const Int twice = r << 1;
        if (twice > den || (twice == den && isOdd(q)))
            q += 1;
    }
    return q;
}

// The rounding of n/d, given its binary exponent e and the operands of the quotient: num / den
// = n / (d 2^q). `scale` makes them for a quantum q, or gives false when they do not fit Int:
// the rounding is then none.
template <class Int, class Scale>
std::optional<Rounded<Int>> roundMagnitude(std::int64_t e, const FloatFormat& format,
                                           Rounding rounding, Scale&& scale) {
    Rounded<Int> r;
    const auto p = static_cast<std::int64_t>(format.precision());
    if (e > format.maxExponent()) {
        r.overflow = true;
        return r;
    }
    r.quantum = std::max(e, format.minExponent()) - (p - 1);
    Int num = 0;
    Int den = 1;
    if (!scale(r.quantum, num, den))
        return std::nullopt;
    r.significand = roundedQuotient(num, den, rounding);
    if (r.significand >> static_cast<unsigned>(p) != 0) { // the carry reached 2^p
        r.significand >>= 1;
        r.quantum += 1;
    }
    r.overflow = r.quantum + (p - 1) > format.maxExponent();
    return r;
}

// The pattern's fields from a rounding: the biased exponent and the significand field.
template <class Int>
void fieldsOf(Rounded<Int>& r, Rounding rounding, const FloatFormat& format, std::uint64_t& biased,
              Int& field) {
    const auto p = static_cast<unsigned>(format.precision());
    const Int integerBit = Int(1) << (p - 1);
    if (r.overflow && rounding == Rounding::Nearest) { // to infinity
        biased = format.maxBiasedExponent();
        field = format.explicitIntegerBit ? integerBit : Int(0);
        return;
    }
    if (r.overflow) { // toward zero: the largest finite number
        r.significand = (integerBit << 1) - 1;
        r.quantum = format.maxExponent() - (p - 1);
    }
    const bool normal = r.significand >= integerBit;
    biased = normal ? static_cast<std::uint64_t>(r.quantum + (p - 1) + format.bias()) : 0;
    field = normal && !format.explicitIntegerBit ? Int(r.significand - integerBit) : r.significand;
}

BigInt assemble(bool negative, std::uint64_t biased, const BigInt& field,
                const FloatFormat& format) {
    BigInt pattern = fromWord(biased);
    pattern <<= format.significandBits;
    pattern |= field;
    if (negative)
        pattern |= BigInt(1) << (format.width - 1);
    return pattern;
}

BigInt bigPattern(const ExactNumber& value, const FloatFormat& format, Rounding rounding) {
    const auto scale = [&](std::int64_t q, BigInt& num, BigInt& den) {
        if (q >= 0) {
            num = value.numerator;
            den = value.denominator << static_cast<std::uint64_t>(q);
        } else {
            num = value.numerator << static_cast<std::uint64_t>(-q);
            den = value.denominator;
        }
        return true;
    };
    Rounded<BigInt> r =
        *roundMagnitude<BigInt>(detail::binaryExponent(value), format, rounding, scale);
    std::uint64_t biased = 0;
    BigInt field;
    fieldsOf(r, rounding, format, biased, field);
    return assemble(value.negative, biased, field, format);
}

// The same on words, for n and d below 2^64 and a format of at most 128 bits whose quotient's
// operands fit: false when they do not.
bool wordPattern(std::uint64_t n, std::uint64_t d, bool negative, const FloatFormat& format,
                 Rounding rounding, BigInt& pattern) {
    if (!HAVE_WORD128 || format.width > 128)
        return false;
    const int ln = std::bit_width(n);
    const int ld = std::bit_width(d);
    std::int64_t e = ln - ld;
    if (e >= 0 ? n < (Word128{d} << e) : (Word128{n} << -e) < d)
        --e;
    const auto scale = [&](std::int64_t q, Word128& num, Word128& den) {
        // The remainder is doubled: den below 2^127.
        if (q >= 0 ? ld + q > 126 : ln - q > 128)
            return false;
        num = q >= 0 ? Word128{n} : Word128{n} << -q;
        den = q >= 0 ? Word128{d} << q : Word128{d};
        return true;
    };
    std::optional<Rounded<Word128>> rounded = roundMagnitude<Word128>(e, format, rounding, scale);
    if (!rounded)
        return false;
    Rounded<Word128>& r = *rounded;
    std::uint64_t biased = 0;
    Word128 field = 0;
    fieldsOf(r, rounding, format, biased, field);
    Word128 bits = Word128{biased} << format.significandBits | field;
    if (negative)
        bits |= Word128{1} << (format.width - 1);
    const std::uint64_t words[2] = {static_cast<std::uint64_t>(bits),
                                    static_cast<std::uint64_t>(bits >> 32 >> 32)};
    pattern = words[1] == 0 ? fromWord(words[0]) : fromWords(words, 2);
    return true;
}

} // namespace

BigInt floatPattern(const ExactNumber& value, const FloatFormat& format, Rounding rounding,
                    bool negativeZero) {
    if (value.numerator == 0) {
        BigInt zero;
        if (negativeZero)
            zero = BigInt(1) << (format.width - 1);
        return zero;
    }
    BigInt pattern;
    if (fitsWord(value.numerator) && fitsWord(value.denominator) &&
        wordPattern(lowWord(value.numerator), lowWord(value.denominator), value.negative, format,
                    rounding, pattern))
        return pattern;
    return bigPattern(value, format, rounding);
}

} // namespace baseconv::exact
