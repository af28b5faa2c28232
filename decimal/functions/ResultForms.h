// The elementary functions' results written in the forms the arithmetic gives its own: a value cut
// at a fixed scale, the way a product or a sum keeps it, or a quotient, the way division tidies it.
// Not part of the public interface.
#pragma once

#include "float/WordFloat.h"
#include "float/WordIntegers.h"
#include <baseconv/BigDecimal.h>

#include <cstdint>
#include <vector>

namespace baseconv::decimal::detail {

// Words of an approximation beyond the last place a result keeps: they leave the cut undecided
// only where the true value lies within the approximation's error bound of a place boundary,
// about once in 10^15 for a bound of ten units, and then the function evaluates again with more.
inline constexpr std::size_t GUARD_WORDS = 2;

// The significant words of a value of decimal order `order` (its first digit at 10^(order - 1))
// that reach down to the place 10^-places and the guard words below it.
std::size_t wordsFor(std::int64_t order, std::int64_t places);
// The words that hold `digits` significant digits and the guard words, wherever in its top word
// the value's first digit stands.
std::size_t wordsForSignificant(std::int64_t digits);

// floor(|v| 10^places) as decimal digits without leading zeros (none for zero), exactly.
std::vector<std::uint8_t> cutDigits(const WordFloat& v, std::int64_t places);

// A value's digits cut after `scale` fraction digits, with its sign, at least `scale` digits (a
// value below one has no integer digit): the form of a product or a sum at that scale.
BigDecimal atScale(std::vector<std::uint8_t> digits, std::int32_t scale, char sign);
// The same without the zeros at the end of the fraction: the form of a whole number plus or
// less a quotient, which has none there.
BigDecimal atScaleWithoutTrailingZeros(std::vector<std::uint8_t> digits, std::int32_t scale,
                                       char sign);

// A quotient as division writes it at the current precision p: `digits` the value cut after
// `quotientScale` fraction digits, the last of p + 4 places from the quotient's first possible
// place down (10^(dividendOrder - divisorOrder), so quotientScale = p + 3 - dividendOrder +
// divisorOrder), without zeros at the end of the fraction or a zero in front of the point.
// Precondition: digits has at most p + 4 digits.
BigDecimal asQuotient(std::vector<std::uint8_t> digits, std::int64_t quotientScale, char sign);
// The last place of such a quotient.
std::int64_t quotientScaleOf(std::int64_t dividendOrder, std::int64_t divisorOrder);

// The same from the quotient's exact digits: `places` digits (leading zeros included) with the
// last at 10^-quotientScale.
BigDecimal quotientFromDigits(std::vector<std::uint8_t> digits, std::int64_t quotientScale,
                              char sign);

} // namespace baseconv::decimal::detail
