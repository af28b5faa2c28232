#include "MultiplicativeOrder.h"

#include "BigIntOps.h"
#include "SmallPrimes.h"
#include "Valuation.h"
#include "WordArithmetic.h"

#include <baseconv/Digits.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

namespace baseconv::exact::detail {

namespace {

// The primes of the bases: the denominators read from digits have no others, so their orders
// come from a table.
constexpr std::uint32_t LARGEST_BASE_PRIME = 67;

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
    using Table = std::array<std::array<OrderLift, MAX_BASE + 1>, LARGEST_BASE_PRIME + 1>;
    static const Table table = [] {
        Table t{};
        for (std::uint32_t p = 2; p <= LARGEST_BASE_PRIME; ++p) {
            if (!isPrimeWord(p))
                continue;
            for (int b = MIN_BASE; b <= MAX_BASE; ++b)
                if (static_cast<std::uint32_t>(b) % p != 0)
                    t[p][b] = computeOrderLift(p, b);
        }
        return t;
    }();
    return table[prime][base];
}

// The factors of 1 to 66, the orders modulo the primes of the bases, made once.
const WordFactors& factorsOfSmall(std::uint32_t n) {
    static const std::array<WordFactors, LARGEST_BASE_PRIME> table = [] {
        std::array<WordFactors, LARGEST_BASE_PRIME> t;
        for (std::uint32_t k = 1; k < LARGEST_BASE_PRIME; ++k)
            t[k] = factorWord(k);
        return t;
    }();
    return table[n];
}

WordFactors orderModuloBasePrimePower(int base, std::uint32_t prime, std::uint64_t exponent) {
    if (prime == 2 && exponent == 1)
        return {}; // everything odd is 1 modulo 2
    const OrderLift& lift = orderLift(prime, base);
    const WordFactors& order = factorsOfSmall(lift.order);
    if (exponent <= lift.exponent)
        return order;
    return product(order, WordFactors{{prime, exponent - lift.exponent}});
}

// Divides the exponent e, of which base^e = 1, by each of its known primes while the power
// stays 1: what is left is the order. `isOne(d)` says whether base^d = 1, or nothing when it
// cannot be told within the effort.
template <class Exponent, class Factors, class IsOne>
std::optional<Factors> reduceToOrder(Exponent e, const Factors& primes, IsOne&& isOne) {
    Factors order;
    for (const auto& f : primes) {
        std::uint64_t kept = f.exponent;
        while (kept != 0) {
            const std::optional<bool> one = isOne(e / f.prime);
            if (!one)
                return std::nullopt;
            if (!*one)
                break;
            e /= f.prime;
            --kept;
        }
        if (kept != 0)
            order.push_back({f.prime, kept});
    }
    return order;
}

WordFactors orderModuloWordPrime(int base, std::uint64_t p) {
    const std::uint64_t b = static_cast<std::uint64_t>(base) % p;
    return *reduceToOrder(p - 1, factorWord(p - 1), [&](std::uint64_t d) {
        return std::optional<bool>(powerWordModulo(b, d, p) == 1);
    });
}

std::uint64_t multipliedOut(const WordFactors& factors) {
    std::uint64_t product = 1;
    for (const WordFactor& f : factors)
        for (std::uint64_t i = 0; i < f.exponent; ++i)
            product *= f.prime;
    return product;
}

// The order of a big prime: its p - 1 may resist factoring.
std::optional<PrimeFactors> orderModuloBigPrime(int base, const BigInt& prime, Effort& effort) {
    const BigInt b = fromWord(static_cast<std::uint64_t>(base));
    BigInt e = prime - 1;
    const Factorization f = factor(e, effort);
    const auto isOne = [&](const BigInt& d) -> std::optional<bool> {
        if (!effort.spend(bitLength(d) * productCost(prime)))
            return std::nullopt;
        return powerModulo(b, d, prime) == 1;
    };
    // The part of p - 1 that resisted matters only when the power without it is not yet 1.
    if (f.unfactored != 1) {
        const std::optional<bool> one = isOne(e / f.unfactored);
        if (!one || !*one)
            return std::nullopt;
        e /= f.unfactored;
    }
    return reduceToOrder(e, f.primes, isOne);
}

// The exponent of `prime` in x > 0, counted up to `cap`.
std::uint64_t valuation(BigInt x, const BigInt& prime, std::uint64_t cap) {
    if (fitsWord(prime))
        return divideOut(x, lowWord(prime), cap);
    std::uint64_t v = 0;
    BigInt quotient;
    BigInt remainder;
    for (; v < cap; ++v) {
        divideWithRemainder(x, prime, quotient, remainder);
        if (remainder != 0)
            break;
        std::swap(x, quotient);
    }
    return v;
}

// A hash of every word of x: equal residues hash alike, and different ones almost never do
// (each word is mixed in by a multiplication by an odd constant and a rotation).
std::uint64_t residueHash(const BigInt& x, std::vector<std::uint64_t>& storage) {
    std::uint64_t h = 0x9E3779B97F4A7C15;
    for (const std::uint64_t w : wordsOf(x, storage)) {
        h ^= w;
        h *= 0xBF58476D1CE4E5B9;
        h ^= h >> 31;
    }
    return h;
}

} // namespace

