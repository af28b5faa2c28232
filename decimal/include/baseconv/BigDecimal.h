// BigDecimal: a decimal number of arbitrary length, one decimal digit per byte.
//
// Invariants and freedoms of the representation:
//  - The value is `digits` read as a decimal integer, divided by ten to the power `scale`, negated
//    when `sign` is '-'. `sign` is always '+' or '-'.
//  - Digits are not normalised: leading zeros (007) and trailing fraction zeros (1.50) are kept
//    unless an operation says it removes them.
//  - Zero has many forms: no digits, or any run of 0 digits, at any scale, with either sign.
//  - A value below one normally has no integer digit (one half is the digit 5 at scale 1). The
//    comparisons count every digit in front of the point, leading zeros included, so the form
//    matters there; compareValues compares by value.
//  - Results of the arithmetic and of the point moves have at least `scale` digits.
//  - Two negative scales are markers: SCALE_ERROR (an error value, prints "ERROR") and
//    SCALE_INFINITY (an infinite value, prints "Infinity"). The arithmetic operators propagate
//    them (an error operand gives the error value, infinities follow IEEE 754); the comparisons
//    and the members without arithmetic treat the scale like any other count.
//  - Multiplication and division work to the process-wide precision g_precision and cut toward
//    zero; nothing ever rounds up except roundToPlaces.
//
// Operators take their operand by const reference (never changed, as if passed by value) and
// return new values. In-place members (negate, setScale, multiplyByTen, resizeDigits,
// limitScale, roundToPlaces) change the object and return a copy of it. When memory runs out an
// operation throws std::bad_alloc, with the operands unchanged; the library installs no handler.
//
// Threads: the precision is per thread (g_precision is thread_local, and a new thread starts at
// 20), so threads may compute at different precisions at the same time. Values are plain data: one
// value may be read by many threads at once, and written by one thread while no other uses it.
// Every function may be called from any thread; the constants (g_pi) are never written.
#pragma once

#include <baseconv/Config.h>
#include <baseconv/DigitArray.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// WebAssembly without threads runs one thread, and its linker takes no thread-local storage there.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define BASECONV_THREAD_LOCAL
#else
#define BASECONV_THREAD_LOCAL thread_local
#endif

namespace baseconv {

inline constexpr std::int32_t SCALE_ERROR = -1;
inline constexpr std::int32_t SCALE_INFINITY = -2;
// toInt reads values of at most this many digits; it gives 0 for longer ones.
inline constexpr int DECIMAL_TEXT_MAX_DIGITS = 56;
// The elementary functions give the infinity marker for a result with more integer digits.
inline constexpr int DECIMAL_MAX_INTEGER_DIGITS = 100000;

// Multiplication keeps at most g_precision + 3 fraction digits; division computes g_precision + 4
// digit places of each quotient; the series of the elementary functions follow it too. A negative
// precision acts as 0 in multiplication and division. One setting per thread.
extern BASECONV_DECIMAL_API BASECONV_THREAD_LOCAL constinit std::int32_t g_precision;
BASECONV_DECIMAL_API std::int32_t setPrecision(std::int32_t precision);
BASECONV_DECIMAL_API std::int32_t getPrecision();

// Sets the calling thread's precision for the lifetime of the object and puts back the value it
// found when the object goes, on every way out of the scope. A precision beyond the int range is
// held at its end.
class ScopedPrecision {
public:
    explicit ScopedPrecision(std::int64_t precision) : saved_(g_precision) { set(precision); }
    ScopedPrecision(const ScopedPrecision&) = delete;
    ScopedPrecision& operator=(const ScopedPrecision&) = delete;
    ~ScopedPrecision() { g_precision = saved_; }

    // The precision in force before the object was made.
    std::int32_t saved() const { return saved_; }

    void set(std::int64_t precision) {
        constexpr std::int64_t lowest = INT32_MIN;
        constexpr std::int64_t highest = INT32_MAX;
        g_precision = static_cast<std::int32_t>(precision < lowest    ? lowest
                                                : precision > highest ? highest
                                                                      : precision);
    }

private:
    std::int32_t saved_;
};

class BASECONV_DECIMAL_API BigDecimal {
public:
    // A growable array of digit bytes with std::vector's interface, short ones held inline.
    using Digits = DigitArray;

    char sign;
    std::int32_t scale;
    Digits digits;

