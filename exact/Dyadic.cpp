/*
 * Builds fractions over a power of two, subtracts fractions and finds a binary exponent. The sign
 * is stored apart from the numerator, so subtraction applies the signs first and splits the result
 * again. Building cancels twos by shifts alone, while a difference needs the general reduction.
 */
#include "Dyadic.h"

#include "BigIntOps.h"
#include "LowestTerms.h"

#include <bit>

namespace baseconv::exact::detail {

ExactNumber dyadic(bool negative, const BigInt& magnitude, std::int64_t exponent) {
    ExactNumber x;
    if (magnitude == 0)
        return x;
    x.negative = negative;
    if (exponent >= 0) {
        x.numerator = magnitude << static_cast<std::uint64_t>(exponent);
        return x;
    }
    // Only twos can cancel against the denominator 2^-exponent.
    const std::uint64_t down = static_cast<std::uint64_t>(-exponent);
    // For 12 * 2^-3 two of the three twos cancel, leaving 3 / 2.
    const std::uint64_t cancelled = std::min(trailingZeroBits(magnitude), down);
    x.numerator = magnitude >> cancelled;
    x.denominator = 1;
    x.denominator <<= down - cancelled;
    return x;
}

ExactNumber dyadic(bool negative, std::uint64_t magnitude, std::int64_t exponent) {
    // Zero goes to the general version, so the trailing-zero count below stays under 64 and is a
    // valid shift.
    if (magnitude == 0 || exponent >= 0)
        return dyadic(negative, fromWord(magnitude), exponent);
    const auto down = static_cast<std::uint64_t>(-exponent);
    const auto cancelled = std::min(static_cast<std::uint64_t>(std::countr_zero(magnitude)), down);
    ExactNumber x;
    x.negative = negative;
    assignWord(x.numerator, magnitude >> cancelled);
    // Shifting a 64-bit word by 64 or more is undefined, so larger denominators are shifted as
    // BigInt.
    if (down - cancelled < 64)
        assignWord(x.denominator, std::uint64_t{1} << (down - cancelled));
    else
        x.denominator <<= down - cancelled;
    return x;
}

ExactNumber difference(const ExactNumber& a, const ExactNumber& b) {
    // a - b = (sa na db - sb nb da) / (da db), the signs sa and sb applied.
    BigInt left = a.numerator * b.denominator;
    BigInt right = b.numerator * a.denominator;
    if (a.negative)
        left = -left;
    // Subtracting b flips its sign: 3/4 - 5/6 gives 18 - 20 = -2 over 24, reduced to -1/12.
    if (!b.negative)
        right = -right;
    BigInt numerator = left + right;
    ExactNumber x;
    x.negative = numerator < 0;
    x.numerator = x.negative ? BigInt(-numerator) : numerator;
    x.denominator = a.denominator * b.denominator;
    reduce(x);
    return x;
}

std::int64_t binaryExponent(const ExactNumber& x) {
    // 2^(ln - 1) <= n < 2^ln and likewise for d: the quotient lies in 2^(ln - ld) times [1/2, 2).
    auto e = static_cast<std::int64_t>(bitLength(x.numerator)) -
             static_cast<std::int64_t>(bitLength(x.denominator));
    // Shifts the side that keeps the count non-negative. For 5/6 both lengths are 3, so e = 0, and
    // 5 < 6 lowers it to -1.
    const bool below = e >= 0 ? x.numerator < (x.denominator << static_cast<std::uint64_t>(e))
                              : (x.numerator << static_cast<std::uint64_t>(-e)) < x.denominator;
    return below ? e - 1 : e;
}

} // namespace baseconv::exact::detail
