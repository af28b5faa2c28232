/*
 * Signed fractions are held as two magnitudes and a sign flag, and changed in place. Addition and
 * subtraction meet in addSigned, multiplication and division in multiplyBy; these and raise bound
 * the bit lengths of the result before they write to a, so a refusal leaves it as it was. Sums are
 * reduced afterwards, while products cancel common factors first and powers need no reduction, so
 * both rely on operands already in lowest terms.
 */
#include "RationalArithmetic.h"

#include "BigIntOps.h"
#include "LowestTerms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace baseconv::exact::detail {

namespace {

bool isZero(const ExactNumber& x) {
    return x.numerator == 0;
}

// The numerator with the sign.
BigInt signedNumerator(const ExactNumber& x) {
    if (x.negative)
        return -x.numerator;
    return x.numerator;
}

void setSignedNumerator(ExactNumber& x, BigInt n) {
    // A result of 0 gets negative = false, so a sum never leaves a zero with a sign.
    x.negative = n < 0;
    if (x.negative)
        n = -n;
    x.numerator = std::move(n);
}

// The bits of x * y, from above: a product of 1 is the other factor.
std::uint64_t productBits(const BigInt& x, const BigInt& y) {
    // Without this case 1 * 5 would count as 1 + 3 = 4 bits instead of 3, and whole numbers close
    // to maxBits would be refused.
    if (x == 1 || y == 1)
        return std::max(bitLength(x), bitLength(y));
    return bitLength(x) + bitLength(y);
}

// a + (negateB ? -b : b).
Outcome addSigned(ExactNumber& a, const ExactNumber& b, bool negateB, std::uint64_t maxBits) {
    const bool sameDenominator = a.denominator == b.denominator;
    // a/c + b/c = (a + b) / c; a/c + b/d = (a d + b c) / (c d).
    const std::uint64_t numeratorBits =
        sameDenominator ? std::max(bitLength(a.numerator), bitLength(b.numerator)) + 1
                        : std::max(productBits(a.numerator, b.denominator),
                                   productBits(b.numerator, a.denominator)) +
                              1;
    const std::uint64_t denominatorBits =
        sameDenominator ? 0 : productBits(a.denominator, b.denominator);
    if (numeratorBits > maxBits || denominatorBits > maxBits)
        return Outcome::TooLarge;
    // A copy, taken before a changes, so b may be the same object as a.
    BigInt bn = signedNumerator(b);
    if (negateB)
        bn = -bn;
    if (sameDenominator) {
        setSignedNumerator(a, signedNumerator(a) + bn);
    } else {
        // The numerator goes first because it needs the old a.denominator: 1/2 - 1/3 gives 1 * 3 +
        // (-1) * 2 = 1, over 6.
        setSignedNumerator(a, signedNumerator(a) * b.denominator + bn * a.denominator);
        a.denominator *= b.denominator;
    }
    reduce(a);
    return Outcome::Done;
}

// a * (n / d) with n / d in lowest terms, of sign `negative`; the cross factors cancel first.
Outcome multiplyBy(ExactNumber& a, const BigInt& n, const BigInt& d, bool negative,
                   std::uint64_t maxBits) {
    // Zero leaves here, since the sign flip further down could mark it as negative.
    if (isZero(a) || n == 0) {
        a = ExactNumber{};
        return Outcome::Done;
    }
    if (a.denominator == 1 && d == 1) {
        if (productBits(a.numerator, n) > maxBits)
            return Outcome::TooLarge;
        a.numerator *= n;
        a.negative = a.negative != negative;
        return Outcome::Done;
    }
    // Working copies: a must stay whole until the size check has passed, and n and d may be a's
    // own terms.
    BigInt an = a.numerator;
    BigInt ad = a.denominator;
    BigInt bn = n;
    BigInt bd = d;
    // Both fractions are in lowest terms, so only the cross pairs can share a factor. For 4/9 *
    // 3/8, g1 = 4 leaves 1 and 2, g2 = 3 leaves 1 and 3, and the result is 1/6.
    const BigInt g1 = gcd(an, bd);
    if (g1 != 1) {
        an /= g1;
        bd /= g1;
    }
    const BigInt g2 = gcd(bn, ad);
    if (g2 != 1) {
        bn /= g2;
        ad /= g2;
    }
    if (productBits(an, bn) > maxBits || productBits(ad, bd) > maxBits)
        return Outcome::TooLarge;
    a.numerator = an * bn;
    a.denominator = ad * bd;
    a.negative = a.negative != negative;
    return Outcome::Done;
}

// log2(x) for x > 0, from its top 53 bits.
double log2Of(const BigInt& x) {
    const std::uint64_t bits = bitLength(x);
    if (bits <= 53)
        return std::log2(static_cast<double>(lowWord(x)));
    // The 53 bits kept fit a double exactly; the shift comes back as a plain addition to the
    // logarithm.
    const BigInt top = x >> static_cast<unsigned>(bits - 53);
    return std::log2(static_cast<double>(lowWord(top))) + static_cast<double>(bits - 53);
}

} // namespace

