// The power series of the exponential, summed on words. Not part of the public interface.
#pragma once

#include <baseconv/BigDecimal.h>

namespace baseconv {

namespace decimal {

// 1 + y + y^2/2! + ... as the exponential sums it: g_precision + 3 terms after the 1, each the one
// before times y, as operator* cuts it, divided by its index, as operator/ cuts it, and the sum
// exact, as operator+ gives it. Digit for digit that result, made on base-10^9 words from the
// first term to the last without a round trip through the digit arrays: at a precision raised by
// a hundred thousand the series has tens of thousands of terms of as many digits. The sum ends at
// the first zero term, after which every term is the integer zero.
// Precondition: 0 <= y <= 1, without marker.
BigDecimal exponentialSeries(const BigDecimal& y);

} // namespace decimal

} // namespace baseconv
