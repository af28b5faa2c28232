#include "words/DigitSums.h"

#include "words/DigitBytes.h"
#include "words/Processor.h"

#ifdef BASECONV_HAS_AVX2_KERNELS
#include <immintrin.h>
#endif

namespace baseconv::decimal::detail {

namespace {

// Adding 0xF6 (256 - 10) to each byte turns a decimal carry into a carry out of the byte; the
// bytes that did not carry keep the 0xF6 and lose it again afterwards.
constexpr std::uint64_t EACH_BYTE = 0x0101010101010101ull;
constexpr std::uint64_t TEN_BELOW_A_BYTE = 0xF6 * EACH_BYTE;

// The bytes whose top bit is set, as 1 in each such byte.
std::uint64_t topBits(std::uint64_t v) {
    return (v >> 7) & EACH_BYTE;
}

// Eight digits a step, the 64-bit addition carrying from byte to byte.
int addEightAtATime(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y,
                    std::size_t count, int carry) {
    std::size_t i = count;
    for (; i >= 8; i -= 8) {
        const std::uint64_t t =
            loadDigitBytes(x + i - 8) + loadDigitBytes(y + i - 8) + static_cast<unsigned>(carry);
        std::uint64_t r = t + TEN_BELOW_A_BYTE;
        carry = r < t;
        r -= topBits(r) * 0xF6;
        storeDigitBytes(r, out + i - 8);
    }
    for (; i > 0; --i) {
        const int t = x[i - 1] + y[i - 1] + carry;
        carry = t > 9;
        out[i - 1] = static_cast<std::uint8_t>(carry ? t - 10 : t);
    }
    return carry;
}

// A byte that goes below zero borrows from the next one as a decimal digit does, and is then 246
// too large.
int subtractEightAtATime(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y,
                         std::size_t count, int borrow) {
    std::size_t i = count;
    for (; i >= 8; i -= 8) {
        const std::uint64_t a = loadDigitBytes(x + i - 8);
        const std::uint64_t b = loadDigitBytes(y + i - 8);
        const std::uint64_t d = a - b;
        std::uint64_t r = d - static_cast<unsigned>(borrow);
        borrow = (a < b) || (d < static_cast<unsigned>(borrow));
        r -= topBits(r) * 0xF6;
        storeDigitBytes(r, out + i - 8);
    }
    for (; i > 0; --i) {
        const int t = x[i - 1] - y[i - 1] - borrow;
        borrow = t < 0;
        out[i - 1] = static_cast<std::uint8_t>(borrow ? t + 10 : t);
    }
    return borrow;
}

#ifdef BASECONV_HAS_AVX2_KERNELS

// 32 digits a step. The digit sums (or differences) of a block are formed at once; whether each
// digit generates a carry (a sum above 9, a difference below 0) or passes one on (9, 0) is read
// into a bit mask, its bits in the order of the digits' weight, and one binary addition of those
// masks carries through the whole block: with X the digits that generate or pass on and G those
// that generate, X + G + carry has at each bit the carry into that digit, exclusive-or X and G
// (the carry-lookahead of a binary adder, whose x + y is 2 where G and 1 where only X is set).
// The carries are then spread back over the bytes and added in.
struct Avx2Block {
    __m256i reverse;   // the byte order of a block reversed within each 128-bit lane
    __m256i spread;    // byte k takes the mask's byte holding the bit of digit 31 - k
    __m256i bitOfByte; // and that bit's place in it

    __attribute__((target("avx2"))) Avx2Block()
        : reverse(_mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13,
                                   12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)),
          spread(_mm256_setr_epi8(3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1,
                                  1, 1, 0, 0, 0, 0, 0, 0, 0, 0)),
          bitOfByte(_mm256_setr_epi8(-128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1,
                                     -128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1)) {}

