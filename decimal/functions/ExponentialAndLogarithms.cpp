// The exponential, the natural and common logarithms and general powers: each reduces its
// argument into a small interval, sums a power series there and undoes the reduction.
#include "BigDecimal.h"
#include "Magnitude.h"

namespace {

// The logarithms have no value at zero or below, and their reductions would never end there.
bool outsideLogDomain(const BigDecimal& x) {
    return x.hasMarker() || x.isZero() || x.isNegative();
}

// 1 / q for q >= 1, as division gives it at the current precision p. A negative p is where the
// exponential of a negative argument lowers the precision to: the quotient then has p + 4 places
// from its first possible one, and no digit at all when p + 4 is not positive. Those places are
// the first ones of the quotient at precision 0, whose last computed place is 2 + order(q) places
// after the point; that quotient is cut by -p places and keeps no trailing fraction zero.
BigDecimal reciprocal(const BigDecimal& q) {
    const std::int32_t p = getPrecision();
    if (p >= 0)
        return BigDecimal(1) / q;
    if (p + 4 <= 0)
        return BigDecimal();

    setPrecision(0);
    BigDecimal r = BigDecimal(1) / q;
    setPrecision(p);
    const std::int64_t order =
        static_cast<std::int64_t>(q.digits.size() - decimal::leadingZeros(q.digits)) - q.scale;
    const std::int64_t lastPlace = 2 + order + p;
    while (r.scale > lastPlace && !r.digits.empty()) {
        r.digits.pop_back();
        --r.scale;
    }
    while (r.scale > 0 && !r.digits.empty() && r.digits.back() == 0) {
        r.digits.pop_back();
        --r.scale;
    }
    return r;
}

} // namespace

// The precision is raised by half the integer part for the time of the call, so that the large
// results of big arguments keep their digits, and put back before every return. A negative
// argument is the reciprocal of the exponential of its magnitude.
BigDecimal BigDecimal::exponential() const {
    if (isError())
        return errorValue();
    if (isInfinite())
        return isNegative() ? BigDecimal(0) : infinity('+');

    const std::int32_t saved = getPrecision();
    const std::int32_t integerPart = toInt();
    setPrecision(saved + integerPart / 2);

    if (isNegative()) {
        const BigDecimal r = reciprocal(abs().exponential());
        setPrecision(saved);
        return r;
    }

    // Halve the argument into [0, 1], where the series converges fast, and square back.
    BigDecimal y = *this;
    int halvings = 0;
    while (y > BigDecimal(1)) {
        y = y / BigDecimal(2);
        ++halvings;
    }
    BigDecimal term(1);
    BigDecimal sum(1);
    for (int j = 1; j < g_precision + 4; ++j) {
        term = (y * term) / BigDecimal(j);
        sum = sum + term;
    }
    for (int step = 0; step < halvings; ++step)
        sum = sum * sum;

    setPrecision(saved);
    return sum;
}

// Divides or multiplies by e, then by e^0.2, until the value lies in [0.9, 1.1], and sums the
// series of ln(1 + z) there. Zero, negative values and markers give the error value, and so does
// a value so small that multiplying by e leaves nothing within the precision.
BigDecimal BigDecimal::naturalLog() const {
    if (outsideLogDomain(*this))
        return errorValue();

    const BigDecimal e = BigDecimal(1).exponential();
    const BigDecimal f = BigDecimal(".2").exponential();
    const BigDecimal one(1);

    BigDecimal y = *this;
    int n = 0;
    int m = 0;
    while (y > BigDecimal("1.5")) {
        y = y / e;
        ++n;
    }
    while (y < BigDecimal(".5")) {
        y = y * e;
        --n;
        if (y.isZero())
            return errorValue();
    }
    while (y > BigDecimal("1.1")) {
        y = y / f;
        ++m;
    }
    while (y < BigDecimal(".9")) {
        y = y * f;
        --m;
    }

    if (y == one) {
        if (n == 0 && m == 0)
            return BigDecimal(0);
        return BigDecimal(n) + BigDecimal(m) * BigDecimal(".2");
    }

    const BigDecimal z = y - one;
    BigDecimal sum = z;
    BigDecimal previous = z;
    for (int k = 2; k < g_precision + 2; ++k) {
        const BigDecimal factor = (BigDecimal(k) - one) / BigDecimal(k);
        BigDecimal term = (previous * z) * factor;
        term.negate();
        sum = sum + term;
        previous = term;
    }
    return (BigDecimal(n) + BigDecimal(m) * BigDecimal(".2")) + sum;
}

// Moves the point into [0.18, 1.82] and divides the natural logarithms; the logarithm of ten is
// computed afresh on every call.
BigDecimal BigDecimal::commonLog() const {
    if (outsideLogDomain(*this))
        return errorValue();

    BigDecimal y = *this;
    int n = 0;
    while (y > BigDecimal("1.82")) {
        y = y.movePointLeft(1);
        ++n;
    }
    while (y < BigDecimal(".18")) {
        y = y.movePointRight(1);
        --n;
    }
    return BigDecimal(n) + (y.naturalLog() / BigDecimal(10).naturalLog());
}

// An exponent without fraction digits multiplies; any other goes through the logarithm, which
// needs a positive base.
BigDecimal BigDecimal::power(BigDecimal exponent) const {
    if (hasMarker() || exponent.hasMarker())
        return errorValue();
    if (exponent.scale == 0)
        return integerPower(exponent.toInt());
    if (isZero() || isNegative())
        return errorValue();
    return (exponent * naturalLog()).exponential();
}
