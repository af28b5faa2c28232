// Fixed-point products of 100 to 200 words by their high half alone. Not part of the public
// interface.
#pragma once

#include "float/FixedPoint.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// out = a b to f fraction words, short of the exact product by at most a few units of the last
// word; otherwise as multiplyFixed, which it is for other lengths. Precondition: out is neither
// a nor b, and the product is below BASE.
//
// Above the length where products go by Karatsuba's method, the product multiplyFixed takes has
// both halves; of a = A B^h + a', b = C B^h + b' with h about f/2 this takes A C whole and the
// columns of A b' and a' C that reach the kept words, and leaves out a' b', which lies below
// them (Mulders' short product, "On short multiplication and division", 2000, in one step).
void multiplyFixedHigh(const Fixed& a, const Fixed& b, Fixed& out, std::size_t f);

} // namespace baseconv::decimal::detail
