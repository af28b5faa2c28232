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

// Words of an approximation beyond the last place a result keeps. The cut at that place then
// depends on the true value alone, except where it lies within a few units of those words below
// a place boundary: there the approximation is taken for the boundary (see digitsAt).
inline constexpr std::size_t GUARD_WORDS = 2;

// The significant words of a value of decimal order `order` (its first digit at 10^(order - 1))
// that reach down to the place 10^-places and the guard words below it.
std::size_t wordsFor(std::int64_t order, std::int64_t places);
// The words that hold `digits` significant digits and the guard words, wherever in its top word
// the value's first digit stands.
std::size_t wordsForSignificant(std::int64_t digits);

// floor(|v| 10^places) as decimal digits without leading zeros (none for zero). v is an
// approximation whose error is a few units of its last word, or an exact value: when the cut drops
// two words or more and what it drops comes within a millionth of a unit of its last word from
// the next multiple of 10^-places, v is taken for that multiple, so that a result whose true value
// is exactly a cut value (sin 30 = .5, atan 1 = 45 degrees) comes out exactly.
std::vector<std::uint8_t> digitsAt(const WordFloat& v, std::int64_t places);

// |v| cut after `scale` fraction digits, with v's sign, at least `scale` digits (a value below
// one has no integer digit): the form of a product or a sum at that scale.
BigDecimal atScale(const WordFloat& v, std::int32_t scale);

// The quotient of two values of the given decimal orders whose value v is, as division writes it
// at the current precision p: p + 4 places from the place 10^(dividendOrder - divisorOrder) down,
// cut toward zero, without zeros at the end of the fraction or a zero in front of the point.
// Precondition: v != 0.
BigDecimal asQuotient(const WordFloat& v, std::int64_t dividendOrder, std::int64_t divisorOrder);

// The same from the quotient's exact digits: `places` digits (leading zeros included) with the
// last at 10^-quotientScale.
BigDecimal quotientFromDigits(std::vector<std::uint8_t> digits, std::int64_t quotientScale,
                              char sign);

} // namespace baseconv::decimal::detail
