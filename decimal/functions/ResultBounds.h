// The bound on the size of the elementary functions' results, and the estimates that find a result
// beyond it, or below the last place the precision keeps, before the work is done. Not part of the
// public interface.
#pragma once

#include <baseconv/BigDecimal.h>

#include <cstdint>

namespace baseconv::decimal::detail {

// The digits in front of the point, leading zeros not counted.
std::int64_t integerDigitCount(const BigDecimal& x);

// More than DECIMAL_MAX_INTEGER_DIGITS digits in front of the point.
inline bool beyondBound(const BigDecimal& x) {
    return integerDigitCount(x) > DECIMAL_MAX_INTEGER_DIGITS;
}

// Not zero, and below 10^-(precision + 3), the last place a product keeps.
bool belowLastPlace(const BigDecimal& x);

// An interval that holds log10 |x|. Precondition: x is not zero and carries no marker.
struct Log10Range {
    double low;
    double high;
};
Log10Range log10OfMagnitude(const BigDecimal& x);

// What the size of |x|^N, N >= 1, is known to be from log10 |x| and log10 N alone.
enum class PowerSize {
    BEYOND_BOUND,     // 10^DECIMAL_MAX_INTEGER_DIGITS or more: more integer digits than the bound
    BELOW_LAST_PLACE, // below 10^-(precision + 3), the last place a product keeps
    UNKNOWN,          // anything else, or too close to either line to tell
};
PowerSize estimatePower(Log10Range logBase, Log10Range logExponent);

} // namespace baseconv::decimal::detail
