// Plain models of the step-by-step algorithms: addition and subtraction digit by digit with a
// carry or borrow, the comparisons position by position, multiplication (repeated addition) and
// division (repeated trial subtraction), the last two built on the library's own addition and
// subtraction, which the first ones check. Slow, and written to be obviously right; the fast
// operators are checked against them.
#pragma once

#include <baseconv/BigDecimal.h>

namespace baseconv {

namespace testing_support {

BigDecimal modelAddMagnitudes(BigDecimal a, BigDecimal b);
BigDecimal modelSubtractMagnitudes(BigDecimal a, BigDecimal b);
bool modelGreater(const BigDecimal& x, const BigDecimal& y);
bool modelMagnitudeAtLeast(BigDecimal x, BigDecimal y);
BigDecimal modelAdd(const BigDecimal& x, const BigDecimal& y);
BigDecimal modelSubtract(const BigDecimal& x, const BigDecimal& y);
BigDecimal modelMultiply(const BigDecimal& x, const BigDecimal& y);
// Precondition: y is not zero. A quotient whose first place lies above the last computed one gets
// zeros down to the units place.
BigDecimal modelDivide(const BigDecimal& x, const BigDecimal& y);

} // namespace testing_support

} // namespace baseconv
