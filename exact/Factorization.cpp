#include "Factorization.h"

#include "BigIntOps.h"
#include "SmallPrimes.h"
#include "Valuation.h"
#include "WordArithmetic.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace baseconv::exact::detail {

namespace {

// Every part left after the trial division has only prime factors above TRIAL_LIMIT = 2^10.
constexpr std::uint64_t TRIAL_LIMIT_BITS = 10;
static_assert(TRIAL_LIMIT == 1 << TRIAL_LIMIT_BITS);

// Rho's step x -> x^2 + c and its product of differences, in place, modulo a word or a big
// number. The modulus is odd and above TRIAL_LIMIT^2, so above c.
struct WordModulus {
    using Value = std::uint64_t;
    std::uint64_t n;

    Value value(std::uint64_t v) const { return v % n; }
    void step(Value& y, std::uint64_t c) const {
        const Value square = multiplyWordsModulo(y, y, n);
        y = square >= n - c ? square - (n - c) : square + c;
    }
    void multiplyByDifference(Value& q, const Value& x, const Value& y) const {
        q = multiplyWordsModulo(q, x > y ? x - y : y - x, n);
    }
    Value commonFactor(const Value& q) const { return std::gcd(q, n); }
    bool isWhole(const Value& g) const { return g == n; }
};

struct BigModulus {
    using Value = BigInt;
    const BigInt& n;
    BigInt& scratch;

    Value value(std::uint64_t v) const { return fromWord(v) % n; }
    void step(Value& y, std::uint64_t c) const {
        scratch = y * y;
        scratch += fromWord(c);
        y = scratch % n;
    }
    void multiplyByDifference(Value& q, const Value& x, const Value& y) const {
        if (x > y)
            scratch = x - y;
        else
            scratch = y - x;
        scratch *= q;
        q = scratch % n;
    }
    Value commonFactor(const Value& q) const { return gcd(q, n); }
    bool isWhole(const Value& g) const { return g == n; }
};

// A factor of the composite modulus other than 1 and itself, by Pollard's rho in Brent's form
// (Brent, "An improved Monte Carlo factorization algorithm", BIT 20, 1980): the differences are
// multiplied together and their greatest common divisor with the modulus taken once a batch.
// None when `effort` runs out first or every try ends in the whole modulus.
template <class Modulus>
std::optional<typename Modulus::Value> rho(const Modulus& mod, std::uint64_t cost, int tries,
                                           Effort& effort) {
    using Value = typename Modulus::Value;
    constexpr std::uint64_t BATCH = 128;
    for (std::uint64_t c = 1; c <= static_cast<std::uint64_t>(tries); ++c) {
        Value y = mod.value(2);
        Value x = y;
        Value ys = y;
        Value q = mod.value(1);
        Value g = mod.value(1);
        for (std::uint64_t r = 1; g == 1; r *= 2) {
            if (!effort.spend(r * cost))
                return std::nullopt;
            x = y;
            for (std::uint64_t i = 0; i < r; ++i)
                mod.step(y, c);
            for (std::uint64_t k = 0; k < r && g == 1; k += BATCH) {
                const std::uint64_t steps = std::min(BATCH, r - k);
                if (!effort.spend(2 * steps * cost))
                    return std::nullopt;
                ys = y;
                for (std::uint64_t i = 0; i < steps; ++i) {
                    mod.step(y, c);
                    mod.multiplyByDifference(q, x, y);
                }
                g = mod.commonFactor(q);
            }
        }
        if (mod.isWhole(g)) { // the batch passed the factor: again one step at a time
            do {
                if (!effort.spend(4 * cost))
                    return std::nullopt;
                mod.step(ys, c);
                Value difference = mod.value(1);
                mod.multiplyByDifference(difference, x, ys);
                g = mod.commonFactor(difference);
            } while (g == 1);
        }
        if (!mod.isWhole(g))
            return g;
    }
    return std::nullopt;
}

enum class Primality { Prime, Composite, Unknown };

// Precondition: n does not fit a word.
Primality primality(const BigInt& n, Effort& effort) {
    // A few exponentiations, each of bitLength(n) products.
    if (!effort.spend(4 * bitLength(n) * productCost(n)))
        return Primality::Unknown;
    return isProbablePrime(n) ? Primality::Prime : Primality::Composite;
}

// r and k > 1 with n = r^k, trying the prime exponents k a part without small factors allows.
std::optional<std::pair<BigInt, std::uint64_t>> perfectPower(const BigInt& n, Effort& effort) {
    const std::uint64_t bits = bitLength(n);
    for (const std::uint32_t k : trialPrimes()) {
        if (k * TRIAL_LIMIT_BITS > bits)
            break;
        if (!effort.spend(16 * productCost(n)))
            return std::nullopt;
        BigInt r = root(n, k);
        if (power(r, k) == n)
            return std::make_pair(std::move(r), std::uint64_t{k});
    }
    return std::nullopt;
}

std::optional<BigInt> splitByRho(const BigInt& n, Effort& effort) {
    BigInt scratch;
    return rho(BigModulus{n, scratch}, productCost(n), 3, effort);
}

void sortAndMerge(PrimeFactors& factors) {
    std::sort(factors.begin(), factors.end(),
              [](const PrimeFactor& a, const PrimeFactor& b) { return a.prime < b.prime; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (kept != 0 && factors[kept - 1].prime == factors[i].prime)
            factors[kept - 1].exponent += factors[i].exponent;
        else if (kept++ != i) // never onto itself: a moved-from cpp_int is left empty
            factors[kept - 1] = std::move(factors[i]);
    }
    factors.resize(kept);
}

template <class Factors, class Combine>
Factors merge(const Factors& a, const Factors& b, Combine combine) {
    Factors result;
    result.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i].prime < b[j].prime)) {
            result.push_back(a[i++]);
        } else if (i == a.size() || b[j].prime < a[i].prime) {
            result.push_back(b[j++]);
        } else {
            result.push_back({a[i].prime, combine(a[i].exponent, b[j].exponent)});
            ++i;
            ++j;
        }
    }
    return result;
}

