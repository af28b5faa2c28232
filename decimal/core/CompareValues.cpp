// compareValues: the order of the values, whatever their stored forms.
#include "core/Magnitude.h"
#include <baseconv/BigDecimal.h>

namespace baseconv {

namespace {

// The markers' places in the order: -Infinity, the numbers, +Infinity, the error value.
int markerPlace(const BigDecimal& v) {
    if (v.isError())
        return 2;
    if (v.isInfinite())
        return v.isNegative() ? -1 : 1;
    return 0;
}

// -1, 0 or 1: the sign of the value, a zero of either sign being 0.
int signOf(const BigDecimal& v) {
    if (decimal::detail::allDigitsZero(v))
        return 0;
    return v.isNegative() ? -1 : 1;
}

} // namespace

int compareValues(const BigDecimal& a, const BigDecimal& b) {
    const int placeA = markerPlace(a), placeB = markerPlace(b);
    if (placeA != 0 || placeB != 0)
        return placeA == placeB ? 0 : (placeA < placeB ? -1 : 1);
    const int signA = signOf(a), signB = signOf(b);
    if (signA != signB)
        return signA < signB ? -1 : 1;
    return signA * decimal::detail::compareMagnitudes(a, b);
}

} // namespace baseconv
