#include "words/DigitsAndWords.h"

#include "words/DigitBytes.h"
#include "words/Processor.h"

#ifdef BASECONV_HAS_AVX2_KERNELS
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>

namespace baseconv::decimal::detail {

namespace {

// Copies n <= 16 bytes by two fixed-size moves that overlap, instead of a call.
inline void copyShort(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
    if (n >= 8) {
        std::uint64_t head;
        std::uint64_t tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
    }
}

// At most eight digits as one word: a short run is put behind zeros and read as eight.
inline Limb readUpToEight(const std::uint8_t* digits, std::size_t count) {
    if (count == DIGITS_PER_WORD)
        return readEightDigits(digits);
    std::uint8_t padded[DIGITS_PER_WORD] = {};
    for (std::size_t i = 0; i < count; ++i)
        padded[DIGITS_PER_WORD - count + i] = digits[i];
    return readEightDigits(padded);
}

inline Limb readLimb(const std::uint8_t* digits, std::size_t count) {
    if (count <= DIGITS_PER_WORD)
        return readUpToEight(digits, count);
    const std::size_t high = count - DIGITS_PER_WORD;
    return readUpToEight(digits, high) * BASE + readEightDigits(digits + high);
}

inline void writeSixteenDigits(Limb value, std::uint8_t* digits) {
    writeEightDigits(static_cast<Word>(value / BASE), digits);
    writeEightDigits(static_cast<Word>(value % BASE), digits + DIGITS_PER_WORD);
}

// What the conversions need of a unit (a word or a limb): its digits, its powers of ten, how a
// whole one and a part of one are read, written and copied.
struct WordUnits {
    using Unit = Word;
    static constexpr std::size_t DIGITS = DIGITS_PER_WORD;
    static Unit power(std::size_t k) { return POWERS_OF_TEN[k]; }
    static Unit readPart(const std::uint8_t* digits, std::size_t count) {
        return readWord(digits, count);
    }
    static Unit readWhole(const std::uint8_t* digits) { return readEightDigits(digits); }
    static void writeWhole(Unit value, std::uint8_t* digits) { writeEightDigits(value, digits); }
    static void copyPart(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
    }
};

struct LimbUnits {
    using Unit = Limb;
    static constexpr std::size_t DIGITS = DIGITS_PER_LIMB;
    static Unit power(std::size_t k) { return LIMB_POWERS_OF_TEN[k]; }
    static Unit readPart(const std::uint8_t* digits, std::size_t count) {
        return readLimb(digits, count);
    }
    static Unit readWhole(const std::uint8_t* digits) { return readLimb(digits, DIGITS); }
    static void writeWhole(Unit value, std::uint8_t* digits) { writeSixteenDigits(value, digits); }
    static void copyPart(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
        copyShort(to, from, n);
    }
};

#ifdef BASECONV_HAS_AVX2_KERNELS
// 32 digits as four words, words[0] the first eight: pairs, quadruples and the eight-digit words
// by three multiply-adds of adjacent lanes (10 and 1, 100 and 1, 10000 and 1).
__attribute__((target("avx2"))) void readThirtyTwoDigits(const std::uint8_t* digits, Word* words) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(digits));
    const __m256i pairs = _mm256_maddubs_epi16(v, _mm256_set1_epi16(0x010A));
    const __m256i quadruples = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00010064));
    // Each 128-bit lane: its four quadruples as 16 bits, twice.
    const __m256i packed = _mm256_packus_epi32(quadruples, quadruples);
    const __m256i eights = _mm256_madd_epi16(packed, _mm256_set1_epi32(0x00012710));
    alignas(32) Word lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), eights);
    words[0] = lanes[0];
    words[1] = lanes[1];
    words[2] = lanes[4];
    words[3] = lanes[5];
}

