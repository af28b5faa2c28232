// The exponential, the natural and common logarithms and general powers: the values from the word
// float kernels, to the places each result's form keeps, written in that form.
#include "core/Magnitude.h"
#include "float/NewtonIteration.h"
#include "float/WordFloat.h"
#include "functions/Arguments.h"
#include "functions/CorrectCut.h"
#include "functions/ExactPowers.h"
#include "functions/ResultBounds.h"
#include "functions/ResultForms.h"
#include "functions/WholePowers.h"
#include "series/Constants.h"
#include "series/ExponentialKernels.h"
#include <baseconv/BigDecimal.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace baseconv::decimal::detail {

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

BigDecimal wholeNumber(std::int64_t n) {
    return BigDecimal(std::string_view(std::to_string(n)));
}

// The whole part of x, truncated toward zero. Precondition: |x| below 10^6, no marker.
std::int64_t wholePartOf(const BigDecimal& x) {
    const std::int64_t integerDigits = static_cast<std::int64_t>(x.digits.size()) - x.scale;
    std::int64_t whole = 0;
    for (std::int64_t i = 0; i < integerDigits; ++i)
        whole = whole * 10 + x.digits[static_cast<std::size_t>(i)];
    return x.isNegative() ? -whole : whole;
}

// n as a word float.
WordFloat wholeWord(std::int64_t n) {
    WordFloat w =
        fromInteger(n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
    w.negative = n < 0 && !w.isZero();
    return w;
}

// One unit of BASE^exponent.
WordFloat absoluteUnits(std::int64_t exponent) {
    WordFloat unit = fromWord(1);
    unit.exponent = exponent;
    return unit;
}

// The digits of a value below one cut at `lastPlace` places, as a quotient of that many places.
BigDecimal asPlacesQuotient(std::vector<std::uint8_t> digits, std::int64_t lastPlace) {
    if (digits.size() < static_cast<std::size_t>(lastPlace))
        digits.insert(digits.begin(), static_cast<std::size_t>(lastPlace) - digits.size(), 0);
    return quotientFromDigits(std::move(digits), lastPlace, '+');
}

// Digits cut at `accuratePlaces` fraction digits, followed by zeros down to `scale`.
BigDecimal withZerosBelow(std::vector<std::uint8_t> digits, std::int64_t accuratePlaces,
                          std::int64_t scale) {
    BigDecimal result;
    result.digits.assign(digits.begin(), digits.end());
    result.digits.resize(result.digits.size() + static_cast<std::size_t>(scale - accuratePlaces),
                         0);
    result.scale = static_cast<std::int32_t>(scale);
    return result;
}

// The logarithms have no value at zero or below.
bool outsideLogDomain(const BigDecimal& x) {
    return x.hasMarker() || x.isZero() || x.isNegative();
}

// Digits of a large result asked for by the raised precision are computed up to this many beyond
// the precision; the places below them are zeros. The accuracy promised is relative there, and so
// the time of an argument near the bound stays that of a result of about this many digits.
constexpr std::int64_t EXTRA_DIGITS = 1000;

constexpr double LOG10_E = 0.4342944819032518;
constexpr double LN_10 = 2.302585092994046;

// The scale of e^t for t > 0 at the raised precision P: max(P, 0) + 3.
std::int64_t exponentialScale(std::int64_t raised) {
    return std::min<std::int64_t>(std::max<std::int64_t>(raised, 0) + 3, INT32_MAX);
}

// The words of e^t that its form needs, t of about `approximate`: e^t has about t log10(e) + 1
// integer digits (a digit fewer near a power of ten, which the guard words take).
std::size_t exponentialWords(double approximate, std::int64_t raised) {
    const std::int64_t p = workingPrecision();
    const auto order = static_cast<std::int64_t>(std::floor(approximate * LOG10_E)) + 1;
    if (approximate < 0)
        return wordsFor(order + 1, p + 3);
    const std::int64_t digits = std::min(order + exponentialScale(raised), p + EXTRA_DIGITS);
    return wordsFor(order, digits - order);
}

// The precision raised by half the whole part of the exponent, as the series raises it for a
// positive argument.
std::int64_t raisedPrecision(std::int64_t wholePart) {
    return workingPrecision() + wholePart / 2;
}

// e^t in the form of the exponential's last step, from an enclosure of it; nothing when the
// enclosure leaves the cut undecided. For t > 0 that is the last squaring at the raised
// precision P: scale max(P, 0) + 3, its digits the true value cut at that place or, where the
// scale reaches past the p + EXTRA_DIGITS-th significant digit, at that digit, with zeros below.
// For t < 0 it is the reciprocal 1 / e^-t, a quotient whose places run down to 10^-(p + 3): the
// division at the precision lowered by half the integer part would stop short of the places the
// precision promises; a value below all of them has no digit.
std::optional<BigDecimal> exponentialForm(const Enclosure& e, bool negativeExponent,
                                          std::int64_t raised, bool settle = false) {
    const std::int64_t p = workingPrecision();
    if (negativeExponent) {
        const std::int64_t lastPlace = p + 3;
        const auto cut = certainCut(e, lastPlace, settle);
        if (!cut)
            return std::nullopt;
        if (cut->digits.empty())
            return std::optional<BigDecimal>(std::in_place); // no digit at all
        return asPlacesQuotient(cut->digits, lastPlace);
    }
    const auto order = certainOrder(e, settle);
    if (!order)
        return std::nullopt;
    if (*order > DECIMAL_MAX_INTEGER_DIGITS)
        return BigDecimal::infinity('+');
    const std::int64_t scale = exponentialScale(raised);
    const std::int64_t accuratePlaces = std::min(*order + scale, p + EXTRA_DIGITS) - *order;
    const auto cut = certainCut(e, accuratePlaces, settle);
    if (!cut)
        return std::nullopt;
    return withZerosBelow(cut->digits, accuratePlaces, scale);
}

// The words of an argument cut for an evaluation to n words: its first n + 1 words' worth of
// digits, or all of them.
WordFloat argumentFor(const BigDecimal& x, std::size_t n) {
    return fromDecimal(x, n + 1);
}

// The precision is raised by half the integer part for the form of a positive argument's result.
// A zero gives 1, as the series of a zero does. Arguments beyond 100000 ln 10 in magnitude give the
// infinity marker or, negative, the integer zero, before any work. e^x is rational only at x = 0.
BigDecimal exponentialOf(const BigDecimal& x) {
    if (x.isError())
        return BigDecimal::errorValue();
    if (x.isInfinite() || compareMagnitudes(x, exponentBound()) >= 0)
        return x.isNegative() ? BigDecimal(0) : BigDecimal::infinity('+');
    if (x.isZero())
        return BigDecimal(1);
    const std::int64_t raised = raisedPrecision(wholePartOf(x));
    const double approximate = approximateValue(fromDecimal(x, 2));
    const bool negative = x.isNegative();
    if (negative && approximate * LOG10_E < -static_cast<double>(workingPrecision() + 3) - 2)
        return BigDecimal();
    for (Attempts attempt(exponentialWords(approximate, raised), wordsOfDigits(x));;
         attempt.next()) {
        const std::size_t n = attempt.words();
        // |x| < 10^6 takes at most one word in front of the point, so its cut at n + 2 words
        // adds below a hundred-millionth of a unit.
        // The kernel carries a word of its own beyond the n - 1 asked for (e^r, whose top word
        // the shift by 10^k fills), so one guard word here costs what two cost elsewhere.
        const WordFloat value = exponential(argumentFor(x, n + 1), n - 1);
        const Enclosure e = relativeEnclosure(value, n - 1, EXPONENTIAL_ERROR + CUT_ARGUMENT_ERROR);
        if (const auto result = exponentialForm(e, negative, raised, attempt.last()))
            return *result;
    }
}

// The logarithm of a value 1. The integer 1 skips the series: the integer zero. Written with s
// fraction zeros it takes the series with z = 1.00.. - 1, a negative zero of scale s, and every
// term is a negative zero at the scale its products keep: p + 3 from the second term on (at
// precision 1 the one term has at most 2 s + 1 places); the sum has the largest of the scales.
BigDecimal logarithmOfOne(std::int32_t scale) {
    if (scale == 0)
        return BigDecimal(0);
    const std::int64_t p = g_precision;
    const std::int64_t terms = p <= 0   ? scale
                               : p == 1 ? std::min<std::int64_t>(2 * scale + 1, 4)
                                        : p + 3;
    BigDecimal zero;
    zero.scale = static_cast<std::int32_t>(std::max<std::int64_t>(scale, terms));
    zero.digits.assign(static_cast<std::size_t>(zero.scale), 0);
    zero.sign = '-';
    return zero;
}

// The logarithm cut at the scale the products of its series keep, p + 3. Zero, negative values
// and markers give the error value. ln x is rational only at x = 1.
BigDecimal naturalLogOf(const BigDecimal& x) {
    if (outsideLogDomain(x))
        return BigDecimal::errorValue();
    const int toOne = compareMagnitudes(x, BigDecimal(1));
    if (toOne == 0)
        return logarithmOfOne(x.scale);
    const std::int64_t scale = workingPrecision() + 3;
    const double estimate = std::fabs(log10Magnitude(fromDecimal(x, 2)) * LN_10);
    const std::int64_t order =
        estimate > 1 ? static_cast<std::int64_t>(std::floor(std::log10(estimate))) + 2 : 1;
    for (Attempts attempt(wordsFor(order, scale), wordsOfDigits(x));; attempt.next()) {
        const std::size_t n = attempt.words();
        // The argument's cut moves ln x by its relative error, below BASE^-(n + 1).
        const WordFloat value = naturalLog(argumentFor(x, n + 1), n);
        Enclosure e = relativeEnclosure(value, n, LOGARITHM_ERROR);
        e.radius = add(e.radius, absoluteUnits(-static_cast<std::int64_t>(n) - 1), WORDS_EXACT);
        if (const auto cut = certainCut(e, scale, attempt.last()))
            return atScale(cut->digits, static_cast<std::int32_t>(scale), toOne < 0 ? '-' : '+');
    }
}

// The words of zeros (or nines) of y - 1 behind the point: those that y must be read with beyond
// the words of ln y's own precision, for ln y to keep it relative to itself.
std::size_t nearnessToOne(const BigDecimal& y) {
    const BigDecimal d = y - BigDecimal(1);
    const std::size_t zeros = leadingZeros(d.digits);
    if (zeros == d.digits.size())
        return 0;
    const std::int64_t order = static_cast<std::int64_t>(d.digits.size() - zeros) - d.scale;
    return static_cast<std::size_t>(std::max<std::int64_t>(0, -order / 8 + 1));
}

// y read to the words that keep the relative precision of ln y to n words: those of its own
// n + 1 and the words of its nearness to 1.
WordFloat argumentNearOne(const BigDecimal& y, std::size_t n, std::size_t nearness) {
    return fromDecimal(y, n + 2 + nearness);
}

// ln y / ln 10 for y in [0.18, 1.82], as the quotient of the two logarithms, relative to itself
// however close y is to 1, and the whole number n added: the quotient's last place, from the
// order of ln y, is that of the sum. Precondition: y != 1.
BigDecimal logarithmQuotient(const BigDecimal& y, std::int64_t wholeNumber) {
    const std::size_t start = wordsForSignificant(workingPrecision() + 4);
    const std::size_t nearness = nearnessToOne(y);
    for (Attempts attempt(start, wordsOfDigits(y));; attempt.next()) {
        const std::size_t n = attempt.words();
        // ln y to n + 1 words, relative to itself; the quotient by ln 10 to as many.
        const WordFloat dividend = naturalLog(argumentNearOne(y, n + 1, nearness), n + 1);
        const Enclosure logarithm = relativeEnclosure(dividend, n + 1, LOGARITHM_ERROR + 1);
        const auto order = certainOrder(logarithm, attempt.last());
        if (!order)
            continue;
        const WordFloat q = divide(dividend, lnTen(n + 2), n + 1);
        const Enclosure quotient =
            relativeEnclosure(q, n, LOGARITHM_ERROR + 1 + DIVISION_ERROR + CONSTANT_ERROR + 2);
        const std::int64_t quotientScale = quotientScaleOf(*order, 1);
        const auto cut =
            certainCut(wholeNumber == 0 ? quotient : shifted(quotient, wholeWord(wholeNumber)),
                       quotientScale, attempt.last());
        if (cut) {
            const char sign = cut->negative ? '-' : '+';
            if (wholeNumber == 0)
                return asQuotient(cut->digits, quotientScale, sign);
            return atScaleWithoutTrailingZeros(cut->digits,
                                               static_cast<std::int32_t>(quotientScale), sign);
        }
    }
}

// Moves the point into [0.18, 1.82] and divides the natural logarithms. The moves that are certain
// from the form alone (every digit in front of the point but one, every zero right after it) are
// made at once. log10 x is rational only at the powers of ten, where y is 1.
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
        const std::int64_t zeros = static_cast<std::int64_t>(leadingZeros(y.digits));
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
    if (compareMagnitudes(y, BigDecimal(1)) == 0)
        return wholeNumber(n) + BigDecimal(0);
    return logarithmQuotient(y, n);
}

