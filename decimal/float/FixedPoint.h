// Fixed-point numbers for the inner loops of the elementary functions: the values of a series and
// of the squarings that follow it lie below a small bound, so that one integer word and f fraction
// words hold them all with the same absolute precision, and each operation is a plain loop over
// words in place. Not part of the public interface.
#pragma once

#include "float/WordFloat.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// f + 1 words, least significant first: the value sum words[i] BASE^(i - f), below BASE.
using Fixed = WordVector;

// |x| cut to f fraction words. Precondition: |x| < BASE.
Fixed toFixed(const WordFloat& x, std::size_t f);
WordFloat fromFixed(const Fixed& x, std::size_t f);
Fixed fixedOne(std::size_t f);

// out = a b cut to f fraction words. Precondition: out is neither a nor b, and the product is
// below BASE.
void multiplyFixed(const Fixed& a, const Fixed& b, Fixed& out, std::size_t f);
// a += b factor.
void addMultipleFixed(Fixed& a, const Fixed& b, Word factor);
// a -= b. Precondition: a >= b.
void subtractFixed(Fixed& a, const Fixed& b);

void multiplyBySmallFixed(Fixed& a, Word factor);
// a -= a 10^-i or a += a 10^-i, in place, cut to a's words. Precondition: i >= 1.
void subtractShiftedFixed(Fixed& a, int i);
void addShiftedFixed(Fixed& a, int i);
void divideBySmallFixed(Fixed& a, Word divisor);

} // namespace baseconv::decimal::detail
