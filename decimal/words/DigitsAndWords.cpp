#include "words/DigitsAndWords.h"

#include "words/DigitBytes.h"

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
    for (; end >= Units::DIGITS; end -= Units::DIGITS)
        out[u++] = Units::readWhole(digits + end - Units::DIGITS);
    if (end > 0)
        out[u] = Units::readPart(digits, end);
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