Outcome add(ExactNumber& a, const ExactNumber& b, std::uint64_t maxBits) {
    return addSigned(a, b, false, maxBits);
}

Outcome subtract(ExactNumber& a, const ExactNumber& b, std::uint64_t maxBits) {
    return addSigned(a, b, true, maxBits);
}

Outcome multiply(ExactNumber& a, const ExactNumber& b, std::uint64_t maxBits) {
    return multiplyBy(a, b.numerator, b.denominator, b.negative, maxBits);
}

Outcome divide(ExactNumber& a, const ExactNumber& b, std::uint64_t maxBits) {
    // Must come first: b's numerator becomes a denominator in the swapped call below.
    if (isZero(b))
        return Outcome::DivisionByZero;
    return multiplyBy(a, b.denominator, b.numerator, b.negative, maxBits);
}

Outcome raise(ExactNumber& a, const ExactNumber& exponent, std::uint64_t maxBits) {
    if (exponent.denominator != 1)
        return Outcome::ExponentNotWhole;
    // Tested before the zero base, so that 0^0 takes this branch.
    if (exponent.numerator == 0) {
        a = ExactNumber{false, 1, 1};
        return Outcome::Done;
    }
    if (isZero(a))
        return exponent.negative ? Outcome::ZeroToNegativePower : Outcome::Done;
    // The lowest bit gives the parity of an exponent of any size, so -1 can be raised even to one
    // that does not fit a word.
    const bool odd = (lowWord(exponent.numerator) & 1) != 0;
    if (a.numerator == 1 && a.denominator == 1) { // +-1
        a.negative = a.negative && odd;
        return Outcome::Done;
    }
    // Any other base has a term of at least 2, so such an exponent would give more than 2^64 bits.
    if (!fitsWord(exponent.numerator))
        return Outcome::TooLarge;
    const std::uint64_t n = lowWord(exponent.numerator);
    // x^n has floor(n log2 x) + 1 bits, for the larger x of the two terms.
    const double bits =
        std::floor(static_cast<double>(n) * std::max(log2Of(a.numerator), log2Of(a.denominator))) +
        1;
    // For 3^5 the estimate is floor(7.92) + 1 = 8 bits, the length of 243.
    if (bits > static_cast<double>(maxBits))
        return Outcome::TooLarge;
    // Powers of coprime numbers stay coprime: no reduction.
    a.numerator = power(a.numerator, n);
    a.denominator = power(a.denominator, n);
    a.negative = a.negative && odd;
    if (exponent.negative)
        std::swap(a.numerator, a.denominator);
    return Outcome::Done;
}

void negate(ExactNumber& a) {
    // Zero keeps its flag: sameValue compares signs too, and would tell -0 from 0.
    if (!isZero(a))
        a.negative = !a.negative;
}

} // namespace baseconv::exact::detail
