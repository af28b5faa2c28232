// Power series in fixed point summed block by block, each block at the precision its terms need.
// Not part of the public interface.
#pragma once

#include "float/FixedPoint.h"
#include "series/CoefficientSteps.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// c_0 + c_1 u + ... + c_(terms-1) u^(terms-1) for u = v or, when `alternating`, u = -v, with
// 0 <= v < 1, in f fraction words; the error stays below a few units of the last word per term
// when |c_k u^k| decreases.
//
// Paterson and Stockmeyer's splitting ("On the number of nonscalar multiplications necessary to
// evaluate polynomials", 1973), in Smith's form for series whose coefficients step by small
// factors: with the powers u^0 .. u^j at hand (j about the square root of the number of terms),
// the sum is a polynomial in u^j whose coefficients are blocks of j terms; each block costs only
// multiplications and divisions by small factors, and the whole one product by u^j per block.
// Tapered: the blocks above the first are scaled by their first term c_(bj) u^(bj) when they
// join the sum, so that each is carried only to the fraction words that scaling leaves above the
// last word of the result. Their small products and divisions, and the product by u^j that takes
// each block into the next, run on that many words: for a series whose terms fall steadily,
// about half the work of the whole precision.
Fixed taperedSeries(const Fixed& v, bool alternating, std::size_t terms, CoefficientSteps steps,
                    std::size_t f);

} // namespace baseconv::decimal::detail
