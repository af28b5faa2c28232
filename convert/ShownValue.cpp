#include "ShownValue.h"

#include <baseconv/Digits.h>

#include <cstdint>

namespace baseconv {

namespace convert_detail {

namespace {

__extension__ using Uint128 = unsigned __int128;

std::uint64_t greatestCommonDivisor(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
        const std::uint64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

} // namespace

// The input is A / b^n with A < b^n <= 2^63, the shown fraction B / c^m with B < c^m < 2^71. The
// cross-multiplication A c^m = B b^n could need 134 bits; in lowest terms, A' / D with D = b^n /
// gcd(A, b^n), it cannot: the two are equal only when D divides c^m, and then exactly when B =
// A' (c^m / D), a product below c^m.
bool showsFractionExactly(std::string_view input, int inBase, std::string_view shown, int outBase) {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    for (const char symbol : input) {
        numerator = numerator * static_cast<std::uint64_t>(inBase) +
                    static_cast<std::uint64_t>(symbolValue(symbol));
        denominator *= static_cast<std::uint64_t>(inBase);
    }
    Uint128 shownNumerator = 0;
    Uint128 shownDenominator = 1;
    for (const char symbol : shown) {
        const int digit = symbolValue(symbol);
        if (digit < 0 || digit >= outBase)
            return false;
        shownNumerator =
            shownNumerator * static_cast<Uint128>(outBase) + static_cast<Uint128>(digit);
        shownDenominator *= static_cast<Uint128>(outBase);
    }

    const std::uint64_t common = greatestCommonDivisor(denominator, numerator);
    numerator /= common;
    denominator /= common;
    if (shownDenominator % denominator != 0)
        return false;
    return shownNumerator == static_cast<Uint128>(numerator) * (shownDenominator / denominator);
}

} // namespace convert_detail

} // namespace baseconv
