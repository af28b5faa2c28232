#include "functions/CorrectCut.h"

#include "functions/ResultForms.h"

#include <algorithm>
#include <baseconv/BigDecimal.h>
#include <cmath>

namespace baseconv::decimal::detail {

namespace {

// units BASE^exponent, rounded up.
WordFloat unitsAt(double units, std::int64_t exponent) {
    WordFloat radius = fromInteger(static_cast<std::uint64_t>(std::ceil(units)) + 1);
    radius.exponent += exponent;
    return radius;
}

BASECONV_THREAD_LOCAL std::uint64_t g_retries = 0;

} // namespace

Enclosure relativeEnclosure(WordFloat value, std::size_t n, double units) {
    const std::int64_t top = value.isZero() ? 0 : value.top();
    WordFloat radius = unitsAt(units, top - static_cast<std::int64_t>(n));
    return {std::move(value), std::move(radius)};
}

Enclosure absoluteEnclosure(WordFloat value, std::int64_t unitExponent, double units) {
    WordFloat radius = unitsAt(units, unitExponent);
    return {std::move(value), std::move(radius)};
}

Enclosure shifted(const Enclosure& e, const WordFloat& shift) {
    return {add(e.value, shift, WORDS_EXACT), e.radius};
}

Enclosure negatedEnclosure(Enclosure e) {
    e.value = negated(std::move(e.value));
    return e;
}

namespace {

// log10 of the radius, from above.
double log10OfRadius(const Enclosure& e) {
    return e.radius.isZero() ? -1e300 : log10Magnitude(e.radius) + 1e-9;
}

// The decimal digits of |v|'s words, most significant first, without leading zeros.
std::vector<std::uint8_t> digitsOfWords(const WordFloat& v) {
    return cutDigits(magnitude(v), -8 * v.exponent);
}

// Whether `count` digits from `from` on are neither all 0 nor all 9.
bool mixed(const std::vector<std::uint8_t>& digits, std::size_t from, std::size_t count) {
    bool zeros = true;
    bool nines = true;
    for (std::size_t i = from; i < from + count; ++i) {
        zeros = zeros && digits[i] == 0;
        nines = nines && digits[i] == 9;
    }
    return !zeros && !nines;
}

// At most this many of the value's digits, after its first or below the cut's place, are looked
// at by the quick decisions: neither all 0 nor all 9, with the radius below the last of them,
// they leave no value within the radius another order or cut.
constexpr std::size_t DECIDING_DIGITS = 9;

} // namespace

std::optional<std::int64_t> certainOrder(const Enclosure& e, bool settle) {
    if (!e.value.isZero() && e.value.words.size() >= 3) {
        // Quick: with the radius below 10^(order - 2 - j), j <= 9, the value's first j + 1
        // digits neither 1 and zeros nor all nines leave no value within it another order.
        const std::int64_t order = decimalOrder(e.value);
        const auto j = static_cast<std::int64_t>(
            std::min(static_cast<double>(DECIDING_DIGITS),
                     std::floor(static_cast<double>(order) - log10OfRadius(e)) - 3));
        if (j >= 1) {
            // The first 17 digits or more, from the top three words, cut to j + 1.
            const std::size_t top = e.value.words.size() - 1;
            __extension__ typedef unsigned __int128 Uint128;
            Uint128 first = (Uint128{e.value.words[top]} * BASE + e.value.words[top - 1]) * BASE +
                            e.value.words[top - 2];
            Uint128 power = 1; // 10^j
            for (std::int64_t i = 0; i < j; ++i)
                power *= 10;
            for (std::int64_t i = order - 8 * (e.value.top() - 3); i > j + 1; --i)
                first /= 10;
            if (first != power && first != 10 * power - 1)
                return order;
        }
    }
    const WordFloat size = magnitude(e.value);
    const WordFloat low = subtract(size, e.radius, WORDS_EXACT);
    if (low.isZero() || low.negative)
        return settle && !e.value.isZero() ? std::optional<std::int64_t>(decimalOrder(e.value))
                                           : std::nullopt;
    const WordFloat high = add(size, e.radius, WORDS_EXACT);
    const std::int64_t order = decimalOrder(low);
    if (decimalOrder(high) != order)
        return settle ? std::optional<std::int64_t>(decimalOrder(e.value)) : std::nullopt;
    return order;
}

std::optional<Cut> certainCut(const Enclosure& e, std::int64_t places, bool settle) {
    // Quick: the radius lies below 10^-(j + 1) of a unit of the place, j <= 9, and the value's
    // first j digits below the place are neither all 0 nor all 9: every value within it has the
    // same cut.
    if (!e.value.isZero()) {
        const std::int64_t dropped = -(8 * e.value.exponent + places);
        const auto j = static_cast<std::int64_t>(
            std::min(static_cast<double>(DECIDING_DIGITS),
                     std::floor(-log10OfRadius(e) - static_cast<double>(places)) - 1));
        if (j >= 1 && dropped >= j) {
            std::vector<std::uint8_t> digits = digitsOfWords(e.value);
            const auto kept = static_cast<std::int64_t>(digits.size()) - dropped;
            if (kept >= 0 &&
                mixed(digits, static_cast<std::size_t>(kept), static_cast<std::size_t>(j))) {
                digits.resize(static_cast<std::size_t>(kept));
                return Cut{std::move(digits), e.value.negative};
            }
        }
    }
    if (settle)
        return Cut{cutDigits(e.value, places), e.value.negative};
    const WordFloat size = magnitude(e.value);
    const WordFloat low = subtract(size, e.radius, WORDS_EXACT);
    if (low.negative)
        return std::nullopt; // zero lies inside: neither the sign nor the digits are known
    const WordFloat high = add(size, e.radius, WORDS_EXACT);
    std::vector<std::uint8_t> digits = cutDigits(low, places);
    if (cutDigits(high, places) != digits)
        return std::nullopt;
    return Cut{std::move(digits), e.value.negative};
}

std::optional<std::int64_t> certainWholePart(const Enclosure& e, bool settle) {
    const auto cut = certainCut(e, 0, settle);
    if (!cut)
        return std::nullopt;
    std::int64_t whole = 0;
    for (std::uint8_t digit : cut->digits) {
        if (whole > (INT64_MAX - 9) / 10)
            return std::nullopt;
        whole = whole * 10 + digit;
    }
    return cut->negative ? -whole : whole;
}

std::size_t moreWords(std::size_t n) {
    return n + std::max<std::size_t>(2, n / 2);
}

Attempts::Attempts(std::size_t first, std::size_t argumentWords)
    : words_(first), limit_(16 * first + 2 * argumentWords + 1000) {}

void Attempts::next() {
    countRetry();
    words_ = moreWords(words_);
}

std::size_t wordsOfDigits(const BigDecimal& x) {
    return x.digits.size() / 8 + 1;
}

std::uint64_t retryCount() {
    return g_retries;
}

void countRetry() {
    ++g_retries;
}

} // namespace baseconv::decimal::detail
