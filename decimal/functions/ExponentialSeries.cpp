// The exponential's series on base-10^9 words. Every term is a whole number of words with a scale
// (its count of fraction digits); the cuts of the product and the quotient are floors at decimal
// places, which only depend on the values, so the forms of the digit arrays need no keeping: the
// sum's scale is the largest scale a term keeps once division has dropped its trailing zeros.
#include "functions/ExponentialSeries.h"

#include "Magnitude.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace baseconv {

namespace decimal {

namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>; // least significant first, no zero word on top

constexpr std::uint64_t BASE = 1'000'000'000;
constexpr int DIGITS_PER_WORD = 9;
constexpr std::uint64_t POWERS_OF_TEN[DIGITS_PER_WORD + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

void trim(Words& w) {
    while (!w.empty() && w.back() == 0)
        w.pop_back();
}

Words wordsOf(const std::vector<std::uint8_t>& digits) {
    Words w;
    w.reserve(digits.size() / DIGITS_PER_WORD + 1);
    std::size_t end = digits.size();
    while (end > 0) {
        const std::size_t begin = end >= DIGITS_PER_WORD ? end - DIGITS_PER_WORD : 0;
        Word value = 0;
        for (std::size_t i = begin; i < end; ++i)
            value = value * 10 + digits[i];
        w.push_back(value);
        end = begin;
    }
    trim(w);
    return w;
}

std::int64_t digitCount(std::uint64_t n) {
    std::int64_t count = 1;
    while (count < DIGITS_PER_WORD + 1 && n >= POWERS_OF_TEN[count])
        ++count;
    return count;
}

// Precondition: w is not zero.
std::int64_t digitCount(const Words& w) {
    return static_cast<std::int64_t>(w.size() - 1) * DIGITS_PER_WORD + digitCount(w.back());
}

// Precondition: w is not zero.
std::int64_t trailingZeroDigits(const Words& w) {
    std::int64_t zeros = 0;
    std::size_t i = 0;
    for (; w[i] == 0; ++i)
        zeros += DIGITS_PER_WORD;
    for (Word low = w[i]; low % 10 == 0; low /= 10)
        ++zeros;
    return zeros;
}

// out = a * b, schoolbook (Knuth, TAOCP Vol. 2, 4.3.1, Algorithm M).
void multiply(const Words& a, const Words& b, Words& out) {
    out.assign(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const std::uint64_t factor = b[i];
        if (factor == 0)
            continue;
        std::uint64_t carry = 0;
        for (std::size_t k = 0; k < a.size(); ++k) {
            const std::uint64_t t = out[i + k] + a[k] * factor + carry;
            carry = t / BASE;
            out[i + k] = static_cast<Word>(t - carry * BASE);
        }
        out[i + a.size()] = static_cast<Word>(carry);
    }
    trim(out);
}

// Up to this many words in the short factor the columns of a product are summed in one 64-bit
// accumulator: 16 products of two words below 10^9, and a carry, stay below 2^64.
constexpr std::size_t COLUMN_FACTOR_WORDS = 16;
// Columns below the kept ones that are summed to find their carry.
constexpr std::size_t GUARD_WORDS = 3;

// Columns k in [from, to) of a * b where all M products a[k - i] b[i] exist, written to
// out[k - from] from the carry into column `from`; returns the carry out of the last one.
template <std::size_t M>
std::uint64_t sumFullColumns(const Word* a, const Word* b, std::size_t from, std::size_t to,
                             Word* out, std::uint64_t carry) {
    std::array<std::uint64_t, M> factors{};
    for (std::size_t i = 0; i < M; ++i)
        factors[i] = b[i];
    for (std::size_t k = from; k < to; ++k) {
        std::uint64_t sum = carry;
        for (std::size_t i = 0; i < M; ++i)
            sum += a[k - i] * factors[i];
        carry = sum / BASE;
        out[k - from] = static_cast<Word>(sum - carry * BASE);
    }
    return carry;
}

// The product's columns k >= start as words, words[k - start], the carry from the columns below
// taken as zero.
void sumColumns(const Words& a, const Words& b, std::size_t start, Words& words) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    const std::size_t columns = n + m - 1;
    words.resize(columns + 1 - start);
    std::uint64_t carry = 0;
    const auto edgeColumn = [&](std::size_t k) {
        const std::size_t first = k >= n ? k - (n - 1) : 0;
        const std::size_t last = std::min(k, m - 1);
        std::uint64_t sum = carry;
        for (std::size_t i = first; i <= last; ++i)
            sum += static_cast<std::uint64_t>(a[k - i]) * b[i];
        carry = sum / BASE;
        words[k - start] = static_cast<Word>(sum - carry * BASE);
    };
    // Columns m - 1 to n - 1 have all m products; a short factor takes them in a loop of its own.
    const std::size_t fullFrom = std::max(start, m - 1);
    const std::size_t fullTo = std::max(fullFrom, n);
    std::size_t k = start;
    for (; k < fullFrom && k < columns; ++k)
        edgeColumn(k);
    if (k == fullFrom && m <= 4) {
        Word* out = words.data() + (fullFrom - start);
        switch (m) {
        case 1:
            carry = sumFullColumns<1>(a.data(), b.data(), fullFrom, fullTo, out, carry);
            break;
        case 2:
            carry = sumFullColumns<2>(a.data(), b.data(), fullFrom, fullTo, out, carry);
            break;
        case 3:
            carry = sumFullColumns<3>(a.data(), b.data(), fullFrom, fullTo, out, carry);
            break;
        default:
            carry = sumFullColumns<4>(a.data(), b.data(), fullFrom, fullTo, out, carry);
            break;
        }
        k = fullTo;
    }
    for (; k < columns; ++k)
        edgeColumn(k);
    words[columns - start] = static_cast<Word>(carry);
}

// out = floor(a * b / BASE^dropped), b short. The dropped words are not made: only their top few,
// which give the carry into the kept ones unless their top word is BASE - 1 (the carry from the
// rest, below BASE times the words of b, could then pass through); in that rare case the whole
// product is summed.
void multiplyDroppingWords(const Words& a, const Words& b, std::size_t dropped, Words& out) {
    if (a.empty() || b.empty() || dropped >= a.size() + b.size()) {
        out.clear();
        return;
    }
    if (b.size() > COLUMN_FACTOR_WORDS) {
        multiply(a, b, out);
        out.erase(out.begin(),
                  out.begin() + static_cast<std::ptrdiff_t>(std::min(dropped, out.size())));
        return;
    }
    std::size_t start = dropped > GUARD_WORDS ? dropped - GUARD_WORDS : 0;
    sumColumns(a, b, start, out);
    if (start > 0 && out[dropped - start - 1] == BASE - 1) {
        start = 0;
        sumColumns(a, b, start, out);
    }
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(dropped - start));
    trim(out);
}

