// Approximations for the elementary functions: floating-point numbers on the base-10^8 words of the
// arithmetic, cut toward zero to a precision counted in words. Not part of the public interface.
//
// A value is (-1)^negative * sum words[i] BASE^(exponent + i): the words least significant first,
// with no zero word at either end (a zero has none). Operations that take a precision n keep the n
// most significant words of their result and drop the rest, so each adds an error below one unit
// of its last kept word; inputs longer than n + 1 words are cut to n + 1 first. Exponents count
// whole words, so that the shifts of alignment move words and never digits, and the decimal form
// of a value is its words written out.
#pragma once

#include "float/WordVector.h"
#include "words/DecimalWords.h"
#include <baseconv/BigDecimal.h>

#include <cstddef>
#include <cstdint>

namespace baseconv {

namespace decimal {

using words::Word;
using Words = WordVector; // an unsigned integer, least significant word first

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
// Precondition: b != 0.
WordFloat divide(const WordFloat& a, const WordFloat& b, std::size_t n);
// Precondition: a >= 0.
WordFloat squareRoot(const WordFloat& a, std::size_t n);
// x times 2^-k, in place.
void divideByPowerOfTwo(WordFloat& x, int k, std::size_t n);
// x times 3^-k, in place.
void divideByPowerOfThree(WordFloat& x, int k, std::size_t n);

// --- Unsigned integers of words, for the integer square root and the series of the constants ---

void trim(Words& w);
Words multiplyIntegers(const Words& a, const Words& b);
void addIntegerInPlace(Words& a, const Words& b);
// a -= b. Precondition: a >= b.
void subtractIntegerInPlace(Words& a, const Words& b);
int compareIntegers(const Words& a, const Words& b);
// floor(sqrt(u)), exactly.
Words integerSquareRoot(const Words& u);

} // namespace decimal

} // namespace baseconv
