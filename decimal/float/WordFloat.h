// Approximations for the elementary functions: floating-point numbers on the base-10^8 words of the
// arithmetic, cut toward zero to a precision counted in words. Not part of the public interface.
//
// A value is (-1)^negative * sum words[i] BASE^(exponent + i): the words least significant first,
// with no zero word at either end (a zero has none). Operations that take a precision n keep the n
// most significant words of their result and drop the rest, so each adds an error below one unit
// of its last kept word; inputs longer than n + 1 words are cut to n + 1 first. Exponents count
// whole words, so that the shifts of alignment move words and never digits, and the decimal form
// of a value is its words written out. Quotients and roots: float/NewtonIteration.h,
// float/SquareRoot.h.
#pragma once

#include "float/FunctionThresholds.h"
#include "float/WordIntegers.h"
#include "float/WordVector.h"
#include "words/Word.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

struct WordFloat {
    Words words;
    std::int64_t exponent = 0;
    bool negative = false;

    bool isZero() const { return words.empty(); }
    // |value| < BASE^top(), and |value| >= BASE^(top() - 1) unless it is zero.
    std::int64_t top() const { return exponent + static_cast<std::int64_t>(words.size()); }
};

// --- Making values ---

WordFloat fromWord(Word w);
WordFloat fromInteger(std::uint64_t v);
// A double's value to about its 16 digits, for the first estimates of Newton's iterations.
WordFloat fromDouble(double d);
// The value of x (no marker), its digits cut to the first n words' worth, or exact when n is
// WORDS_EXACT.
inline constexpr std::size_t WORDS_EXACT = SIZE_MAX;
WordFloat fromDecimal(const BigDecimal& x, std::size_t n);
WordFloat negated(WordFloat x);
WordFloat magnitude(WordFloat x);

// --- Reading values ---

// floor(log10 |x|) + 1 for x != 0: the place of the first digit is 10^(order - 1).
std::int64_t decimalOrder(const WordFloat& x);
// |x| as m * BASE^e with m a double in [1, BASE), for estimates. Precondition: x != 0.
double leadingValue(const WordFloat& x);
// x to the accuracy of a double, for estimates; 0 for a zero, and beyond the double range infinite.
double approximateValue(const WordFloat& x);
// log10 |x| to the accuracy of a double. Precondition: x != 0.
double log10Magnitude(const WordFloat& x);
// -1, 0 or 1 for |a| against |b|.
int compareMagnitudes(const WordFloat& a, const WordFloat& b);

// --- Arithmetic, each result cut to n words ---

void truncate(WordFloat& x, std::size_t n);
WordFloat add(const WordFloat& a, const WordFloat& b, std::size_t n);
WordFloat subtract(const WordFloat& a, const WordFloat& b, std::size_t n);
WordFloat multiply(const WordFloat& a, const WordFloat& b, std::size_t n);
WordFloat square(const WordFloat& a, std::size_t n);
// x times (or divided by) a factor below BASE, in place.
void multiplyBySmall(WordFloat& x, Word factor, std::size_t n);
void divideBySmall(WordFloat& x, Word divisor, std::size_t n);
// x times 10^k, exactly.
WordFloat timesPowerOfTen(WordFloat x, std::int64_t k);
// x times 2^-k, in place.
void divideByPowerOfTwo(WordFloat& x, int k, std::size_t n);
// x times 3^-k, in place.
void divideByPowerOfThree(WordFloat& x, int k, std::size_t n);

// --- The parts the operations are made of ---

// No zero word on top; a zero has no words, exponent 0 and sign '+'. Zero words at the bottom
// may stay: they cost a little room and change no value.
inline void normalize(WordFloat& x) {
    trim(x.words);
    if (x.words.empty()) {
        x.exponent = 0;
        x.negative = false;
    }
}

// The result of an operation from its words in `data` (count of them, the lowest at `exponent`):
// the top n of the significant ones.
inline void assignTop(WordFloat& x, const Word* data, std::size_t count, std::int64_t exponent,
                      std::size_t n) {
    while (count > 0 && data[count - 1] == 0)
        --count;
    const std::size_t kept = std::min(count, n);
    x.words.assign(data + (count - kept), data + count);
    x.exponent = exponent + static_cast<std::int64_t>(count - kept);
    if (x.words.empty()) {
        x.exponent = 0;
        x.negative = false;
    }
}

// The top `count` words of x (all of them when it has fewer): a pointer, their number, and the
// exponent of the first.
struct WordRun {
    const Word* data;
    std::size_t size;
    std::int64_t exponent;
};

inline WordRun topWords(const WordFloat& x, std::size_t count) {
    const std::size_t size = std::min(count, x.words.size());
    const std::size_t skipped = x.words.size() - size;
    return {x.words.data() + skipped, size, x.exponent + static_cast<std::int64_t>(skipped)};
}

// The words of x from exponent `low` up into out, which holds them.
inline void copyWindow(const WordFloat& x, std::int64_t low, Word* out) {
    const std::int64_t skip = std::max<std::int64_t>(0, low - x.exponent);
    if (skip < static_cast<std::int64_t>(x.words.size()))
        std::copy(x.words.begin() + skip, x.words.end(), out + (x.exponent + skip - low));
}

} // namespace baseconv::decimal::detail
