// Fuzzes the machine formats. The first five bytes pick the format (a float format, W-bit
// integers or fixed point M.N, signed or not), the base of the text and of the pattern's text,
// and the grouping; the rest is both a pattern (its bytes, big-endian, cut to the width) and a
// number text. Checked:
// - a pattern's text reads back as the pattern, padded to the width in the bases that are
//   powers of two;
// - a float pattern that stands for a number is the one its value encodes to; the value a text
//   encodes to lies where IEEE 754 puts it: toward zero, the datum d with |d| <= |v| < |d| + u,
//   u the unit of d's last place; to the nearest, d or the next number d + u (infinity beyond
//   the largest), whichever is nearer, the even one on a tie;
// - an integer's pattern decodes to the value, and a fixed-point value rounds to its unit so.
#include <baseconv/BitPattern.h>
#include <baseconv/ExactNumber.h>
#include <baseconv/FloatFormats.h>
#include <baseconv/IntegerFormats.h>

#include <baseconv/Digits.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace baseconv;
using exact::BigInt;
using exact::ExactNumber;

namespace {

constexpr std::size_t HEADER = 5;
// A kilobyte of input holds patterns of 8,192 bits and numbers of hundreds of digits: longer
// inputs would reach nothing more, only take longer.
constexpr std::size_t LONGEST_INPUT = 1024;

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "format fuzzer: %s (text '%s')\n", what, text.c_str());
    std::abort();
}

// Signed rationals for the checks, den > 0.
struct Q {
    BigInt num;
    BigInt den = 1;
};

Q q(const ExactNumber& x) {
    return {x.negative ? BigInt(-x.numerator) : x.numerator, x.denominator};
}
Q minus(const Q& a, const Q& b) {
    return {a.num * b.den - b.num * a.den, a.den * b.den};
}
Q plus(const Q& a, const Q& b) {
    return {a.num * b.den + b.num * a.den, a.den * b.den};
}
Q absolute(const Q& a) {
    return {a.num < 0 ? BigInt(-a.num) : a.num, a.den};
}
// The sign of a - b.
int compare(const Q& a, const Q& b) {
    const BigInt d = minus(a, b).num;
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}
bool equal(const Q& a, const Q& b) {
    return compare(a, b) == 0;
}
Q powerOfTwo(std::int64_t k) {
    Q p{1, 1};
    (k >= 0 ? p.num : p.den) <<= static_cast<unsigned>(k >= 0 ? k : -k);
    return p;
}

BigInt patternOf(const std::uint8_t* bytes, std::size_t size, std::uint64_t bits) {
    BigInt p = 0;
    for (std::size_t i = 0; i < size && i < bits / 8 + 1; ++i) {
        p <<= 8;
        p += bytes[i];
    }
    BigInt top = 1;
    top <<= bits;
    return p % top;
}

void checkPatternText(const BigInt& pattern, std::uint64_t bits, int base, std::uint64_t grouping,
                      const std::string& text) {
    exact::WriteOptions write;
    write.base = base;
    write.grouping = grouping;
    const std::string written = exact::writePattern(pattern, bits, write);
    const exact::PatternReadResult back = exact::readPattern(written, base);
    if (!std::holds_alternative<BigInt>(back) || std::get<BigInt>(back) != pattern)
        fail("a pattern's text does not read back", text);
    const std::uint64_t padded = exact::paddedDigits(bits, base);
    if (grouping == 0 && padded != 0 && written.size() != padded)
        fail("a pattern is not padded to its width", text);
}

exact::FloatDatum decoded(const BigInt& pattern, const exact::FloatFormat& f) {
    return std::get<exact::FloatDatum>(exact::decodeFloat(pattern, f));
}

void checkFloatPattern(const BigInt& pattern, const exact::FloatFormat& f,
                       const std::string& text) {
    const exact::FloatDatum d = decoded(pattern, f);
    if (!d.isFinite() || d.kind == exact::FloatClass::PseudoSubnormal)
        return;
    const bool negativeZero = d.kind == exact::FloatClass::Zero && d.negative;
    for (const exact::Rounding r : {exact::Rounding::Nearest, exact::Rounding::Down})
        if (exact::floatPattern(d.value, f, r, negativeZero) != pattern)
            fail("a float's value does not encode to its pattern", text);
}