    // Zero with no digits, sign '+', scale 0.
    constexpr BigDecimal() : sign('+'), scale(0) {}
    // The exact value of any int, without leading zeros (0 is the single digit 0).
    BigDecimal(int value);
    // Reads text: a leading '-' makes it negative, every digit is kept (leading zeros too), the
    // last '.' sets the scale to the count of characters after it; everything else is skipped.
    // A constant expression for a text of at most Digits::INLINE_CAPACITY digits.
    constexpr BigDecimal(const char* text)
        : BigDecimal(text != nullptr ? std::string_view(text) : std::string_view()) {}
    constexpr explicit BigDecimal(std::string_view text) : sign('+'), scale(0) {
        if (!text.empty() && text[0] == '-')
            sign = '-';
        if (!std::is_constant_evaluated())
            digits.reserve(text.size());
        std::size_t pointIndex = std::string_view::npos;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9')
                digits.push_back(static_cast<std::uint8_t>(c & 0x0F));
            else if (c == '.')
                pointIndex = i;
        }
        if (pointIndex != std::string_view::npos)
            scale = static_cast<std::int32_t>(text.size() - 1 - pointIndex);
    }
    BigDecimal(const BigDecimal&) = default;
    BigDecimal(BigDecimal&&) noexcept = default;
    ~BigDecimal() = default;
    // Replaces all three fields and returns the new value of the target as a copy.
    BigDecimal operator=(BigDecimal source);

    // The error value: no digits, sign '+', scale SCALE_ERROR.
    static BigDecimal errorValue();
    // An infinite value with the given sign: no digits, scale SCALE_INFINITY.
    static BigDecimal infinity(char sign);
    bool isError() const { return scale == SCALE_ERROR; }
    bool isInfinite() const { return scale == SCALE_INFINITY; }
    bool hasMarker() const { return isError() || isInfinite(); }

    // --- Members without arithmetic ---
    bool isZero() const; // no non-zero digit; sign and scale are not looked at
    bool isNegative() const { return sign == '-'; }
    BigDecimal negate();
    BigDecimal abs() const;
    BigDecimal setScale(std::int32_t newScale); // the digits stay: the value moves
    BigDecimal multiplyByTen();                 // appends a 0 digit
    // Times ten to the n: per step lowers the scale or appends a 0, then drops one leading 0.
    BigDecimal movePointRight(std::int32_t n) const;
    // Divided by ten to the n: per step puts a 0 in front when there is no integer digit left,
    // then raises the scale. No integer digit is added. A scale past the int range gives the error
    // value.
    BigDecimal movePointLeft(std::int32_t n) const;
    // Keeps the first n digits (n taken as unsigned) or appends 0 digits up to n.
    BigDecimal resizeDigits(std::int32_t n);

    // --- Text output and integer extraction ---
    // grouping 0 or below -1: plain; above 0: groups of that many digits separated by spaces;
    // -1: groups of three, "," in the integer part and spaces in the fraction. Every digit is
    // written, whatever the length; the markers print "ERROR" and "Infinity".
    std::string toString(int grouping = 0) const;
    // The integer part of the plain text, read with 32-bit wrap-around; 0 for the markers and for
    // a value of more than DECIMAL_TEXT_MAX_DIGITS digits, whatever its integer part.
    std::int32_t toInt() const;

    // --- Comparisons (on the stored form: no normalisation) ---
    bool operator==(const BigDecimal& other) const; // same sign, scale and digit sequence
    bool operator>(const BigDecimal& other) const; // signs first, then integer-digit counts, digits
    bool operator<(const BigDecimal& other) const; // neither > nor ==
    bool operator>=(const BigDecimal& other) const; // == or >
    // == holds, or the magnitude of this value is at least the other's (a trial subtraction).
    bool magnitudeAtLeast(const BigDecimal& other) const;

    // --- Addition and subtraction: exact ---
    BigDecimal operator+(const BigDecimal& other) const;
    BigDecimal operator-(const BigDecimal& other) const;
    // |a| + |b| aligned at the point, sign '+', at most one leading 0 dropped.
    static BigDecimal addMagnitudes(const BigDecimal& a, const BigDecimal& b);
    // |a| - |b| aligned at the point, sign '+', leading zeros dropped down to `scale` digits.
    // When |a| < |b| the final borrow is dropped: the result is the ten's complement.
    static BigDecimal subtractMagnitudes(const BigDecimal& a, const BigDecimal& b);

