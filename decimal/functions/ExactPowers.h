// The powers x^y with a fraction in y whose values are rational, found by reasoning rather than
// by their digits. Not part of the public interface.
#pragma once

#include "float/WordFloat.h"
#include <baseconv/BigDecimal.h>

#include <cstdint>
#include <optional>

namespace baseconv::decimal::detail {

// x^y exactly, when it is a rational number whose digits end within `places` fraction digits and
// that has at most `digits` significant digits; nothing otherwise. With y = a/b in lowest terms
// (b = 2^i 5^j, since y is a decimal), x^y is rational exactly when x is the b-th power of a
// rational r, and then it is r^a: r is found from the integer b-th root R of x 10^(kb), the
// power that makes it whole, checked by raising R to the b exactly. A negative a leaves a
// decimal that ends only when r's numerator has no prime factor but 2 and 5.
// Precondition: x > 0 without markers, y carries no marker.
std::optional<WordFloat> exactPower(const BigDecimal& x, const BigDecimal& y, std::int64_t places,
                                    std::int64_t digits);

} // namespace baseconv::decimal::detail
