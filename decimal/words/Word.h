// The word of the arithmetic: eight decimal digits in 32 bits, base 10^8. Magnitudes are
// little-endian arrays of words, so that reading and writing the one-digit-per-byte form moves
// eight digits a step. Not part of the public interface.
#pragma once

#include "words/StackBuffer.h"

#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

using Word = std::uint32_t;
inline constexpr Word BASE = 100'000'000;
inline constexpr std::size_t DIGITS_PER_WORD = 8;
inline constexpr Word POWERS_OF_TEN[DIGITS_PER_WORD + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Scratch words: up to 128 of them on the stack.
using WordBuffer = StackBuffer<Word, 128>;

inline std::size_t wordsForDigits(std::size_t digitCount) {
    return (digitCount + DIGITS_PER_WORD - 1) / DIGITS_PER_WORD;
}

// A word sum t below 3 BASE brought below BASE; `carry` becomes what it carries (0 to 2). By
// comparisons, not by a multiplication, which would lengthen the chain of carries.
inline Word reduceSum(std::uint64_t t, std::uint64_t& carry) {
    const bool once = t >= BASE;
    const bool twice = t >= 2 * std::uint64_t{BASE};
    carry = std::uint64_t{once} + twice;
    return static_cast<Word>(t - (once ? BASE : 0) - (twice ? BASE : 0));
}

// A word difference t from -2 BASE on brought to 0 or above; `borrow` becomes what it borrows
// (0 to 2).
inline Word reduceDifference(std::int64_t t, std::int64_t& borrow) {
    const bool once = t < 0;
    const bool twice = t < -std::int64_t{BASE};
    borrow = std::int64_t{once} + twice;
    return static_cast<Word>(t + (once ? BASE : 0) + (twice ? BASE : 0));
}

} // namespace baseconv::decimal::detail
