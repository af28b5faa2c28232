// Writing an exact number in a base, with its repeating period or cut to a digit budget.
#pragma once

#include <baseconv/ExactNumber.h>
#include <baseconv/Expansion.h>

#include <cstdint>
#include <string>

namespace baseconv::exact {

enum class Rounding {
    Down,    // cut toward zero
    Nearest, // to the nearest, ties to the even last digit
};

struct WriteOptions {
    int base = 10;             // 2 to 68
    std::uint64_t digits = 64; // D: the most fraction digits written
    Rounding rounding = Rounding::Down;
    std::uint64_t grouping = 0; // N > 0: a space between groups of N digits
    bool lowerCase = false;     // letters in lower case; only for bases up to 36
    // The most memory, in bytes, that the fraction's digits may take while they are made and
    // then copied once (by measured peaks: about 2 bytes a digit in base 2, 5 in base 10, 8.6 in
    // base 68, more when grouped); the big integers' own limit (2^36 bits a number) holds
    // whatever this says.
    std::uint64_t memoryLimit = ~std::uint64_t{0};
};

struct WrittenNumber {
    std::string text;    // empty when !fits
    Expansion expansion; // of the value's fraction in the written base
    // False when the fraction digits to write (all of the expansion, or the D of the budget)
    // would take more memory than options.memoryLimit or the big integers allow: nothing is
    // written then, and the caller names the budget.
    bool fits = true;
};

// Writes x in options.base:
// - '-' for a negative non-zero value; the integer digits ("0" for a zero integer part); then,
//   only when the fraction is not zero, '.' and the fraction digits.
// - With m and L from expansionOf (the period sought up to D where its factors resist): when the
//   expansion ends within D digits, its m digits; when it repeats and m + L <= D, the m digits,
//   then the L period digits in parentheses: "0.0(0011)".
// - Otherwise the first D digits, rounded as asked (a carry may reach the integer part), and
//   "..."; with D = 0 no point is written ("12...").
// - Grouping puts a space before the first digit of each group of N digits, counted from the
//   point outward on both sides; a '(' goes after the space: "1111 1111.1".
// Digits are made in blocks by whole-number division, and integers by divide and conquer on
// powers of the base. Never throws but for lack of memory.
BASECONV_EXACT_API WrittenNumber writeNumber(const ExactNumber& x, const WriteOptions& options);

} // namespace baseconv::exact
