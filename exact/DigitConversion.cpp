#include "DigitConversion.h"

#include "BigIntOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace baseconv::exact::detail {

namespace {

// Below these many words a number is converted word by word: one short division (or one short
// product) per word, each of linear cost. Above them, splitting at a power of the base pays.
constexpr std::size_t WRITE_BASECASE_WORDS = 24;
constexpr std::size_t READ_BASECASE_WORDS = 24;

// base^digits: the largest power of the base below 2^64.
struct WordBase {
    std::uint64_t value;
    std::size_t digits;
};

WordBase wordBase(int base) {
    const auto b = static_cast<std::uint64_t>(base);
    WordBase w{b, 1};
    while (w.value <= std::numeric_limits<std::uint64_t>::max() / b) {
        w.value *= b;
        ++w.digits;
    }
    return w;
}

// log2(base), made once.
double log2Of(int base) {
    static const std::array<double, 69> table = [] {
        std::array<double, 69> t{};
        for (int b = 2; b < 69; ++b)
            t[b] = std::log2(b);
        return t;
    }();
    return table[base];
}

// The exponent s with base = 2^s, or 0.
int powerOfTwoShift(int base) {
    if ((base & (base - 1)) != 0)
        return 0;
    int shift = 0;
    while ((1 << shift) < base)
        ++shift;
    return shift;
}

// Writes the `width` lowest digits of w into out[0, width). One instance per base, so that the
// division by the base is one by a constant: a multiplication.
template <unsigned Base>
void writeWordDigits(std::uint64_t w, char* out, std::size_t width, const char* symbols) {
    for (std::size_t i = width; i-- > 0;) {
        out[i] = symbols[w % Base];
        w /= Base;
    }
}

using WordDigitWriter = void (*)(std::uint64_t, char*, std::size_t, const char*);

template <std::size_t... I>
constexpr std::array<WordDigitWriter, sizeof...(I)> wordDigitWriters(std::index_sequence<I...>) {
    return {&writeWordDigits<static_cast<unsigned>(I + 2)>...};
}

constexpr auto WORD_DIGIT_WRITERS = wordDigitWriters(std::make_index_sequence<67>());

// base^(c * 2^i) for i = 0, 1, ...: every power a split of up to `digits` digits can need. Each
// is kept as odd * 2^shift: the products and quotients work on the odd part, smaller by the
// base's factors of two (by 30 % for base 10), and the shifts cost only linear time.
class PowerTable {
public:
    // None for a number converted word by word, below `basecaseDigits`.
    PowerTable(const WordBase& wordBase, std::size_t digits, std::size_t basecaseDigits)
        : wordDigits_(wordBase.digits) {
        if (digits <= basecaseDigits)
            return;
        std::uint64_t odd = wordBase.value;
        std::uint64_t shift = 0;
        for (; odd % 2 == 0; odd /= 2)
            ++shift;
        powers_.push_back({fromWord(odd), shift});
        while ((wordDigits_ << powers_.size()) < digits) {
            const Power& last = powers_.back();
            powers_.push_back({last.odd * last.odd, 2 * last.shift});
        }
    }
    // The largest level whose power has fewer digits than `count`; count > wordDigits.
    std::size_t levelBelow(std::size_t count) const {
        std::size_t level = 0;
        while (level + 1 < powers_.size() && (wordDigits_ << (level + 1)) < count)
            ++level;
        return level;
    }
    std::size_t digits(std::size_t level) const { return wordDigits_ << level; }

    // q = x / power(level), r = x % power(level).
    void divide(const BigInt& x, std::size_t level, BigInt& q, BigInt& r) const {
        const Power& p = powers_[level];
        if (p.shift == 0) {
            divideWithRemainder(x, p.odd, q, r);
            return;
        }
        const BigInt high = x >> p.shift;
        divideWithRemainder(high, p.odd, q, r);
        r <<= p.shift;
        r += lowBits(x, p.shift);
    }
    // x = x * power(level).
    void multiply(BigInt& x, std::size_t level) const {
        const Power& p = powers_[level];
        x *= p.odd;
        x <<= p.shift;
    }

private:
    struct Power {
        BigInt odd;
        std::uint64_t shift;
    };
    std::size_t wordDigits_;
    std::vector<Power> powers_;
};

class DigitWriter {
public:
    DigitWriter(int base, std::size_t digits, const char* symbols)
        : base_(wordBase(base)), symbols_(symbols), writeWord_(WORD_DIGIT_WRITERS[base - 2]),
          powers_(base_, digits, WRITE_BASECASE_WORDS * base_.digits) {}

