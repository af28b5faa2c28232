#include "Magnitude.h"

namespace decimal {

std::size_t leadingZeros(const std::vector<std::uint8_t>& digits) {
    std::size_t count = 0;
    while (count < digits.size() && digits[count] == 0)
        ++count;
    return count;
}

int compareMagnitudes(const BigDecimal& a, const BigDecimal& b) {
    const std::size_t za = leadingZeros(a.digits);
    const std::size_t zb = leadingZeros(b.digits);
    const bool aZero = za == a.digits.size();
    const bool bZero = zb == b.digits.size();
    if (aZero || bZero)
        return aZero == bZero ? 0 : (aZero ? -1 : 1);

    // The order: the place of the first non-zero digit.
    const std::int64_t orderA = static_cast<std::int64_t>(a.digits.size() - za) - a.scale;
    const std::int64_t orderB = static_cast<std::int64_t>(b.digits.size() - zb) - b.scale;
    if (orderA != orderB)
        return orderA > orderB ? 1 : -1;

    std::size_t i = za;
    std::size_t j = zb;
    for (; i < a.digits.size() && j < b.digits.size(); ++i, ++j)
        if (a.digits[i] != b.digits[j])
            return a.digits[i] > b.digits[j] ? 1 : -1;
    for (; i < a.digits.size(); ++i)
        if (a.digits[i] != 0)
            return 1;
    for (; j < b.digits.size(); ++j)
        if (b.digits[j] != 0)
            return -1;
    return 0;
}

} // namespace decimal
