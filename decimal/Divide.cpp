// Division: g_precision + 4 digit places of the quotient, counted from its first possible place,
// cut toward zero.
//
// Long division of the dividend's digits by the divisor's (leading zeros removed from both) gives,
// after P = g_precision + 4 steps, the P-digit integer quotient of the dividend's first nD + P - 1
// digits (padded with zeros) by the divisor: each step brings down one more digit. That quotient is
// computed here in one go on words; the scale then places it, and the form is tidied.
#include "BigDecimal.h"
#include "DecimalWords.h"
#include "Magnitude.h"

#include <algorithm>

namespace {

using decimal::words::WordBuffer;

char quotientSign(const BigDecimal& x, const BigDecimal& y) {
    return (x.sign == '-') != (y.sign == '-') ? '-' : '+';
}

// The first `take` digits of `dividend` (zeros past its end) divided by `divisor`, written as
// exactly `places` digits. Both digit ranges start with a non-zero digit.
void quotientDigits(const std::uint8_t* dividend, std::size_t dividendCount, std::size_t take,
                    const std::uint8_t* divisor, std::size_t divisorCount, std::size_t places,
                    std::vector<std::uint8_t>& out) {
    namespace w = decimal::words;
    const std::size_t used = std::min(dividendCount, take);
    const std::size_t m = w::wordsForDigits(take);
    const std::size_t n = w::wordsForDigits(divisorCount);
    WordBuffer u(m);
    WordBuffer v(n);
    w::fromDigits(dividend, used, take - used, u.data());
    w::fromDigits(divisor, divisorCount, 0, v.data());

    out.resize(places);
    if (n == 1) {
        w::divideBySmall(u.data(), m, v[0]);
        w::toDigits(u.data(), m, out.data(), places);
    } else if (m < n) {
        std::fill(out.begin(), out.end(), std::uint8_t{0});
    } else {
        WordBuffer q(m - n + 1);
        w::divide(u.data(), m, v.data(), n, q.data());
        w::toDigits(q.data(), m - n + 1, out.data(), places);
    }
}

} // namespace

BigDecimal BigDecimal::operator/(const BigDecimal& other) const {
    if (isError() || other.isError())
        return errorValue();
    if (isInfinite())
        return other.isInfinite() ? errorValue() : infinity(quotientSign(*this, other));
    if (other.isInfinite()) {
        BigDecimal zero(0);
        zero.sign = quotientSign(*this, other);
        return zero;
    }
    if (other.isZero())
        return errorValue();
    if (isZero())
        return BigDecimal(0);

    const std::size_t zN = decimal::leadingZeros(digits);
    const std::size_t zD = decimal::leadingZeros(other.digits);
    const std::size_t nN = digits.size() - zN;
    const std::size_t nD = other.digits.size() - zD;
    const std::int64_t places = decimal::workingPrecision() + 4;

    BigDecimal quotient;
    quotientDigits(digits.data() + zN, nN, nD + static_cast<std::size_t>(places) - 1,
                   other.digits.data() + zD, nD, static_cast<std::size_t>(places), quotient.digits);

    std::int64_t quotientScale = static_cast<std::int64_t>(nD) - static_cast<std::int64_t>(nN) - 1 +
                                 scale + places - other.scale;
    // A quotient whose first place lies above the last computed one gets zeros down to the units
    // place: no quotient carries a negative scale.
    if (quotientScale < 0) {
        quotient.digits.resize(quotient.digits.size() + static_cast<std::size_t>(-quotientScale),
                               0);
        quotientScale = 0;
    }
    std::vector<std::uint8_t>& q = quotient.digits;
    if (static_cast<std::int64_t>(q.size()) < quotientScale)
        q.insert(q.begin(),
                 static_cast<std::size_t>(quotientScale - static_cast<std::int64_t>(q.size())), 0);
    std::size_t trailing = 0;
    while (quotientScale > 0 && q[q.size() - 1 - trailing] == 0) {
        ++trailing;
        --quotientScale;
    }
    q.resize(q.size() - trailing);
    if (!q.empty() && q.front() == 0 && static_cast<std::int64_t>(q.size()) > quotientScale)
        q.erase(q.begin());

    quotient.scale = static_cast<std::int32_t>(quotientScale);
    quotient.sign = quotientSign(*this, other);
    return quotient;
}
