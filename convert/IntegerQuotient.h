// The integer part of a quotient of two non-negative decimals, computed exactly without a long
// division.
#pragma once

#include "BigDecimal.h"

namespace convert_detail {

// floor(a / b) for a >= 0 and b > 0 (no markers) when it is below 100; -1 when it may be 100 or
// more, or the operands are too long for the quick path.
//
// The fraction conversion needs only the integer part of frac / place. BigDecimal's division
// cuts toward zero at g_precision + 4 places counted from the quotient's first possible place,
// which for a quotient below 100 lies at most at the hundreds; so the units place is always
// computed and the integer part of the cut quotient is exactly this floor.
int integerQuotient(const BigDecimal& a, const BigDecimal& b);

} // namespace convert_detail
