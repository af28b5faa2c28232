// The exponential and the logarithm by the steps ln(1 + 10^-i), whose factors multiply exactly,
// and short series: the exponential takes its argument's first digits away by the steps, halves
// what is left a few times and squares the series of e^t back; the logarithm multiplies its
// argument toward 1 by the steps' factors, a shift and an addition each. Both reduce by powers of
// ten first, which are free in decimal.
#include "series/ExponentialKernels.h"

#include "float/FixedPoint.h"
#include "float/FunctionThresholds.h"
#include "float/NewtonIteration.h"
#include "series/CoefficientSteps.h"
#include "series/Constants.h"
#include "series/PowerSeries.h"
#include "series/TaperedSeries.h"
#include "words/DigitsAndWords.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace baseconv::decimal::detail {

namespace {

Word nextIndex(std::uint64_t k) {
    return static_cast<Word>(k + 1);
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
    for (; v != 0; v /= BASE)
        ++count;
    return count;
}

// ln m for m near 1: 2 atanh(d / (2 + d)), d = m - 1, relative to itself however small d is.
WordFloat logarithmNearOne(const WordFloat& d, std::size_t n) {
    const std::size_t working = n + 1;
    const WordFloat z = divide(d, add(fromWord(2), d, working), working);
    const WordFloat u = square(z, working);
    const std::size_t terms = termsFor(log10Magnitude(u), working, ODD_RECIPROCALS);
    WordFloat sum = multiply(z, powerSeries(u, terms, ODD_RECIPROCALS, working), working);
    multiplyBySmall(sum, 2, n);
    return sum;
}

// The number of first digits the steps take away: each costs a pass or two over the words, where
// it saves three or four squares of the exponential or a share of the logarithm's series.
// Measured: a little over half the digits per term the halvings aimed at, up to the constants kept.
int stepDigitsFor(std::size_t n) {
    const double digits = 0.45 * std::sqrt(8.0 * static_cast<double>(n));
    return std::clamp(static_cast<int>(std::ceil(digits)), 1, LOGARITHM_STEPS);
}

// The exponential's steps: none for short values, where the halvings cost about as little as the
// steps' constants, nor for arguments beyond the reduced range, which would take the first step
// too many times.
int exponentialStepDigitsFor(double log10X, std::size_t n) {
    if (n < STEP_WORDS || log10X < -LOGARITHM_STEPS || log10X > 1)
        return 0;
    return stepDigitsFor(n);
}

// |x| less whole multiples of ln(1 + 10^-i) (for x < 0 of -ln(1 - 10^-i)) for i = 1 to `digits`,
// each as often as it fits: e^x = e^(+-rest) factor 10^-shift, factor the product of the
// (10^i +- 1) taken, an exact integer.
struct StepReduction {
    WordFloat rest;
    WordFloat factor;
    std::int64_t shift = 0;
};

// With the steps to n words and the subtractions exact, rest keeps x's words and theirs.
StepReduction reduceBySteps(const WordFloat& x, int digits, std::size_t n) {
    StepReduction r{magnitude(x), fromWord(1), 0};
    for (int i = 1; i <= digits && !r.rest.isZero(); ++i) {
        const WordFloat step =
            x.negative ? minusLogOfOneMinusTenToMinus(i, n) : logOfOnePlusTenToMinus(i, n);
        // The multiple from the doubles' quotient, which decides it but within a few units of
        // 10^-15 of a whole number; there one more step at a time.
        const double estimate = approximateValue(r.rest) / approximateValue(step);
        auto times = static_cast<Word>(std::max(0.0, std::floor(estimate - 1e-9)));
        if (times == 1) {
            r.rest = subtract(r.rest, step, WORDS_EXACT);
        } else if (times > 1) {
            WordFloat multiple = step;
            multiplyBySmall(multiple, times, WORDS_EXACT);
            r.rest = subtract(r.rest, multiple, WORDS_EXACT);
        }
        for (; compareMagnitudes(r.rest, step) >= 0; ++times)
            r.rest = subtract(r.rest, step, WORDS_EXACT);
        for (Word k = 0; k < times; ++k) {
            const WordFloat shifted = timesPowerOfTen(r.factor, i);
            r.factor = x.negative ? subtract(shifted, r.factor, WORDS_EXACT)
                                  : add(shifted, r.factor, WORDS_EXACT);
        }
        r.shift += static_cast<std::int64_t>(i) * times;
    }
    r.rest.negative = x.negative && !r.rest.isZero();
    return r;
}

// e^t in fixed point with f fraction words, t already divided by 2^halvings: the series of
// e^t - 1, then a square a halving.
Fixed exponentialOfSmall(const WordFloat& t, int halvings, std::size_t f) {
    const CoefficientSteps steps{nullptr, nextIndex};
    const std::size_t terms = termsFor(log10Magnitude(t), f, steps);
    const Fixed v = toFixed(t, f);
    Fixed tail;
    multiplyFixed(v, taperedSeries(v, t.negative, terms, steps, f), tail, f);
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
    return power;
}

// |m - 1| to a double's precision, for m of f fraction words on the side of 1 `above` says,
// from its first three significant words: below 1, 1 - m is the complement of its words, and a
// unit of the last word, which a double does not see.
double distanceFromOne(const Fixed& m, std::size_t f, bool above) {
    double value = 0;
    double unit = 1;
    int taken = 0;
    if (above && m[f] > 1) {
        value = m[f] - 1;
        taken = 1;
    }
    for (std::size_t j = f; j-- > 0 && taken < 3;) {
        unit /= BASE;
        const Word word = above ? m[j] : BASE - 1 - m[j];
        if (taken > 0 || word != 0) {
            value += word * unit;
            ++taken;
        }
    }
    return value;
}

bool onSide(const Fixed& m, std::size_t f, bool above) {
    if (above)
        return m[f] >= 1;
    return m[f] == 0 || significantWords(m.data(), f) == 0;
}

// ln m for m in about [0.3, 3.2], away from 1, by the steps of the exponential: m times
// (1 - 10^-i) for m > 1, or (1 + 10^-i) for m < 1, as often as it stays on its side of 1, for i = 1
// to `digits`, each product a shift and a subtraction or addition in place. ln m is then the
// logarithm of the m' left, within 10^-digits of 1 and so a short series, and the steps'
// logarithms. How often a step fits comes from the doubles' logarithms, which decide it but within
// a few units of 10^-15 of a whole number of steps; there a trial step decides.
WordFloat logarithmBySteps(const WordFloat& m, int digits, std::size_t n) {
    // At most a few hundred products, each cut with an error below two units of BASE^-(n + 2):
    // far below the unit of the result's last word, the result being at least 10^-3 by its
    // caller.
    const std::size_t f = n + 2;
    const bool above = compareMagnitudes(m, fromWord(1)) > 0;
    Fixed reduced = toFixed(m, f);
    const auto step = [above](Fixed& a, int i) {
        if (above)
            subtractShiftedFixed(a, i);
        else
            addShiftedFixed(a, i);
    };
    WordFloat steps;
    for (int i = 1; i <= digits; ++i) {
        const double d = distanceFromOne(reduced, f, above);
        const double logarithm = above ? std::log1p(d) : -std::log1p(-d);
        const double tenth = std::pow(10.0, -i);
        const double estimate = logarithm / (above ? -std::log1p(-tenth) : std::log1p(tenth));
        auto times = static_cast<Word>(std::max(0.0, std::floor(estimate - 1e-9)));
        for (Word k = 0; k < times; ++k)
            step(reduced, i);
        if (estimate - times > 1 - 2e-9) {
            Fixed trial = reduced;
            step(trial, i);
            if (onSide(trial, f, above)) {
                reduced = std::move(trial);
                ++times;
            }
        }
        if (times == 0)
            continue;
        WordFloat logarithmOfStep =
            above ? minusLogOfOneMinusTenToMinus(i, f) : logOfOnePlusTenToMinus(i, f);
        multiplyBySmall(logarithmOfStep, times, f);
        steps = add(steps, logarithmOfStep, f);
    }
    const WordFloat d = subtract(fromFixed(reduced, f), fromWord(1), WORDS_EXACT);
    const WordFloat rest = d.isZero() ? d : logarithmNearOne(d, n + 1);
    return above ? add(rest, steps, n) : subtract(rest, steps, n);
}

// ln m for m in about [0.3, 3.2].
WordFloat logarithmOfReduced(const WordFloat& m, std::size_t n) {
    const WordFloat d = subtract(m, fromWord(1), WORDS_EXACT);
    if (d.isZero())
        return d;
    if (decimalOrder(d) <= -3)
        return logarithmNearOne(d, n);
    return logarithmBySteps(m, stepDigitsFor(n), n);
}

} // namespace

