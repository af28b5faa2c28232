// The arithmetic on words (words/Word.h): products, short and long quotients of magnitudes held
// as little-endian arrays of base-10^8 words. Longer products and quotients go on limbs of two
// words (words/LimbProducts.h, words/LimbDivision.h). Not part of the public interface.
#pragma once

#include "words/SwitchOverSizes.h"
#include "words/Word.h"

#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

// The bound of multiplyHigh's shorter operand, whose columns it sums one by one.
inline constexpr std::size_t KARATSUBA_THRESHOLD = 100;

// Products of operands of at most this many words each go word by word, column by column; longer
// ones on limbs (words/SwitchOverSizes.h).
inline constexpr std::size_t SHORT_PRODUCT = switchover::WORD_PRODUCT_WORDS;

// out (na + nb words) = a * b, on limbs of two words: by the schoolbook method, by Karatsuba's or
// by number-theoretic transforms, as the lengths make fastest; a square (b == a) takes its own,
// shorter paths. Precondition: out does not overlap a or b.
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

// The same division of u (n words) with a word `top` above them, by any v below 2^32, each step's
// quotient taken from the reciprocal of v in double precision: the remainder and the next word
// are below 2^32 BASE < 2^59, a few bits past what a double holds exactly, so the estimate is at
// most one off and one step corrects it, and the chain of remainders waits for a multiplication
// instead of a hardware division. Precondition: 0 < v < 2^32, top < v.
inline void divideBySmallByReciprocal(Word* u, std::size_t n, std::uint64_t v,
                                      std::uint64_t top = 0) {
    const double inverse = 1.0 / static_cast<double>(v);
    const auto d = static_cast<std::int64_t>(v);
    std::uint64_t remainder = top;
    for (std::size_t i = n; i-- > 0;) {
        const std::uint64_t current = remainder * BASE + u[i];
        auto q = static_cast<std::int64_t>(static_cast<double>(current) * inverse);
        std::int64_t r = static_cast<std::int64_t>(current) - q * d;
        if (r < 0) {
            --q;
            r += d;
        } else if (r >= d) {
            ++q;
            r -= d;
        }
        u[i] = static_cast<Word>(q);
        remainder = static_cast<std::uint64_t>(r);
    }
}

// Divisors and quotients shorter than this many words divide on words; longer ones on limbs
// (words/SwitchOverSizes.h).
inline constexpr std::size_t LIMB_DIVISION = switchover::LIMB_DIVISION_WORDS;

// Long division (Knuth, TAOCP Vol. 2, 4.3.1, Algorithm D): q (m - n + 1 words) = u / v, where u has
// m words, v has n >= 2 words and a non-zero top word, and m >= n. The remainder is dropped. Long
// quotients by long divisors go through a reciprocal by Newton's iteration (words/LimbDivision.h),
// with the same result.
void divide(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q);

// The methods one by one, for the tuning program and the tests; each gives the exact result.
namespace methods {
// The schoolbook product word by word. Precondition: nb <= na, nb < KARATSUBA_THRESHOLD.
void wordSchoolbook(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out);
// The product on limbs of two words. Precondition: 0 < nb, 0 < na.
void productOnLimbs(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out);
// divide's contract, by long division on words and on limbs.
void wordLongDivision(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q);
void divisionOnLimbs(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q);
} // namespace methods

} // namespace baseconv::decimal::detail
