/*
 * Turns a multi-word approximation into the digits, scale and sign of a BigDecimal. The two word
 * counts size the approximation beforehand; cutDigits then truncates it at a decimal place, and
 * its digits go on either to a fixed scale or to the layout division uses. Digits past the cut are
 * dropped, never rounded. quotientScaleOf and asQuotient both read workingPrecision(), so it must
 * not change between the two calls.
 */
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

} // namespace

namespace {

// Rounds toward minus infinity, where plain / rounds toward zero: -1 gives -1 and -9 gives -2, so
// places after the point fall into the right word.
std::int64_t floorDivideByEight(std::int64_t v) {
    return v >= 0 ? v / 8 : -((-v + 7) / 8);
}

} // namespace

std::size_t wordsFor(std::int64_t order, std::int64_t places) {
    // From the word of the first digit to the word of the last guard digit.
    const std::int64_t top = floorDivideByEight(order - 1);
    const std::int64_t bottom =
        floorDivideByEight(-(places + static_cast<std::int64_t>(8 * GUARD_WORDS)));
    // With order 1 and places 10, top is 0 and bottom is -4, so 5 words. A value far below the
    // last place makes the difference negative; the signed maximum catches that before the cast
    // could wrap.
    return static_cast<std::size_t>(std::max<std::int64_t>(top - bottom + 1, GUARD_WORDS + 1));
}

// Ten digits may spread as 1 + 8 + 1 over three words: (10 + 14) / 8 = 3, plus the guard words.
std::size_t wordsForSignificant(std::int64_t digits) {
    // A first digit alone in its word leaves seven places of that word empty.
    return static_cast<std::size_t>((std::max<std::int64_t>(digits, 1) + 7 + 7) / 8) + GUARD_WORDS;
}

std::vector<std::uint8_t> cutDigits(const WordFloat& v, std::int64_t places) {
    if (v.isZero())
        return {};
    // |v| = W BASE^e, so |v| 10^places = W 10^shift.
    const std::int64_t shift = 8 * v.exponent + places;
    std::vector<std::uint8_t> digits = integerDigits(v.words);
    if (shift >= 0) {
        digits.resize(digits.size() + static_cast<std::size_t>(shift), 0);
        return digits;
    }
    // Dropping the last -shift digits is the floor: W = 12345 with exponent -1 and places 5 has
    // shift -3 and leaves 12. Dropping more digits than there are leaves none, which stands for
    // zero.
    const auto dropped = static_cast<std::size_t>(-shift);
    digits.resize(digits.size() - std::min(digits.size(), dropped));
    return digits;
}

// Pads in front up to the scale: the digit 5 at scale 3 becomes 005. The scale must not be
// negative, since it is cast to an unsigned size.
BigDecimal atScale(std::vector<std::uint8_t> digits, std::int32_t scale, char sign) {
    BigDecimal result;
    if (digits.size() < static_cast<std::size_t>(scale))
        digits.insert(digits.begin(), static_cast<std::size_t>(scale) - digits.size(), 0);
    result.digits.assign(digits.begin(), digits.end());
    result.scale = scale;
    result.sign = sign;
    return result;
}

BigDecimal atScaleWithoutTrailingZeros(std::vector<std::uint8_t> digits, std::int32_t scale,
                                       char sign) {
    // Stopping at scale 0 protects the integer's own zeros: 1200 at scale 1 becomes 120.
    while (scale > 0 && !digits.empty() && digits.back() == 0) {
        digits.pop_back();
        --scale;
    }
    return atScale(std::move(digits), scale, sign);
}

std::int64_t quotientScaleOf(std::int64_t dividendOrder, std::int64_t divisorOrder) {
    return workingPrecision() + 4 - 1 - (dividendOrder - divisorOrder);
}

BigDecimal asQuotient(std::vector<std::uint8_t> digits, std::int64_t quotientScale, char sign) {
    const auto places = static_cast<std::size_t>(workingPrecision() + 4);
    // The padding puts the first digit at the quotient's first possible place; a zero left there
    // is what quotientFromDigits reports as the leading zero.
    if (digits.size() < places)
        digits.insert(digits.begin(), places - digits.size(), 0);
    return quotientFromDigits(std::move(digits), quotientScale, sign);
}

BigDecimal quotientFromDigits(std::vector<std::uint8_t> digits, std::int64_t quotientScale,
                              char sign) {
    // The tidy form of operator/ (core/QuotientForm.h).
    const std::size_t count = digits.size();
    const bool leadingZero = !digits.empty() && digits.front() == 0;
    // The zero count is passed as a callable, so the scan runs only if the layout calls for it.
    const QuotientLayout layout = quotientLayout(count, leadingZero, quotientScale, [&digits] {
        std::size_t zeros = 0;
        while (zeros < digits.size() && digits[digits.size() - 1 - zeros] == 0)
            ++zeros;
        return zeros;
    });
    // Zeros go in front only of a quotient without a leading zero to drop.
    digits.resize(layout.lead + layout.written + layout.back, 0);
    // The resize above counts the leading digit too, so it is erased only afterwards.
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
