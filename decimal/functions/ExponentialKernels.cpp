// The exponential by halving and the series of e^x - 1, the logarithm by Newton's iteration on the
// exponential; both reduce by powers of ten, which are free in decimal.
#include "functions/ExponentialKernels.h"

#include "functions/Constants.h"
#include "functions/FixedPoint.h"
#include "functions/PowerSeries.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace baseconv {

namespace decimal {

namespace {

Word nextIndex(std::uint64_t k) {
    return static_cast<Word>(k + 1);
}

Word oddBelow(std::uint64_t k) {
    return static_cast<Word>(2 * k - 1);
}

Word oddAbove(std::uint64_t k) {
    return static_cast<Word>(2 * k + 1);
}

// The number of halvings before the series: each costs a square on the way back and shortens the
// series by about a third of a digit per term. About the square root of the digit count balances
// the two, the more so the cheaper a square is against a term (fewer words).
int halvingsFor(double log10X, std::size_t n) {
    const double digits = 8.0 * static_cast<double>(n);
    const double weight = 0.25 - 0.1 * std::clamp((static_cast<double>(n) - 16) / 84, 0.0, 1.0);
    const double target = weight * std::sqrt(digits);
    return std::max(0, static_cast<int>(std::ceil((log10X + target) / std::log10(2.0))));
}

std::size_t wordsOfInteger(std::uint64_t v) {
    std::size_t count = 0;
    for (; v != 0; v /= words::BASE)
        ++count;
    return count;
}

// ln m for m near 1: 2 atanh(d / (2 + d)), d = m - 1, relative to itself however small d is.
WordFloat logarithmNearOne(const WordFloat& d, std::size_t n) {
    const std::size_t working = n + 1;
    const WordFloat z = divide(d, add(fromWord(2), d, working), working);
    const WordFloat u = square(z, working);
    const CoefficientSteps steps{oddBelow, oddAbove};
    const std::size_t terms = termsFor(log10Magnitude(u), working, steps);
    WordFloat sum = multiply(z, powerSeries(u, terms, steps, working), working);
    multiplyBySmall(sum, 2, n);
    return sum;
}

// ln m for m in about [0.3, 3.2].
WordFloat logarithmOfReduced(const WordFloat& m, std::size_t n) {
    const WordFloat d = subtract(m, fromWord(1), WORDS_EXACT);
    if (d.isZero())
        return d;
    if (decimalOrder(d) <= -3)
        return logarithmNearOne(d, n);
    // Halley's iteration y <- y + 2 (m - e^y) / (m + e^y), which triples the correct words, from
    // the double's logarithm: each step at the precision its result needs, the last at n + 1,
    // from a value of a third of its words and two more, so that the steps' own errors do not
    // grow threefold from step to step. With e^y = 1 + E, m - e^y is d - E, whose parts keep their
    // precision as y shrinks.
    std::vector<std::size_t> precisions;
    for (std::size_t t = n + 1; t > 3; t = t / 3 + 2)
        precisions.push_back(t);
    WordFloat y = fromDouble(std::log(approximateValue(m)));
    for (std::size_t i = precisions.size(); i-- > 0;) {
        const std::size_t t = precisions[i];
        const WordFloat e = exponentialMinusOne(y, t);
        const WordFloat numerator = subtract(d, e, t);
        WordFloat denominator = add(add(fromWord(2), d, t), e, t);
        WordFloat step = divide(numerator, denominator, t);
        multiplyBySmall(step, 2, t);
        y = add(y, step, t);
    }
    truncate(y, n);
    return y;
}

} // namespace

WordFloat exponentialMinusOne(const WordFloat& x, std::size_t n) {
    if (x.isZero())
        return x;
    const double log10X = log10Magnitude(x);
    const int halvings = halvingsFor(log10X, n);
    // e^t - 1 = t (1 + t/2! + t^2/3! + ...) keeps its precision relative to itself.
    const CoefficientSteps steps{nullptr, nextIndex};
    if (halvings == 0) {
        const std::size_t working = n + 1;
        const std::size_t terms = termsFor(log10X, working, steps);
        WordFloat e = multiply(x, powerSeries(x, terms, steps, working), working);
        truncate(e, n);
        return e;
    }
    // Squared back as e^t itself, one square a halving, in fixed point: e^t lies below 10. The 1
    // in front of a small e^x - 1 costs the words of its smallness, the fraction words in front
    // of its first digit (|e^x - 1| >= 0.63 |x| for |x| <= 1, a fifth of a digit below x), and
    // each square doubles the relative error: log10(2) digits a halving, of which a few the
    // callers' guard words take.
    const std::size_t smallness =
        log10X < 0 ? static_cast<std::size_t>(std::floor((-log10X + 0.5) / 8)) : 0;
    const auto doubled =
        static_cast<std::size_t>(std::ceil(std::max(0.0, halvings * std::log10(2.0) - 3) / 8));
    const std::size_t f = n + smallness + doubled;
    WordFloat t = x;
    truncate(t, f + 1);
    divideByPowerOfTwo(t, halvings, f + 1);
    const std::size_t terms = termsFor(log10Magnitude(t), f, steps);
    const Fixed v = toFixed(t, f);
    Fixed tail;
    multiplyFixed(v, powerSeries(v, t.negative, terms, steps, f), tail, f);
    Fixed power = fixedOne(f);
    if (t.negative)
        subtractFixed(power, tail);
    else
        addMultipleFixed(power, tail, 1);
    Fixed squared;
    for (int i = 0; i < halvings; ++i) {
        multiplyFixed(power, power, squared, f);
        std::swap(power, squared);
    }
    return subtract(fromFixed(power, f), fromWord(1), n);
}

WordFloat exponential(const WordFloat& x, std::size_t n) {
    if (x.top() <= 0)
        return add(fromWord(1), exponentialMinusOne(x, n + 1), n);
    // e^x = 10^k e^r with r = x - k ln 10 in [0, ln 10).
    const auto k = static_cast<std::int64_t>(std::floor(approximateValue(x) / std::log(10.0)));
    const std::uint64_t kMagnitude = k < 0 ? 0 - static_cast<std::uint64_t>(k) : k;
    // r to a word below the result's last, relative to x's size.
    const std::size_t working =
        n + 1 + static_cast<std::size_t>(std::max<std::int64_t>(0, x.top()));
    WordFloat shift =
        multiply(lnTen(working + wordsOfInteger(kMagnitude)), fromInteger(kMagnitude), working);
    shift.negative = k < 0 && !shift.isZero();
    const WordFloat r = subtract(x, shift, working);
    WordFloat e = add(fromWord(1), exponentialMinusOne(r, n), n + 1);
    e = timesPowerOfTen(std::move(e), k);
    truncate(e, n);
    return e;
}

WordFloat naturalLog(const WordFloat& x, std::size_t n) {
    // x = m 10^e with m in [10^-0.5, 10^0.5): ln x = e ln 10 + ln m, and no cancellation between
    // the two parts when e is not 0.
    const auto e = static_cast<std::int64_t>(std::llround(log10Magnitude(x)));
    const WordFloat y = logarithmOfReduced(timesPowerOfTen(x, -e), n + 1);
    if (e == 0) {
        WordFloat result = y;
        truncate(result, n);
        return result;
    }
    const std::uint64_t eMagnitude = e < 0 ? 0 - static_cast<std::uint64_t>(e) : e;
    const std::size_t working = n + 1;
    WordFloat shift =
        multiply(lnTen(working + wordsOfInteger(eMagnitude)), fromInteger(eMagnitude), working);
    shift.negative = e < 0;
    return add(shift, y, n);
}

} // namespace decimal

} // namespace baseconv
