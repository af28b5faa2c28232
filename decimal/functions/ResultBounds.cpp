#include "functions/ResultBounds.h"

#include "core/Magnitude.h"

#include <cmath>
#include <limits>

namespace baseconv::decimal::detail {

namespace {

// Relative slack for the rounding of the double arithmetic below: far above its error, far below
// any distance that matters.
constexpr double SLACK = 1e-12;

double widenedDown(double v) {
    return v - std::fabs(v) * SLACK;
}

double widenedUp(double v) {
    return v + std::fabs(v) * SLACK;
}

} // namespace

std::int64_t integerDigitCount(const BigDecimal& x) {
    const std::int64_t integerDigits = static_cast<std::int64_t>(x.digits.size()) - x.scale;
    if (integerDigits <= 0)
        return 0;
    const std::int64_t zeros = static_cast<std::int64_t>(leadingZeros(x.digits));
    return zeros >= integerDigits ? 0 : integerDigits - zeros;
}

bool belowLastPlace(const BigDecimal& x) {
    const std::size_t zeros = leadingZeros(x.digits);
    if (zeros == x.digits.size())
        return false;
    const std::int64_t order = static_cast<std::int64_t>(x.digits.size() - zeros) - x.scale;
    return order <= -(workingPrecision() + 3);
}

Log10Range log10OfMagnitude(const BigDecimal& x) {
    // |x| = (m + f) 10^(order - c): m the first c <= 15 significant digits (exact in a double),
    // 0 <= f < 1, and f > 0 only when a non-zero digit follows them. log10 (m / 10^(c-1)) goes
    // through log1p so that a value next to 1 keeps its small logarithm; adding the whole
    // exponent costs up to an ulp of it, which the interval takes in as well.
    const std::size_t first = leadingZeros(x.digits);
    const std::int64_t order = static_cast<std::int64_t>(x.digits.size() - first) - x.scale;
    std::uint64_t m = 0;
    std::uint64_t unit = 1; // 10^(c-1)
    std::size_t i = first;
    for (std::size_t c = 0; i < x.digits.size() && c < 15; ++i, ++c) {
        m = m * 10 + x.digits[i];
        if (c > 0)
            unit *= 10;
    }
    bool more = false;
    for (; i < x.digits.size() && !more; ++i)
        more = x.digits[i] != 0;
    const auto log10OfMantissa = [unit](std::uint64_t mantissa) {
        return std::log1p(static_cast<double>(mantissa - unit) / static_cast<double>(unit)) /
               std::log(10.0);
    };
    const double exponent = static_cast<double>(order - 1);
    const double exponentUlps = 4 * std::numeric_limits<double>::epsilon() * std::fabs(exponent);
    const double low = exponent + log10OfMantissa(m);
    const double high = exponent + log10OfMantissa(more ? m + 1 : m);
    return {widenedDown(low) - exponentUlps, widenedUp(high) + exponentUlps};
}

PowerSize estimatePower(Log10Range logBase, Log10Range logExponent) {
    // log10 |x^N| = N log10 |x|, compared on the logarithmic scale so that no exponent overflows.
    if (logBase.low > 0) {
        const double least = logExponent.low + std::log10(logBase.low);
        if (widenedDown(least) > std::log10(static_cast<double>(DECIMAL_MAX_INTEGER_DIGITS)))
            return PowerSize::BEYOND_BOUND;
    }
    if (logBase.high < 0) {
        const double least = logExponent.low + std::log10(-logBase.high);
        const double lastPlace = static_cast<double>(workingPrecision() + 3);
        if (widenedDown(least) > std::log10(lastPlace))
            return PowerSize::BELOW_LAST_PLACE;
    }
    return PowerSize::UNKNOWN;
}

} // namespace baseconv::decimal::detail