std::uint64_t sum(std::uint64_t x, std::uint64_t y) {
    return x + y;
}
std::uint64_t larger(std::uint64_t x, std::uint64_t y) {
    return std::max(x, y);
}

// What rho has never needed on a word, kept so that every word is factored for sure.
std::uint64_t smallestFactorByDivision(std::uint64_t n) {
    for (std::uint64_t d = 3; d <= n / d; d += 2)
        if (n % d == 0)
            return d;
    return n;
}

// r with r^k = n, if there is one.
std::optional<std::uint64_t> exactWordRoot(std::uint64_t n, std::uint64_t k) {
    const auto guess = static_cast<std::uint64_t>(
        std::llround(std::pow(static_cast<double>(n), 1.0 / static_cast<double>(k))));
    for (std::uint64_t r = guess > 0 ? guess - 1 : 0; r <= guess + 1; ++r) {
        std::uint64_t p = 1;
        bool over = false;
        for (std::uint64_t i = 0; i < k && !over; ++i) {
            over = r != 0 && p > n / r;
            p *= r;
        }
        if (!over && p == n)
            return r;
    }
    return std::nullopt;
}

} // namespace

std::uint64_t productCost(const BigInt& n) {
    const std::uint64_t words = (bitLength(n) + 63) / 64;
    return std::max<std::uint64_t>(words * words, 1);
}

