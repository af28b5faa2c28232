// Products of long limb arrays by number-theoretic transforms: the limbs (base 10^16) are the
// coefficients of two polynomials, whose product is their cyclic convolution, computed modulo
// two or three primes of 62 bits by transforms of lengths 2^k and 3 2^k and put together by the
// Chinese remainder theorem; the coefficients of the exact convolution then carry into limbs. Not
// part of the public interface.
#pragma once

#include "words/Limb.h"
#include "words/SwitchOverSizes.h"

#include <cstddef>

namespace baseconv::decimal::detail::ntt {

// The length of the shorter operand, in limbs, from which the transforms are faster than
// Karatsuba's method (words/SwitchOverSizes.h).
inline constexpr std::size_t THRESHOLD = switchover::TRANSFORM_LIMBS;
inline constexpr std::size_t SQUARE_THRESHOLD = switchover::TRANSFORM_SQUARE_LIMBS;

// Whether a product of na by nb limbs (nb <= na) is faster by the transform; `square` when the
// two operands are one.
inline bool pays(std::size_t na, std::size_t nb, bool square) {
    (void)na;
    return nb >= (square ? SQUARE_THRESHOLD : THRESHOLD);
}

// out (na + nb limbs) = a * b, of any lengths; a square (b == a, nb == na) transforms once. The
// residues modulo two primes hold the product's coefficients up to about 3.4 million digits in
// the shorter operand, three beyond; `primes` 2 or 3 asks for a count (the tests' way to the
// three primes' path on short operands), 0 takes the fewest that hold it.
// Precondition: every limb is below LIMB_BASE; out does not overlap a or b.
void multiply(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out,
              int primes = 0);

// The transform's length for a product of `count` coefficients: the shortest 2^k or 3 2^k that
// holds them.
std::size_t transformLength(std::size_t count);

// Whether multiplyWrapped takes na by nb limbs modulo B^length - 1: `length` a transform length
// that holds both operands, and the shorter within two primes' bound.
bool wraps(std::size_t na, std::size_t nb, std::size_t length);

// out (length limbs) = a * b mod (B^length - 1), B = LIMB_BASE, by one cyclic convolution of the
// transform's length (Brent and Zimmermann, "Modern Computer Arithmetic", 2.4.3, wrap-around
// products): the product's top limbs, which a caller that knows them need not form, cost no
// transform length. The result is below B^length, B^length - 1 standing for 0.
// Precondition: wraps(na, nb, length); every limb below LIMB_BASE.
void multiplyWrapped(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                     std::size_t length, Limb* out);

} // namespace baseconv::decimal::detail::ntt
