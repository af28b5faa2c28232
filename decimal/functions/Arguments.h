// How the elementary functions read their arguments. Not part of the public interface.
#pragma once

#include <baseconv/BigDecimal.h>

namespace baseconv::decimal::detail {

// The argument without its redundant leading zeros: the zeros in front of the first integer digit
// go, so that the comparisons of the reductions, which count every digit in front of the point,
// see the value's own integer digits (0.5 reads as .5, 007 as 7). A whole zero keeps one digit;
// the sign, the scale and every other digit stay. A marked value is returned as it is.
BigDecimal withoutRedundantZeros(const BigDecimal& x);

} // namespace baseconv::decimal::detail
