// Products of limb arrays (base 10^16, words/Limb.h): the schoolbook method, Karatsuba's and the
// number-theoretic transform, as the lengths make fastest, and the high products that leave out
// the low columns. Not part of the public interface.
#pragma once

#include "words/Limb.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// Operands with fewer limbs than this (the shorter of the two) multiply by the schoolbook method.
inline constexpr std::size_t SCHOOLBOOK_THRESHOLD = 32;

// out (na + nb limbs) = a * b. A square (b == a, nb == na) takes its own, shorter paths.
// Precondition: out does not overlap a or b.
void multiply(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out);

// The limbs of a * b from limb `fromLimb` on, computed from the partial products of those
// columns alone: the column sums below `fromLimb` are left out, which leaves the limbs from
// fromLimb + 2 on short of the exact product's by at most a carry. The limbs below fromLimb are
// set to 0. Precondition: 0 < nb, 0 < na, min(na, nb) < SCHOOLBOOK_THRESHOLD, fromLimb < na + nb.
void multiplyHigh(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                  std::size_t fromLimb, Limb* out);

// u (n limbs) times a factor below LIMB_BASE, in place; returns the limb carried out.
Limb multiplyBySmall(Limb* u, std::size_t n, Limb factor);

} // namespace baseconv::decimal::detail
