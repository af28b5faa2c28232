// Whether a conversion's fraction digits, read back in the output base, have exactly the value of
// the input's fraction: what the exactness indicator "E" promises.
#pragma once

#include <string_view>

namespace baseconv::classic::detail {

// Whether `shown`, the fraction digits of a result in outBase (at most maxDigits(outBase) + 1 of
// them), has the value of `input`, the fraction digits in inBase (at most maxDigits(inBase) of
// them, symbols of inBase). A character of `shown` that is no digit of outBase (a digit equal to
// the base that the rounding left inside the fraction) does not read back: false. Either text may
// be empty, for a fraction of value zero.
bool showsFractionExactly(std::string_view input, int inBase, std::string_view shown, int outBase);

} // namespace baseconv::classic::detail