// Four words (w0 the most significant) written as 32 digits: each word split into halves of four
// digits (a multiplication by 3518437209 / 2^45, exact below 10^8), each half into pairs
// (5243 / 2^19, exact below 43699) and each pair into digits (6554 / 2^16, exact below 16389),
// the lanes interleaved at each step so that the digits come out in order. The words come in
// registers: a vector load of words just stored one by one would wait for the stores to retire.
__attribute__((target("avx2"))) void writeThirtyTwoDigits(Word w0, Word w1, Word w2, Word w3,
                                                          std::uint8_t* digits) {
    const __m256i v = _mm256_set_epi64x(w3, w2, w1, w0);
    const __m256i high4 =
        _mm256_srli_epi64(_mm256_mul_epu32(v, _mm256_set1_epi64x(3518437209ll)), 45);
    const __m256i low4 = _mm256_sub_epi32(v, _mm256_mul_epu32(high4, _mm256_set1_epi64x(10000)));
    const __m256i fours = _mm256_or_si256(high4, _mm256_slli_epi64(low4, 32));
    const __m256i high2 = _mm256_srli_epi16(_mm256_mulhi_epu16(fours, _mm256_set1_epi32(5243)), 3);
    const __m256i low2 = _mm256_sub_epi16(fours, _mm256_mullo_epi16(high2, _mm256_set1_epi32(100)));
    const __m256i twos = _mm256_or_si256(high2, _mm256_slli_epi32(low2, 16));
    const __m256i tens = _mm256_mulhi_epu16(twos, _mm256_set1_epi16(6554));
    const __m256i ones = _mm256_sub_epi16(twos, _mm256_mullo_epi16(tens, _mm256_set1_epi16(10)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(digits),
                        _mm256_or_si256(tens, _mm256_slli_epi16(ones, 8)));
}
#endif

// Whole units of 32 digits (before `end`) read four words at a time where the processor has
// AVX2; returns the digits left before the block read.
template <typename Units>
std::size_t readBlocks(const std::uint8_t* digits, std::size_t end, typename Units::Unit* out,
                       std::size_t& u) {
#ifdef BASECONV_HAS_AVX2_KERNELS
    if (end >= 32 && hasAvx2()) {
        for (; end >= 32; end -= 32) {
            Word words[4];
            readThirtyTwoDigits(digits + end - 32, words);
            if constexpr (Units::DIGITS == DIGITS_PER_WORD) {
                out[u++] = words[3];
                out[u++] = words[2];
                out[u++] = words[1];
                out[u++] = words[0];
            } else {
                out[u++] = Limb{words[2]} * BASE + words[3];
                out[u++] = Limb{words[0]} * BASE + words[1];
            }
        }
    }
#else
    (void)digits;
    (void)out;
    (void)u;
#endif
    return end;
}

template <typename Units>
void readDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros,
                typename Units::Unit* out) {
    // From the least significant unit up: whole units of zeros, a unit that holds the rest of the
    // zeros below the last digits, then whole units of digits, and a partial unit at the top.
    std::size_t u = 0;
    for (; u < zeros / Units::DIGITS; ++u)
        out[u] = 0;
    std::size_t end = count;
    if (const std::size_t low = zeros % Units::DIGITS; low != 0) {
        const std::size_t take = std::min(Units::DIGITS - low, end);
        out[u++] = Units::readPart(digits + end - take, take) * Units::power(low);
        end -= take;
    }
    end = readBlocks<Units>(digits, end, out, u);
    for (; end >= Units::DIGITS; end -= Units::DIGITS)
        out[u++] = Units::readWhole(digits + end - Units::DIGITS);
    if (end > 0)
        out[u] = Units::readPart(digits, end);
}

// The digits from `t` on while 32 of them fit before `keep`, the units below u (taken by unitAt)
// written four words at a time where the processor has AVX2; returns where it stopped.
template <typename Units, typename UnitAt>
std::size_t writeBlocks(const UnitAt& unitAt, std::size_t& u, std::uint8_t* out, std::size_t t,
                        std::size_t keep) {
#ifdef BASECONV_HAS_AVX2_KERNELS
    if (t + 32 <= keep && hasAvx2()) {
        for (; t + 32 <= keep; t += 32) {
            if constexpr (Units::DIGITS == DIGITS_PER_WORD) {
                const Word w0 = unitAt(--u);
                const Word w1 = unitAt(--u);
                const Word w2 = unitAt(--u);
                const Word w3 = unitAt(--u);
                writeThirtyTwoDigits(w0, w1, w2, w3, out + t);
            } else {
                const Limb high = unitAt(--u);
                const Limb low = unitAt(--u);
                writeThirtyTwoDigits(static_cast<Word>(high / BASE), static_cast<Word>(high % BASE),
                                     static_cast<Word>(low / BASE), static_cast<Word>(low % BASE),
                                     out + t);
            }
        }
    }
#else
    (void)unitAt;
    (void)u;
    (void)out;
    (void)keep;
#endif
    return t;
}