WordFactors orderModuloWord(int base, std::uint64_t d) {
    WordFactors lcm;
    for (const WordFactor& f : factorWord(d)) {
        if (f.prime <= LARGEST_BASE_PRIME) {
            lcm = leastCommonMultiple(
                lcm,
                orderModuloBasePrimePower(base, static_cast<std::uint32_t>(f.prime), f.exponent));
            continue;
        }
        WordFactors order = orderModuloWordPrime(base, f.prime);
        if (f.exponent > 1) { // lifted as above, modulo p^a < d
            std::uint64_t modulus = 1;
            for (std::uint64_t i = 0; i < f.exponent; ++i)
                modulus *= f.prime;
            // base^t - 1 modulo p^a; base^t is not 0 there, the base being coprime to p.
            std::uint64_t y = powerWordModulo(static_cast<std::uint64_t>(base) % modulus,
                                              multipliedOut(order), modulus) -
                              1;
            std::uint64_t s = 0;
            for (; s < f.exponent && y % f.prime == 0 && y != 0; y /= f.prime)
                ++s;
            if (y == 0)
                s = f.exponent;
            if (f.exponent > s)
                order = product(order, WordFactors{{f.prime, f.exponent - s}});
        }
        lcm = leastCommonMultiple(lcm, order);
    }
    return lcm;
}

std::optional<PrimeFactors> orderModuloPrimePower(int base, const BigInt& prime,
                                                  std::uint64_t exponent, Effort& effort) {
    if (prime <= LARGEST_BASE_PRIME)
        return toPrimeFactors(
            orderModuloBasePrimePower(base, static_cast<std::uint32_t>(lowWord(prime)), exponent));
    std::optional<PrimeFactors> order =
        fitsWord(prime) ? toPrimeFactors(orderModuloWordPrime(base, lowWord(prime)))
                        : orderModuloBigPrime(base, prime, effort);
    if (!order || exponent == 1)
        return order;
    // The lifting-the-exponent lemma, as above: s = v_p(base^t - 1), found modulo p^exponent.
    const BigInt modulus = power(prime, exponent);
    BigInt t = 1;
    for (const PrimeFactor& f : *order)
        t *= power(f.prime, f.exponent);
    if (!effort.spend(bitLength(t) * productCost(modulus)))
        return std::nullopt;
    BigInt y = powerModulo(fromWord(static_cast<std::uint64_t>(base)), t, modulus);
    std::uint64_t s = exponent;
    if (y != 1) {
        y -= 1;
        s = valuation(y, prime, exponent);
    }
    if (exponent > s)
        *order = product(*order, {{prime, exponent - s}});
    return order;
}

std::optional<std::uint64_t> leastExponentOfOne(const BigInt& g, const BigInt& n,
                                                std::uint64_t limit, Effort& effort) {
    if (limit == 0)
        return std::nullopt;
    // At most 2^20 baby steps (16 MB): beyond, the giant steps grow instead.
    auto steps = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(limit)));
    while (steps * steps < limit && steps < (std::uint64_t{1} << 32))
        ++steps;
    steps = std::clamp<std::uint64_t>(steps, 1, std::uint64_t{1} << 20);
    const std::uint64_t cost = productCost(n);

    // Baby steps g^j, j < steps, kept by a hash of the whole residue: a match is then checked
    // in full. (Their lowest word alone would not do: for an even base it is 0 for every g^j
    // past the 64th, and every giant step would then be checked.)
    std::vector<std::pair<std::uint64_t, std::uint64_t>> baby;
    baby.reserve(steps);
    std::vector<std::uint64_t> storage;
    BigInt x = 1;
    for (std::uint64_t j = 0; j < steps; ++j) {
        if (j != 0 && x == 1)
            return j;
        baby.emplace_back(residueHash(x, storage), j);
        if (!effort.spend(cost))
            return std::nullopt;
        x = x * g % n;
    }
    if (x == 1)
        return steps <= limit ? std::optional<std::uint64_t>(steps) : std::nullopt;
    std::sort(baby.begin(), baby.end());

    // The order is now above `steps`: it is i * steps - j for the first i with g^(i steps) equal
    // to a baby step g^j, and the largest such j.
    const BigInt giant = x;
    BigInt y = giant;
    const std::uint64_t giantSteps = limit / steps + 1;
    for (std::uint64_t i = 1; i <= giantSteps; ++i) {
        const std::uint64_t key = residueHash(y, storage);
        auto [first, last] =
            std::equal_range(baby.begin(), baby.end(), std::make_pair(key, std::uint64_t{0}),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto it = last; it != first;) {
            --it;
            const std::uint64_t candidate = i * steps - it->second;
            if (candidate > limit)
                continue;
            if (!effort.spend(2 * bitLength(fromWord(candidate)) * cost))
                return std::nullopt;
            if (powerModulo(g, fromWord(candidate), n) == 1)
                return candidate;
        }
        if (!effort.spend(cost))
            return std::nullopt;
        y = y * giant % n;
    }
    return std::nullopt;
}

} // namespace baseconv::exact::detail
