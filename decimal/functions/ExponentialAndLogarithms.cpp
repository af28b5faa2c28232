// The exponential, the natural and common logarithms and general powers: each reduces its
// argument into a small interval, sums a power series there and undoes the reduction.
#include "Magnitude.h"
#include "functions/Arguments.h"
#include "functions/ExponentialSeries.h"
#include "functions/ResultBounds.h"
#include "functions/WholePowers.h"
#include <baseconv/BigDecimal.h>

#include <cmath>
#include <string>

namespace baseconv {

namespace {

// 100000 ln 10 cut after 60 decimals, plus one unit of that place. e^x has more integer digits
// than the bound exactly when x >= 100000 ln 10, so at or above this value that is certain. An
// argument just below it (one that agrees with 100000 ln 10 to 60 decimals) is computed, and its
// result measured.
const BigDecimal& exponentBound() {
    static const BigDecimal bound(
        "230258.509299404568401799145468436420760110148862877297603332790097");
    return bound;
}

// The reductions of the logarithm step by e, one step per unit of the logarithm. Beyond this many
// steps the whole of them but the last few are taken at once.
constexpr double LOG_STEPS_IN_A_LOOP = 64;

// target = value, without the copy that the assignment operator returns.
void replace(BigDecimal& target, BigDecimal&& value) {
    target.sign = value.sign;
    target.scale = value.scale;
    target.digits.swap(value.digits);
}

BigDecimal wholeNumber(std::int64_t n) {
    return BigDecimal(std::string_view(std::to_string(n)));
}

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

