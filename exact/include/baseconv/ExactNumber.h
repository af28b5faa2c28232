// The exact converter's value and the reading of number texts.
//
// A text in a base from 2 to 68 is read without loss: any length, any sign, an integer part, a
// fraction part or both, a repeating period, a quotient of two numbers. The alphabet is the one of
// Digits.h: 0-9, A-Z, [ \ ] ^ _ ` and a-z for the values 0 to 67.
//
// Threads: the exact converter keeps no state between calls (its lookup tables are built once, on
// first use, by the language's thread-safe initialisation); its values are plain data. Every
// function may be called from any number of threads at once.
#pragma once

#include <baseconv/BigInt.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace baseconv::exact {

namespace detail {
// Where a scan of a number text stands: the part it is in, the columns of the marks seen, the
// digits counted.
struct ScanState {
    enum class Part : std::uint8_t {
        Start,
        Sign,
        Integer,
        Fraction,
        Period,
        AfterPeriod,
        Denominator
    };
    Part part = Part::Start;
    std::size_t column = 0; // of the last byte scanned
    std::size_t signColumn = 0;
    char signCharacter = '\0';
    std::size_t pointColumn = 0;
    std::size_t openColumn = 0;
    std::size_t slashColumn = 0;
    std::uint64_t numeratorDigits = 0; // integer, fraction and period digits
    std::uint64_t fractionDigits = 0;  // before the period
    std::uint64_t periodDigits = 0;
    std::uint64_t denominatorDigits = 0;
    bool denominatorNonZero = false;
};
} // namespace detail

// The rational (negative ? -1 : 1) * numerator / denominator, always in lowest terms:
// - denominator >= 1, numerator >= 0, and their greatest common divisor is 1;
// - zero is 0 / 1 and not negative.
// The form does not remember the base or the digits it was read from: "0.5", "0.50", "1/2" and
// "0.4(9)" are the same value.
struct ExactNumber {
    bool negative = false;
    BigInt numerator;
    BigInt denominator = 1;
};

// Why a text is not a number, and where: column is the 1-based byte position in the text of the
// offending character (0 with character '\0' for a text holding nothing but spaces).
struct ReadError {
    enum class Kind {
        NotADigit,         // a character that is no digit of the base, nor one of  +-.()/
        SignNotFirst,      // a '+' or '-' after a digit, a point, a period, a '/' or another sign
        SecondPoint,       // a point after the first one
        NoDigits,          // no digit before the '/' or the end: the point, else the sign, else
                           // the '/' is named
        PeriodBeforePoint, // a '(' in the integer part
        SecondPeriod,      // a '(' after the period has opened
        DigitAfterPeriod,  // a digit after the period's ')'
        EmptyPeriod,       // a ')' right after its '(' (spaces aside)
        UnclosedPeriod,    // a '(' whose period is not closed before the '/' or the end
        CloseWithoutOpen,  // a ')' with no period open
        NotInDenominator,  // a point or a parenthesis after the '/'
        SecondSlash,       // a '/' after the first one
        NoDenominator,     // a '/' without a digit after it
        DivisionByZero,    // a '/' whose denominator is zero
    };
    Kind kind;
    std::size_t column;
    char character;
};

using ReadResult = std::variant<ExactNumber, ReadError>;

// Reads a number in `base` (2 to 68). Spaces anywhere are ignored. The text is
//   [sign] digits [ '.' digits [ '(' digits ')' ] ] [ '/' digits ]
// - an optional '+' or '-' first;
// - the digits of the base with at most one point, and a digit on at least one side of it
//   (".5", "5.", "-0.0");
// - after the point, at most one period in parentheses at the end: its digits repeat forever
//   ("0.(3)" is 1/3, "0.1(6)" 1/6, ".(9)" is 1);
// - then, optionally, '/' and a denominator of digits only ("-22/7", "0.(3)/2").
// In bases below 43 the letters a to z read as A to Z. The first fault from the left is named;
// the faults that only the end of the text shows (no digit, an unclosed period, no or a zero
// denominator) come after every other. Never throws but for lack of memory.
BASECONV_EXACT_API ReadResult readNumber(std::string_view text, int base);

// Checks a number text that arrives in pieces (a line of a stream) without keeping it: after the
// first fault the text is rejected whatever follows, and a reader can pass over the rest. Gives
// the fault readNumber gives for the whole text, once the text holds it.
class BASECONV_EXACT_API NumberChecker {
public:
    explicit NumberChecker(int base);
    // Checks the next piece of the text. False from the first fault on; fault() then names it.
    bool add(std::string_view piece);
    // The first fault of the text so far, among those its end cannot change: none for a text
    // that is only still incomplete ("0.(3", "1/").
    const std::optional<ReadError>& fault() const { return fault_; }

private:
    int base_;
    detail::ScanState state_;
    std::optional<ReadError> fault_;
};

// Whether two numbers have the same value.
BASECONV_EXACT_API bool sameValue(const ExactNumber& a, const ExactNumber& b);

} // namespace baseconv::exact
