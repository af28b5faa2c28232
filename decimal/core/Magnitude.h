// Helpers on magnitudes shared by the arithmetic units; not part of the public interface.
#pragma once

#include "words/DigitBytes.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <cstdint>

namespace baseconv::decimal::detail {

// Compares |a| and |b| by value (leading zeros and trailing fraction zeros do not matter, any
// scale, markers included, counts as a power of ten): -1, 0 or 1.
int compareMagnitudes(const BigDecimal& a, const BigDecimal& b);

// Compares two digit runs read from their first digits (digits past the end of the shorter run
// count as 0): -1, 0 or 1.
inline int compareDigitRuns(const std::uint8_t* a, std::size_t na, const std::uint8_t* b,
                            std::size_t nb) {
    const std::size_t common = std::min(na, nb);
    const std::size_t differ = firstDifference(a, b, common);
    if (differ < common)
        return a[differ] > b[differ] ? 1 : -1;
    if (!allZero(a + common, na - common))
        return 1;
    if (!allZero(b + common, nb - common))
        return -1;
    return 0;
}

// Orders |a| and |b| (-1, 0, 1) by the rule of operator> for two non-zero values: more digits in
// front of the point (leading zeros included), else the first differing digit, else a non-zero
// digit past the end of the shorter array.
inline int compareByForm(const BigDecimal& a, const BigDecimal& b) {
    const std::int64_t integerDigits = static_cast<std::int64_t>(a.digits.size()) - a.scale;
    const std::int64_t otherIntegerDigits = static_cast<std::int64_t>(b.digits.size()) - b.scale;
    if (integerDigits != otherIntegerDigits)
        return integerDigits > otherIntegerDigits ? 1 : -1;
    return compareDigitRuns(a.digits.data(), a.digits.size(), b.digits.data(), b.digits.size());
}

// The number of leading 0 digits.
inline std::size_t leadingZeros(const BigDecimal::Digits& digits) {
    return countLeadingZeros(digits.data(), digits.size());
}

// Whether no digit is non-zero: isZero, inline for the arithmetic.
inline bool allDigitsZero(const BigDecimal& v) {
    return allZero(v.digits.data(), v.digits.size());
}

// The precision that multiplication and division work to: g_precision, or 0 when it is negative.
inline std::int64_t workingPrecision() {
    return g_precision < 0 ? 0 : g_precision;
}

} // namespace baseconv::decimal::detail
