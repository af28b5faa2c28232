/*
 * Counts the leading zeros that stand in front of the point and copies the remaining digits, sign
 * and scale into a new value.
 */
#include "functions/Arguments.h"

#include "core/Magnitude.h"

#include <algorithm>
#include <cstdint>

namespace baseconv::decimal::detail {

BigDecimal withoutRedundantZeros(const BigDecimal& x) {
    if (x.hasMarker())
        return x;
    const std::int64_t integerDigits = static_cast<std::int64_t>(x.digits.size()) - x.scale;
    if (integerDigits <= 0)
        return x;
    // The cap protects the zeros of the fraction: 00.05 has digits 0005 and scale 2, so of its
    // three leading zeros only two go, leaving .05.
    std::size_t redundant =
        std::min(leadingZeros(x.digits), static_cast<std::size_t>(integerDigits));
    if (redundant == x.digits.size()) // a whole zero: one digit stays
        --redundant;
    BigDecimal read;
    read.sign = x.sign;
    read.scale = x.scale;
    read.digits.assign(x.digits.begin() + static_cast<std::ptrdiff_t>(redundant), x.digits.end());
    return read;
}

} // namespace baseconv::decimal::detail