// w *= factor, factor below BASE.
void multiplyBySmall(Words& w, std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (Word& word : w) {
        const std::uint64_t t = word * factor + carry;
        carry = t / BASE;
        word = static_cast<Word>(t - carry * BASE);
    }
    if (carry != 0)
        w.push_back(static_cast<Word>(carry));
}

// w /= 10^n, n from 0 to 9, where w is a multiple of it.
void divideByPowerOfTen(Words& w, std::int64_t n) {
    if (n == 0)
        return;
    const std::uint64_t divisor = POWERS_OF_TEN[n];
    std::uint64_t remainder = 0;
    for (std::size_t i = w.size(); i-- > 0;) {
        const std::uint64_t t = remainder * BASE + w[i];
        w[i] = static_cast<Word>(t / divisor);
        remainder = t % divisor;
    }
    trim(w);
}

// Division of a remainder and the next word by a divisor known only at run time, without a
// hardware division: with m = floor((2^64 - 1) / d), the high word of (remainder BASE + word) m
// is the quotient or one below it (the dividend is below 2^62), and the remainder it leaves
// tells which (Granlund and Montgomery, "Division by invariant integers using multiplication").
class WordDivider {
public:
    explicit WordDivider(std::uint32_t d) : d_(d), reciprocal_(~std::uint64_t{0} / d) {}

