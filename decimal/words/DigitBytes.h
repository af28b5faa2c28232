// Digit bytes eight at a time: the one-digit-per-byte form read, compared and written as 64-bit
// words, for the conversions to words and for the digit loops of the value type's operations.
// Not part of the public interface.
#pragma once

#include "words/Word.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace baseconv::decimal::detail {

// Eight digit bytes as one 64-bit word, the last (least significant) digit in the lowest byte,
// so that carries and borrows between bytes run the way decimal ones do.
inline std::uint64_t loadDigitBytes(const std::uint8_t* digits) {
    std::uint64_t v;
    std::memcpy(&v, digits, 8);
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    return v;
}

inline void storeDigitBytes(std::uint64_t v, std::uint8_t* digits) {
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    std::memcpy(digits, &v, 8);
}

// Whether the n digits from p are all 0.
inline bool allZero(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        if (v != 0)
            return false;
    }
    for (; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

// The index of the first byte in memory of a 64-bit word that is not 0. Precondition: v != 0.
inline std::size_t firstNonZeroByte(std::uint64_t v) {
    const int bits =
        std::endian::native == std::endian::little ? std::countr_zero(v) : std::countl_zero(v);
    return static_cast<std::size_t>(bits / 8);
}

// The number of 0 digits at the front of the n digits from p.
inline std::size_t countLeadingZeros(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        if (v != 0)
            return i + firstNonZeroByte(v);
    }
    while (i < n && p[i] == 0)
        ++i;
    return i;
}

// The index of the first of the n positions where a and b differ; n when none does.
inline std::size_t firstDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return i + firstNonZeroByte(x ^ y);
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// Eight digit values (0 to 9, most significant first) as one number: pairs, then quadruples, then
// the whole, each step a multiply and a shift on one 64-bit word.
inline Word readEightDigits(const std::uint8_t* digits) {
    std::uint64_t v;
    std::memcpy(&v, digits, 8);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    return static_cast<Word>((v * 10000 + (v >> 32)) & 0xFFFFFFFFull);
}

// Writes a value below 10^8 as eight digits, most significant first: split into halves of four
// digits, each into pairs, each into digits, all lanes of one 64-bit word at once. The divisions
// by 100 and by 10 are multiplications by 10486 / 2^20 and 103 / 2^10, exact below 10^4 and 10^2.
inline void writeEightDigits(Word value, std::uint8_t* digits) {
    std::uint64_t v = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007Full;
    v = hundreds | ((v - hundreds * 100) << 16);
    const std::uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000Full;
    v = tens | ((v - tens * 10) << 8);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    std::memcpy(digits, &v, 8);
}

} // namespace baseconv::decimal::detail