    // --- Multiplication and division: cut toward zero at g_precision ---
    // The exact product cut after min(sx + sy, g_precision + 3) fraction digits.
    BigDecimal operator*(const BigDecimal& other) const;
    // Drops fraction digits beyond g_precision + 3.
    BigDecimal limitScale();
    // g_precision + 4 digit places from the quotient's first possible place, cut toward zero,
    // trailing fraction zeros and one leading integer 0 dropped. A zero divisor gives the error
    // value.
    BigDecimal operator/(const BigDecimal& other) const;

    // --- Elementary functions ---
    // squareRoot, exponential, naturalLog, commonLog, power with a fraction in its exponent and
    // the trigonometric functions and their inverses give their true value cut toward zero at
    // the last place of their result's form, every time: each evaluates with an error bound
    // and again with more digits while that bound leaves the last digit in doubt, and the values
    // that are exact are known by reasoning (see "Exact values" in README.md). So they are within
    // one unit of 10^-p, p = g_precision (0 when negative), relative to the value where its
    // magnitude is above 1. Each result has the form of the last step of the series algorithm it
    // stands for: a sum at p + 3 places (naturalLog, sinDegrees, cosDegrees), a quotient of
    // p + 4 places (the tangent, the angles of the inverse functions, the square root before
    // the point moves back, the common logarithm's quotient), the exponential's last square;
    // where a whole number is added to a quotient or a quotient taken from 90 (commonLog's
    // moves, the folded angles, acosDegrees), the sum is cut at the quotient's last place, with
    // no zeros at the end of its fraction. The form depends on the argument's value, not on how
    // it is written (trailing zeros). Their constants (pi, ln 10) are computed to the precision
    // asked for and kept for the process. integerPower, repeatedTenthPower and power with a whole
    // exponent are built on the operators above, so their digits follow from the cuts at
    // g_precision. No function changes g_precision. An error or infinite argument gives the error
    // value unless said otherwise; so does an argument outside the domain, at once.
    // Arguments are read without the zeros in front of their first integer digit (0.5 as .5; a
    // whole zero keeps one digit).
    // Every call ends in bounded time. A result with more than DECIMAL_MAX_INTEGER_DIGITS
    // integer digits is the infinity marker with the result's sign, and the reciprocal of such a
    // power (or the exponential of such a negative argument) the integer zero, both found from
    // the arguments before the work is done. power with a whole exponent beyond the int range
    // halves that exponent like integerPower: bases of magnitude 1 give +-1, zero gives 0 (the
    // error value for a negative exponent), and a result below the last place the precision
    // keeps is the integer zero.
    BigDecimal squareRoot() const;                       // error value for a negative value
    BigDecimal integerPower(std::int32_t n) const;       // error value for zero to a negative n
    BigDecimal repeatedTenthPower(std::int32_t n) const; // the tenth power, n times over
    // A positive argument's result has the scale of the precision raised by half the integer
    // part, P + 3 with P = p + i/2, and its digits the true value cut at that place or at its
    // (p + 1000)-th significant digit, whichever comes first, with zeros below; a negative
    // argument's result is a quotient to the place 10^-(p + 3). +Infinity gives Infinity,
    // -Infinity gives 0, and so do arguments beyond 100000 ln 10 in magnitude (the integer zero
    // for the negative ones).
    BigDecimal exponential() const;
    BigDecimal naturalLog() const; // error value for zero or a negative value
    BigDecimal commonLog() const;  // error value for zero or a negative value
    // A whole exponent (scale 0) multiplies; any other needs a positive value and gives
    // e^(y ln x) in the exponential's form for t = y ln x, its precision raised by half t's
    // integer part; exponents of any size, bases however close to 1.
    BigDecimal power(BigDecimal exponent) const;
    BigDecimal sinDegrees() const;
    BigDecimal cosDegrees() const;
    // Where the cosine is zero: the reduced angle, sign and digits kept, marked infinite.
    BigDecimal tanDegrees() const;
    BigDecimal asinDegrees() const; // error value for a magnitude above 1
    BigDecimal acosDegrees() const; // error value for a magnitude above 1
    BigDecimal atanDegrees() const; // +-Infinity gives +-90
    // A zero remainder has the form the long division written digit by digit gives it: no digit
    // at all, or the single 0.
    // The remainder of the integer parts, with the dividend's sign; a divisor whose integer part
    // is zero, or a marker operand, gives the error value.
    BigDecimal operator%(BigDecimal other) const;
    // Rounds to n fraction digits (a rounding digit above 5 rounds away from zero); a negative n
    // or a scale of at most n leaves the value as it is. A marked value becomes the error value.
    BigDecimal roundToPlaces(std::int32_t n);
};