Factorization factor(const BigInt& n, Effort& effort) {
    Factorization result;
    if (fitsWord(n)) {
        result.primes = toPrimeFactors(factorWord(lowWord(n)));
        return result;
    }
    BigInt rest = n;
    for (const std::uint32_t p : trialPrimes()) {
        if (fitsWord(rest) && std::uint64_t{p} * p > lowWord(rest))
            break; // what is left is 1 or a prime
        if (remainderByWord(rest, p) == 0) {
            const std::uint64_t e = divideOut(rest, p);
            result.primes.push_back({fromWord(p), e});
        }
    }
    // Parts whose product is what is left, each with its multiplicity.
    std::vector<std::pair<BigInt, std::uint64_t>> parts;
    if (rest != 1)
        parts.emplace_back(std::move(rest), 1);
    while (!parts.empty()) {
        auto [part, multiplicity] = std::move(parts.back());
        parts.pop_back();
        if (fitsWord(part)) {
            for (const WordFactor& f : factorWord(lowWord(part)))
                result.primes.push_back({fromWord(f.prime), f.exponent * multiplicity});
            continue;
        }
        const Primality kind = primality(part, effort);
        if (kind == Primality::Prime) {
            result.primes.push_back({std::move(part), multiplicity});
            continue;
        }
        if (kind == Primality::Composite) {
            if (auto power = perfectPower(part, effort)) {
                parts.emplace_back(std::move(power->first), multiplicity * power->second);
                continue;
            }
            if (std::optional<BigInt> factor = splitByRho(part, effort)) {
                BigInt cofactor = part / *factor;
                parts.emplace_back(std::move(*factor), multiplicity);
                parts.emplace_back(std::move(cofactor), multiplicity);
                continue;
            }
        }
        result.unfactored *= power(part, multiplicity);
    }
    sortAndMerge(result.primes);
    return result;
}

WordFactors factorWord(std::uint64_t n) {
    WordFactors factors;
    for (const std::uint32_t p : trialPrimes()) {
        if (std::uint64_t{p} * p > n)
            break;
        std::uint64_t e = 0;
        for (; n % p == 0; n /= p)
            ++e;
        if (e != 0)
            factors.push_back({p, e});
    }
    // What is left, in parts: at most six primes above TRIAL_LIMIT = 2^10 divide a word.
    WordFactors parts;
    if (n != 1)
        parts.push_back({n, 1});
    // Far more than rho needs for any word: it finds a factor below 2^32 in about 2^17 steps.
    Effort effort(std::uint64_t{1} << 40);
    while (!parts.empty()) {
        const WordFactor part = parts[parts.size() - 1];
        parts.resize(parts.size() - 1);
        if (isPrimeWord(part.prime)) {
            factors.push_back(part);
            continue;
        }
        bool split = false;
        for (const std::uint64_t k : {2, 3, 5}) {
            if (const std::optional<std::uint64_t> r = exactWordRoot(part.prime, k)) {
                parts.push_back({*r, part.exponent * k});
                split = true;
                break;
            }
        }
        if (split)
            continue;
        // The division only where rho fails: it takes seconds for two factors near 2^32.
        const std::optional<std::uint64_t> found = rho(WordModulus{part.prime}, 1, 64, effort);
        const std::uint64_t g = found ? *found : smallestFactorByDivision(part.prime);
        parts.push_back({g, part.exponent});
        parts.push_back({part.prime / g, part.exponent});
    }
    std::sort(factors.begin(), factors.end(),
              [](const WordFactor& a, const WordFactor& b) { return a.prime < b.prime; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (kept != 0 && factors[kept - 1].prime == factors[i].prime)
            factors[kept - 1].exponent += factors[i].exponent;
        else
            factors[kept++] = factors[i];
    }
    factors.resize(kept);
    return factors;
}

PrimeFactors toPrimeFactors(const WordFactors& factors) {
    PrimeFactors result;
    result.reserve(factors.size());
    for (const WordFactor& f : factors)
        result.push_back({fromWord(f.prime), f.exponent});
    return result;
}

PrimeFactors product(const PrimeFactors& a, const PrimeFactors& b) {
    return merge(a, b, sum);
}
PrimeFactors leastCommonMultiple(const PrimeFactors& a, const PrimeFactors& b) {
    return merge(a, b, larger);
}
WordFactors product(const WordFactors& a, const WordFactors& b) {
    return merge(a, b, sum);
}
WordFactors leastCommonMultiple(const WordFactors& a, const WordFactors& b) {
    return merge(a, b, larger);
}

} // namespace baseconv::exact::detail
