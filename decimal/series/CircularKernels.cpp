// The sine by tripling and its series, the cosine by doubling and the series of 1 - cos, both
// together from 1 - cos at high precision; the arctangent and the arcsine by Newton's iteration on
// the sine and cosine, from estimates to a part of the words.
#include "series/CircularKernels.h"

#include "float/FixedPoint.h"
#include "float/FunctionThresholds.h"
#include "float/HighProducts.h"
#include "float/NewtonIteration.h"
#include "float/SquareRoot.h"
#include "series/CoefficientSteps.h"
#include "series/PowerSeries.h"
#include "series/TaperedSeries.h"

#include <cmath>
#include <utility>

namespace baseconv::decimal::detail {

namespace {

Word sineStep(std::uint64_t k) {
    return static_cast<Word>((2 * k) * (2 * k + 1));
}

Word cosineStep(std::uint64_t k) {
    return static_cast<Word>((2 * k + 1) * (2 * k + 2));
}

// The reductions before the series: a reduction by `factor` costs a product or two on the way
// back, cheaper against the terms it saves than the exponential's squares, so fewer of them.
int reductionsFor(double log10T, std::size_t n, double factor) {
    const double digits = 8.0 * static_cast<double>(n);
    const double target = 0.08 * std::sqrt(digits);
    return std::max(0, static_cast<int>(std::ceil((log10T + target) / std::log10(factor))));
}

// atan z by its series, for small z.
WordFloat arctangentSeries(const WordFloat& z, std::size_t n) {
    const std::size_t working = n + 1;
    const WordFloat u = negated(square(z, working));
    const std::size_t terms = termsFor(log10Magnitude(u), working, ODD_RECIPROCALS);
    WordFloat sum = multiply(z, powerSeries(u, terms, ODD_RECIPROCALS, working), working);
    truncate(sum, n);
    return sum;
}

Word secondOddAbove(std::uint64_t k) {
    return static_cast<Word>(2 * k + 3);
}

Word oddAboveSquared(std::uint64_t k) {
    return static_cast<Word>((2 * k + 1) * (2 * k + 1));
}

Word evenTimesOddAbove(std::uint64_t k) {
    return static_cast<Word>((2 * k + 2) * (2 * k + 3));
}

// An odd series w + sign w^3 S(sign w^2) / divisor for a w far below 1, the part after w lying
// |w|^2 below it, so that it needs that many words fewer: S's coefficients step by `steps`.
WordFloat oddSeriesOfSmall(const WordFloat& w, std::size_t n, CoefficientSteps steps, Word divisor,
                           bool alternating) {
    if (w.isZero())
        return w;
    const std::size_t working = n + 1;
    const double log10W = log10Magnitude(w);
    const auto below = static_cast<std::size_t>(std::max(0.0, std::floor(-2 * log10W / 8)));
    WordFloat sum = w;
    if (below + 1 < working) {
        const std::size_t m = working - below; // the words of the rest that reach w's last
        const WordFloat u = square(w, m + 1);
        const std::size_t terms = termsFor(log10Magnitude(u), m + 1, steps);
        WordFloat rest =
            multiply(multiply(w, u, m + 1),
                     powerSeries(alternating ? negated(u) : u, terms, steps, m + 1), m + 1);
        divideBySmall(rest, divisor, m + 1);
        sum = alternating ? subtract(sum, rest, working) : add(sum, rest, working);
    }
    truncate(sum, n);
    return sum;
}

// atan w = w - w^3 (1/3 - w^2/5 + w^4/7 - ...), the sum in parentheses (1/3) times the sum of
// 3/(2k + 3) (-w^2)^k.
WordFloat arctangentOfSmall(const WordFloat& w, std::size_t n) {
    return oddSeriesOfSmall(w, n, CoefficientSteps{oddAbove, secondOddAbove}, 3, true);
}

// asin w = w + w^3 (1/6 + 3 w^2/40 + ...), the coefficient of w^(2k + 3) being 1/6 times the
// product of (2i + 1)^2 / ((2i + 2)(2i + 3)) for i from 1 to k.
WordFloat arcsineOfSmall(const WordFloat& w, std::size_t n) {
    return oddSeriesOfSmall(w, n, CoefficientSteps{oddAboveSquared, evenTimesOddAbove}, 6, false);
}

// VERSINE_WORDS (float/FunctionThresholds.h): measured, 1 - cos t about as fast as the
// triplings at 50 words, 3 to 4 percent faster at 90 and 125, 5 to 8 percent at 375 and 1250.

// The precision of the first estimate in the Newton steps of the arctangent and the arcsine is a
// sixth of the whole, and the step's correction the few terms of its series that that leaves:
// the estimates, each a sine and a square root, then cost a small part of the last one's.
constexpr std::size_t ESTIMATE_DIVISOR = 6;

// 1 - cos t in fixed point to f fraction words, by `halvings` halvings of t:
// 1 - cos x = (x^2 / 2) (1 - x^2/(3 4) + x^4/(3 4 5 6) - ...), which keeps its relative
// precision through 1 - cos 2x = 4 (1 - cos x) - 2 (1 - cos x)^2. Precondition: t != 0.
Fixed oneMinusCosine(const WordFloat& t, int halvings, std::size_t f) {
    WordFloat x = magnitude(t);
    truncate(x, f + 1);
    divideByPowerOfTwo(x, halvings, f + 1);
    const Fixed v = toFixed(x, f);
    Fixed half;
    multiplyFixedHigh(v, v, half, f);
    const CoefficientSteps steps{nullptr, cosineStep};
    const std::size_t terms = termsFor(2 * log10Magnitude(x), f, steps);
    const Fixed sum = taperedSeries(half, true, terms, steps, f);
    divideBySmallFixed(half, 2);
    Fixed c;
    multiplyFixedHigh(half, sum, c, f);
    Fixed squared;
    for (int i = 0; i < halvings; ++i) {
        multiplyFixedHigh(c, c, squared, f);
        multiplyBySmallFixed(squared, 2);
        multiplyBySmallFixed(c, 4);
        subtractFixed(c, squared);
    }
    return c;
}

} // namespace

WordFloat sine(const WordFloat& t, std::size_t n) {
    if (t.isZero())
        return t;
    const double log10T = log10Magnitude(t);
    const int triplings = reductionsFor(log10T, n, 3);
    // In fixed point the reduced sine keeps its precision relative to 1, and the triplings keep
    // the relative error it then has: the words of its smallness go in front, but for a few
    // digits that the callers' guard words take.
    const double log10X = log10T - triplings * std::log10(3.0);
    const std::size_t smallness =
        triplings > 0 ? static_cast<std::size_t>(std::ceil(std::max(0.0, -log10X - 3) / 8)) : 0;
    const std::size_t f = n + 1 + smallness;
    WordFloat x = magnitude(t);
    truncate(x, f + 1);
    divideByPowerOfThree(x, triplings, f + 1);
    // sin x = x (1 - x^2/3! + x^4/5! - ...), the sum in fixed point.
    const Fixed v = toFixed(x, f);
    Fixed u;
    multiplyFixedHigh(v, v, u, f);
    const CoefficientSteps steps{nullptr, sineStep};
    const std::size_t terms = termsFor(2 * log10Magnitude(x), f, steps);
    const Fixed sum = taperedSeries(u, true, terms, steps, f);
    WordFloat s;
    if (triplings == 0) {
        // No reduction: the product keeps the precision relative to a small angle.
        s = multiply(x, fromFixed(sum, f), n);
    } else {
        // sin 3x = sin x (3 - 4 sin^2 x) keeps the relative error for 3x up to pi/2, where
        // 3 - 4 sin^2 x lies in [2, 3].
        Fixed value;
        multiplyFixedHigh(v, sum, value, f);
        Fixed squared;
        Fixed factor;
        Fixed next;
        for (int i = 0; i < triplings; ++i) {
            multiplyFixedHigh(value, value, squared, f);
            multiplyBySmallFixed(squared, 4);
            factor = fixedOne(f);
            multiplyBySmallFixed(factor, 3);
            subtractFixed(factor, squared);
            multiplyFixedHigh(value, factor, next, f);
            std::swap(value, next);
        }
        s = fromFixed(value, f);
        truncate(s, n);
    }
    s.negative = t.negative && !s.isZero();
    return s;
}

WordFloat cosine(const WordFloat& t, std::size_t n) {
    if (t.isZero())
        return fromWord(1);
    const double log10T = log10Magnitude(t);
    const int halvings = reductionsFor(log10T, n, 2);
    // The same for 1 - cos x, about x^2 / 2 in fixed point before the doublings.
    const double log10X = log10T - halvings * std::log10(2.0);
    const std::size_t smallness =
        halvings > 0 ? static_cast<std::size_t>(std::ceil(std::max(0.0, -2 * log10X - 3) / 8)) : 0;
    const std::size_t f = n + 1 + smallness;
    Fixed value = fixedOne(f);
    subtractFixed(value, oneMinusCosine(t, halvings, f));
    WordFloat result = fromFixed(value, f);
    truncate(result, n);
    return result;
}

SineAndCosine sineAndCosine(const WordFloat& t, std::size_t n) {
    const double log10T = t.isZero() ? 0 : log10Magnitude(t);
    if (t.isZero() || log10T < -2 || n < VERSINE_WORDS) {
        // A small angle would put the words of its smallness in front of 1 - cos t; and below
        // the bound, the sine's fewer reductions cost no more than the halvings.
        const WordFloat s = sine(t, n);
        return {s, squareRoot(subtract(fromWord(1), square(s, n + 1), n + 1), n)};
    }
    const int halvings = reductionsFor(log10T, n, 2);
    // 1 - cos t to n + 1 words relative to itself, and sin t from sin^2 t = (1 - cos t)(1 + cos t)
    // to as many: both the root and the cosine then keep that precision.
    const double log10X = log10T - halvings * std::log10(2.0);
    const auto smallness = static_cast<std::size_t>(std::ceil(std::max(0.0, -2 * log10X) / 8));
    const std::size_t f = n + 1 + smallness;
    const Fixed c = oneMinusCosine(t, halvings, f);
    Fixed cosine = fixedOne(f);
    subtractFixed(cosine, c);
    Fixed twoLess = fixedOne(f);
    multiplyBySmallFixed(twoLess, 2);
    subtractFixed(twoLess, c);
    Fixed squared;
    multiplyFixedHigh(c, twoLess, squared, f);
    SineAndCosine result{squareRoot(fromFixed(squared, f), n), fromFixed(cosine, f)};
    truncate(result.cosine, n);
    result.sine.negative = t.negative && !result.sine.isZero();
    return result;
}

WordFloat arctangent(const WordFloat& z, std::size_t n) {
    if (z.isZero())
        return z;
    const double log10Z = log10Magnitude(z);
    if (2 * log10Z < -8.0 * static_cast<double>(n + 1)) {
        WordFloat copy = z; // atan z = z (1 - z^2/3 + ...): the rest lies below the last word
        truncate(copy, n);
        return copy;
    }
    if (log10Z < -3)
        return arctangentSeries(z, n);
    if (n <= 2) {
        WordFloat estimate = fromDouble(std::atan(approximateValue(z)));
        truncate(estimate, n);
        return estimate;
    }
    // Newton's iteration on the tangent: with y = atan z to a part of the words and two more,
    // atan z = y + atan((z - tan y) / (1 + z tan y)), that arctangent by the first terms of its
    // series.
    const WordFloat y = arctangent(z, n / ESTIMATE_DIVISOR + 2);
    const std::size_t working = n + 1;
    const auto [s, c] = sineAndCosine(y, working);
    const WordFloat numerator = subtract(multiply(z, c, working), s, working);
    const WordFloat denominator = add(c, multiply(z, s, working), working);
    return add(y, arctangentOfSmall(divide(numerator, denominator, working), working), n);
}

WordFloat arcsine(const WordFloat& x, const WordFloat& r, std::size_t n) {
    if (x.isZero())
        return x;
    if (2 * log10Magnitude(x) < -8.0 * static_cast<double>(n + 1)) {
        WordFloat copy = x; // asin x = x (1 + x^2/6 + ...): the rest lies below the last word
        truncate(copy, n);
        return copy;
    }
    if (n <= 2) {
        WordFloat estimate = fromDouble(std::asin(approximateValue(x)));
        truncate(estimate, n);
        return estimate;
    }
    // Newton's iteration on the sine: with y = asin x to a part of the words and two more,
    // asin x = y + asin(x cos y - sqrt(1 - x^2) sin y), that arcsine by the first terms of its
    // series. The difference cancels to about the error of y, but each of its products keeps
    // its precision relative to x, and so the sum its precision relative to asin x.
    const WordFloat y = arcsine(x, r, n / ESTIMATE_DIVISOR + 2);
    const std::size_t working = n + 1;
    const auto [s, c] = sineAndCosine(y, working);
    const WordFloat difference =
        subtract(multiply(x, c, working), multiply(r, s, working), working);
    return add(y, arcsineOfSmall(difference, working), n);
}

} // namespace baseconv::decimal::detail
