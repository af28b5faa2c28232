// Power series summed block by block, each block at the precision its terms need. Not part of the
// public interface.
#pragma once

#include "float/FixedPoint.h"
#include "series/PowerSeries.h"

#include <cstddef>

namespace baseconv {

namespace decimal {

// The same sum as powerSeries in fixed point (c_0 + c_1 u + ... + c_(terms-1) u^(terms-1) for
// u = v or, when `alternating`, u = -v, with 0 <= v < 1), with the same bound on its error, and
// cheaper: the blocks of Paterson and Stockmeyer's splitting above the first are scaled by their
// first term c_(bj) u^(bj) when they join the sum, so that each is carried only to the fraction
// words that scaling leaves above the last word of the result. Their small products and
// divisions, and the product by u^j that takes each block into the next, run on that many words:
// for a series whose terms fall steadily, about half the work of the whole precision.
Fixed taperedSeries(const Fixed& v, bool alternating, std::size_t terms, CoefficientSteps steps,
                    std::size_t f);

} // namespace decimal

} // namespace baseconv
