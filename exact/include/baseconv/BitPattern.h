// Bit patterns of the machine formats as texts: a pattern is an unsigned whole number below 2^W,
// W the format's width, read and written in any base from 2 to 68.
//
// In a base that is a power of two (2, 4, 8, 16, 32, 64) a pattern is written with all the digits
// its width takes, zeros in front, so that every bit has its place: the 12-bit pattern 5 is
// "005" in base 16, the 8-bit pattern 255 is "377" in base 8. In any other base no digit stands
// for whole bits, and the pattern is written as the plain number it is.
#pragma once

#include <baseconv/BigInt.h>
#include <baseconv/NumberWriter.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace baseconv::exact {

// The widest pattern of the formats: 65,536 bits, 19,729 decimal digits.
inline constexpr std::uint64_t MAX_PATTERN_BITS = 65'536;

// The digits a pattern of `bits` bits is written with in `base`: ceil(bits / s) where base = 2^s,
// and 0 (no padding) in a base that is not a power of two.
BASECONV_EXACT_API std::uint64_t paddedDigits(std::uint64_t bits, int base);

// Writes `pattern` in options.base, padded to paddedDigits(bits, base) digits, grouped and in
// the letters' case as the options say (their digit budget and rounding do not apply: a pattern
// is whole). Precondition: pattern >= 0. Never throws but for lack of memory.
BASECONV_EXACT_API std::string writePattern(const BigInt& pattern, std::uint64_t bits,
                                            const WriteOptions& options);

// Why a text is not a pattern: `column` is the 1-based byte position of the first character that
// is neither a digit of the base nor a space; 0, with character '\0', for a text without digits.
struct PatternError {
    std::size_t column;
    char character;
};

using PatternReadResult = std::variant<BigInt, PatternError>;

// Reads a pattern: the digits of `base` (2 to 68), spaces anywhere ignored, so that grouped
// output reads back. No sign, point, period or fraction: a pattern is a plain unsigned number.
// In bases below 43 the letters a to z read as A to Z, as in readNumber. Never throws but for
// lack of memory.
BASECONV_EXACT_API PatternReadResult readPattern(std::string_view text, int base);

// Checks a pattern text that arrives in pieces without keeping it: the fault readPattern gives
// for the whole text, as soon as the pieces hold it.
class BASECONV_EXACT_API PatternChecker {
public:
    explicit PatternChecker(int base);
    // Checks the next piece. False from the first fault on; fault() then names it.
    bool add(std::string_view piece);
    // The first character that is no digit, once seen; none for a text that has no digit yet,
    // which its end may still bring.
    const std::optional<PatternError>& fault() const { return fault_; }

private:
    int base_;
    std::size_t column_ = 0;
    std::optional<PatternError> fault_;
};

} // namespace baseconv::exact
