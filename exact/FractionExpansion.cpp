#include "FractionExpansion.h"

#include "BigIntOps.h"
#include "Factorization.h"
#include "MultiplicativeOrder.h"
#include "SmallPrimes.h"
#include "Valuation.h"

#include <algorithm>
#include <bit>

namespace baseconv::exact::detail {

namespace {

// A prime as a big integer, whether the factors hold words or big integers. A word goes through
// fromWord: GMP's C++ interface takes no 64-bit word where an unsigned long is 32 bits.
const BigInt& bigPrime(const BigInt& prime) {
    return prime;
}
BigInt bigPrime(std::uint64_t prime) {
    return fromWord(prime);
}

template <class Factors> PeriodLength knownLength(const Factors& factors) {
    PeriodLength length;
    length.repeats = true;
    length.factors.reserve(factors.size());
    for (const auto& f : factors)
        length.factors.push_back({bigPrime(f.prime), f.exponent});
    return length;
}

PeriodLength unknownLength(std::uint64_t searchLimit) {
    PeriodLength length;
    length.repeats = true;
    length.known = false;
    length.exceeds = searchLimit;
    return length;
}

BigInt multipliedOut(const PrimeFactors& factors) {
    BigInt product = 1;
    for (const PrimeFactor& f : factors)
        product *= power(f.prime, f.exponent);
    return product;
}

// The period's length: the order of the base modulo d, d > 1 coprime to the base. It is the
// least common multiple of the orders modulo the prime powers of d; where some of them resist,
// it is a multiple of the lcm of the others, found by searching the multiples up to the limit
// within what is left of PERIOD_EFFORT.
PeriodLength periodLength(const BigInt& d, int base, std::uint64_t searchLimit) {
    if (fitsWord(d))
        return knownLength(orderModuloWord(base, lowWord(d)));
    // No text of more digits could be made: a longer search would only take longer.
    searchLimit = std::min(searchLimit, MAX_BITS);
    Effort effort(FACTORING_EFFORT);
    const Factorization factors = factor(d, effort);
    PrimeFactors lcm;
    bool complete = factors.unfactored == 1;
    for (const PrimeFactor& f : factors.primes) {
        if (std::optional<PrimeFactors> order =
                orderModuloPrimePower(base, f.prime, f.exponent, effort))
            lcm = leastCommonMultiple(lcm, *order);
        else
            complete = false;
    }
    if (complete)
        return knownLength(lcm);

    const BigInt known = multipliedOut(lcm);
    if (known > fromWord(searchLimit))
        return unknownLength(searchLimit);
    // The search takes what the factoring left of the whole effort.
    Effort search(PERIOD_EFFORT - (FACTORING_EFFORT - effort.left()));
    if (!search.spend(2 * bitLength(known) * productCost(d)))
        return unknownLength(searchLimit);
    const BigInt g = powerModulo(fromWord(static_cast<std::uint64_t>(base)), known, d);
    const std::optional<std::uint64_t> k =
        leastExponentOfOne(g, d, searchLimit / lowWord(known), search);
    if (!k)
        return unknownLength(searchLimit);
    return knownLength(product(lcm, toPrimeFactors(factorWord(*k))));
}

// The same for a denominator of one word, in word arithmetic.
Expansion expansionOfWord(std::uint64_t d, int base) {
    Expansion expansion;
    for (const SmallPrimePower& f : baseFactors(base)) {
        std::uint64_t a = 0;
        if (f.prime == 2) { // the twos at once: a denominator 2^k would take k divisions
            a = static_cast<std::uint64_t>(std::countr_zero(d));
            d >>= a;
        }
        for (; d % f.prime == 0; d /= f.prime)
            ++a;
        expansion.prePeriod = std::max(expansion.prePeriod, (a + f.exponent - 1) / f.exponent);
    }
    if (d != 1)
        expansion.period = knownLength(orderModuloWord(base, d));
    return expansion;
}

} // namespace

Expansion expansionOfDenominator(const BigInt& denominator, int base, std::uint64_t searchLimit) {
    if (fitsWord(denominator))
        return expansionOfWord(lowWord(denominator), base);
    Expansion expansion;
    // The primes shared with the base give the digits before the period: each digit takes one
    // factor of the base, so p^a needs ceil(a / e) of them where p^e divides the base.
    BigInt rest = denominator;
    for (const SmallPrimePower& f : baseFactors(base)) {
        const std::uint64_t a = divideOut(rest, f.prime);
        expansion.prePeriod = std::max(expansion.prePeriod, (a + f.exponent - 1) / f.exponent);
    }
    if (rest != 1)
        expansion.period = periodLength(rest, base, searchLimit);
    return expansion;
}

} // namespace baseconv::exact::detail

namespace baseconv::exact {

bool PeriodLength::atMost(std::uint64_t limit) const {
    if (!repeats)
        return true;
    if (!known)
        return false;
    std::uint64_t product = 1;
    for (const PrimePower& f : factors) {
        if (!fitsWord(f.prime))
            return false;
        const std::uint64_t p = lowWord(f.prime);
        for (std::uint64_t i = 0; i < f.exponent; ++i) {
            if (product > limit / p)
                return false;
            product *= p;
        }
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

Expansion expansionOf(const ExactNumber& x, int base, std::uint64_t searchLimit) {
    if (x.denominator == 1)
        return {};
    return detail::expansionOfDenominator(x.denominator, base, searchLimit);
}

} // namespace baseconv::exact