    // (remainder * BASE + word) / d; the remainder becomes the new one. remainder < d.
    Word next(std::int64_t& remainder, std::uint64_t word) const {
        __extension__ using Uint128 = unsigned __int128;
        const std::uint64_t current = static_cast<std::uint64_t>(remainder) * BASE + word;
        std::uint64_t quotient =
            static_cast<std::uint64_t>((static_cast<Uint128>(current) * reciprocal_) >> 64);
        std::uint64_t rest = current - quotient * d_;
        if (rest >= d_) {
            ++quotient;
            rest -= d_;
        }
        remainder = static_cast<std::int64_t>(rest);
        return static_cast<Word>(quotient);
    }

    // v mod d, for any v: the estimate is the quotient or up to two below it.
    std::uint64_t modulo(std::uint64_t v) const {
        __extension__ using Uint128 = unsigned __int128;
        const auto estimate =
            static_cast<std::uint64_t>((static_cast<Uint128>(v) * reciprocal_) >> 64);
        std::uint64_t rest = v - estimate * d_;
        while (rest >= d_)
            rest -= d_;
        return rest;
    }

    // BASE^n mod d.
    std::int64_t basePowerModulo(std::size_t n) const {
        std::uint64_t result = 1 % d_;
        std::uint64_t square = BASE % d_;
        for (; n != 0; n >>= 1) {
            if (n & 1)
                result = result * square % d_;
            square = square * square % d_;
        }
        return static_cast<std::int64_t>(result);
    }

private:
    std::uint64_t d_;
    std::uint64_t reciprocal_;
};

// q = (x followed by `zeroWords` zero words) / d, short division (Knuth, TAOCP Vol. 2, 4.3.1,
// exercise 16). One division step waits for the remainder of the one before; to let steps overlap,
// the words are cut into RUNS runs divided side by side, each from the remainder that the words
// before it leave: the remainder before the run before, times a power of BASE, plus that run's
// residue modulo d (zero for zero words; for the words of x the sum of each word times the power
// of BASE its place carries, in `places`, which is room for them).
void divideWithZeroWords(const Words& x, std::size_t zeroWords, std::uint32_t d, Words& q,
                         std::vector<std::uint64_t>& places) {
    constexpr std::size_t RUNS = 8;
    const WordDivider divider(d);
    const std::size_t n = x.size();
    q.resize(n + zeroWords);
    // Word i from the top of the dividend, and where its quotient word goes.
    const auto word = [&](std::size_t i) -> std::uint64_t { return i < n ? x[n - 1 - i] : 0; };
    const auto quotientWord = [&](std::size_t i) -> Word& { return q[n + zeroWords - 1 - i]; };

    // The runs of each part: the words of x, then the zero words.
    const auto divideRuns = [&](std::size_t first, std::size_t count, std::int64_t& remainder,
                                bool zeros) {
        const std::size_t length = count / RUNS;
        std::array<std::int64_t, RUNS> r{};
        r[0] = remainder;
        if (length > 0) {
            const std::uint64_t jump = static_cast<std::uint64_t>(divider.basePowerModulo(length));
            // What a run leaves from the remainder `start` before it and the `residue` of its
            // words.
            const auto after = [&](std::int64_t start, std::int64_t residue) {
                return static_cast<std::int64_t>((static_cast<std::uint64_t>(start) * jump +
                                                  static_cast<std::uint64_t>(residue)) %
                                                 d);
            };
            std::array<std::int64_t, RUNS - 1> residues{};
            if (!zeros) {
                // Each word times the power of BASE its place carries, modulo d, summed and
                // reduced once in so many words that the sum cannot overflow: a run's residue
                // without a division per word.
                places.resize(length);
                places[length - 1] = 1 % d;
                for (std::size_t t = length - 1; t-- > 0 && t + RUNS >= length;)
                    places[t] = divider.modulo(places[t + 1] * (BASE % d));
                const std::uint64_t step =
                    static_cast<std::uint64_t>(divider.basePowerModulo(RUNS));
                for (std::size_t t = length - std::min(length, RUNS); t-- > 0;)
                    places[t] = divider.modulo(places[t + RUNS] * step);
                const std::size_t chunk =
                    (std::numeric_limits<std::uint64_t>::max() - d) / (BASE * d);
                const std::uint64_t* const place = places.data();
                for (std::size_t u = 0; u + 1 < RUNS; ++u) {
                    // The run's words, from its top one down.
                    const Word* const top = x.data() + (n - 1 - (first + u * length));
                    std::uint64_t sum = 0;
                    for (std::size_t begin = 0; begin < length; begin += chunk) {
                        const std::size_t end = std::min(length, begin + chunk);
                        for (std::size_t t = begin; t < end; ++t)
                            sum += static_cast<std::uint64_t>(*(top - t)) * place[t];
                        sum = divider.modulo(sum);
                    }
                    residues[u] = static_cast<std::int64_t>(sum);
                }
            }
            for (std::size_t u = 0; u + 1 < RUNS; ++u)
                r[u + 1] = after(r[u], residues[u]);
            for (std::size_t t = 0; t < length; ++t) {
#pragma GCC unroll 8
                for (std::size_t u = 0; u < RUNS; ++u) {
                    const std::size_t i = first + u * length + t;
                    quotientWord(i) = divider.next(r[u], word(i));
                }
            }
        }
        // The last run also takes the words that do not divide evenly into the runs.
        std::int64_t& last = length > 0 ? r[RUNS - 1] : r[0];
        for (std::size_t i = first + RUNS * length; i < first + count; ++i)
            quotientWord(i) = divider.next(last, word(i));
        remainder = last;
    };
    std::int64_t remainder = 0;
    divideRuns(0, n, remainder, false);
    divideRuns(n, zeroWords, remainder, true);
    trim(q);
}

