// Square root, integer powers and the repeated tenth power, built on the arithmetic operators so
// that every digit follows from their cuts at g_precision.
#include "BigDecimal.h"

#include <cstdint>

namespace {

// x to the power n for n >= 0, by halving the exponent. The exponent is unsigned so that the
// magnitude of the most negative int (2^31) needs no special path.
BigDecimal raise(const BigDecimal& x, std::uint32_t n) {
    if (n == 0)
        return BigDecimal(1);
    if (n == 1)
        return x;
    const BigDecimal q = raise(x, n / 2);
    if (n % 2 == 0)
        return q * q;
    return (x * q) * q;
}

} // namespace

// Newton's iteration from the estimate 1 on the value scaled into (0.01, 100] by moving the point
// two places at a time; a zero gives the integer zero, a negative value the error value (the
// scaling would never reach 0.01).
BigDecimal BigDecimal::squareRoot() const {
    if (hasMarker())
        return errorValue();
    if (isZero())
        return BigDecimal(0);
    if (isNegative())
        return errorValue();

    BigDecimal c = *this;
    int k = 0;
    while (c > BigDecimal(100)) {
        c = c.movePointLeft(2);
        ++k;
    }
    const BigDecimal hundredth = BigDecimal(1).movePointLeft(2);
    while (!(c > hundredth)) {
        c = c.movePointRight(2);
        --k;
    }

    BigDecimal a(1);
    BigDecimal previous;
    for (int iteration = 0; iteration < 12; ++iteration) {
        a = (a + c / a) / BigDecimal(2);
        if (a == previous)
            break;
        previous = a;
    }

    if (k > 0)
        a = a.movePointRight(k);
    else if (k < 0)
        a = a.movePointLeft(-k);
    return a;
}

// A negative exponent takes the reciprocal of the positive power; zero has none, so it gives the
// error value.
BigDecimal BigDecimal::integerPower(std::int32_t n) const {
    if (hasMarker())
        return errorValue();
    if (n >= 0)
        return raise(*this, static_cast<std::uint32_t>(n));
    if (isZero())
        return errorValue();
    const std::uint32_t magnitude = 0u - static_cast<std::uint32_t>(n);
    return BigDecimal(1) / raise(*this, magnitude);
}

// Each pass multiplies by the power reached so far nine times: the tenth power, n times over.
BigDecimal BigDecimal::repeatedTenthPower(std::int32_t n) const {
    if (hasMarker())
        return errorValue();
    BigDecimal t = *this;
    BigDecimal p = *this;
    for (std::int32_t pass = 0; pass < n; ++pass) {
        for (int product = 0; product < 9; ++product)
            p = p * t;
        t = p;
    }
    return p;
}
