// Quotients of limb arrays (base 10^16, words/Limb.h): long division for short quotients or
// divisors, and for long ones division by a reciprocal computed by Newton's iteration on the
// products of words/LimbProducts.h. Not part of the public interface.
#pragma once

#include "words/Limb.h"
#include "words/SwitchOverSizes.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// The length, in limbs, from which a quotient and a divisor that both reach it are divided by a
// reciprocal rather than by long division (words/SwitchOverSizes.h).
inline constexpr std::size_t NEWTON_THRESHOLD = switchover::RECIPROCAL_DIVISION_LIMBS;

// Short division (Knuth, TAOCP Vol. 2, 4.3.1, exercise 16): u (n limbs) becomes u / v in place;
// returns the remainder. Precondition: 0 < v < LIMB_BASE.
Limb divideBySmall(Limb* u, std::size_t n, Limb v);

// q (m - n + 1 limbs) = floor(u / v), where u has m limbs, v has n >= 1 limbs and a non-zero top
// limb, and m >= n: by long division, or by a reciprocal when both the quotient and the divisor
// are long. Precondition: q overlaps neither u nor v.
void divide(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q);

// Long division (Knuth, TAOCP Vol. 2, 4.3.1, Algorithm D; words/LongDivision.h) with the same
// contract as divide, for n >= 2.
void divideLong(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q);

// The same quotient through the reciprocal of the divisor (Newton's iteration), for any lengths
// with n >= 2; exact, however the approximations along the way fall.
void divideByReciprocal(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q);

// x (n + 1 limbs) = X with a X < LIMB_BASE^2n <= a (X + 2): the reciprocal of a within 2 units
// (Brent and Zimmermann, "Modern Computer Arithmetic", Algorithm 3.5, ApproximateReciprocal).
// Precondition: a has n >= 1 limbs, its top limb at least LIMB_BASE / 2.
void approximateReciprocal(const Limb* a, std::size_t n, Limb* x);

} // namespace baseconv::decimal::detail
