// Comparisons on the stored form. Equality is structural; greater-than decides by signs, then by
// the count of digits in front of the point (leading zeros included), then digit by digit.
#include "core/Magnitude.h"
#include <baseconv/BigDecimal.h>

namespace baseconv {

namespace detail = decimal::detail;

bool BigDecimal::operator==(const BigDecimal& other) const {
    return sign == other.sign && scale == other.scale && digits == other.digits;
}

bool BigDecimal::operator>(const BigDecimal& other) const {
    if (sign == '+' && other.sign == '-')
        return true;
    if (sign == '-' && other.sign == '+')
        return false;
    const bool negativePair = sign == '-';
    if (isZero())
        return negativePair && !other.isZero();
    if (other.isZero())
        return !negativePair;

    const int order = detail::compareByForm(*this, other);
    return negativePair ? order < 0 : order > 0;
}

bool BigDecimal::operator<(const BigDecimal& other) const {
    return !(*this > other) && !(*this == other);
}

bool BigDecimal::operator>=(const BigDecimal& other) const {
    return *this == other || *this > other;
}

bool BigDecimal::magnitudeAtLeast(const BigDecimal& other) const {
    // The borrow left by the aligned trial subtraction is exactly "this magnitude is smaller".
    return *this == other || detail::compareMagnitudes(*this, other) >= 0;
}

} // namespace baseconv
