#include "IntegerQuotient.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace convert_detail {

namespace {

constexpr std::size_t MAX_DIGITS = 400;

// The significant digits of a value and the place of the first one: the value lies in
// [10^(lead - 1), 10^lead).
struct Significant {
    const std::uint8_t* digits;
    std::int64_t count;
    std::int64_t lead;
};

Significant significant(const BigDecimal& x) {
    std::size_t zeros = 0;
    while (zeros < x.digits.size() && x.digits[zeros] == 0)
        ++zeros;
    const auto count = static_cast<std::int64_t>(x.digits.size() - zeros);
    return {x.digits.data() + zeros, count, count - x.scale};
}

// The first up to 18 digits as a number, and how many were taken.
std::pair<double, std::int64_t> leadingDigits(const Significant& x) {
    std::uint64_t leading = 0;
    const std::int64_t used = std::min<std::int64_t>(x.count, 18);
    for (std::int64_t i = 0; i < used; ++i)
        leading = leading * 10 + x.digits[i];
    return {static_cast<double>(leading), used};
}

// a / b in double precision, for a and b whose first digits are at most two places apart.
double approximateQuotient(const Significant& a, const Significant& b) {
    const auto [ua, usedA] = leadingDigits(a);
    const auto [ub, usedB] = leadingDigits(b);
    // The leading numbers stand for a / 10^(lead - used) and b / 10^(lead - used).
    std::int64_t exponent = (a.lead - usedA) - (b.lead - usedB);
    double ratio = ua / ub;
    for (; exponent > 0; --exponent)
        ratio *= 10;
    for (; exponent < 0; ++exponent)
        ratio /= 10;
    return ratio;
}

// Whether k * b <= a, exactly.
bool multipleFits(const Significant& a, const Significant& b, int k) {
    // k * b, most significant digit first, in `product`; k < 100 adds at most two digits.
    std::array<std::uint8_t, MAX_DIGITS + 2> product; // every digit up to n is written below
    const std::int64_t n = b.count + 2;
    int carry = 0;
    for (std::int64_t i = b.count - 1; i >= 0; --i) {
        const int t = b.digits[i] * k + carry;
        product[static_cast<std::size_t>(i + 2)] = static_cast<std::uint8_t>(t % 10);
        carry = t / 10;
    }
    product[1] = static_cast<std::uint8_t>(carry % 10);
    product[0] = static_cast<std::uint8_t>(carry / 10);
    std::int64_t first = 0;
    while (first < n && product[static_cast<std::size_t>(first)] == 0)
        ++first;
    if (first == n)
        return true;
    const Significant p{product.data() + first, n - first, b.lead + 2 - first};
    if (p.lead != a.lead)
        return p.lead < a.lead;
    for (std::int64_t i = 0; i < std::max(p.count, a.count); ++i) {
        const int x = i < p.count ? p.digits[i] : 0;
        const int y = i < a.count ? a.digits[i] : 0;
        if (x != y)
            return x < y;
    }
    return true;
}

} // namespace

int integerQuotient(const BigDecimal& a, const BigDecimal& b) {
    const Significant x = significant(a);
    const Significant y = significant(b);
    if (x.count == 0)
        return 0;
    if (y.count == 0 || static_cast<std::size_t>(y.count) > MAX_DIGITS || x.lead - y.lead > 2)
        return -1;
    if (x.lead < y.lead)
        return 0;

    // The estimate is off by at most one either way; the exact comparisons settle it.
    const double estimate = std::floor(approximateQuotient(x, y));
    int q = static_cast<int>(std::min(std::max(estimate, 0.0), 100.0));
    while (q > 0 && !multipleFits(x, y, q))
        --q;
    while (q < 100 && multipleFits(x, y, q + 1))
        ++q;
    return q < 100 ? q : -1;
}

} // namespace convert_detail
