// Plain models of the step-by-step algorithms of multiplication (repeated addition) and division
// (repeated trial subtraction), built on the library's own addition and subtraction. Slow, and
// written to be obviously right; the fast operators are checked against them.
#pragma once

#include "BigDecimal.h"

namespace testing_support {

BigDecimal modelMultiply(const BigDecimal& x, const BigDecimal& y);
// Precondition: y is not zero. A quotient whose first place lies above the last computed one gets
// zeros down to the units place.
BigDecimal modelDivide(const BigDecimal& x, const BigDecimal& y);

} // namespace testing_support