template <typename Units>
void writeDigits(const typename Units::Unit* units, std::size_t n, std::uint8_t* out,
                 std::size_t count, std::size_t keep) {
    using Unit = typename Units::Unit;
    if (keep == 0)
        return;
    const auto unitAt = [&](std::size_t u) { return u < n ? units[u] : Unit{0}; };
    // The top unit of the count-digit form holds its first `top` digits (1 to DIGITS), the last
    // `top` of that unit's; every unit below holds DIGITS.
    std::size_t u = (count - 1) / Units::DIGITS;
    const std::size_t top = count - u * Units::DIGITS;
    std::uint8_t group[Units::DIGITS];
    Units::writeWhole(unitAt(u), group);
    std::size_t t = std::min(top, keep);
    Units::copyPart(out, group + Units::DIGITS - top, t);
    t = writeBlocks<Units>(unitAt, u, out, t, keep);
    for (; t + Units::DIGITS <= keep; t += Units::DIGITS)
        Units::writeWhole(unitAt(--u), out + t);
    if (t < keep) {
        Units::writeWhole(unitAt(--u), group);
        Units::copyPart(out + t, group, keep - t);
    }
}

} // namespace

// --- Digits and words ---

Word readWord(const std::uint8_t* digits, std::size_t count) {
    if (count == DIGITS_PER_WORD)
        return readEightDigits(digits);
    Word value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + digits[i];
    return value;
}

void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Word* out) {
    readDigits<WordUnits>(digits, count, zeros, out);
}

void toDigits(const Word* words, std::size_t n, std::uint8_t* out, std::size_t count,
              std::size_t keep) {
    writeDigits<WordUnits>(words, n, out, count, keep);
}

std::size_t significantWords(const Word* words, std::size_t n) {
    while (n > 0 && words[n - 1] == 0)
        --n;
    return n;
}

std::size_t significantDigits(const Word* words, std::size_t n) {
    if (n == 0)
        return 1;
    std::size_t topDigits = 1;
    while (topDigits < DIGITS_PER_WORD && words[n - 1] >= POWERS_OF_TEN[topDigits])
        ++topDigits;
    return (n - 1) * DIGITS_PER_WORD + topDigits;
}

// --- Digits and limbs ---

Limb fromDigitsOfOneLimb(const std::uint8_t* digits, std::size_t count) {
    return readLimb(digits, count);
}

void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Limb* out) {
    readDigits<LimbUnits>(digits, count, zeros, out);
}

void toDigits(const Limb* limbs, std::size_t n, std::uint8_t* out, std::size_t count,
              std::size_t keep) {
    writeDigits<LimbUnits>(limbs, n, out, count, keep);
}

std::size_t significantLimbs(const Limb* limbs, std::size_t n) {
    while (n > 0 && limbs[n - 1] == 0)
        --n;
    return n;
}

std::size_t significantDigits(const Limb* limbs, std::size_t n) {
    if (n == 0)
        return 1;
    // The count of digits from the count of bits (log10 2 ~ 1233 / 4096), then one comparison.
    const Limb top = limbs[n - 1];
    const auto bits = static_cast<std::size_t>(64 - std::countl_zero(top | 1));
    std::size_t topDigits = bits * 1233 / 4096;
    topDigits += top >= LIMB_POWERS_OF_TEN[topDigits] ? 1 : 0;
    return (n - 1) * DIGITS_PER_LIMB + topDigits;
}

// --- Words and limbs ---

void fromWords(const Word* in, std::size_t n, Limb* out) {
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2)
        out[i / 2] = in[i] + Limb{in[i + 1]} * BASE;
    if (i < n)
        out[i / 2] = in[i];
}

void toWords(const Limb* in, std::size_t nl, Word* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Limb limb = i / 2 < nl ? in[i / 2] : 0;
        out[i] = static_cast<Word>(i % 2 == 0 ? limb % BASE : limb / BASE);
    }
}

} // namespace baseconv::decimal::detail
