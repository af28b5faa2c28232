// IEEE 754 binary rounding by its definition, on GMP's rationals: the two numbers of the format
// next to |q|, the nearer one (the even one on a tie) or the one toward zero, and the fields
// that spell it. Slow and plain, and sharing nothing with the engine but the format table.
#pragma once

#include <baseconv/FloatFormats.h>

#include <gmpxx.h>

namespace model {

// The pattern of q in `format`; a zero q gives the negative zero when negativeZero.
mpz_class floatPattern(const mpq_class& q, const baseconv::exact::FloatFormat& format, bool nearest,
                       bool negativeZero = false);

// The value of the pattern of a zero, subnormal or normal number.
mpq_class floatValue(const mpz_class& pattern, const baseconv::exact::FloatFormat& format);

// The point halfway between the two numbers of the format next to a > 0: lo <= a < hi, one unit
// of lo's last place apart (hi may lie beyond the largest finite number).
mpq_class halfwayBeside(const mpq_class& a, const baseconv::exact::FloatFormat& format);

// 2^k as a rational.
mpq_class powerOfTwo(long k);

} // namespace model
