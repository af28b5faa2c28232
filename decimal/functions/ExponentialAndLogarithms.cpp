// The exponential, the natural and common logarithms and general powers: the values from the word
// float kernels, to the places each result's form keeps, written in that form.
#include "core/Magnitude.h"
#include "float/NewtonIteration.h"
#include "float/WordFloat.h"
#include "functions/Arguments.h"
#include "functions/ResultForms.h"
#include "functions/WholePowers.h"
#include "series/Constants.h"
#include "series/ExponentialKernels.h"
#include <baseconv/BigDecimal.h>

#include <cmath>
#include <cstdint>
#include <functional>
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

// The exponent t of an exponential to a number of words below its point.
using Argument = std::function<WordFloat(std::size_t fractionWords)>;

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

// t of magnitude below the bound, at about `approximate`: e^t in the form of the exponential's last
// step. For t > 0 that is the last squaring at the raised precision P: scale max(P, 0) + 3, the
// digits without leading zeros. For t < 0 it is the reciprocal 1 / e^-t, a quotient: the division
// at the precision lowered by half the integer part would stop short of the places the precision
// promises, so its places run down to 10^-(p + 3); a value below all of them has no digit.
BigDecimal exponentialForm(const Argument& t, double approximate, std::int64_t raised) {
    const std::int64_t p = workingPrecision();
    const std::size_t n = exponentialWords(approximate, raised);
    if (approximate < 0) {
        const std::int64_t lastPlace = p + 3;
        if (approximate * LOG10_E < -static_cast<double>(lastPlace) - 2)
            return BigDecimal();
        std::vector<std::uint8_t> digits = digitsAt(exponential(t(n + 1), n), lastPlace);
        if (digits.empty())
            return BigDecimal();
        if (digits.size() < static_cast<std::size_t>(lastPlace))
            digits.insert(digits.begin(), static_cast<std::size_t>(lastPlace) - digits.size(), 0);
        return quotientFromDigits(std::move(digits), lastPlace, '+');
    }
    const std::int64_t scale = exponentialScale(raised);
    const WordFloat value = exponential(t(n + 1), n);
    const std::int64_t order = decimalOrder(value);
    if (order > DECIMAL_MAX_INTEGER_DIGITS)
        return BigDecimal::infinity('+');
    const std::int64_t accuratePlaces = std::min(order + scale, p + EXTRA_DIGITS) - order;
    BigDecimal result;
    result.digits = digitsAt(value, accuratePlaces);
    result.digits.resize(result.digits.size() + static_cast<std::size_t>(scale - accuratePlaces),
                         0);
    result.scale = static_cast<std::int32_t>(scale);
    return result;
}

// The precision is raised by half the integer part for the form of a positive argument's result.
// A zero gives 1, as the series of a zero does. Arguments beyond 100000 ln 10 in magnitude give the
// infinity marker or, negative, the integer zero, before any work.
BigDecimal exponentialOf(const BigDecimal& x) {
    if (x.isError())
        return BigDecimal::errorValue();
    if (x.isInfinite() || compareMagnitudes(x, exponentBound()) >= 0)
        return x.isNegative() ? BigDecimal(0) : BigDecimal::infinity('+');
    if (x.isZero())
        return BigDecimal(1);
    const std::int32_t integerPart = x.toInt(); // exact here, or 0 for an OVERFLOW text
    const std::int64_t raised = static_cast<std::int64_t>(getPrecision()) + integerPart / 2;
    // |x| < 10^6 takes at most one word in front of the point.
    const Argument t = [&x](std::size_t fractionWords) {
        return fromDecimal(x, fractionWords + 1);
    };
    return exponentialForm(t, approximateValue(fromDecimal(x, 2)), raised);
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
// and markers give the error value.
BigDecimal naturalLogOf(const BigDecimal& x) {
    if (outsideLogDomain(x))
        return BigDecimal::errorValue();
    if (compareMagnitudes(x, BigDecimal(1)) == 0)
        return logarithmOfOne(x.scale);
    const std::int64_t scale = workingPrecision() + 3;
    const double estimate = std::fabs(log10Magnitude(fromDecimal(x, 2)) * LN_10);
    const std::int64_t order =
        estimate > 1 ? static_cast<std::int64_t>(std::floor(std::log10(estimate))) + 2 : 1;
    const std::size_t n = wordsFor(order, scale);
    return atScale(naturalLog(fromDecimal(x, n + 1), n), static_cast<std::int32_t>(scale));
}

// ln y / ln 10 for y in [0.18, 1.82], as the quotient of the two logarithms: its dividend cut at
// p + 3 places, so that a logarithm below that place gives the integer zero, as a zero dividend
// does.
BigDecimal logarithmQuotient(const BigDecimal& y) {
    const std::int64_t p = workingPrecision();
    if (compareMagnitudes(y, BigDecimal(1)) == 0)
        return BigDecimal(0);
    const std::size_t n = wordsForSignificant(p + 4);
    const WordFloat dividend = naturalLog(fromDecimal(y, n + 1), n + 1);
    const std::int64_t order = decimalOrder(dividend);
    if (order <= -(p + 3))
        return BigDecimal(0);
    return asQuotient(divide(dividend, lnTen(n + 1), n), order, 1);
}

// Moves the point into [0.18, 1.82] and divides the natural logarithms. The moves that are certain
// from the form alone (every digit in front of the point but one, every zero right after it) are
// made at once.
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
    return wholeNumber(n) + logarithmQuotient(y);
}

