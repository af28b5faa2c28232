// The lengths at which the word kernels change method, in one place: measured by the tuning
// program (bench/WordsTuneup.cpp, target words_tuneup), which times both methods at each side of
// every switch-over on the machine it runs on and prints these values; each comment says on which
// side of its switch-over the value lies. The bounds that are limits of a method (a column sum
// that must fit its integer) are stated beside their kernels, not here. Not part of the public
// interface.
//
// Measured on an AMD EPYC (shared, 15 cores; one core pinned, medians of interleaved rounds),
// GCC 12, -O3.
#pragma once

#include <cstddef>

namespace baseconv::decimal::detail::switchover {

// Products: both operands of at most this many words multiply word by word, longer ones on limbs.
inline constexpr std::size_t WORD_PRODUCT_WORDS = 21;

// Products on limbs: the shorter operand's length, in limbs, from which Karatsuba's method is
// faster than the schoolbook method; a square has its own (the schoolbook square makes half the
// partial products), at most 128 (the schoolbook's limit, words/LimbProducts.h).
inline constexpr std::size_t KARATSUBA_LIMBS = 76;
inline constexpr std::size_t KARATSUBA_SQUARE_LIMBS = 128;

// Products on limbs: the shorter operand's length, in limbs, from which the number-theoretic
// transform is faster than Karatsuba's method; a square has its own.
inline constexpr std::size_t TRANSFORM_LIMBS = 320;
inline constexpr std::size_t TRANSFORM_SQUARE_LIMBS = 432;

// Quotients: a divisor and a quotient both shorter than this many words divide on words, longer
// ones on limbs (a divisor of two words, one limb, always on limbs: its short division there is
// faster, measured at 0.68 of the words').
inline constexpr std::size_t LIMB_DIVISION_WORDS = 5;

// Quotients on limbs: the length, in limbs, from which a quotient and a divisor that both reach
// it are divided through the divisor's reciprocal rather than by long division.
inline constexpr std::size_t RECIPROCAL_DIVISION_LIMBS = 24;

} // namespace baseconv::decimal::detail::switchover
