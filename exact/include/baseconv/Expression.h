// Expressions over exact rationals: numbers of any base, + - * /, whole powers and parentheses.
//
// A text is an expression in an input base from 2 to 68:
// - Literals are numbers as readNumber reads them, without their sign or quotient: digits with
//   at most one point, a digit on at least one side of it, and after the fraction digits a period
//   in parentheses ("0.1(6)"). A literal's digits run as long as the characters are digits of its
//   base, so that in base 40 and above '^' is the digit 39 and in base 41 and above '_' is 40.
// - A literal may name its own base: "16#FF.8", "2#0.(01)", "68#zz" (the base in decimal, 2 to
//   68, even where those are no digits of the input base); "#FF8800" is in base 16; and "0x",
//   "0o" and "0b" give bases 16, 8 and 2 wherever their letter is no digit of the input base
//   ("0xff" in base 10 is 255; in base 36 "0x10" is the number 0X10 of base 36). The base holds
//   for that literal alone; its lower-case letters read as upper case below base 43.
// - Operators, by precedence: '^' (or "**"; right-associative; the exponent a whole number,
//   negative allowed), then unary '-' and '+', then '*' and '/', then binary '+' and '-', these
//   left-associative: "-2^2" is -4, "2^-3" is 1/8, "2^3^2" is 2^9, "-22/7" is -22/7. Parentheses
//   group; a '(' right after a literal's fraction digits opens its period instead.
// - Spaces are ignored, inside literals too ("1 000" is 1000, "0.0(001 1)" reads as written);
//   so are tabs and the no-break and thin spaces U+00A0, U+202F and U+2009 of UTF-8 text, and
//   '_' between two digits of a literal whose base has no digit '_' (bases up to 40): "1_000".
//
// Columns count characters: one a UTF-8 character when the whole text is valid UTF-8, one a byte
// otherwise (a text in an 8-bit character set). Every message names a character and its column.
//
// Cost: a literal costs what readNumber costs for it (time below quadratic in its digits); each
// operation costs the big-integer operations on its operands, a greatest common divisor of their
// lengths among them. Results are bounded: before an operation, the size of its result is
// estimated from its operands (a power's from the exponent times the base's length), and one
// beyond the limit is that text's error, so that no text can make a number that does not fit
// in memory. The work is otherwise in proportion to the text and the numbers it makes; memory,
// to the text's length, the nesting of parentheses included (bounded as the limits say), and the
// numbers.
//
// Threads: keeps no state; any number of threads may evaluate at once.
#pragma once

#include <baseconv/ExactNumber.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace baseconv::exact {

// Why a text is not an expression, or could not be evaluated, and where.
struct ExpressionError {
    enum class Kind {
        // The syntax, found left to right; a text with one is not evaluated.
        NotADigit,            // a character that is nothing here: no digit of `base`, no operator
        SecondPoint,          // a point in a literal that has one
        NoDigits,             // a literal with no digit: its point, or its base mark ('#', 'x',
                              // 'o', 'b') is named; column 0 for a text of spaces only
        PeriodBeforePoint,    // a '(' right after a literal's integer digits
        SecondPeriod,         // a '(' right after a literal's period
        DigitAfterPeriod,     // a digit after a literal's period
        EmptyPeriod,          // a ')' right after its period's '('
        UnclosedPeriod,       // a literal's '(' whose period is not closed
        CloseWithoutOpen,     // a ')' with no parenthesis open
        MissingOperandBefore, // a '*', '/' or '^' with no operand before it
        MissingOperandAfter,  // an operator or a '(' with no operand after it
        MissingOperator,      // an operand right after another: "(1)(2)", "(1)2"
        UnclosedParenthesis,  // a '(' never closed: the outermost is named
        BaseOutOfRange,       // a '#' after a decimal base outside 2 to 68
        MisplacedBaseMark,    // a '#' that does not follow a base of decimal digits
        MisplacedSeparator,   // a '_' not right between two digits of a literal
        // The evaluation, in the order the operations are done; the operator is named.
        DivisionByZero,      // a '/' whose divisor is zero
        ZeroToNegativePower, // a '^' raising zero to a negative power
        ExponentNotWhole,    // a '^' whose exponent is not a whole number
        TooLarge,            // an operation whose result would be beyond the size limit
        TooDeep, // an operator or a '(' whose operands waiting would be beyond the memory limit
    };
    Kind kind;
    // 1-based, in characters when the text is valid UTF-8, else in bytes; 0 when the text holds
    // nothing but spaces.
    std::size_t column = 0;
    // 0-based byte offset of the character's first byte.
    std::size_t offset = 0;
    // The character's bytes: all of its UTF-8 sequence in valid UTF-8, else its one byte; "**"
    // for that power operator.
    std::string character;
    // The character's code point when the text is valid UTF-8; NO_CODE_POINT otherwise.
    char32_t codePoint = NO_CODE_POINT;
    // NotADigit: the base of the literal the character would belong to (the input base outside
    // literals).
    int base = 0;

    static constexpr char32_t NO_CODE_POINT = 0xFFFFFFFF;
};

using ExpressionResult = std::variant<ExactNumber, ExpressionError>;

struct EvaluationLimits {
    // The most bits the numerator or the denominator of any value made may have. A result whose
    // size, bounded from above (within a bit or two) before it is made, is beyond it is the
    // error TooLarge of its operator. The big integers' own limit (2^36 bits) holds whatever
    // this says. The default, 2^32 bits, is half a gigabyte a number: a program that knows its
    // memory sets its own.
    std::uint64_t maxBits = std::uint64_t{1} << 32;
    // The most memory, in bytes, the operands and operators waiting for their evaluation may take
    // (each open parenthesis and each right-associative power holds some): beyond it the error
    // TooDeep of the operator or '(' that would add to them.
    std::uint64_t maxWaitingBytes = std::uint64_t{1} << 30;
};

// Evaluates `text` in `base` (2 to 68). The limits bound the values the operations make, not
// the literals, whose size is the text's; a plain number as readNumber reads it, its quotient
// N/D included, is read as readNumber reads it. A text with a fault of syntax gives the first one
// from the left (a fault that only the end shows, such as an unclosed parenthesis, after every
// other); a text without one gives its value, or the first operation that fails, in the order of
// evaluation (the operands first, then left to right among equals). Never throws but for lack of
// memory. Every text readNumber accepts has the same value here.
BASECONV_EXACT_API ExpressionResult evaluate(std::string_view text, int base,
                                             const EvaluationLimits& limits = {});

// Checks an expression text that arrives in pieces (a line of a stream) without keeping it:
// constant memory whatever its length or nesting. After its first fault of syntax the text is
// rejected whatever follows, and a reader can pass over the rest.
class BASECONV_EXACT_API ExpressionChecker {
public:
    explicit ExpressionChecker(int base);
    ~ExpressionChecker();
    ExpressionChecker(const ExpressionChecker&) = delete;
    ExpressionChecker& operator=(const ExpressionChecker&) = delete;

    // Checks the next piece of the text. False from the first fault on.
    bool add(std::string_view piece);
    // The first fault of syntax found so far, among those the rest of the text cannot undo:
    // none for a text that is only still incomplete ("(1+", "0.(3"). Its column and character
    // are named as evaluate names them for the text seen so far as a whole (whether it is valid
    // UTF-8 can change until its end).
    std::optional<ExpressionError> fault() const;
    // The text has ended: its first fault of syntax, those only its end shows included (an
    // unclosed parenthesis, an operator without its operand); none for a text evaluate would
    // evaluate, whatever its evaluation gives. Called once, after the last piece.
    std::optional<ExpressionError> finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace baseconv::exact