    // Writes x into out[0, width), zeros in front. Precondition: x < base^width.
    void writeFixed(char* out, std::size_t width, const BigInt& x) const {
        if (x == 0) {
            std::fill(out, out + width, symbols_[0]);
        } else if (fitsWord(x)) {
            writeWide(out, width, lowWord(x));
        } else if (width <= WRITE_BASECASE_WORDS * base_.digits) {
            writeWordByWord(out, width, x);
        } else {
            const std::size_t level = powers_.levelBelow(width);
            const std::size_t low = powers_.digits(level);
            BigInt high;
            BigInt rest;
            powers_.divide(x, level, high, rest);
            writeFixed(out, width - low, high);
            writeFixed(out + width - low, low, rest);
        }
    }

private:
    // One word in `width` digits: w has at most one digit more than base^c has zeros.
    void writeWide(char* out, std::size_t width, std::uint64_t w) const {
        if (width <= base_.digits) {
            writeWord_(w, out, width, symbols_);
            return;
        }
        const std::size_t top = width - base_.digits;
        std::fill(out, out + top - 1, symbols_[0]);
        out[top - 1] = symbols_[w / base_.value];
        writeWord_(w % base_.value, out + top, base_.digits, symbols_);
    }

    void writeWordByWord(char* out, std::size_t width, const BigInt& x) const {
        BigInt rest = x;
        std::size_t end = width;
        while (!fitsWord(rest)) {
            const std::uint64_t low = divideByWord(rest, base_.value);
            end -= base_.digits;
            writeWord_(low, out + end, base_.digits, symbols_);
        }
        writeWide(out, end, lowWord(rest));
    }

    WordBase base_;
    const char* symbols_;
    WordDigitWriter writeWord_;
    PowerTable powers_;
};

class DigitReader {
public:
    DigitReader(int base, std::size_t digits)
        : base_(static_cast<std::uint64_t>(base)), wordBase_(wordBase(base)),
          powers_(wordBase_, digits, READ_BASECASE_WORDS * wordBase_.digits) {}

    BigInt readFixed(const std::uint8_t* digits, std::size_t count) const {
        if (count <= READ_BASECASE_WORDS * wordBase_.digits)
            return readWordByWord(digits, count);
        const std::size_t level = powers_.levelBelow(count);
        const std::size_t low = powers_.digits(level);
        BigInt x = readFixed(digits, count - low);
        powers_.multiply(x, level);
        x += readFixed(digits + count - low, low);
        return x;
    }

private:
    std::uint64_t readWord(const std::uint8_t* digits, std::size_t count) const {
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < count; ++i)
            w = w * base_ + digits[i];
        return w;
    }

    BigInt readWordByWord(const std::uint8_t* digits, std::size_t count) const {
        const std::size_t first =
            count % wordBase_.digits == 0 ? wordBase_.digits : count % wordBase_.digits;
        BigInt x = fromWord(readWord(digits, std::min(first, count)));
        for (std::size_t i = first; i < count; i += wordBase_.digits)
            multiplyAdd(x, wordBase_.value, readWord(digits + i, wordBase_.digits));
        return x;
    }

    std::uint64_t base_;
    WordBase wordBase_;
    PowerTable powers_;
};

