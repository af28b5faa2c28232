// Square root, whole powers and the repeated tenth power. The powers are built on the arithmetic
// operators, so that every digit follows from their cuts at g_precision; the root is the exact
// integer root of the scaled value. Results with more integer digits than the bound are the
// infinity marker, found from the sizes of the operands before the products are made.
#include "core/Magnitude.h"
#include "float/IntegerSquareRoot.h"
#include "float/NewtonIteration.h"
#include "float/WordIntegers.h"
#include "functions/Arguments.h"
#include "functions/ResultBounds.h"
#include "functions/ResultForms.h"
#include "functions/WholePowers.h"
#include "words/DigitsAndWords.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace baseconv::decimal::detail {

namespace {

constexpr std::uint64_t INT_MAGNITUDE_LIMIT = 2147483648u; // |INT_MIN|

BigDecimal unitWithScale(char sign, std::int64_t scale) {
    BigDecimal one(1);
    one.sign = sign;
    one.digits.resize(static_cast<std::size_t>(scale) + 1, 0);
    one.scale = static_cast<std::int32_t>(scale);
    return one;
}

bool sameMagnitudeAndForm(const BigDecimal& a, const BigDecimal& b) {
    return a.scale == b.scale && a.digits.size() == b.digits.size() &&
           std::equal(a.digits.begin(), a.digits.end(), b.digits.begin());
}

// x to the power n, its binary digits most significant first: the power of the leading bits
// squared at each further bit, times x first where that bit is set, as the recursion on n / 2
// gives it. The products are checked against the bound when `guarded` (for a magnitude of 1 or
// more no later product has fewer integer digits), and the loop stops at a zero when
// `zeroEnds`, and at a power that both steps give back unchanged but for its sign (a 1 that the
// cuts keep 1), whose sign is then that of x^n. Returns false when a product went beyond the
// bound. The loop ends so within a few times the precision's digits of steps, and the exponent's
// later bits are made only if it does not.
bool raise(const BigDecimal& x, const WholeExponent& n, bool guarded, bool zeroEnds,
           BigDecimal& power) {
    const auto wanted = static_cast<std::size_t>(4 * (workingPrecision() + 3) + 256);
    WholeExponent::LeadingBits leading = n.leadingBits(wanted);
    std::vector<bool> bits = std::move(leading.bits);
    bool complete = leading.following == 0;
    power = x;
    for (std::size_t i = 1;; ++i) {
        if (i == bits.size()) {
            if (complete)
                break;
            bits = n.bits();
            complete = true;
        }
        BigDecimal next = bits[i] ? (x * power) * power : power * power;
        if (sameMagnitudeAndForm(next, power)) {
            const BigDecimal other = bits[i] ? power * power : (x * power) * power;
            if (sameMagnitudeAndForm(other, power)) {
                power.sign = x.isNegative() && n.isOdd() ? '-' : '+';
                return true;
            }
        }
        power.digits.swap(next.digits);
        power.sign = next.sign;
        power.scale = next.scale;
        if (guarded && beyondBound(power))
            return false;
        if (zeroEnds && power.isZero())
            break;
    }
    return true;
}

// A base of magnitude 1 keeps the value 1 through every product; what changes is its form: each
// product adds the scales and cuts at precision + 3, so the power has that many fraction zeros once
// the base has any. Its reciprocal is the plain 1. Used beyond the int range, where the products
// would be too many to make.
BigDecimal powerOfUnit(const BigDecimal& x, const WholeExponent& n) {
    const char sign = x.isNegative() && n.isOdd() ? '-' : '+';
    if (n.isNegative() || x.scale <= 0)
        return unitWithScale(sign, 0);
    return unitWithScale(sign, workingPrecision() + 3);
}

// The square root of c in (0.01, 100] as the last step of Newton's iteration from 1 writes it once
// the iteration has converged: the quotient (a + c / a) / 2, cut toward zero. Its dividend is about
// 2 sqrt(c): of order 0 below c = .25, 1 below 25 and 2 up to 100; the divisor 2 has order 1. Its
// digits are those of floor(sqrt(c) 10^L) = isqrt(floor(c 10^2L)), L its last place.
BigDecimal rootAsQuotient(const BigDecimal& c) {
    static const BigDecimal quarter(".25");
    static const BigDecimal twentyFive(25);
    const std::int64_t dividendOrder = compareMagnitudes(c, quarter) < 0      ? 0
                                       : compareMagnitudes(c, twentyFive) < 0 ? 1
                                                                              : 2;
    const std::int64_t places = workingPrecision() + 4;
    const std::int64_t lastPlace = places - 1 - (dividendOrder - 1);
    const std::size_t zeros = leadingZeros(c.digits);
    const std::size_t count = c.digits.size() - zeros;
    const std::int64_t shift = 2 * lastPlace - c.scale;
    const std::size_t kept =
        shift >= 0 ? count : count - std::min<std::size_t>(count, static_cast<std::size_t>(-shift));
    const std::size_t appended = shift >= 0 ? static_cast<std::size_t>(shift) : 0;
    Words radicand(wordsForDigits(kept + appended), 0);
    fromDigits(c.digits.data() + zeros, kept, appended, radicand.data());
    const Words root = integerSquareRoot(radicand);
    std::vector<std::uint8_t> digits(static_cast<std::size_t>(places), 0);
    const std::size_t used = significantWords(root.data(), root.size());
    toDigits(root.data(), used, digits.data(), digits.size());
    return quotientFromDigits(std::move(digits), lastPlace, '+');
}

} // namespace

