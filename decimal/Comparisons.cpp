// Comparisons on the stored form. Equality is structural; greater-than decides by signs, then by
// the count of digits in front of the point (leading zeros included), then digit by digit.
#include "BigDecimal.h"
#include "Magnitude.h"

#include <algorithm>

namespace decimal {

int compareByForm(const BigDecimal& a, const BigDecimal& b) {
    const std::int64_t integerDigits = static_cast<std::int64_t>(a.digits.size()) - a.scale;
    const std::int64_t otherIntegerDigits = static_cast<std::int64_t>(b.digits.size()) - b.scale;
    if (integerDigits != otherIntegerDigits)
        return integerDigits > otherIntegerDigits ? 1 : -1;

    return compareDigitRuns(a.digits.data(), a.digits.size(), b.digits.data(), b.digits.size());
}

} // namespace decimal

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

    const int order = decimal::compareByForm(*this, other);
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
    return *this == other || decimal::compareMagnitudes(*this, other) >= 0;
}