// x^y = e^(y ln x) for x > 0: the exponential of y times the logarithm, in the form it takes for
// the product y * x.naturalLog(), whose integer part raises the precision; the exponent itself is
// computed to the places the result needs, from one logarithm.
BigDecimal powerByLogarithm(const BigDecimal& x, const BigDecimal& y) {
    if (compareMagnitudes(x, BigDecimal(1)) == 0)
        return BigDecimal(1);
    // The words every part needs, from estimates: t = y ln x to the fraction words its exponential
    // asks for (with the integer part at its largest), and so the logarithm relative to t's size,
    // or to the p + 3 places of its own form where that is more.
    const std::int64_t p = workingPrecision();
    const double logEstimate = approximateValue(naturalLog(fromDecimal(x, 3), 2));
    const double estimate = approximateValue(fromDecimal(y, 2)) * logEstimate;
    // Twice the bound (100000 ln 10) is beyond it whatever the estimate's error.
    if (!std::isfinite(estimate) || std::fabs(estimate) > 2 * 1e5 * LN_10)
        return estimate < 0 ? BigDecimal(0) : BigDecimal::infinity('+');
    const std::int64_t raisedAtMost = static_cast<std::int64_t>(getPrecision()) +
                                      static_cast<std::int64_t>(std::fabs(estimate) + 1) / 2;
    const std::size_t fractionWords =
        exponentialWords(estimate + (estimate < 0 ? -1 : 1), raisedAtMost) + 1;
    const auto integerWords =
        static_cast<std::size_t>(std::ceil(std::log10(std::fabs(estimate) + 1) / 8));
    const std::size_t tWords = fractionWords + integerWords;
    const auto logOrder = std::fabs(logEstimate) > 1
                              ? static_cast<std::int64_t>(std::log10(std::fabs(logEstimate))) + 2
                              : 1;
    const std::size_t logWords = std::max(tWords, wordsFor(logOrder, p + 3));
    const WordFloat logarithm = naturalLog(fromDecimal(x, logWords + 1), logWords);

    const BigDecimal logForm = atScale(logarithm, static_cast<std::int32_t>(p + 3));
    const std::int32_t integerPart = (y * logForm).toInt();
    const std::int64_t raised = static_cast<std::int64_t>(getPrecision()) + integerPart / 2;
    const WordFloat product = multiply(fromDecimal(y, tWords + 1), logarithm, tWords);
    if (compareMagnitudes(product, fromDecimal(exponentBound(), WORDS_EXACT)) >= 0)
        return product.negative ? BigDecimal(0) : BigDecimal::infinity('+');
    const Argument t = [&product](std::size_t) { return product; };
    return exponentialForm(t, approximateValue(product), raised);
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
