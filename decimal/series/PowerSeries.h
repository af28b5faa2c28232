// Power series whose coefficients step by small factors, summed on word floats. Not part of the
// public interface.
#pragma once

#include "float/FixedPoint.h"
#include "float/WordFloat.h"

#include <cstddef>
#include <cstdint>

namespace baseconv {

namespace decimal {

// c_0 = 1 and c_k = c_(k-1) * numerator(k) / denominator(k), both below BASE; a null numerator
// stands for 1.
struct CoefficientSteps {
    Word (*numerator)(std::uint64_t k);
    Word (*denominator)(std::uint64_t k);
};

inline Word numeratorOf(CoefficientSteps steps, std::uint64_t k) {
    return steps.numerator != nullptr ? steps.numerator(k) : 1;
}

// c_0 + c_1 u + ... + c_(terms-1) u^(terms-1), each operation cut to n words.
//
// Paterson and Stockmeyer's splitting ("On the number of nonscalar multiplications necessary to
// evaluate polynomials", 1973), in Smith's form for series whose coefficients step by small
// factors: with the powers u^0 .. u^j at hand (j about the square root of the number of terms),
// the sum is a polynomial in u^j whose coefficients are blocks of j terms; each block costs only
// multiplications and divisions by small factors, and the whole one product by u^j per block. The
// error stays below a few units of the last word per term when |c_k u^k| decreases.
WordFloat powerSeries(const WordFloat& u, std::size_t terms, CoefficientSteps steps, std::size_t n);
// The same in fixed point for u = v or, when `alternating`, u = -v, with 0 <= v < 1.
Fixed powerSeries(const Fixed& v, bool alternating, std::size_t terms, CoefficientSteps steps,
                  std::size_t f);

// The number of terms after which |c_k u^k| stays below BASE^-n, for |u| < 1 and steps that do
// not grow: the length the series above need.
std::size_t termsFor(double log10U, std::size_t n, CoefficientSteps steps);

} // namespace decimal

} // namespace baseconv
