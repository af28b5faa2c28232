// WideInteger: a non-negative integer of at most DIGITS decimal digits in fixed-width storage, for
// fixed-point loops whose values are known to fit (the converter runs its fraction loop on it).
// No operation allocates. Words of base 10^8, least significant first.
//
// Every operation requires that its result fit in DIGITS digits; an assertion checks it. The
// caller proves the bound once for its whole domain, by a static_assert on DIGITS.
#pragma once

#include <baseconv/BigDecimal.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace baseconv::classic::detail {

class WideInteger {
public:
    using Word = std::uint32_t;
    static constexpr std::size_t WORDS = 10;
    static constexpr std::size_t DIGITS = 8 * WORDS;
    // Factors and addends of the operations below stay below this.
    static constexpr Word WORD_BASE = 100'000'000;

    // Zero.
    WideInteger() = default;
    // The digits of `value` (its sign and scale are not looked at) read as one integer, times
    // 10^shift when shift >= 0, else divided by 10^-shift and cut toward zero.
    WideInteger(const BigDecimal& value, std::int64_t shift);

    bool isZero() const { return size_ == 0; }

    // this += factor * q + addend.
    void addMultiple(const WideInteger& q, Word factor, Word addend);
    // this -= factor * q + addend when that leaves no negative value, and true; otherwise false,
    // and this stays as it is.
    bool subtractMultiple(const WideInteger& q, Word factor, Word addend);
    // Divided by 10^n, cut toward zero.
    WideInteger dividedByPowerOfTen(std::size_t n) const;

    // The value when it is below 2^64. Precondition: it is.
    std::uint64_t toUint64() const;
    // The value to about 16 significant digits, for estimates.
    double approximate() const;

    // -1, 0 or 1.
    friend int compare(const WideInteger& a, const WideInteger& b);

private:
    std::array<Word, WORDS> words_{};
    std::size_t size_ = 0; // significant words
};

} // namespace baseconv::classic::detail
