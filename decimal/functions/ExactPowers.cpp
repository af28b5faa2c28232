#include "functions/ExactPowers.h"

#include "core/Magnitude.h"
#include "float/NewtonIteration.h"
#include "series/ExponentialKernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace baseconv::decimal::detail {

namespace {

__extension__ typedef unsigned __int128 Uint128;

// A decimal's significant digits as an integer and the power of ten it stands at: value =
// integer 10^-scale, without zeros at either end of the digits.
struct ScaledInteger {
    std::vector<std::uint8_t> digits;
    std::int64_t scale = 0;
};

ScaledInteger scaledIntegerOf(const BigDecimal& v) {
    ScaledInteger s;
    const std::size_t zeros = leadingZeros(v.digits);
    s.digits.assign(v.digits.begin() + static_cast<std::ptrdiff_t>(zeros), v.digits.end());
    s.scale = v.scale;
    while (!s.digits.empty() && s.digits.back() == 0) {
        s.digits.pop_back();
        --s.scale;
    }
    return s;
}

WordFloat integerOf(const std::vector<std::uint8_t>& digits) {
    BigDecimal v;
    v.digits.assign(digits.begin(), digits.end());
    return fromDecimal(v, WORDS_EXACT);
}

// a == b, whatever zero words either keeps below its last non-zero one.
bool sameValue(const WordFloat& a, const WordFloat& b) {
    return subtract(a, b, WORDS_EXACT).isZero();
}

// The number of decimal digits of an integer word float (its exponent at least 0).
std::int64_t digitCount(const WordFloat& v) {
    return v.isZero() ? 0 : decimalOrder(v);
}

// base^e exactly by squaring, or nothing when it would pass `digits` digits.
std::optional<WordFloat> exactIntegerPower(const WordFloat& base, std::uint64_t e,
                                           std::int64_t digits) {
    // The size from the logarithm, which no base's size overflows.
    if (!base.isZero() && static_cast<double>(e) * std::max(0.0, log10Magnitude(base)) >
                              static_cast<double>(digits) + 1)
        return std::nullopt;
    WordFloat result = fromWord(1);
    for (int bit = 63; bit >= 0; --bit) {
        result = multiply(result, result, WORDS_EXACT);
        if ((e >> bit) & 1u)
            result = multiply(result, base, WORDS_EXACT);
        if (digitCount(result) > digits + 1)
            return std::nullopt;
    }
    return result;
}

// How often the prime `factor` (2 or 5) divides v, for v > 0 below 10^38.
int multiplicity(Uint128 v, unsigned factor) {
    int count = 0;
    while (v != 0 && v % factor == 0) {
        v /= factor;
        ++count;
    }
    return count;
}

// v / factor^count exactly, for a word float integer, or nothing when factor^count does not
// divide it. Precondition: factor^step below BASE for the steps taken.
bool divideExactly(WordFloat& v, Word factor) {
    Word remainder = 0;
    for (std::size_t i = v.words.size(); i-- > 0;) {
        const std::uint64_t current = std::uint64_t{remainder} * BASE + v.words[i];
        remainder = static_cast<Word>(current % factor);
    }
    if (remainder != 0)
        return false;
    divideBySmall(v, factor, WORDS_EXACT);
    normalize(v);
    // The exact quotient of an integer: drop the fraction words the division may have left.
    while (!v.words.empty() && v.exponent < 0) {
        if (v.words[0] != 0)
            return false;
        v.words.eraseFront(1);
        ++v.exponent;
    }
    return true;
}

// v as an integer of words from exponent 0 up: the zero words below 0 dropped, those above put in.
// Precondition: v is a whole number.
void asInteger(WordFloat& v) {
    while (!v.words.empty() && v.exponent < 0) {
        v.words.eraseFront(1);
        ++v.exponent;
    }
    if (v.exponent > 0) {
        v.words.insertFront(static_cast<std::size_t>(v.exponent), 0);
        v.exponent = 0;
    }
    normalize(v);
}

// How often 2 (or 5) divides the integer v, and v without those factors: the largest power of
// the factor below BASE at a time while it divides, then one at a time.
int stripFactor(WordFloat& v, Word factor) {
    Word chunk = factor;
    int chunkCount = 1;
    while (static_cast<std::uint64_t>(chunk) * factor < BASE) {
        chunk *= factor;
        ++chunkCount;
    }
    int count = 0;
    for (;;) {
        WordFloat trial = v;
        if (!divideExactly(trial, chunk))
            break;
        v = std::move(trial);
        count += chunkCount;
    }
    for (;;) {
        WordFloat trial = v;
        if (!divideExactly(trial, factor))
            return count;
        v = std::move(trial);
        ++count;
    }
}

// The zeros at the end of the integer v's digits, divided out: their count.
std::int64_t stripTrailingZeros(WordFloat& v) {
    asInteger(v);
    std::int64_t zeros = 0;
    std::size_t i = 0;
    while (i < v.words.size() && v.words[i] == 0) {
        zeros += 8;
        ++i;
    }
    if (i < v.words.size())
        for (Word w = v.words[i]; w % 10 == 0; w /= 10)
            ++zeros;
    if (zeros > 0) {
        v = timesPowerOfTen(v, -zeros);
        asInteger(v);
    }
    return zeros;
}

} // namespace