WordFloat exponentialMinusOne(const WordFloat& x, std::size_t n) {
    if (x.isZero())
        return x;
    const double log10X = log10Magnitude(x);
    // e^t - 1 = t (1 + t/2! + t^2/3! + ...) keeps its precision relative to itself.
    const CoefficientSteps steps{nullptr, nextIndex};
    if (halvingsFor(log10X, n) == 0) {
        const std::size_t working = n + 1;
        const std::size_t terms = termsFor(log10X, working, steps);
        WordFloat e = multiply(x, powerSeries(x, terms, steps, working), working);
        truncate(e, n);
        return e;
    }
    // The steps take the digits down to about 10^-digits away, and the halvings go on from there.
    const int digits = exponentialStepDigitsFor(log10X, n);
    const int halvings = halvingsFor(std::min(log10X, -static_cast<double>(digits)), n);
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
    StepReduction reduction;
    if (digits > 0) {
        reduction = reduceBySteps(t, digits, f + 1);
        t = reduction.rest;
    }
    WordFloat power = fromWord(1);
    if (!t.isZero()) {
        divideByPowerOfTwo(t, halvings, f + 1);
        power = fromFixed(exponentialOfSmall(t, halvings, f), f);
    }
    if (reduction.shift > 0)
        power = timesPowerOfTen(multiply(power, reduction.factor, f + 1), -reduction.shift);
    return subtract(power, fromWord(1), n);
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
    // e^r lies in [1, 10): its top word holds one digit, which the shift by 10^k may fill with up
    // to seven more, so it takes a word more than the n it keeps.
    WordFloat e = add(fromWord(1), exponentialMinusOne(r, n + 1), n + 2);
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

} // namespace baseconv::decimal::detail
