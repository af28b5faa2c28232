// The expansion of a fraction from its reduced denominator.
#pragma once

#include <baseconv/Expansion.h>

#include <cstdint>

namespace baseconv::exact::detail {

// The expansion in `base` of any fraction r / denominator in lowest terms (0 < r < denominator).
// Where the period's factors resist, its length is sought up to `searchLimit` digits.
Expansion expansionOfDenominator(const BigInt& denominator, int base, std::uint64_t searchLimit);

} // namespace baseconv::exact::detail