WholeExponent::WholeExponent(std::int32_t n)
    : negative_(n < 0), fitsInt_(true),
      magnitude_(n == 0 ? std::vector<std::uint8_t>{} : BigDecimal(n).digits) {}

WholeExponent::WholeExponent(const BigDecimal& n) : negative_(n.isNegative()) {
    magnitude_.assign(n.digits.begin() + static_cast<std::ptrdiff_t>(leadingZeros(n.digits)),
                      n.digits.end());
    std::uint64_t value = 0;
    fitsInt_ = magnitude_.size() <= 10;
    for (std::size_t i = 0; fitsInt_ && i < magnitude_.size(); ++i)
        value = value * 10 + magnitude_[i];
    fitsInt_ = fitsInt_ && (negative_ ? value <= INT_MAGNITUDE_LIMIT : value < INT_MAGNITUDE_LIMIT);
}

std::vector<bool> WholeExponent::bits() const {
    // The decimal digits in words of nine, then divided by 2^32 again and again: 32 bits a pass.
    std::vector<std::uint32_t> words;
    const std::size_t head = magnitude_.size() % 9;
    for (std::size_t i = 0; i < magnitude_.size();) {
        const std::size_t count = words.empty() && head != 0 ? head : 9;
        std::uint32_t word = 0;
        for (std::size_t j = 0; j < count; ++j)
            word = word * 10 + magnitude_[i + j];
        words.push_back(word);
        i += count;
    }
    std::vector<bool> lowFirst;
    while (!words.empty()) {
        std::uint64_t remainder = 0;
        for (std::uint32_t& word : words) {
            const std::uint64_t current = remainder * 1'000'000'000u + word;
            word = static_cast<std::uint32_t>(current >> 32);
            remainder = current & 0xFFFF'FFFFu;
        }
        while (!words.empty() && words.front() == 0)
            words.erase(words.begin());
        for (int bit = 0; bit < 32; ++bit)
            lowFirst.push_back((remainder >> bit) & 1u);
    }
    while (!lowFirst.empty() && !lowFirst.back())
        lowFirst.pop_back();
    return std::vector<bool>(lowFirst.rbegin(), lowFirst.rend());
}