// Pi cut after 55 decimals: 56 digits, scale 55. Constant-initialised (its definition is
// constinit): it holds its value before any dynamic initialisation runs, so it may be read from
// another unit's static initialisation.
extern BASECONV_DECIMAL_API const BigDecimal g_pi;

// --- Reading a text with checks, and comparing by value ---
// The text constructor reads every text and never fails: it keeps the digits and the last point
// and skips every other character, so BigDecimal("1.5e-3") is 153 and BigDecimal("abc") has no
// digits, with nothing to tell the caller. parseDecimal reads a text only when all of it is a
// number, and otherwise says where and why it is not.

// How far parseDecimal's exponent may move the point, either way: "1e100000" is a 1 and 100,000
// zeros, as far as the elementary functions' DECIMAL_MAX_INTEGER_DIGITS.
inline constexpr std::int32_t DECIMAL_MAX_EXPONENT = 100000;

// Why a text is not a decimal number, and where: `position` is the index in the text of the
// first character at fault, or the text's length when the fault is that it ends too soon.
struct DecimalParseError {
    enum class Kind {
        NoDigits,            // no digit before the exponent or the end: "", "-", ".", "e5"
        UnexpectedCharacter, // neither a digit nor a sign, point or exponent mark where one may
                             // stand: "1,5", " 1", "abc", "Infinity", "1e2e3"
        SignNotFirst,        // a '+' or '-' neither first nor right after the 'e': "1-2", "--1"
        SecondPoint,         // a second point, or a point in the exponent: "1.2.3", "1e2.5"
        NoExponentDigits,    // an 'e' or 'E' without digits after it and its sign: "1e", "1e-"
        OutOfRange,          // an exponent beyond DECIMAL_MAX_EXPONENT ("1e100001"), or more
                             // fraction digits, written or made by the exponent, than a scale
                             // holds (2^31 - 1); named at the exponent's first digit or at the
                             // first fraction digit beyond
    };
    Kind kind;
    std::size_t position;
};

using DecimalParseResult = std::variant<BigDecimal, DecimalParseError>;

// Reads all of `text` as a decimal number: a sign ('+' or '-') or none; digits with at most one
// point and at least one digit ("5", "-0.25", ".5", "5."); then an exponent or none: 'e' or 'E',
// a sign or none, and digits, at most DECIMAL_MAX_EXPONENT ("1.5e-3" is .0015, "2E3" is 2000).
// Nothing else is a number: no spaces, no group separators, nor the words "ERROR" and "Infinity"
// that toString writes for the markers. The value is the text constructor's, its point moved by
// the exponent as movePointRight or movePointLeft move it, in the arithmetic's own form: no zeros
// in front of the first integer digit ("007" is 7, "0.5" is .5, "0e5" is 0: a whole zero keeps one
// digit), so that the operators, which compare the stored form, give numeric answers on it;
// trailing fraction zeros stay, being the scale written ("1.50" has scale 2). So the plain text
// toString writes for a value with digits reads back as the same value, and as the same fields
// when the value has no zeros in front. For any other text: the first fault in the order of the
// text. Throws nothing but std::bad_alloc.
//
// Exponents are read, not refused: they are what other programs write (printf's %e,
// std::to_chars, JSON), and a power of ten is exact in this representation, so reading them loses
// nothing. The bound keeps a short text from asking for billions of digits.
BASECONV_DECIMAL_API DecimalParseResult parseDecimal(std::string_view text);

// Compares by value: -1, 0 or 1 as a is below, equal to or above b. Unlike the operators, which
// compare the stored form (BigDecimal("1.0") < BigDecimal("1") holds there), leading zeros,
// trailing fraction zeros, the scale, and the forms and signs of zero do not matter:
// compareValues(BigDecimal("1.0"), BigDecimal("1")) and compareValues(BigDecimal("-0"),
// BigDecimal()) are 0. The markers have places of their own in one total order, so that a sort
// by it is well defined: -Infinity below every number, +Infinity above, and the error value,
// whatever its sign, above them all and equal to itself.
BASECONV_DECIMAL_API int compareValues(const BigDecimal& a, const BigDecimal& b);

} // namespace baseconv
