#include "functions/ResultForms.h"

#include "core/Magnitude.h"
#include "core/QuotientForm.h"
#include "words/DigitsAndWords.h"

#include <algorithm>

namespace baseconv::decimal::detail {

namespace {

// Digits of the integer in `words`, most significant first, without leading zeros.
std::vector<std::uint8_t> integerDigits(const Words& integer) {
    std::vector<std::uint8_t> digits;
    const std::size_t used = significantWords(integer.data(), integer.size());
    if (used == 0)
        return digits;
    digits.resize(significantDigits(integer.data(), used));
    toDigits(integer.data(), used, digits.data(), digits.size());
    return digits;
}

// The places a value needs beyond its cut for the cut to be decided: a millionth of the last
// word's unit is the margin of digitsAt.
constexpr std::int64_t SNAP_MARGIN_DIGITS = 6;

} // namespace

namespace {

std::int64_t floorDivideByEight(std::int64_t v) {
    return v >= 0 ? v / 8 : -((-v + 7) / 8);
}

} // namespace

std::size_t wordsFor(std::int64_t order, std::int64_t places) {
    // From the word of the first digit to the word of the last guard digit.
    const std::int64_t top = floorDivideByEight(order - 1);
    const std::int64_t bottom =
        floorDivideByEight(-(places + static_cast<std::int64_t>(8 * GUARD_WORDS)));
    return static_cast<std::size_t>(std::max<std::int64_t>(top - bottom + 1, GUARD_WORDS + 1));
}

std::size_t wordsForSignificant(std::int64_t digits) {
    // A first digit alone in its word leaves seven places of that word empty.
    return static_cast<std::size_t>((std::max<std::int64_t>(digits, 1) + 7 + 7) / 8) + GUARD_WORDS;
}

std::vector<std::uint8_t> digitsAt(const WordFloat& v, std::int64_t places) {
    if (v.isZero())
        return {};
    // |v| = W BASE^e, so |v| 10^places = W 10^shift.
    const std::int64_t shift = 8 * v.exponent + places;
    Words integer = v.words;
    if (shift >= 0) {
        std::vector<std::uint8_t> digits = integerDigits(integer);
        digits.resize(digits.size() + static_cast<std::size_t>(shift), 0);
        return digits;
    }
    const auto dropped = static_cast<std::size_t>(-shift);
    if (dropped >= 2 * DIGITS_PER_WORD) {
        // Within the margin below the next multiple the approximation is taken for it.
        Words margin{POWERS_OF_TEN[SNAP_MARGIN_DIGITS]};
        addIntegerInPlace(integer, margin);
    }
    std::vector<std::uint8_t> digits = integerDigits(integer);
    digits.resize(digits.size() - std::min(digits.size(), dropped));
    return digits;
}

BigDecimal atScale(const WordFloat& v, std::int32_t scale) {
    BigDecimal result;
    result.digits = digitsAt(v, scale);
    if (result.digits.size() < static_cast<std::size_t>(scale))
        result.digits.insert(result.digits.begin(),
                             static_cast<std::size_t>(scale) - result.digits.size(), 0);
    result.scale = scale;
    result.sign = v.negative ? '-' : '+';
    return result;
}

BigDecimal asQuotient(const WordFloat& v, std::int64_t dividendOrder, std::int64_t divisorOrder) {
    const std::int64_t places = workingPrecision() + 4;
    std::int64_t quotientScale = places - 1 - (dividendOrder - divisorOrder);
    std::vector<std::uint8_t> digits = digitsAt(v, quotientScale);
    // Orders taken from approximations can put the first place one too low.
    if (static_cast<std::int64_t>(digits.size()) > places) {
        --quotientScale;
        digits = digitsAt(v, quotientScale);
    }
    digits.insert(digits.begin(), static_cast<std::size_t>(places) - digits.size(), 0);
    return quotientFromDigits(std::move(digits), quotientScale, v.negative ? '-' : '+');
}

BigDecimal quotientFromDigits(std::vector<std::uint8_t> digits, std::int64_t quotientScale,
                              char sign) {
    // The tidy form of operator/ (core/QuotientForm.h).
    const std::size_t count = digits.size();
    const bool leadingZero = !digits.empty() && digits.front() == 0;
    const QuotientLayout layout = quotientLayout(count, leadingZero, quotientScale, [&digits] {
        std::size_t zeros = 0;
        while (zeros < digits.size() && digits[digits.size() - 1 - zeros] == 0)
            ++zeros;
        return zeros;
    });
    // Zeros go in front only of a quotient without a leading zero to drop.
    digits.resize(layout.lead + layout.written + layout.back, 0);
    if (layout.lead > 0)
        digits.erase(digits.begin());
    digits.insert(digits.begin(), layout.front, 0);
    BigDecimal quotient;
    quotient.digits = std::move(digits);
    quotient.scale = static_cast<std::int32_t>(layout.scale);
    quotient.sign = sign;
    return quotient;
}

} // namespace baseconv::decimal::detail