// Bases 2^shift: each digit is `shift` bits of the number, counted from the least significant.
// For shifts that divide 64 (bases 2, 4, 16) no digit crosses a word, and whole words are packed
// and unpacked at once.
BigInt integerFromBitDigits(const std::uint8_t* digits, std::size_t count, int shift) {
    const auto s = static_cast<std::size_t>(shift);
    std::vector<std::uint64_t> words((count * s + 63) / 64);
    if (64 % s == 0) {
        const std::size_t perWord = 64 / s;
        const std::uint8_t* end = digits + count;
        for (std::uint64_t& word : words) {
            const std::uint8_t* begin = end - std::min<std::size_t>(perWord, end - digits);
            std::uint64_t w = 0;
            for (const std::uint8_t* d = begin; d != end; ++d)
                w = w << s | *d;
            word = w;
            end = begin;
        }
    } else {
        std::size_t bit = 0;
        for (std::size_t i = count; i-- > 0; bit += s) {
            const std::uint64_t v = digits[i];
            const std::size_t offset = bit % 64;
            words[bit / 64] |= v << offset;
            if (offset + s > 64)
                words[bit / 64 + 1] |= v >> (64 - offset);
        }
    }
    return fromWords(words.data(), words.size());
}

void appendBitDigits(std::string& out, const BigInt& x, int shift, std::uint64_t minWidth,
                     const char* symbols) {
    std::vector<std::uint64_t> storage;
    const std::span<const std::uint64_t> words = wordsOf(x, storage);
    const auto s = static_cast<std::size_t>(shift);
    const std::size_t count = std::max<std::size_t>((bitLength(x) + s - 1) / s, 1);
    const std::size_t width = std::max<std::size_t>(count, minWidth);
    const std::size_t start = out.size();
    out.resize(start + width, symbols[0]);
    char* last = &out[start + width - 1];
    const std::uint64_t mask = (std::uint64_t{1} << s) - 1;
    std::size_t i = 0; // digits written, from the last
    if (64 % s == 0) {
        const std::size_t perWord = 64 / s;
        for (std::size_t j = 0; j + 1 < words.size(); ++j, i += perWord) {
            std::uint64_t w = words[j];
            for (std::size_t k = 0; k < perWord; ++k, w >>= s)
                *(last - i - k) = symbols[w & mask];
        }
    }
    for (std::size_t bit = i * s; i < count && bit / 64 < words.size(); ++i, bit += s) {
        const std::size_t index = bit / 64;
        const std::size_t offset = bit % 64;
        std::uint64_t v = words[index] >> offset;
        if (offset + s > 64 && index + 1 < words.size())
            v |= words[index + 1] << (64 - offset);
        *(last - i) = symbols[v & mask];
    }
}

} // namespace

BigInt integerFromDigits(const std::uint8_t* digits, std::size_t count, int base) {
    // Leading zeros add nothing.
    const std::uint8_t* first = std::find_if(digits, digits + count, [](auto d) { return d != 0; });
    count -= static_cast<std::size_t>(first - digits);
    if (const int shift = powerOfTwoShift(base); shift != 0)
        return integerFromBitDigits(first, count, shift);
    return DigitReader(base, count).readFixed(first, count);
}

void appendDigits(std::string& out, const BigInt& x, int base, std::uint64_t minWidth,
                  const char* symbols) {
    if (const int shift = powerOfTwoShift(base); shift != 0) {
        appendBitDigits(out, x, shift, minWidth, symbols);
        return;
    }
    // At most this many digits: x < 2^bits <= base^(bits / log2(base)); one more for the
    // rounding of the logarithm.
    const auto bits = static_cast<double>(bitLength(x));
    const auto estimate = static_cast<std::size_t>(std::ceil(bits / log2Of(base))) + 1;
    const std::size_t width = std::max<std::size_t>(estimate, minWidth);
    const std::size_t start = out.size();
    out.resize(start + width);
    DigitWriter(base, width, symbols).writeFixed(&out[start], width, x);

    // The estimate may leave zeros in front beyond those asked for.
    const std::size_t keep = std::max<std::size_t>(minWidth, 1);
    std::size_t zeros = 0;
    while (width - zeros > keep && out[start + zeros] == symbols[0])
        ++zeros;
    out.erase(start, zeros);
}

void appendGroupedDigits(std::string& out, const BigInt& x, int base, std::uint64_t minWidth,
                         std::uint64_t grouping, const char* symbols) {
    if (grouping == 0) {
        appendDigits(out, x, base, minWidth, symbols);
        return;
    }
    std::string digits;
    appendDigits(digits, x, base, minWidth, symbols);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % grouping == 0)
            out += ' ';
        out += digits[i];
    }
}

} // namespace baseconv::exact::detail