    // The bytes of v in reverse order: byte j of the result is byte 31 - j of v.
    __attribute__((target("avx2"))) __m256i reversed(__m256i v) const {
        return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, reverse), 0x4E);
    }

    // 0xFF in each byte whose digit the carries (bit j for the digit j from the block's end)
    // reach.
    __attribute__((target("avx2"))) __m256i carriedBytes(std::uint32_t carries) const {
        const __m256i picked =
            _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(carries)), spread);
        return _mm256_cmpeq_epi8(_mm256_and_si256(picked, bitOfByte), bitOfByte);
    }

    // The carries into each digit (bit j: the digit j from the end) of a block whose digits
    // generate (`generate`) or pass on (`pass`) a carry, and the carry out of it.
    static std::uint32_t carries(std::uint32_t generate, std::uint32_t pass, unsigned& carry) {
        const std::uint64_t either = std::uint64_t{generate} | pass;
        const std::uint64_t sum = either + generate + carry;
        carry = static_cast<unsigned>(sum >> 32);
        return static_cast<std::uint32_t>(sum ^ either ^ generate);
    }
};

__attribute__((target("avx2"))) int addAvx2(std::uint8_t* out, const std::uint8_t* x,
                                            const std::uint8_t* y, std::size_t count, int carry) {
    const Avx2Block block;
    const __m256i nine = _mm256_set1_epi8(9);
    const __m256i ten = _mm256_set1_epi8(10);
    auto c = static_cast<unsigned>(carry);
    std::size_t i = count;
    for (; i >= 32; i -= 32) {
        const __m256i s =
            _mm256_add_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + i - 32)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + i - 32)));
        const __m256i byWeight = block.reversed(s);
        const auto generate =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(byWeight, nine)));
        const auto pass =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(byWeight, nine)));
        const std::uint32_t carries = Avx2Block::carries(generate, pass, c);
        // s + 1 where a carry comes in, then 10 off where that reaches 10 or more.
        const __m256i o = _mm256_sub_epi8(s, block.carriedBytes(carries));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i - 32),
                            _mm256_min_epu8(o, _mm256_sub_epi8(o, ten)));
    }
    return addEightAtATime(out, x, y, i, static_cast<int>(c));
}

__attribute__((target("avx2"))) int subtractAvx2(std::uint8_t* out, const std::uint8_t* x,
                                                 const std::uint8_t* y, std::size_t count,
                                                 int borrow) {
    const Avx2Block block;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ten = _mm256_set1_epi8(10);
    auto b = static_cast<unsigned>(borrow);
    std::size_t i = count;
    for (; i >= 32; i -= 32) {
        const __m256i d =
            _mm256_sub_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + i - 32)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + i - 32)));
        const __m256i byWeight = block.reversed(d);
        const auto generate =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(zero, byWeight)));
        const auto pass =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(byWeight, zero)));
        const std::uint32_t borrows = Avx2Block::carries(generate, pass, b);
        // d - 1 where a borrow comes in, then 10 on where that is below 0 (as a byte, 246 or
        // more: adding 10 makes it the smaller).
        const __m256i o = _mm256_add_epi8(d, block.carriedBytes(borrows));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i - 32),
                            _mm256_min_epu8(o, _mm256_add_epi8(o, ten)));
    }
    return subtractEightAtATime(out, x, y, i, static_cast<int>(b));
}

#endif

} // namespace

int addDigitRuns(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y, std::size_t count,
                 int carry) {
#ifdef BASECONV_HAS_AVX2_KERNELS
    if (count >= 32 && hasAvx2())
        return addAvx2(out, x, y, count, carry);
#endif
    return addEightAtATime(out, x, y, count, carry);
}

int subtractDigitRuns(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y,
                      std::size_t count, int borrow) {
#ifdef BASECONV_HAS_AVX2_KERNELS
    if (count >= 32 && hasAvx2())
        return subtractAvx2(out, x, y, count, borrow);
#endif
    return subtractEightAtATime(out, x, y, count, borrow);
}

} // namespace baseconv::decimal::detail
