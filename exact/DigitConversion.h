// Whole numbers to and from their digits in a base from 2 to 68, in time below quadratic: divide
// and conquer on the powers base^(c * 2^i), where base^c is the largest power of the base that
// fits a 64-bit word; bit packing for the bases that are powers of two.
#pragma once

#include <baseconv/BigInt.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace baseconv::exact::detail {

// Room for the digit values of a text of `size` bytes, at most one a byte: on the stack for a
// text up to SHORT bytes, else on the heap. Not copied: data() points into the buffer itself.
class DigitBuffer {
public:
    static constexpr std::size_t SHORT = 128;
    explicit DigitBuffer(std::size_t size)
        : long_(size > SHORT ? size : 0), data_(size > SHORT ? long_.data() : short_.data()) {}
    DigitBuffer(const DigitBuffer&) = delete;
    DigitBuffer& operator=(const DigitBuffer&) = delete;
    std::uint8_t* data() { return data_; }

private:
    std::array<std::uint8_t, SHORT> short_;
    std::vector<std::uint8_t> long_;
    std::uint8_t* data_;
};

// The integer of `count` digit values, most significant first. Precondition: each value is below
// `base`.
BigInt integerFromDigits(const std::uint8_t* digits, std::size_t count, int base);

// Appends the digits of x in `base`, written with `symbols` (68 characters by value): at least
// minWidth of them, with zeros in front, and at least one.
void appendDigits(std::string& out, const BigInt& x, int base, std::uint64_t minWidth,
                  const char* symbols);

// appendDigits with a space before each group of `grouping` digits counted from the last, the
// first group excepted ("1 234 567"); no spaces when grouping is 0.
void appendGroupedDigits(std::string& out, const BigInt& x, int base, std::uint64_t minWidth,
                         std::uint64_t grouping, const char* symbols);

} // namespace baseconv::exact::detail