void checkFloatRounding(const ExactNumber& value, const exact::FloatFormat& f,
                        const std::string& text) {
    const exact::FloatEncoding down = exact::encodeFloat(value, f, exact::Rounding::Down);
    const exact::FloatEncoding near = exact::encodeFloat(value, f, exact::Rounding::Nearest);
    const exact::FloatDatum& d = down.stored;
    if (!d.isFinite() || !down.error)
        fail("toward zero gave no number", text);
    if (!equal(q(*down.error), minus(q(d.value), q(value))))
        fail("the error is not the stored value less the given one", text);
    const Q v = absolute(q(value));
    const Q low = absolute(q(d.value));
    const std::int64_t e =
        std::max<std::int64_t>(static_cast<std::int64_t>(d.exponent), 1) - f.bias();
    const Q high = plus(low, powerOfTwo(e - f.fractionBits()));
    const Q largest =
        minus(powerOfTwo(f.maxExponent() + 1), powerOfTwo(f.maxExponent() - f.fractionBits()));
    // Beyond the largest number, toward zero stays at it.
    if (compare(low, v) > 0 || (compare(v, high) >= 0 && !equal(low, largest)))
        fail("toward zero is not the number below the value", text);
    if (value.numerator != 0 && d.negative != value.negative)
        fail("the sign is lost", text);

    const int side = compare(minus(v, low), minus(high, v));
    const bool evenLow = d.significand % 2 == 0;
    const bool up = side > 0 || (side == 0 && !evenLow);
    const exact::FloatDatum& n = near.stored;
    if (up && compare(high, largest) > 0) {
        if (n.kind != exact::FloatClass::Infinite || n.negative != value.negative)
            fail("to the nearest does not overflow to infinity", text);
        return;
    }
    if (!n.isFinite() || !equal(absolute(q(n.value)), up ? high : low))
        fail("to the nearest is not the nearer neighbour", text);
}

void checkFixed(const ExactNumber& value, const exact::FixedFormat& f, const std::string& text) {
    const Q unit = powerOfTwo(-static_cast<std::int64_t>(f.fractionBits));
    for (const exact::Rounding r : {exact::Rounding::Nearest, exact::Rounding::Down}) {
        const exact::FixedEncoding e = exact::encodeFixed(value, f, r);
        if (!equal(q(e.error), minus(q(e.stored), q(value))))
            fail("the fixed-point error is not the stored value less the given one", text);
        const Q error = absolute(q(e.error));
        if (r == exact::Rounding::Down ? compare(error, unit) >= 0 ||
                                             compare(absolute(q(e.stored)), absolute(q(value))) > 0
                                       : compare(plus(error, error), unit) > 0)
            fail("the fixed-point rounding is off", text);
        const bool inside = compare(q(exact::lowestValue(f)), q(e.stored)) <= 0 &&
                            compare(q(e.stored), q(exact::highestValue(f))) <= 0;
        if (inside != e.inRange)
            fail("the fixed-point range is misjudged", text);
        if (e.inRange &&
            !exact::sameValue(std::get<ExactNumber>(exact::decodeFixed(e.pattern, f)), e.stored))
            fail("a fixed-point pattern does not decode to its value", text);
    }
}

void checkInteger(const ExactNumber& value, const exact::IntegerFormat& f,
                  const std::string& text) {
    const auto encoded = exact::encodeInteger(value, f);
    const bool whole = value.denominator == 1;
    const bool inside = compare(q(exact::lowestValue(f)), q(value)) <= 0 &&
                        compare(q(value), q(exact::highestValue(f))) <= 0;
    if (std::holds_alternative<BigInt>(encoded) != (whole && inside))
        fail("an integer is misjudged", text);
    if (const auto* pattern = std::get_if<BigInt>(&encoded))
        if (!exact::sameValue(std::get<ExactNumber>(exact::decodeInteger(*pattern, f)), value))
            fail("an integer's pattern does not decode to it", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HEADER)
        return 0;
    const int kind = data[0] % 8; // the float formats, then integers, then fixed point
    const bool isUnsigned = (data[0] & 8) != 0;
    const int textBase = MIN_BASE + data[1] % (MAX_BASE - MIN_BASE + 1);
    const int patternBase = MIN_BASE + data[2] % (MAX_BASE - MIN_BASE + 1);
    const std::uint64_t grouping = (data[0] >> 4) % 5;
    size = std::min(size, HEADER + LONGEST_INPUT);
    const std::string text(reinterpret_cast<const char*>(data) + HEADER, size - HEADER);
    const exact::ReadResult read = exact::readNumber(text, textBase);
    const ExactNumber* value = std::get_if<ExactNumber>(&read);

    std::uint64_t bits = 0;
    if (kind < 6) {
        const exact::FloatFormat& f = exact::FLOAT_FORMATS[kind];
        bits = f.width;
        checkFloatPattern(patternOf(data + HEADER, size - HEADER, bits), f, text);
        if (value != nullptr)
            checkFloatRounding(*value, f, text);
    } else if (kind == 6) {
        bits = (data[4] & 0x80) != 0 ? 1 + (data[3] | (data[4] & 0x7F) << 8) % 65'536
                                     : 1 + data[3] % 130;
        if (value != nullptr)
            checkInteger(*value, {bits, isUnsigned}, text);
    } else {
        exact::FixedFormat f{data[3] % 70u, data[4] % 70u, isUnsigned};
        if (!isUnsigned && f.integerBits == 0)
            f.integerBits = 1;
        if (f.integerBits + f.fractionBits == 0)
            f.fractionBits = 1;
        bits = f.integerBits + f.fractionBits;
        if (value != nullptr)
            checkFixed(*value, f, text);
    }
    checkPatternText(patternOf(data + HEADER, size - HEADER, bits), bits, patternBase, grouping,
                     text);
    return 0;
}
