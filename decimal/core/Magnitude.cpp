/*
 * Ranks two magnitudes by the place of their first non-zero digit, and on a tie digit by digit.
 */
#include "core/Magnitude.h"

namespace baseconv::decimal::detail {

int compareMagnitudes(const BigDecimal& a, const BigDecimal& b) {
    const std::size_t za = leadingZeros(a.digits);
    const std::size_t zb = leadingZeros(b.digits);
    const bool aZero = za == a.digits.size();
    const bool bZero = zb == b.digits.size();
    // A zero has no non-zero digit to place, so it is settled before the orders.
    if (aZero || bZero)
        return aZero == bZero ? 0 : (aZero ? -1 : 1);

    // The order: the place of the first non-zero digit.
    const std::int64_t orderA = static_cast<std::int64_t>(a.digits.size() - za) - a.scale;
    const std::int64_t orderB = static_cast<std::int64_t>(b.digits.size() - zb) - b.scale;
    if (orderA != orderB)
        return orderA > orderB ? 1 : -1;

    // Equal orders align the runs: 1.5 against 1.50 compares 15 with 150, giving 0.
    return compareDigitRuns(a.digits.data() + za, a.digits.size() - za, b.digits.data() + zb,
                            b.digits.size() - zb);
}

} // namespace baseconv::decimal::detail
