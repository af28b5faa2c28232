// Word kernels for the arithmetic: magnitudes held as little-endian arrays of words in base 10^8,
// so that conversion to and from the one-digit-per-byte form moves eight digits a step, and digit
// runs handled eight bytes at a time. Not part of the public interface.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace baseconv {

namespace decimal::words {

using Word = std::uint32_t;
inline constexpr Word BASE = 100'000'000;
inline constexpr std::size_t DIGITS_PER_WORD = 8;
inline constexpr Word POWERS_OF_TEN[DIGITS_PER_WORD + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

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
    static constexpr std::size_t LOCAL_WORDS = 128;
    Word local_[LOCAL_WORDS];
    std::vector<Word> heap_;
    Word* data_;
    std::size_t size_;
};

// --- Eight digits at a time ---

// Eight digit bytes as one 64-bit word, the last (least significant) digit in the lowest byte,
// so that carries and borrows between bytes run the way decimal ones do.
inline std::uint64_t loadDigitBytes(const std::uint8_t* digits) {
    std::uint64_t v;
    std::memcpy(&v, digits, 8);
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    return v;
}

inline void storeDigitBytes(std::uint64_t v, std::uint8_t* digits) {
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    std::memcpy(digits, &v, 8);
}

// Whether the n digits from p are all 0.
inline bool allZero(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        if (v != 0)
            return false;
    }
    for (; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

// The index of the first byte in memory of a 64-bit word that is not 0. Precondition: v != 0.
inline std::size_t firstNonZeroByte(std::uint64_t v) {
    const int bits =
        std::endian::native == std::endian::little ? std::countr_zero(v) : std::countl_zero(v);
    return static_cast<std::size_t>(bits / 8);
}

// The number of 0 digits at the front of the n digits from p.
inline std::size_t countLeadingZeros(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        if (v != 0)
            return i + firstNonZeroByte(v);
    }
    while (i < n && p[i] == 0)
        ++i;
    return i;
}

// The index of the first of the n positions where a and b differ; n when none does.
inline std::size_t firstDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return i + firstNonZeroByte(x ^ y);
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// Eight digit values (0 to 9, most significant first) as one number: pairs, then quadruples, then
// the whole, each step a multiply and a shift on one 64-bit word.
inline Word readEightDigits(const std::uint8_t* digits) {
    std::uint64_t v;
    std::memcpy(&v, digits, 8);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    return static_cast<Word>((v * 10000 + (v >> 32)) & 0xFFFFFFFFull);
}

// Writes a value below 10^8 as eight digits, most significant first: split into halves of four
// digits, each into pairs, each into digits, all lanes of one 64-bit word at once. The divisions
// by 100 and by 10 are multiplications by 10486 / 2^20 and 103 / 2^10, exact below 10^4 and 10^2.
inline void writeEightDigits(Word value, std::uint8_t* digits) {
    std::uint64_t v = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007Full;
    v = hundreds | ((v - hundreds * 100) << 16);
    const std::uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000Full;
    v = tens | ((v - tens * 10) << 8);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    std::memcpy(digits, &v, 8);
}

// --- Between digits and words ---

inline std::size_t wordsForDigits(std::size_t digitCount) {
    return (digitCount + DIGITS_PER_WORD - 1) / DIGITS_PER_WORD;
}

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

// --- Arithmetic on words ---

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

// The bound of multiplyHigh's shorter operand, whose columns it sums one by one.
inline constexpr std::size_t KARATSUBA_THRESHOLD = 100;

// Products of operands of at most this many words each go word by word, column by column; longer
// ones on limbs.
inline constexpr std::size_t SHORT_PRODUCT = 16;

// out (na + nb words) = a * b, on limbs of two words (Limbs.h): by the schoolbook method, by
// Karatsuba's or by number-theoretic transforms, as the lengths make fastest; a square (b == a)
// takes its own, shorter paths. Precondition: out does not overlap a or b.
void multiply(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out);

// The words of a * b from word `fromWord` on, computed from the partial products of those columns
// alone (on limbs when both operands are longer than a short product): the column sums below
// `fromWord` are left out, which leaves the words from fromWord + 2 on short of the exact
// product's by at most a carry. The words below fromWord are set to 0.
// Precondition: 0 < nb, 0 < na, min(na, nb) < KARATSUBA_THRESHOLD, fromWord < na + nb.
void multiplyHigh(const Word* a, std::size_t na, const Word* b, std::size_t nb,
                  std::size_t fromWord, Word* out);

// The words of a * a from word `fromWord` on, from the partial products of those columns alone,
// each product of two different words once and doubled: as multiplyHigh gives them for a * a.
// Precondition: 0 < n < KARATSUBA_THRESHOLD, fromWord < 2n.
void squareHigh(const Word* a, std::size_t n, std::size_t fromWord, Word* out);

// u (n words) times a factor below BASE, in place; returns the word carried out.
Word multiplyBySmall(Word* u, std::size_t n, Word factor);

// Short division (Knuth, TAOCP Vol. 2, 4.3.1, exercise 16): u (n words) becomes u / v in place.
// Precondition: 0 < v < BASE.
void divideBySmall(Word* u, std::size_t n, Word v);

// The same division with each step's quotient taken from the reciprocal of v in double precision
// (the remainder and the next word are below 10^16, a few units past what a double holds
// exactly, so the estimate is at most one off and one step corrects it): the chain of remainders
// waits for a multiplication instead of a hardware division.
void divideBySmallByReciprocal(Word* u, std::size_t n, Word v);

// Divisors and quotients shorter than this many words divide on words; longer ones on limbs.
inline constexpr std::size_t LIMB_DIVISION = 4;

// Long division (Knuth, TAOCP Vol. 2, 4.3.1, Algorithm D): q (m - n + 1 words) = u / v, where u has
// m words, v has n >= 2 words and a non-zero top word, and m >= n. The remainder is dropped. Long
// quotients by long divisors go through a reciprocal by Newton's iteration (LimbDivision.h), with
// the same result.
void divide(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q);

} // namespace decimal::words

} // namespace baseconv
