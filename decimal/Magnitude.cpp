/*
 * Ranks two digit arrays by the value they stand for, without aligning or changing them. Zeros are
 * settled first, then the place of the first non-zero digit; only when those places agree are the
 * digits themselves compared.
 */
#include "Magnitude.h"

#include "DecimalWords.h"

#include <algorithm>

namespace decimal {

std::size_t leadingZeros(const std::vector<std::uint8_t>& digits) {
    return words::countLeadingZeros(digits.data(), digits.size());
}

int compareDigitRuns(const std::uint8_t* a, std::size_t na, const std::uint8_t* b, std::size_t nb) {
    const std::size_t common = std::min(na, nb);
    const std::size_t differ = words::firstDifference(a, b, common);
    if (differ < common)
        return a[differ] > b[differ] ? 1 : -1;
    // The runs 12 and 120 compare equal, while 1201 is above 12.
    if (!words::allZero(a + common, na - common))
        return 1;
    if (!words::allZero(b + common, nb - common))
        return -1;
    return 0;
}

int compareMagnitudes(const BigDecimal& a, const BigDecimal& b) {
    const std::size_t za = leadingZeros(a.digits);
    const std::size_t zb = leadingZeros(b.digits);
    const bool aZero = za == a.digits.size();
    const bool bZero = zb == b.digits.size();
    // Zero has no first non-zero digit, and the order below would mislead: 0.00 would get -2,
    // above the -3 of 0.0001.
    if (aZero || bZero)
        return aZero == bZero ? 0 : (aZero ? -1 : 1);

    // The order: the place of the first non-zero digit.
    const std::int64_t orderA = static_cast<std::int64_t>(a.digits.size() - za) - a.scale;
    const std::int64_t orderB = static_cast<std::int64_t>(b.digits.size() - zb) - b.scale;
    if (orderA != orderB)
        return orderA > orderB ? 1 : -1;

    return compareDigitRuns(a.digits.data() + za, a.digits.size() - za, b.digits.data() + zb,
                            b.digits.size() - zb);
}

} // namespace decimal
