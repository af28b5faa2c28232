// The digit symbols of bases 2 to 68 and the per-base digit limits.
//
// Value v is written as the character of code v + 48 below 10 and v + 55 from 10 on: the ten
// digits, A to Z, the six characters [ \ ] ^ _ ` and a to z.
#pragma once

#include <baseconv/Config.h>

#include <cstdint>

namespace baseconv {

// The bases the alphabet serves.
inline constexpr int MIN_BASE = 2;
inline constexpr int MAX_BASE = 68;
// Digit values run from 0 to SYMBOL_COUNT - 1.
inline constexpr int SYMBOL_COUNT = 68;
// From this base on the lower-case letters are symbols of their own (a is 42); below it they read
// as their upper-case letters.
inline constexpr int FIRST_BASE_WITH_LOWER_CASE = 43;

constexpr bool isBaseInRange(int base) {
    return base >= MIN_BASE && base <= MAX_BASE;
}

// The code a character of the window's converter reads as in `base`: below base 43 the codes 97
// to 127 (a to z, and { | } ~ DEL after them) are lowered by 32, so a to z read as A to Z and
// { | } ~ DEL as [ \ ] ^ _. Bytes from 128 up are negative codes, below every symbol.
constexpr int foldedCode(char character, int base) {
    const int code = static_cast<signed char>(character);
    return base < FIRST_BASE_WITH_LOWER_CASE && code >= 97 ? code - 32 : code;
}

// The symbol of digit value v (0 to 68; 68 gives '{', one above the highest symbol of base 68).
BASECONV_DIGITS_API char digitSymbol(int value);
// The value of a symbol: code - 48 for '0' to '9', code - 55 for codes of 65 and up; -1 for every
// other character.
BASECONV_DIGITS_API int symbolValue(char symbol);
// The code of the symbol of base - 1.
BASECONV_DIGITS_API int highestSymbol(int base);
// The most digits a part may have in the base: the largest n with base^n <= 2^63, counted exactly
// in unsigned arithmetic (floor(63 ln 2 / ln base) for every base from 2 to 68, without relying
// on the rounding of logarithms).
constexpr int maxDigits(int base) {
    constexpr std::uint64_t twoTo63 = std::uint64_t{1} << 63;
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t power = 1;
    int n = 0;
    while (power <= twoTo63 / b) {
        power *= b;
        ++n;
    }
    return n;
}

} // namespace baseconv
