// The coefficients of the kernels' power series, given by how each follows from the one before,
// and the number of terms a series needs. Not part of the public interface.
#pragma once

#include "words/Word.h"

#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

// c_0 = 1 and c_k = c_(k-1) * numerator(k) / denominator(k), both below BASE; a null numerator
// stands for 1.
struct CoefficientSteps {
    Word (*numerator)(std::uint64_t k);
    Word (*denominator)(std::uint64_t k);
};

inline Word numeratorOf(CoefficientSteps steps, std::uint64_t k) {
    return steps.numerator != nullptr ? steps.numerator(k) : 1;
}

// The odd numbers next to 2k: the steps of 1 / (2k + 1) and of the series built on it.
inline Word oddBelow(std::uint64_t k) {
    return static_cast<Word>(2 * k - 1);
}

inline Word oddAbove(std::uint64_t k) {
    return static_cast<Word>(2 * k + 1);
}

// c_k = 1 / (2k + 1): atanh(z) / z in u = z^2, and atan(z) / z in u = -z^2.
inline constexpr CoefficientSteps ODD_RECIPROCALS{oddBelow, oddAbove};

// The number of terms after which |c_k u^k| stays below BASE^-n, for |u| < 1 and steps that do
// not grow, from log10 |u| (or a bound above it): the length a series to n words needs.
std::size_t termsFor(double log10U, std::size_t n, CoefficientSteps steps);

} // namespace baseconv::decimal::detail