WholeExponent::LeadingBits WholeExponent::leadingBits(std::size_t count) const {
    // log2 |n| from its first digits; short exponents, or few more bits than asked, take the
    // plain conversion.
    const std::size_t length = magnitude_.size();
    if (length <= 40 || static_cast<double>(length) * 3.33 < static_cast<double>(count) + 64)
        return {bits(), 0};
    double lead = 0;
    for (std::size_t i = 0; i < 17; ++i)
        lead = lead * 10 + magnitude_[i];
    const double log2N = (std::log10(lead) + static_cast<double>(length - 17)) / std::log10(2.0);
    // |n| = q 2^s + r with q of about count bits: q = floor(|n| / 2^s) by one long division
    // whose quotient is short.
    BigDecimal whole;
    whole.digits.assign(magnitude_.begin(), magnitude_.end());
    const WordFloat numerator = fromDecimal(whole, WORDS_EXACT);
    auto shift = static_cast<std::uint64_t>(std::max(0.0, log2N - static_cast<double>(count)));
    for (;;) {
        // 2^shift by squaring.
        WordFloat power = fromWord(1);
        for (int bit = 63; bit >= 0; --bit) {
            power = multiply(power, power, WORDS_EXACT);
            if ((shift >> bit) & 1u)
                multiplyBySmall(power, 2, WORDS_EXACT);
        }
        const std::size_t words = static_cast<std::size_t>(count / 26) + 4;
        WordFloat quotient = divide(numerator, power, words + 2);
        // Its integer part, exact unless the quotient lies within its error of a whole number,
        // which the test by the product settles.
        WordFloat q = quotient;
        if (q.exponent < 0) {
            const auto drop = static_cast<std::size_t>(-q.exponent);
            q.words.eraseFront(std::min(drop, q.words.size()));
            q.exponent = 0;
            normalize(q);
        }
        for (int step = 0; step < 2; ++step) {
            const WordFloat product = multiply(q, power, WORDS_EXACT);
            const WordFloat next = multiply(add(q, fromWord(1), WORDS_EXACT), power, WORDS_EXACT);
            if (compareMagnitudes(product, numerator) > 0)
                q = subtract(q, fromWord(1), WORDS_EXACT);
            else if (compareMagnitudes(next, numerator) <= 0)
                q = add(q, fromWord(1), WORDS_EXACT);
        }
        // q's bits by the plain conversion, short as it is.
        BigDecimal qDecimal;
        qDecimal.digits = cutDigits(q, 0);
        const std::vector<bool> qBits = WholeExponent(qDecimal).bits();
        if (qBits.size() < count && shift > 0) {
            shift -= std::min<std::uint64_t>(shift, count - qBits.size() + 8);
            continue;
        }
        LeadingBits result;
        result.bits = qBits;
        result.following = shift;
        return result;
    }
}

BigDecimal wholePower(const BigDecimal& x, const WholeExponent& n) {
    if (n.isZero())
        return BigDecimal(1);
    if (n.isOne() && !n.isNegative())
        return x;
    if (x.isZero()) {
        if (n.isNegative())
            return BigDecimal::errorValue();
        if (!n.fitsInt())
            return BigDecimal(0);
    }
    const char sign = x.isNegative() && n.isOdd() ? '-' : '+';
    const int magnitudeToOne = x.isZero() ? -1 : compareMagnitudes(x, BigDecimal(1));
    if (magnitudeToOne == 0 && !n.fitsInt())
        return powerOfUnit(x, n);

    if (magnitudeToOne != 0 && !x.isZero()) {
        const Log10Range base = log10OfMagnitude(x);
        BigDecimal magnitude;
        magnitude.digits = n.magnitude();
        const Log10Range exponent = log10OfMagnitude(magnitude);
        const Log10Range reciprocal = {-base.high, -base.low};
        const PowerSize power = estimatePower(base, exponent);
        if (power == PowerSize::BEYOND_BOUND)
            return n.isNegative() ? BigDecimal(0) : BigDecimal::infinity(sign);
        const PowerSize result = n.isNegative() ? estimatePower(reciprocal, exponent) : power;
        if (result == PowerSize::BEYOND_BOUND)
            return BigDecimal::infinity(sign);
        if (!n.fitsInt() && result == PowerSize::BELOW_LAST_PLACE)
            return BigDecimal(0);
    }

    BigDecimal power;
    if (!raise(x, n, magnitudeToOne > 0, !n.fitsInt(), power))
        return n.isNegative() ? BigDecimal(0) : BigDecimal::infinity(sign);
    if (!n.isNegative())
        return power.isZero() && !n.fitsInt() ? BigDecimal(0) : power;
    if (power.isZero())
        return BigDecimal::errorValue();
    const BigDecimal reciprocal = BigDecimal(1) / power;
    if (beyondBound(reciprocal))
        return BigDecimal::infinity(sign);
    return !n.fitsInt() && belowLastPlace(reciprocal) ? BigDecimal(0) : reciprocal;
}

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