// The sum, kept in 64-bit lanes of one word each that take every term without a carry: a term adds
// below 10^9 to a lane, so 10^10 terms fit before any lane could overflow. A term shifted by
// 9 w + r digits goes unmultiplied into the lanes of the residue r at word w; the nine sets of
// lanes are joined, each times its 10^r, once at the end.
class SeriesSum {
public:
    explicit SeriesSum(std::size_t words) {
        for (auto& lanes : lanes_)
            lanes.assign(words + 3, 0);
    }

    // sum += q * 10^shift.
    void add(const Words& q, std::int64_t shift) {
        const std::size_t offset = static_cast<std::size_t>(shift / DIGITS_PER_WORD);
        std::uint64_t* lane =
            lanes_[static_cast<std::size_t>(shift % DIGITS_PER_WORD)].data() + offset;
        for (std::size_t i = 0; i < q.size(); ++i)
            lane[i] += q[i];
    }

    Words words() const {
        const std::size_t size = lanes_[0].size();
        Words w(size + 3, 0); // room for any carry: the whole sum fits in `size` words
        for (std::size_t r = 0; r < lanes_.size(); ++r) {
            // w += lanes_r * 10^r: a lane below 10^19 times 10^r below 10^27 splits into a low
            // word and a high part below 10^18, which the next word takes.
            std::uint64_t carry = 0;
            for (std::size_t i = 0; i < size; ++i) {
                const std::uint64_t lane = lanes_[r][i];
                const std::uint64_t low = lane % BASE * POWERS_OF_TEN[r] + carry + w[i];
                carry = lane / BASE * POWERS_OF_TEN[r] + low / BASE;
                w[i] = static_cast<Word>(low % BASE);
            }
            for (std::size_t i = size; carry != 0 && i < w.size(); ++i) {
                const std::uint64_t t = w[i] + carry;
                carry = t / BASE;
                w[i] = static_cast<Word>(t % BASE);
            }
        }
        trim(w);
        return w;
    }

private:
    std::array<std::vector<std::uint64_t>, DIGITS_PER_WORD> lanes_;
};

// The decimal digits of w, most significant first, without leading zeros.
std::vector<std::uint8_t> digitsOf(const Words& w) {
    std::vector<std::uint8_t> digits;
    digits.reserve(w.size() * DIGITS_PER_WORD);
    for (std::size_t i = w.size(); i-- > 0;) {
        const int count = i + 1 == w.size() ? static_cast<int>(digitCount(w[i])) : DIGITS_PER_WORD;
        for (int k = count; k-- > 0;)
            digits.push_back(static_cast<std::uint8_t>(w[i] / POWERS_OF_TEN[k] % 10));
    }
    return digits;
}

} // namespace

