// Word kernels for multiplication and division: magnitudes held as little-endian arrays of words
// in base 10^9, so that conversion to and from the one-digit-per-byte form is a cheap regrouping.
// Not part of the public interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace decimal::words {

using Word = std::uint32_t;
inline constexpr Word BASE = 1'000'000'000;
inline constexpr std::size_t DIGITS_PER_WORD = 9;
inline constexpr Word POWERS_OF_TEN[DIGITS_PER_WORD + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// A word array that lives on the stack up to a size and on the heap beyond it; its contents start
// undefined (every kernel writes its whole output).
class WordBuffer {
public:
    explicit WordBuffer(std::size_t size);
    WordBuffer(const WordBuffer&) = delete;
    WordBuffer& operator=(const WordBuffer&) = delete;
    Word* data() { return data_; }
    const Word* data() const { return data_; }
    std::size_t size() const { return size_; }
    Word& operator[](std::size_t i) { return data_[i]; }
    Word operator[](std::size_t i) const { return data_[i]; }

private:
    static constexpr std::size_t LOCAL_WORDS = 48;
    Word local_[LOCAL_WORDS];
    std::vector<Word> heap_;
    Word* data_;
    std::size_t size_;
};

// Two decimal digits per entry, tens first in memory: conversions to digits divide by 100 rather
// than by 10 and store both digits at once.
struct DigitPairs {
    std::uint8_t bytes[200];
    constexpr DigitPairs() : bytes() {
        for (int i = 0; i < 100; ++i) {
            bytes[2 * i] = static_cast<std::uint8_t>(i / 10);
            bytes[2 * i + 1] = static_cast<std::uint8_t>(i % 10);
        }
    }
};
inline constexpr DigitPairs DIGIT_PAIRS;

// Writes a value below 100 as two digits.
inline void writeDigitPair(std::uint32_t value, std::uint8_t* out) {
    std::memcpy(out, DIGIT_PAIRS.bytes + 2 * value, 2);
}

inline std::size_t wordsForDigits(std::size_t digitCount) {
    return (digitCount + DIGITS_PER_WORD - 1) / DIGITS_PER_WORD;
}

// Reads `count` digits (most significant first) followed by `zeros` 0 digits as one integer into
// `out`, which must hold wordsForDigits(count + zeros) words.
void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Word* out);

// Reads at most nine digits as one word.
Word readWord(const std::uint8_t* digits, std::size_t count);

// Writes the integer in `words` (n words) as exactly `count` digits, most significant first,
// padded with leading zeros. Precondition: the integer is below 10^count.
void toDigits(const Word* words, std::size_t n, std::uint8_t* out, std::size_t count);

// The number of significant words (0 for zero).
std::size_t significantWords(const Word* words, std::size_t n);

// The number of decimal digits of the integer in the first n words, n being its significant
// word count; 1 for zero.
std::size_t significantDigits(const Word* words, std::size_t n);

// Operands of fewer words than this (the shorter of the two) multiply by the schoolbook method;
// longer ones by Karatsuba's, which pays from about this length on.
inline constexpr std::size_t KARATSUBA_THRESHOLD = 24;

// out (na + nb words) = a * b. Precondition: out does not overlap a or b.
void multiply(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out);

// u (n words) times a factor below BASE, in place; returns the word carried out.
Word multiplyBySmall(Word* u, std::size_t n, Word factor);

// Short division (Knuth, TAOCP Vol. 2, 4.3.1, exercise 16): u (n words) becomes u / v in place.
// Precondition: 0 < v < BASE.
void divideBySmall(Word* u, std::size_t n, Word v);

// Long division (Knuth, TAOCP Vol. 2, 4.3.1, Algorithm D): q (m - n + 1 words) = u / v, where u has
// m words, v has n >= 2 words and a non-zero top word, and m >= n. The remainder is dropped.
void divide(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q);

} // namespace decimal::words
