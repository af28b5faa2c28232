// The lengths, in words, at which the kernels of the elementary functions change their method:
// one place for all of them, so that they are tuned together and a test can reach both sides of
// each. The arithmetic's own switch-over sizes (products, long division) live with the word
// kernels. Not part of the public interface.
#pragma once

#include <cstddef>

namespace baseconv::decimal::detail {

// Above this many words the word floats' quotients and square roots come from Newton's
// iteration on the products, which Karatsuba makes cheaper than long division; a divisor of at
// most a quarter of it divides by long division at any length.
inline constexpr std::size_t NEWTON_WORDS = 60;

// The integer square root takes a 128-bit root up to this many words, and beyond twice
// NEWTON_WORDS the word floats' Newton root; in between Newton's iteration on the integers.
inline constexpr std::size_t INTEGER_ROOT_SHORT_WORDS = 4;
inline constexpr std::size_t INTEGER_ROOT_NEWTON_WORDS = 2 * NEWTON_WORDS;

// From this many words the exponential takes its argument's first digits away by the steps
// ln(1 + 10^-i) before it halves; below, by halvings alone.
inline constexpr std::size_t STEP_WORDS = 20;

// From this many words sin t and cos t together come from 1 - cos t, whose halvings cost a
// square each where the sine's triplings cost a square and a product.
inline constexpr std::size_t VERSINE_WORDS = 100;

// From this many fraction words the tapered series takes fewer powers (j about sqrt(0.4 T)
// rather than sqrt(T)), its blocks at falling precisions costing less than whole products.
inline constexpr std::size_t TAPERED_SHARE_WORDS = 32;

} // namespace baseconv::decimal::detail