BigDecimal exponentialSeries(const BigDecimal& y) {
    // A product keeps `cut` fraction digits; a quotient has `places` digit places from the place
    // of its first possible digit, here that of the dividend's first digit less the divisor's
    // digit count, so a quotient of the order e has the scale cut - e. No term reaches below
    // 2 cut + 10 places (the dividend is at least one unit of the place `cut`, the divisor has
    // at most ten digits): the sum is kept at that scale, with room for a term's extra digits.
    const std::int64_t cut = workingPrecision() + 3;
    const std::int64_t terms = static_cast<std::int64_t>(g_precision) + 4;
    const std::int64_t sumScale = 2 * cut + 12 + DIGITS_PER_WORD;

    const Words yWords = wordsOf(y.digits);
    const std::int64_t yScale = y.scale;
    // The term is its words divided by 10^termExtra, whose digits there are zeros.
    Words term{1};
    std::int64_t termScale = 0;
    std::int64_t termExtra = 0;
    SeriesSum sum(static_cast<std::size_t>(sumScale / DIGITS_PER_WORD + 1));
    std::int64_t keptScale = 0; // the largest scale a term keeps after its trailing zeros go
    Words factor;
    Words product;
    Words quotient;
    std::vector<std::uint64_t> places;

    for (std::int64_t j = 1; j < terms; ++j) {
        // The product y * term, cut toward zero after `cut` fraction digits: multiplied by
        // 10^(9 - r) first, the cut by c = 9 w + r digits (and the term's extra ones) drops whole
        // words.
        const std::int64_t exactScale = yScale + termScale;
        std::int64_t productScale = exactScale;
        if (exactScale > cut) {
            const std::int64_t c = exactScale - cut + termExtra;
            factor = yWords;
            std::size_t dropped = static_cast<std::size_t>(c / DIGITS_PER_WORD);
            if (c % DIGITS_PER_WORD != 0) {
                multiplyBySmall(factor, POWERS_OF_TEN[DIGITS_PER_WORD - c % DIGITS_PER_WORD]);
                ++dropped;
            }
            multiplyDroppingWords(term, factor, dropped, product);
            productScale = cut;
        } else {
            divideByPowerOfTen(term, termExtra);
            multiply(term, yWords, product);
        }
        if (product.empty())
            break;

        // The quotient by j: the dividend's first (digits of j) + cut digits, zeros past its end,
        // divided as a whole number. Rather than the dividend times 10^r, the quotient is made to
        // the next whole word, 9 - r digits further, and those digits are set to zero: the first
        // digits of a quotient do not depend on how far it goes.
        const std::int64_t divisorDigits = digitCount(static_cast<std::uint64_t>(j));
        const std::int64_t productDigits = digitCount(product);
        const std::int64_t shift = cut + divisorDigits - productDigits;
        const std::int64_t quotientScale = cut - (productDigits - productScale - divisorDigits);
        const std::int64_t r = shift % DIGITS_PER_WORD;
        const std::int64_t extra = r == 0 ? 0 : DIGITS_PER_WORD - r;
        divideWithZeroWords(product, static_cast<std::size_t>((shift + extra) / DIGITS_PER_WORD),
                            static_cast<std::uint32_t>(j), quotient, places);
        quotient[0] -= static_cast<Word>(quotient[0] % POWERS_OF_TEN[extra]);

        const std::int64_t trailingZeros = trailingZeroDigits(quotient) - extra;
        keptScale = std::max(keptScale, quotientScale - std::min(trailingZeros, quotientScale));
        sum.add(quotient, sumScale - quotientScale - extra);
        term.swap(quotient);
        termScale = quotientScale;
        termExtra = extra;
    }

    sum.add(Words{1}, sumScale);
    BigDecimal result;
    result.digits = digitsOf(sum.words());
    result.digits.resize(result.digits.size() - static_cast<std::size_t>(sumScale - keptScale));
    result.scale = static_cast<std::int32_t>(keptScale);
    return result;
}

} // namespace decimal

} // namespace baseconv