std::optional<WordFloat> exactPower(const BigDecimal& x, const BigDecimal& y, std::int64_t places,
                                    std::int64_t digits) {
    // y = Y 10^-s; a = Y / g and b = 10^s / g with g = gcd(Y, 10^s) = 2^min(v2, s) 5^min(v5, s).
    // A b beyond 2^40 would need an x of more digits than memory holds.
    const ScaledInteger exponent = scaledIntegerOf(y);
    if (exponent.digits.empty() || exponent.digits.size() > 37 || exponent.scale > 37)
        return std::nullopt;
    Uint128 numerator = 0;
    for (std::uint8_t d : exponent.digits)
        numerator = numerator * 10 + d;
    const std::int64_t s = std::max<std::int64_t>(exponent.scale, 0);
    for (std::int64_t i = exponent.scale; i < 0; ++i)
        numerator *= 10;
    const int twos = std::min<int>(multiplicity(numerator, 2), static_cast<int>(s));
    const int fives = std::min<int>(multiplicity(numerator, 5), static_cast<int>(s));
    std::uint64_t b = 1;
    for (std::int64_t i = twos; i < s; ++i)
        b *= 2;
    for (std::int64_t i = fives; i < s && b < (std::uint64_t{1} << 40); ++i)
        b *= 5;
    if (b >= (std::uint64_t{1} << 40))
        return std::nullopt;
    Uint128 a = numerator;
    for (int i = 0; i < twos; ++i)
        a /= 2;
    for (int i = 0; i < fives; ++i)
        a /= 5;
    if (a > (Uint128{1} << 62))
        return std::nullopt;
    const bool negative = y.isNegative();
    const auto aMagnitude = static_cast<std::uint64_t>(a);

    // x 10^(kb) = M, whole for k = ceil(sx / b); its b-th root R, if any, is r 10^k.
    const ScaledInteger base = scaledIntegerOf(x);
    const std::int64_t k = base.scale > 0 ? (base.scale + static_cast<std::int64_t>(b) - 1) /
                                                static_cast<std::int64_t>(b)
                                          : 0;
    const WordFloat m =
        timesPowerOfTen(integerOf(base.digits), k * static_cast<std::int64_t>(b) - base.scale);
    const std::int64_t mDigits = digitCount(m);
    WordFloat root = m;
    if (b > 1) {
        // R >= 2 has b log10 2 digits at most those of M.
        if (static_cast<double>(b) * 0.30103 > static_cast<double>(mDigits) + 1)
            return std::nullopt;
        const std::int64_t rootDigits = mDigits / static_cast<std::int64_t>(b) + 1;
        const std::size_t words = static_cast<std::size_t>(rootDigits / 8) + 3;
        const WordFloat logarithm = divide(naturalLog(m, words + 1), fromInteger(b), words + 1);
        WordFloat estimate = exponential(logarithm, words);
        estimate = add(estimate, fromDouble(0.5), WORDS_EXACT);
        const WordFloat whole = [&] {
            WordFloat w = estimate;
            const std::int64_t drop = -w.exponent;
            if (drop > 0) {
                w.words.eraseFront(
                    std::min<std::size_t>(w.words.size(), static_cast<std::size_t>(drop)));
                w.exponent = 0;
                normalize(w);
            }
            return w;
        }();
        const auto check = exactIntegerPower(whole, b, mDigits + 1);
        if (!check || !sameValue(*check, m))
            return std::nullopt;
        root = whole;
    }
    // r = R 10^-k, R without the zeros at its end.
    const std::int64_t rootScale = k - stripTrailingZeros(root);
    WordFloat power;
    if (!negative) {
        const std::int64_t fraction = rootScale * static_cast<std::int64_t>(aMagnitude);
        if (fraction > places)
            return std::nullopt;
        const auto p =
            exactIntegerPower(root, aMagnitude, digits + std::max<std::int64_t>(fraction, 0));
        if (!p)
            return std::nullopt;
        power = timesPowerOfTen(*p, -fraction);
    } else {
        // 1/r = 10^k / R ends only for R = 2^i 5^j: then it is 2^(k - i) 5^(k - j).
        WordFloat rest = root;
        const int i = stripFactor(rest, 2);
        const int j = stripFactor(rest, 5);
        if (!sameValue(rest, fromWord(1)))
            return std::nullopt;
        const std::int64_t e = std::min<std::int64_t>(rootScale - i, rootScale - j);
        const WordFloat factor =
            rootScale - i > e ? fromWord(2) : (rootScale - j > e ? fromWord(5) : fromWord(1));
        const std::int64_t count = std::max(rootScale - i, rootScale - j) - e;
        const std::int64_t fraction = -e * static_cast<std::int64_t>(aMagnitude);
        if (fraction > places)
            return std::nullopt;
        const auto unit = exactIntegerPower(factor, static_cast<std::uint64_t>(count), digits);
        if (!unit)
            return std::nullopt;
        const auto p =
            exactIntegerPower(*unit, aMagnitude, digits + std::max<std::int64_t>(fraction, 0));
        if (!p)
            return std::nullopt;
        power = timesPowerOfTen(*p, -fraction);
    }
    return power;
}

} // namespace baseconv::decimal::detail