// log10 |ln x| for x > 0, x != 1, to a few digits, from d = x - 1 near 1 (where ln x is about d,
// however small) and from log10 x elsewhere: finite for every x that memory holds.
double log10OfLogarithm(const BigDecimal& x, const BigDecimal& d) {
    const Log10Range distance = log10OfMagnitude(d);
    if (distance.high < std::log10(0.5)) {
        const double log10D = (distance.low + distance.high) / 2;
        if (log10D < -300)
            return log10D; // ln(1 + d) / d is 1 to far below a double's precision
        const double dd = (d.isNegative() ? -1 : 1) * std::pow(10.0, log10D);
        return std::log10(std::fabs(std::log1p(dd)));
    }
    const Log10Range size = log10OfMagnitude(x);
    return std::log10(std::fabs((size.low + size.high) / 2) * LN_10);
}

// 2 * 100000 ln 10: an exponent of more is beyond the bound whatever the estimate's error.
constexpr double LOG10_EXPONENT_BEYOND = 5.6633;

// x^y = e^(y ln x) for x > 0: the exponential of y times the logarithm, in the form the
// exponential takes for t = y ln x, whose whole part raises the precision; t is computed to the
// places the result needs, from one logarithm taken relative to itself however close x is to 1,
// and its size estimated on the logarithmic scale, so that no exponent overflows a double. The
// rational values (x a b-th power of a rational, y = a/b) come out exactly.
BigDecimal powerByLogarithm(const BigDecimal& x, const BigDecimal& y) {
    if (compareMagnitudes(x, BigDecimal(1)) == 0)
        return BigDecimal(1);
    if (y.isZero()) {
        const Enclosure one{fromWord(1), WordFloat()};
        return *exponentialForm(one, false, raisedPrecision(0));
    }
    const std::int64_t p = workingPrecision();
    const BigDecimal d = x - BigDecimal(1);
    const bool negativeExponent = y.isNegative() != d.isNegative();
    const Log10Range yRange = log10OfMagnitude(y);
    const double log10T = (yRange.low + yRange.high) / 2 + log10OfLogarithm(x, d);
    if (log10T > LOG10_EXPONENT_BEYOND)
        return negativeExponent ? BigDecimal(0) : BigDecimal::infinity('+');
    const double estimate = (negativeExponent ? -1 : 1) * std::pow(10.0, log10T);
    if (estimate * LOG10_E < -static_cast<double>(p + 3) - 3)
        return BigDecimal();
    const std::int64_t raisedAtMost = p + static_cast<std::int64_t>(std::fabs(estimate) + 1) / 2;
    const auto integerWords =
        static_cast<std::size_t>(std::ceil(std::log10(std::fabs(estimate) + 1) / 8)) + 1;
    const WordFloat bound = fromDecimal(exponentBound(), WORDS_EXACT);
    const std::size_t nearness = nearnessToOne(x);
    bool exactTried = false;
    const std::size_t argumentWords = wordsOfDigits(x) + wordsOfDigits(y);
    for (Attempts attempt(exponentialWords(estimate + (estimate < 0 ? -1 : 1), raisedAtMost),
                          argumentWords);
         ; attempt.next()) {
        const std::size_t n = attempt.words();
        // t to the words that reach BASE^-(n + 1) below its point: its relative error in units of
        // those words moves e^t by as many units of n words, a hundred-millionth of each.
        const std::size_t tWords = n + 2 + integerWords;
        const WordFloat logarithm = naturalLog(argumentNearOne(x, tWords, nearness), tWords);
        const WordFloat t = multiply(fromDecimal(y, tWords + 1), logarithm, tWords);
        const Enclosure exponent =
            relativeEnclosure(t, tWords - 1, LOGARITHM_ERROR + 1 + CUT_ARGUMENT_ERROR + 3);
        const auto whole = certainWholePart(exponent, attempt.last());
        const WordFloat high = add(magnitude(t), exponent.radius, WORDS_EXACT);
        const WordFloat low = subtract(magnitude(t), exponent.radius, WORDS_EXACT);
        if (compareMagnitudes(low, bound) >= 0 && !low.negative)
            return t.negative ? BigDecimal(0) : BigDecimal::infinity('+');
        if (!whole || (compareMagnitudes(high, bound) >= 0 && !attempt.last()))
            continue;
        const std::int64_t raised = raisedPrecision(*whole);
        // The error of t in units of the last of the n - 1 words of e^t (as in the exponential,
        // its kernel carries a word of its own).
        const double tUnits =
            leadingValue(exponent.radius) *
            std::pow(static_cast<double>(BASE),
                     static_cast<double>(exponent.radius.top() - 1) + static_cast<double>(n - 1));
        const WordFloat value = exponential(t, n - 1);
        const Enclosure e = relativeEnclosure(value, n - 1, EXPONENTIAL_ERROR + 1 + 1.01 * tUnits);
        if (const auto result = exponentialForm(e, t.negative, raised, attempt.last()))
            return *result;
        if (!exactTried) {
            exactTried = true;
            const std::int64_t places = t.negative ? p + 3 : exponentialScale(raised);
            const auto exact =
                exactPower(x, y, places, DECIMAL_MAX_INTEGER_DIGITS + places + EXTRA_DIGITS);
            if (exact)
                return *exponentialForm(Enclosure{*exact, WordFloat()}, t.negative, raised);
        }
    }
}

} // namespace

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

BigDecimal BigDecimal::exponential() const {
    return detail::exponentialOf(detail::withoutRedundantZeros(*this));
}

BigDecimal BigDecimal::naturalLog() const {
    return detail::naturalLogOf(detail::withoutRedundantZeros(*this));
}

BigDecimal BigDecimal::commonLog() const {
    return detail::commonLogOf(detail::withoutRedundantZeros(*this));
}

// An exponent without fraction digits multiplies, by halving the exponent however long it is; any
// other goes through the logarithm, which needs a positive base.
BigDecimal BigDecimal::power(BigDecimal exponent) const {
    if (hasMarker() || exponent.hasMarker())
        return errorValue();
    const BigDecimal x = detail::withoutRedundantZeros(*this);
    const BigDecimal y = detail::withoutRedundantZeros(exponent);
    if (y.scale == 0)
        return detail::wholePower(x, detail::WholeExponent(y));
    if (x.isZero() || x.isNegative())
        return errorValue();
    return detail::powerByLogarithm(x, y);
}

} // namespace baseconv
