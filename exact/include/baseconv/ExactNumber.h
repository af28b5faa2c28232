// The exact converter's value and the reading of number texts.
//
// A text in a base from 2 to 68 is read without loss: any length, any sign, an integer part, a
// fraction part or both. The alphabet is the one of Digits.h: 0-9, A-Z, [ \ ] ^ _ ` and a-z for
// the values 0 to 67.
//
// Threads: the exact converter keeps no state between calls (its lookup tables are built once, on
// first use, by the language's thread-safe initialisation); its values are plain data. Every
// function may be called from any number of threads at once.
#pragma once

#include <baseconv/BigInt.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace baseconv::exact {

// The value (negative ? -1 : 1) * numerator / base^fractionDigits.
// - numerator >= 0; base from 2 to 68.
// - Not reduced: fractionDigits is the number of fraction digits as written (trailing zeros
//   included), and a zero may carry either sign.
struct ExactNumber {
    bool negative = false;
    BigInt numerator;
    int base = 10;
    std::uint64_t fractionDigits = 0;
};

// Why a text is not a number, and where: column is the 1-based byte position in the text of the
// offending character (0 with character '\0' for a text holding nothing but spaces).
struct ReadError {
    enum class Kind {
        NotADigit,    // a character that is no digit of the base, nor a space, point or sign
        SignNotFirst, // a '+' or '-' after a digit, a point or another sign
        SecondPoint,  // a point after the first one
        NoDigits,     // no digit at all; the character is the point, else the sign
    };
    Kind kind;
    std::size_t column;
    char character;
};

using ReadResult = std::variant<ExactNumber, ReadError>;

// Reads a number in `base` (2 to 68): spaces anywhere are ignored; an optional '+' or '-' first;
// the digits of the base with at most one point, and a digit on at least one side of it (".5",
// "5.", "-0.0"). In bases below 43 the letters a to z read as A to Z. Never throws but for lack
// of memory.
BASECONV_EXACT_API ReadResult readNumber(std::string_view text, int base);

// Whether two numbers have the same value (in any bases; a zero equals a zero of either sign).
BASECONV_EXACT_API bool sameValue(const ExactNumber& a, const ExactNumber& b);

} // namespace baseconv::exact
