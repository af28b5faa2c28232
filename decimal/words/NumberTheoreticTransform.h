// Products of long limb arrays by number-theoretic transforms: the limbs (base 10^16) are the
// coefficients of two polynomials, whose product is their cyclic convolution, computed modulo
// two primes of 62 bits by transforms of a power-of-two length and put together by the Chinese
// remainder theorem; the coefficients of the exact convolution then carry into limbs. Not part of
// the public interface.
#pragma once

#include "words/Limb.h"

#include <cstddef>

namespace baseconv::decimal::detail::ntt {

// The length of the shorter operand, in limbs, from which the transforms are faster than
// Karatsuba's method: measured on the benchmarks of the word kernels.
inline constexpr std::size_t THRESHOLD = 384;

// Whether a product of na by nb limbs (nb <= na) is faster by the transform.
inline bool pays(std::size_t na, std::size_t nb) {
    (void)na;
    return nb >= THRESHOLD;
}

// out (na + nb limbs) = a * b, of any lengths; a square (b == a, nb == na) transforms once.
// Precondition: every limb is below LIMB_BASE; out does not overlap a or b.
void multiply(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out);

} // namespace baseconv::decimal::detail::ntt
