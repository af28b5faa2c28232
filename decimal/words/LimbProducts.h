// Products of limb arrays (base 10^16, words/Limb.h): the schoolbook method, Karatsuba's and the
// number-theoretic transform, as the lengths make fastest, and the high products that leave out
// the low columns. Not part of the public interface.
#pragma once

#include "words/Limb.h"
#include "words/SwitchOverSizes.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// Operands with fewer limbs than this (the shorter of the two) multiply by the schoolbook method
// (words/SwitchOverSizes.h).
inline constexpr std::size_t SCHOOLBOOK_THRESHOLD = switchover::KARATSUBA_LIMBS;

// The word floats' high products (words/DecimalWords.h's multiplyHigh and squareHigh, and the
// fixed-point splits of float/HighProducts.cpp) go on limbs while the shorter operand has fewer
// limbs than this. Not a switch-over of speed: a high product leaves out low columns, and on limbs
// it leaves out others than on words, so the approximations built on it depend on this length.
// It stays where the functions' approximations were made with it.
inline constexpr std::size_t HIGH_PRODUCT_LIMBS = 32;
inline constexpr std::size_t SCHOOLBOOK_SQUARE_THRESHOLD = switchover::KARATSUBA_SQUARE_LIMBS;

// The longest shorter operand the schoolbook method takes (its column sums must stay within the
// division by the base).
inline constexpr std::size_t SCHOOLBOOK_LIMIT = 128;

// out (na + nb limbs) = a * b. A square (b == a, nb == na) takes its own, shorter paths.
// Precondition: out does not overlap a or b.
void multiply(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out);

// The limbs of a * b from limb `fromLimb` on, computed from the partial products of those
// columns alone: the column sums below `fromLimb` are left out, which leaves the limbs from
// fromLimb + 2 on short of the exact product's by at most a carry. The limbs below fromLimb are
// set to 0. Precondition: 0 < nb, 0 < na, min(na, nb) <= SCHOOLBOOK_LIMIT, fromLimb < na + nb.
void multiplyHigh(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                  std::size_t fromLimb, Limb* out);

// The low limbs of a * b: out (toLimb limbs) = a * b mod LIMB_BASE^toLimb, from the partial
// products of the columns below toLimb alone. Precondition: 0 < nb, 0 < na, min(na, nb) <=
// SCHOOLBOOK_LIMIT, max(na, nb) <= 2 SCHOOLBOOK_LIMIT, toLimb <= na + nb.
void multiplyLow(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, std::size_t toLimb,
                 Limb* out);

// u (n limbs) times a factor below LIMB_BASE, in place; returns the limb carried out.
Limb multiplyBySmall(Limb* u, std::size_t n, Limb factor);

// The methods one by one, for the tuning program and the tests; each gives the exact product.
namespace methods {
// The schoolbook method; a square (b == a, nb == na) by its own. Precondition: nb <= na,
// nb <= SCHOOLBOOK_LIMIT.
void schoolbook(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out);
// One step of Karatsuba's method, its three half-size products by multiply.
// Precondition: h < nb <= na <= 2 h, h = ceil(na / 2).
void karatsuba(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out);
// The same step with its half-size products by the schoolbook method.
// Precondition: also na <= 2 SCHOOLBOOK_LIMIT - 2.
void karatsubaOverSchoolbook(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                             Limb* out);
} // namespace methods

} // namespace baseconv::decimal::detail
