// The prime factors of a denominator's part, sought within a fixed effort: trial division, a
// probable-prime test, perfect powers and Pollard's rho.
#pragma once

#include <baseconv/BigInt.h>

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace baseconv::exact::detail {

// The work one expansion may spend on factoring, counted in products of two 64-bit words (a
// product modulo a number of w words counts w * w). The bound is fixed, so that every number
// gets its answer in bounded time, and counted, not timed, so that the answer is the same on
// every machine and both back ends. 2^24 lets rho find factors up to about 10^10 in a few tens
// of milliseconds.
//
// A fuzzing build (FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION) takes both efforts 2^12 times smaller:
// the same paths, each giving up sooner, so that thousands of inputs a second are tried.
#if defined(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
constexpr unsigned EFFORT_SHIFT = 12;
#else
constexpr unsigned EFFORT_SHIFT = 0;
#endif
constexpr std::uint64_t FACTORING_EFFORT = std::uint64_t{1} << (24 - EFFORT_SHIFT);

// The work one period length may take in all, in the same units: the factoring above, then, where
// factors resist, the direct search of the period's length up to the digit budget (about two
// products modulo the denominator's part for each square root's worth of the budget). Beyond it
// the length is unknown. w * w is a product's cost at most, so that 2^31 is at most about a
// second of products of any size: the search of a budget of 20,000 digits modulo a 20,000-digit
// number counts 3 10^8, one of 2,000,000 digits modulo a 1,000,000-digit number would count
// 8 10^12 and is not begun.
constexpr std::uint64_t PERIOD_EFFORT = std::uint64_t{1} << (31 - EFFORT_SHIFT);

class Effort {
public:
    explicit Effort(std::uint64_t units) : left_(units) {}
    std::uint64_t left() const { return left_; }
    // Takes `units` from what is left; false, and nothing taken, when fewer are left.
    bool spend(std::uint64_t units) {
        if (units > left_)
            return false;
        left_ -= units;
        return true;
    }

private:
    std::uint64_t left_;
};

// What one product modulo n counts.
std::uint64_t productCost(const BigInt& n);

struct PrimeFactor {
    BigInt prime;
    std::uint64_t exponent;
};
using PrimeFactors = std::vector<PrimeFactor>; // increasing primes, exponents > 0

struct Factorization {
    PrimeFactors primes;
    BigInt unfactored = 1; // the composite part that resisted: 1 when there is none
};

// Factors n >= 1 as far as `effort` allows: the primes below TRIAL_LIMIT by division, then for
// each part left a probable-prime test, a test for a perfect power and Pollard's rho in Brent's
// form, splitting until every part is prime or the effort is spent.
Factorization factor(const BigInt& n, Effort& effort);

// The same within a word, where the factoring always completes, quickly.
struct WordFactor {
    std::uint64_t prime;
    std::uint64_t exponent;
};

// Increasing primes, exponents > 0, kept in place: fewer than 16 primes divide a 64-bit word (the
// product of the first 16 is above 2^64), so that the word path allocates nothing.
class WordFactors {
public:
    WordFactors() = default;
    WordFactors(std::initializer_list<WordFactor> factors) {
        for (const WordFactor& f : factors)
            push_back(f);
    }
    // Precondition: size() < 16.
    void push_back(const WordFactor& f) {
        assert(size_ < items_.size());
        items_[size_++] = f;
    }
    void reserve(std::size_t) {}
    void resize(std::size_t size) { size_ = size; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    WordFactor& operator[](std::size_t i) { return items_[i]; }
    const WordFactor& operator[](std::size_t i) const { return items_[i]; }
    WordFactor* begin() { return items_.data(); }
    WordFactor* end() { return items_.data() + size_; }
    const WordFactor* begin() const { return items_.data(); }
    const WordFactor* end() const { return items_.data() + size_; }

private:
    std::array<WordFactor, 16> items_{};
    std::size_t size_ = 0;
};

WordFactors factorWord(std::uint64_t n);
PrimeFactors toPrimeFactors(const WordFactors& factors);

// a * b and the least common multiple of a and b, all factored.
PrimeFactors product(const PrimeFactors& a, const PrimeFactors& b);
PrimeFactors leastCommonMultiple(const PrimeFactors& a, const PrimeFactors& b);
WordFactors product(const WordFactors& a, const WordFactors& b);
WordFactors leastCommonMultiple(const WordFactors& a, const WordFactors& b);

} // namespace baseconv::exact::detail
