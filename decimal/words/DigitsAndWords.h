// Between the digits of the value type (one per byte, most significant first), words and limbs.
// Not part of the public interface.
#pragma once

#include "words/Limb.h"
#include "words/Word.h"

#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

// --- Digits and words ---

// Reads `count` digits (most significant first) followed by `zeros` 0 digits as one integer into
// `out`, which must hold wordsForDigits(count + zeros) words.
void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Word* out);

// Reads at most eight digits as one word.
Word readWord(const std::uint8_t* digits, std::size_t count);

// Writes the first `keep` digits of the integer in `words` (n words) written as exactly `count`
// digits, most significant first, padded with leading zeros. Precondition: the integer is below
// 10^count, keep <= count.
void toDigits(const Word* words, std::size_t n, std::uint8_t* out, std::size_t count,
              std::size_t keep);
inline void toDigits(const Word* words, std::size_t n, std::uint8_t* out, std::size_t count) {
    toDigits(words, n, out, count, count);
}

// The number of significant words (0 for zero).
std::size_t significantWords(const Word* words, std::size_t n);

// The number of decimal digits of the integer in the first n words, n being its significant
// word count; 1 for zero.
std::size_t significantDigits(const Word* words, std::size_t n);

// --- Digits and limbs ---

// As fromDigits above, into limbsForDigits(count + zeros) limbs.
void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Limb* out);
// At most sixteen digits as one limb.
Limb fromDigitsOfOneLimb(const std::uint8_t* digits, std::size_t count);
// As toDigits above, from n limbs.
void toDigits(const Limb* limbs, std::size_t n, std::uint8_t* out, std::size_t count,
              std::size_t keep);

// The number of significant limbs (0 for zero).
std::size_t significantLimbs(const Limb* limbs, std::size_t n);
// The number of decimal digits of the integer in the first n limbs, n being its significant limb
// count; 1 for zero.
std::size_t significantDigits(const Limb* limbs, std::size_t n);

// --- Words and limbs ---

// Pairs of words as limbs: out (limbsForWords(n) limbs).
void fromWords(const Word* in, std::size_t n, Limb* out);
// The first n words of the limbs (nl limbs; words past them are 0).
void toWords(const Limb* in, std::size_t nl, Word* out, std::size_t n);

} // namespace baseconv::decimal::detail