// The value scaled into (0.01, 100] by moving the point two places at a time, its root written as
// the last step of Newton's iteration writes it, and the point moved back; a zero gives the integer
// zero, a negative value the error value (the scaling would never reach 0.01).
BigDecimal BigDecimal::squareRoot() const {
    if (hasMarker())
        return errorValue();
    if (isZero())
        return BigDecimal(0);
    if (isNegative())
        return errorValue();

    BigDecimal c = detail::withoutRedundantZeros(*this);
    // The root of a value of d integer digits has ceil(d / 2).
    if ((detail::integerDigitCount(c) + 1) / 2 > DECIMAL_MAX_INTEGER_DIGITS)
        return infinity('+');
    std::int64_t k = 0;
    // With four or more digits in front of the point a value is above 100 whatever they are, and
    // each move takes two of them away without putting a 0 in front: all such moves go at once.
    const std::int64_t integerDigits = static_cast<std::int64_t>(c.digits.size()) - c.scale;
    if (integerDigits >= 4) {
        const std::int64_t moves = (integerDigits - 4) / 2 + 1;
        c = c.movePointLeft(static_cast<std::int32_t>(2 * moves));
        k += moves;
    }
    static const BigDecimal hundred(100);
    while (c > hundred) {
        c = c.movePointLeft(2);
        ++k;
    }
    // Likewise a value with no integer digit and two zeros after the point is at most 0.01, and
    // each move takes two of those zeros away.
    if (static_cast<std::int64_t>(c.digits.size()) == c.scale) {
        const std::int64_t moves = static_cast<std::int64_t>(detail::leadingZeros(c.digits)) / 2;
        if (moves > 0) {
            c = c.movePointRight(static_cast<std::int32_t>(2 * moves));
            k -= moves;
        }
    }
    static const BigDecimal hundredth = BigDecimal(1).movePointLeft(2);
    while (!(c > hundredth)) {
        c = c.movePointRight(2);
        --k;
    }

    BigDecimal a = detail::rootAsQuotient(c);
    if (k > 0)
        a = a.movePointRight(static_cast<std::int32_t>(k));
    else if (k < 0)
        a = a.movePointLeft(static_cast<std::int32_t>(-k));
    return a;
}

// A negative exponent takes the reciprocal of the positive power; zero has none, so it gives the
// error value.
BigDecimal BigDecimal::integerPower(std::int32_t n) const {
    if (hasMarker())
        return errorValue();
    return detail::wholePower(detail::withoutRedundantZeros(*this), detail::WholeExponent(n));
}

// Each pass multiplies by the power reached so far nine times: the tenth power, n times over. A
// pass that gives back the value it started from would do so in every later pass, so the passes
// end there; a power of a magnitude above 1 whose size is beyond the bound is the infinity marker.
BigDecimal BigDecimal::repeatedTenthPower(std::int32_t n) const {
    if (hasMarker())
        return errorValue();
    const BigDecimal x = detail::withoutRedundantZeros(*this);
    if (n <= 0)
        return x;
    const bool growing = !x.isZero() && detail::compareMagnitudes(x, BigDecimal(1)) > 0;
    if (growing) {
        const double tenToTheN = n;
        if (detail::estimatePower(detail::log10OfMagnitude(x), {tenToTheN, tenToTheN}) ==
            detail::PowerSize::BEYOND_BOUND)
            return infinity('+');
    }
    BigDecimal t = x;
    BigDecimal p = x;
    for (std::int32_t pass = 0; pass < n; ++pass) {
        for (int product = 0; product < 9; ++product) {
            p = p * t;
            if (growing && detail::beyondBound(p))
                return infinity('+');
        }
        if (p == t)
            break;
        t = p;
    }
    return p;
}

} // namespace baseconv
