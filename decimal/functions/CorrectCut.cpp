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

std::optional<std::int64_t> certainOrder(const Enclosure& e) {
    const WordFloat size = magnitude(e.value);
    const WordFloat low = subtract(size, e.radius, WORDS_EXACT);
    if (low.isZero() || low.negative)
        return std::nullopt;
    const WordFloat high = add(size, e.radius, WORDS_EXACT);
    const std::int64_t order = decimalOrder(low);
    if (decimalOrder(high) != order)
        return std::nullopt;
    return order;
}

std::optional<Cut> certainCut(const Enclosure& e, std::int64_t places) {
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

std::optional<std::int64_t> certainWholePart(const Enclosure& e) {
    const auto cut = certainCut(e, 0);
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

std::uint64_t retryCount() {
    return g_retries;
}

void countRetry() {
    ++g_retries;
}

} // namespace baseconv::decimal::detail