    BigDecimal r;
    {
        const ScopedPrecision atZero(0);
        r = BigDecimal(1) / q;
    }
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

// The precision is raised by half the integer part for the time of the call, so that the large
// results of big arguments keep their digits. A negative argument is the reciprocal of the
// exponential of its magnitude. Arguments beyond 100000 ln 10 in magnitude give the infinity marker
// or, negative, the integer zero, before any work.
BigDecimal exponentialOf(const BigDecimal& x) {
    if (x.isError())
        return BigDecimal::errorValue();
    if (x.isInfinite() || decimal::compareMagnitudes(x, exponentBound()) >= 0)
        return x.isNegative() ? BigDecimal(0) : BigDecimal::infinity('+');

    const std::int32_t integerPart = x.toInt(); // exact here, or 0 for an OVERFLOW text
    const ScopedPrecision raised(static_cast<std::int64_t>(getPrecision()) + integerPart / 2);

    if (x.isNegative()) {
        if (static_cast<std::int64_t>(getPrecision()) + 4 <= 0)
            return BigDecimal(); // the reciprocal makes no step, whatever the exponential is
        return reciprocal(exponentialOf(x.abs()));
    }

    // Halve the argument into [0, 1], where the series converges fast, and square back.
    BigDecimal y = x;
    int halvings = 0;
    while (y > BigDecimal(1)) {
        replace(y, y / BigDecimal(2));
        ++halvings;
    }
    BigDecimal sum = decimal::exponentialSeries(y);
    for (int step = 0; step < halvings; ++step)
        replace(sum, sum * sum);
    return decimal::beyondBound(sum) ? BigDecimal::infinity('+') : sum;
}

// The reductions of the logarithm divide by e while the value is above 1.5 and multiply while it
// is below 0.5, one step per unit of the logarithm. For a value that would take more than
// LOG_STEPS_IN_A_LOOP steps, or whose first product with e the precision would cut to nothing,
// all of them but the last two or three are made at once with a power of e found by halving the
// exponent, e and its power taken to as many more digits as the exponent has, so that the jump
// is as exact as one step; the loops make the rest. Returns the steps taken, positive for
// divisions.
std::int64_t reduceByPowersOfE(BigDecimal& y, const BigDecimal& e) {
    const decimal::Log10Range log10 = decimal::log10OfMagnitude(y);
    const double ln10 = std::log(10.0);
    const double divisions = log10.low * ln10 - std::log(1.5);
    const double multiplications = std::log(0.5) - log10.high * ln10;
    const bool vanishes = multiplications > 0 && (y * e).isZero();
    if (divisions <= LOG_STEPS_IN_A_LOOP && multiplications <= LOG_STEPS_IN_A_LOOP && !vanishes)
        return 0;
    const double steps = std::floor(divisions > 0 ? divisions : multiplications) - 2;
    const std::int32_t k = static_cast<std::int32_t>(std::fmin(steps, 2147483647.0));
    BigDecimal power;
    {
        const auto exponentDigits = static_cast<std::int64_t>(std::to_string(k).size());
        const ScopedPrecision finer(static_cast<std::int64_t>(getPrecision()) + 3 + exponentDigits);
        replace(power, decimal::powerWithoutBound(exponentialOf(BigDecimal(1)), k));
    }
    if (divisions > 0) {
        replace(y, y / power);
        return k;
    }
    replace(y, y * power);
    return -static_cast<std::int64_t>(k);
}

// Divides or multiplies by e, then by e^0.2, until the value lies in [0.9, 1.1], and sums the
// series of ln(1 + z) there. Zero, negative values and markers give the error value, and so does
// a value so small that multiplying by e leaves nothing within the precision while the loop is
// still short.
BigDecimal naturalLogOf(const BigDecimal& x) {
    if (outsideLogDomain(x))
        return BigDecimal::errorValue();

    const BigDecimal e = exponentialOf(BigDecimal(1));
    const BigDecimal f = exponentialOf(BigDecimal(".2"));
    const BigDecimal one(1);

    BigDecimal y = x;
    std::int64_t n = reduceByPowersOfE(y, e);
    int m = 0;
    while (y > BigDecimal("1.5")) {
        replace(y, y / e);
        ++n;
    }
    while (y < BigDecimal(".5")) {
        replace(y, y * e);
        --n;
        if (y.isZero())
            return BigDecimal::errorValue();
    }
    while (y > BigDecimal("1.1")) {
        replace(y, y / f);
        ++m;
    }
    while (y < BigDecimal(".9")) {
        replace(y, y * f);
        --m;
    }

    if (y == one) {
        if (n == 0 && m == 0)
            return BigDecimal(0);
        return wholeNumber(n) + BigDecimal(m) * BigDecimal(".2");
    }

    const BigDecimal z = y - one;
    BigDecimal sum = z;
    BigDecimal previous = z;
    for (int k = 2; k < g_precision + 2; ++k) {
        const BigDecimal factor = (BigDecimal(k) - one) / BigDecimal(k);
        BigDecimal term = (previous * z) * factor;
        term.negate();
        sum = sum + term;
        replace(previous, std::move(term));
    }
    return (wholeNumber(n) + BigDecimal(m) * BigDecimal(".2")) + sum;
}

// Moves the point into [0.18, 1.82] and divides the natural logarithms; the logarithm of ten is
// computed afresh on every call. The moves that are certain from the form alone (every digit in
// front of the point but one, every zero right after it) are made at once.
BigDecimal commonLogOf(const BigDecimal& x) {
    if (outsideLogDomain(x))
        return BigDecimal::errorValue();

    BigDecimal y = x;
    std::int64_t n = 0;
    const std::int64_t integerDigits = static_cast<std::int64_t>(y.digits.size()) - y.scale;
    if (integerDigits >= 2) {
        y = y.movePointLeft(static_cast<std::int32_t>(integerDigits - 1));
        n += integerDigits - 1;
    }
    while (y > BigDecimal("1.82")) {
        y = y.movePointLeft(1);
        ++n;
    }
    for (;;) {
        const std::int64_t digitsInFront = static_cast<std::int64_t>(y.digits.size()) - y.scale;
        const std::int64_t zeros = static_cast<std::int64_t>(decimal::leadingZeros(y.digits));
        std::int64_t moves = 0;
        if (digitsInFront == 0)
            moves = zeros; // each move takes one 0 after the point away
        else if (digitsInFront < 0)
            moves = zeros == 0 ? -digitsInFront : 1; // fewer digits than the scale
        if (moves == 0)
            break;
        y = y.movePointRight(static_cast<std::int32_t>(moves));
        n -= moves;
    }
    while (y < BigDecimal(".18")) {
        y = y.movePointRight(1);
        --n;
    }
    return wholeNumber(n) + (naturalLogOf(y) / naturalLogOf(BigDecimal(10)));
}

} // namespace

BigDecimal BigDecimal::exponential() const {
    return exponentialOf(decimal::withoutRedundantZeros(*this));
}

BigDecimal BigDecimal::naturalLog() const {
    return naturalLogOf(decimal::withoutRedundantZeros(*this));
}

BigDecimal BigDecimal::commonLog() const {
    return commonLogOf(decimal::withoutRedundantZeros(*this));
}

// An exponent without fraction digits multiplies, by halving the exponent however long it is; any
// other goes through the logarithm, which needs a positive base.
BigDecimal BigDecimal::power(BigDecimal exponent) const {
    if (hasMarker() || exponent.hasMarker())
        return errorValue();
    const BigDecimal x = decimal::withoutRedundantZeros(*this);
    const BigDecimal y = decimal::withoutRedundantZeros(exponent);
    if (y.scale == 0)
        return decimal::wholePower(x, decimal::WholeExponent(y));
    if (x.isZero() || x.isNegative())
        return errorValue();
    return exponentialOf(y * naturalLogOf(x));
}

} // namespace baseconv
