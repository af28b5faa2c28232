// Helpers on magnitudes shared by the arithmetic units; not part of the public interface.
#pragma once

#include "BigDecimal.h"

#include <cstdint>

namespace decimal {

// Compares |a| and |b| by value (leading zeros and trailing fraction zeros do not matter, any
// scale, markers included, counts as a power of ten): -1, 0 or 1.
int compareMagnitudes(const BigDecimal& a, const BigDecimal& b);

// Orders |a| and |b| (-1, 0, 1) by the rule of operator> for two non-zero values: more digits in
// front of the point (leading zeros included), else the first differing digit, else a non-zero
// digit past the end of the shorter array.
int compareByForm(const BigDecimal& a, const BigDecimal& b);

// Compares two digit runs read from their first digits (digits past the end of the shorter run
// count as 0): -1, 0 or 1.
int compareDigitRuns(const std::uint8_t* a, std::size_t na, const std::uint8_t* b, std::size_t nb);

// The number of leading 0 digits.
std::size_t leadingZeros(const std::vector<std::uint8_t>& digits);

// The precision that multiplication and division work to: g_precision, or 0 when it is negative.
inline std::int64_t workingPrecision() {
    return g_precision < 0 ? 0 : g_precision;
}

} // namespace decimal
