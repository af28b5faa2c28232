#include "FractionExpansion.h"

#include "BigIntOps.h"
#include "SplitNumber.h"

#include <baseconv/Digits.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace baseconv::exact::detail {

namespace {

// Every prime of the bases 2 to 68 and of the orders modulo them (which divide p - 1 or 2).
constexpr std::uint32_t LARGEST_PRIME = 67;

using Exponents = std::array<std::uint64_t, LARGEST_PRIME + 1>; // by prime

struct PrimeFactor {
    std::uint32_t prime;
    std::uint32_t exponent;
};

std::vector<PrimeFactor> factorSmall(std::uint32_t n) {
    std::vector<PrimeFactor> factors;
    for (std::uint32_t p = 2; p * p <= n; ++p) {
        std::uint32_t e = 0;
        for (; n % p == 0; n /= p)
            ++e;
        if (e != 0)
            factors.push_back({p, e});
    }
    if (n > 1)
        factors.push_back({n, 1});
    return factors;
}

std::uint32_t smallValuation(std::uint32_t n, std::uint32_t prime) {
    std::uint32_t e = 0;
    for (; n % prime == 0; n /= prime)
        ++e;
    return e;
}

// The exponent of `prime` in x > 0, counted up to `cap`. Divides by prime^(2^i) for growing i
// while that divides, then by the smaller powers: about 2 log2(valuation) divisions, not one per
// factor, on a number that may have millions of digits.
std::uint64_t valuation(const BigInt& x, std::uint32_t prime, std::uint64_t cap) {
    if (prime == 2)
        return std::min(trailingZeroBits(x), cap);
    if (fitsWord(x)) {
        std::uint64_t w = lowWord(x);
        std::uint64_t e = 0;
        for (; e < cap && w % prime == 0; w /= prime)
            ++e;
        return e;
    }
    std::vector<BigInt> powers{fromWord(prime)}; // prime^(2^i)
    BigInt rest = x;
    BigInt quotient;
    BigInt remainder;
    std::uint64_t count = 0;
    for (;;) {
        const std::uint64_t step = std::uint64_t{1} << (powers.size() - 1);
        if (count + step > cap)
            break;
        divideWithRemainder(rest, powers.back(), quotient, remainder);
        if (remainder != 0)
            break;
        std::swap(rest, quotient);
        count += step;
        powers.push_back(powers.back() * powers.back());
    }
    for (std::size_t i = powers.size() - 1; i-- > 0;) {
        const std::uint64_t step = std::uint64_t{1} << i;
        if (count + step > cap)
            continue;
        divideWithRemainder(rest, powers[i], quotient, remainder);
        if (remainder == 0) {
            std::swap(rest, quotient);
            count += step;
        }
    }
    return count;
}

// What lifting the order from a prime to its powers needs: t, the order of the base modulo p
// (modulo 4 for p = 2), and s, the exponent of p in base^t - 1. Then the order modulo p^a is t
// for a <= s and t * p^(a - s) above (the lifting-the-exponent lemma; for p = 2 it holds from
// a = 2 on, since base^t = 1 modulo 4).
struct OrderLift {
    std::uint32_t order = 0;
    std::uint32_t exponent = 0;
};

OrderLift computeOrderLift(std::uint32_t prime, int base) {
    const std::uint32_t modulus = prime == 2 ? 4 : prime;
    const auto b = static_cast<std::uint32_t>(base) % modulus;
    OrderLift lift;
    std::uint32_t r = b;
    lift.order = 1;
    while (r != 1) {
        r = r * b % modulus;
        ++lift.order;
    }
    BigInt x = power(static_cast<std::uint64_t>(base), lift.order) - 1;
    while (divideByWord(x, prime) == 0)
        ++lift.exponent;
    return lift;
}

// The lifts of every prime up to 67 and every base it does not divide, made once.
const OrderLift& orderLift(std::uint32_t prime, int base) {
    using Table = std::array<std::array<OrderLift, MAX_BASE + 1>, LARGEST_PRIME + 1>;
    static const Table table = [] {
        Table t{};
        for (std::uint32_t p = 2; p <= LARGEST_PRIME; ++p) {
            if (factorSmall(p).front().prime != p)
                continue;
            for (int b = 2; b <= MAX_BASE; ++b)
                if (static_cast<std::uint32_t>(b) % p != 0)
                    t[p][b] = computeOrderLift(p, b);
        }
        return t;
    }();
    return table[prime][base];
}

Exponents orderExponents(int base, std::uint32_t prime, std::uint64_t exponent) {
    Exponents e{};
    if (prime == 2 && exponent == 1)
        return e; // everything odd is 1 modulo 2
    const OrderLift& lift = orderLift(prime, base);
    for (const PrimeFactor& f : factorSmall(lift.order))
        e[f.prime] += f.exponent;
    if (exponent > lift.exponent)
        e[prime] += exponent - lift.exponent;
    return e;
}

PeriodLength fromExponents(const Exponents& e) {
    PeriodLength length;
    length.repeats = true;
    for (std::uint32_t p = 2; p <= LARGEST_PRIME; ++p)
        if (e[p] != 0)
            length.factors.push_back({p, e[p]});
    return length;
}

} // namespace

PeriodLength orderModuloPrimePower(int base, std::uint32_t prime, std::uint64_t exponent) {
    return fromExponents(orderExponents(base, prime, exponent));
}

Expansion expansionOfFraction(const BigInt& fraction, std::uint64_t k, int inBase, int outBase) {
    Expansion expansion;
    // The reduced denominator is the product of p^a over the primes p of inBase. Its primes that
    // divide outBase give the digits before the period; the others give the period, whose length
    // is the order of outBase modulo their product: the lcm of the orders modulo each p^a.
    Exponents periodExponents{};
    bool repeats = false;
    for (const PrimeFactor& f : factorSmall(static_cast<std::uint32_t>(inBase))) {
        const std::uint64_t whole = k * f.exponent;
        const std::uint64_t a = whole - valuation(fraction, f.prime, whole);
        if (a == 0)
            continue;
        if (const std::uint32_t out = smallValuation(static_cast<std::uint32_t>(outBase), f.prime);
            out != 0) {
            expansion.prePeriod = std::max(expansion.prePeriod, (a + out - 1) / out);
        } else {
            const Exponents order = orderExponents(outBase, f.prime, a);
            for (std::uint32_t p = 2; p <= LARGEST_PRIME; ++p)
                periodExponents[p] = std::max(periodExponents[p], order[p]);
            repeats = true;
        }
    }
    if (repeats)
        expansion.period = fromExponents(periodExponents);
    return expansion;
}

} // namespace baseconv::exact::detail

namespace baseconv::exact {

bool PeriodLength::atMost(std::uint64_t limit) const {
    if (!repeats)
        return true;
    std::uint64_t product = 1;
    for (const PrimePower& f : factors)
        for (std::uint64_t i = 0; i < f.exponent; ++i) {
            if (product > limit / f.prime)
                return false;
            product *= f.prime;
        }
    return product <= limit;
}

BigInt PeriodLength::value() const {
    if (!repeats)
        return 0;
    BigInt product = 1;
    for (const PrimePower& f : factors)
        product *= power(f.prime, f.exponent);
    return product;
}

Expansion expansionOf(const ExactNumber& x, int base) {
    const detail::SplitNumber s = detail::split(x);
    if (s.fraction == 0)
        return {};
    return detail::expansionOfFraction(s.fraction, x.fractionDigits, x.base, base);
}

} // namespace baseconv::exact
