#include "ShownValue.h"

#include <baseconv/Digits.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace baseconv::classic::detail {

namespace {

__extension__ using Uint128 = unsigned __int128;

// A base as its distinct primes and their exponents (no base up to 68 has more than three), and
// the most digits whose power of the base fits 63 bits.
struct BaseFactors {
    int count = 0;
    std::array<std::uint64_t, 3> primes{};
    std::array<int, 3> exponents{};
    std::size_t maxDigits = 0;
};

constexpr BaseFactors factorsOf(int base) {
    BaseFactors factors;
    factors.maxDigits = static_cast<std::size_t>(maxDigits(base));
    for (int p = 2; base > 1; ++p) {
        if (base % p != 0)
            continue;
        int exponent = 0;
        for (; base % p == 0; base /= p)
            ++exponent;
        factors.primes[static_cast<std::size_t>(factors.count)] = static_cast<std::uint64_t>(p);
        factors.exponents[static_cast<std::size_t>(factors.count)] = exponent;
        ++factors.count;
    }
    return factors;
}

constexpr std::array<BaseFactors, MAX_BASE + 1> FACTORS = [] {
    std::array<BaseFactors, MAX_BASE + 1> table{};
    for (int base = MIN_BASE; base <= MAX_BASE; ++base)
        table[static_cast<std::size_t>(base)] = factorsOf(base);
    return table;
}();

const BaseFactors& factorsOf(std::size_t base) {
    return FACTORS[base];
}

// Divides the prime p out of `value`, at most `limit` times; returns how many times.
int divideOut(std::uint64_t& value, std::uint64_t p, int limit) {
    if (p == 2) {
        const int times = std::min(std::countr_zero(value), limit);
        value >>= times;
        return times;
    }
    int times = 0;
    for (; times < limit && value % p == 0; ++times)
        value /= p;
    return times;
}

// A fraction in lowest terms: numerator / denominator.
struct Fraction {
    std::uint64_t numerator;
    std::uint64_t denominator;
};

// The input's digits as a fraction in lowest terms: the primes of the base divided out of the
// numerator as far as the power of the base holds them.
Fraction lowestTerms(std::string_view digits, int base) {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    for (const char symbol : digits) {
        numerator = numerator * static_cast<std::uint64_t>(base) +
                    static_cast<std::uint64_t>(symbolValue(symbol));
        denominator *= static_cast<std::uint64_t>(base);
    }
    if (numerator == 0)
        return {0, 1};
    const BaseFactors& factors = factorsOf(static_cast<std::size_t>(base));
    std::uint64_t common = 1;
    for (int i = 0; i < factors.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int inDenominator = factors.exponents[k] * static_cast<int>(digits.size());
        for (int times = divideOut(numerator, factors.primes[k], inDenominator); times > 0; --times)
            common *= factors.primes[k];
    }
    return {numerator, denominator / common};
}

// How many digits of `base` a fraction with this denominator in lowest terms ends after: the
// fewest m with denominator | base^m. None when no power of the base is a multiple of it (the
// fraction repeats).
std::optional<std::size_t> terminatingLength(std::uint64_t denominator, int base) {
    const BaseFactors& factors = factorsOf(static_cast<std::size_t>(base));
    std::size_t length = 0;
    for (int i = 0; i < factors.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int exponent = divideOut(denominator, factors.primes[k], 64);
        const int perDigit = factors.exponents[k];
        length = std::max(length, static_cast<std::size_t>((exponent + perDigit - 1) / perDigit));
    }
    if (denominator != 1)
        return std::nullopt;
    return length;
}

// Whether `digits` (m of them) are those of x.numerator (base^m / x.denominator) in `base`.
// Precondition: x.denominator divides base^m, and base^m fits Word.
template <typename Word> bool readsAs(std::string_view digits, int base, const Fraction& x) {
    Word value = 0;
    Word power = 1;
    for (const char symbol : digits) {
        const int digit = symbolValue(symbol);
        if (digit < 0 || digit >= base)
            return false;
        value = value * static_cast<Word>(base) + static_cast<Word>(digit);
        power *= static_cast<Word>(base);
    }
    return value == static_cast<Word>(x.numerator) * (power / x.denominator);
}

} // namespace

// The input A / b^n (b^n <= 2^63) in lowest terms A' / D ends after exactly
// m = terminatingLength(D) digits of c, as A' (c^m / D) / c^m. The shown digits, trailing zeros
// left out, equal it only when they are m digits reading as that numerator. It lies below
// c^m < 2^71: 64-bit words serve up to maxDigits(c) digits, and 128-bit words beyond.
bool showsFractionExactly(std::string_view input, int inBase, std::string_view shown, int outBase) {
    while (!shown.empty() && shown.back() == '0')
        shown.remove_suffix(1);
    const Fraction x = lowestTerms(input, inBase);
    const std::optional<std::size_t> length = terminatingLength(x.denominator, outBase);
    if (!length || *length != shown.size())
        return false;
    if (shown.size() <= factorsOf(static_cast<std::size_t>(outBase)).maxDigits)
        return readsAs<std::uint64_t>(shown, outBase, x);
    return readsAs<Uint128>(shown, outBase, x);
}

} // namespace baseconv::classic::detail
