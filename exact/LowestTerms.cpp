/*
 * Brings a fraction to lowest terms, by a greatest common divisor in general or by the base's own
 * primes when the denominator is a power of the base. Both ways settle zero first, clearing its
 * sign, and use word arithmetic where numerator and denominator fit.
 */
#include "LowestTerms.h"

#include "BigIntOps.h"
#include "SmallPrimes.h"
#include "Valuation.h"

#include <limits>
#include <numeric>

namespace baseconv::exact::detail {

namespace {

void makeCanonicalZero(ExactNumber& x) {
    x.denominator = 1;
    x.negative = false;
}

} // namespace

void reduce(ExactNumber& x) {
    if (x.numerator == 0)
        return makeCanonicalZero(x);
    if (fitsWord(x.numerator) && fitsWord(x.denominator)) {
        const std::uint64_t n = lowWord(x.numerator);
        const std::uint64_t d = lowWord(x.denominator);
        const std::uint64_t g = std::gcd(n, d);
        assignWord(x.numerator, n / g);
        assignWord(x.denominator, d / g);
        return;
    }
    const BigInt g = gcd(x.numerator, x.denominator);
    if (g != 1) {
        x.numerator /= g;
        x.denominator /= g;
    }
}

void reduceOverPowerOf(ExactNumber& x, int base, std::uint64_t k) {
    if (x.numerator == 0)
        return makeCanonicalZero(x);
    // Short numbers in word arithmetic.
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t denominator = 1;
    std::uint64_t i = 0;
    // The division tests for overflow before multiplying, so i < k afterwards means base^k does
    // not fit a word: for base 10, k = 20 stops at i = 19.
    for (; i < k && denominator <= std::numeric_limits<std::uint64_t>::max() / b; ++i)
        denominator *= b;
    if (i == k && fitsWord(x.numerator)) {
        const std::uint64_t numerator = lowWord(x.numerator);
        const std::uint64_t g = std::gcd(numerator, denominator);
        assignWord(x.numerator, numerator / g);
        assignWord(x.denominator, denominator / g);
        return;
    }
    x.denominator = 1;
    for (const SmallPrimePower& f : smallFactors(static_cast<std::uint32_t>(base))) {
        const std::uint64_t whole = k * f.exponent;
        // Cancelling is capped at the prime's exponent in base^k. For base 12 and k = 2, 144 = 2^4
        // * 3^2; a numerator with 2^3 * 3 leaves 2 * 3 = 6 below.
        const std::uint64_t cancelled = divideOut(x.numerator, f.prime, whole);
        if (whole != cancelled)
            x.denominator *= power(f.prime, whole - cancelled);
    }
}

} // namespace baseconv::exact::detail
