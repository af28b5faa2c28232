#include "words/DecimalWords.h"

#include "words/LimbDivision.h"
#include "words/Limbs.h"

#include <algorithm>
#include <cstring>

namespace baseconv {

namespace decimal::words {

WordBuffer::WordBuffer(std::size_t size) : size_(size) {
    if (size <= LOCAL_WORDS) {
        data_ = local_;
    } else {
        heap_.resize(size);
        data_ = heap_.data();
    }
}

Word readWord(const std::uint8_t* digits, std::size_t count) {
    if (count == DIGITS_PER_WORD)
        return readEightDigits(digits);
    Word value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + digits[i];
    return value;
}

void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Word* out) {
    // From the least significant word up: whole words of zeros, a word that holds the rest of the
    // zeros below the last digits, then eight digits a word, and a partial word at the top.
    std::size_t w = 0;
    for (; w < zeros / DIGITS_PER_WORD; ++w)
        out[w] = 0;
    std::size_t end = count;
    if (const std::size_t low = zeros % DIGITS_PER_WORD; low != 0) {
        const std::size_t take = std::min(DIGITS_PER_WORD - low, end);
        out[w++] = readWord(digits + end - take, take) * POWERS_OF_TEN[low];
        end -= take;
    }
    for (; end >= DIGITS_PER_WORD; end -= DIGITS_PER_WORD)
        out[w++] = readEightDigits(digits + end - DIGITS_PER_WORD);
    if (end > 0)
        out[w] = readWord(digits, end);
}

void toDigits(const Word* words, std::size_t n, std::uint8_t* out, std::size_t count,
              std::size_t keep) {
    if (keep == 0)
        return;
    const auto wordAt = [&](std::size_t w) { return w < n ? words[w] : Word{0}; };
    // The top word of the count-digit form holds its first `top` digits (1 to 8), the last `top`
    // of that word's eight; every word below holds eight.
    std::size_t w = (count - 1) / DIGITS_PER_WORD;
    const std::size_t top = count - w * DIGITS_PER_WORD;
    std::uint8_t group[DIGITS_PER_WORD];
    writeEightDigits(wordAt(w), group);
    std::size_t t = std::min(top, keep);
    for (std::size_t i = 0; i < t; ++i)
        out[i] = group[DIGITS_PER_WORD - top + i];
    for (; t + DIGITS_PER_WORD <= keep; t += DIGITS_PER_WORD)
        writeEightDigits(wordAt(--w), out + t);
    if (t < keep) {
        writeEightDigits(wordAt(--w), group);
        for (std::size_t i = 0; t + i < keep; ++i)
            out[t + i] = group[i];
    }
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

namespace {

// The schoolbook product (Knuth, TAOCP Vol. 2, 4.3.1, Algorithm M) column by column: word k of
// the product sums a[i] b[k - i] in 64 bits, a dot product of two contiguous runs once b is
// reversed, and carries once. The sums of the columns do not depend on each other, only the
// short chain of carries does.
// A column sums fewer than KARATSUBA_THRESHOLD partial products and the carry of the column
// before, which is a hundred-millionth of that column's sum.
constexpr std::uint64_t MAX_PARTIAL = std::uint64_t{BASE - 1} * (BASE - 1);
static_assert(KARATSUBA_THRESHOLD * MAX_PARTIAL <= UINT64_MAX / 2,
              "a column of the schoolbook product must fit 64 bits");

// GCC would vectorise the sums of the columns, which are too short to pay for it here.
#if defined(__GNUC__) && !defined(__clang__)
#define BASECONV_SCALAR_LOOPS __attribute__((optimize("no-tree-vectorize")))
#else
#define BASECONV_SCALAR_LOOPS
#endif

// Columns from `fromColumn` on only, as if the products below it were zero; the words below it
// are set to 0. Precondition: nb <= na, nb < KARATSUBA_THRESHOLD.
BASECONV_SCALAR_LOOPS void multiplySchoolbook(const Word* a, std::size_t na, const Word* b,
                                              std::size_t nb, Word* out,
                                              std::size_t fromColumn = 0) {
    Word reversed[KARATSUBA_THRESHOLD];
    std::reverse_copy(b, b + nb, reversed);
    std::fill(out, out + fromColumn, Word{0});
    std::uint64_t carry = 0;
    for (std::size_t k = fromColumn; k + 1 < na + nb; ++k) {
        // a[i] meets b[k - i] = reversed[i + nb - 1 - k].
        const std::size_t first = k < nb ? 0 : k - nb + 1;
        const std::size_t last = std::min(k, na - 1);
        const Word* r = reversed + (nb - 1) - k;
        std::uint64_t sum = 0;
        for (std::size_t i = first; i <= last; ++i)
            sum += std::uint64_t{a[i]} * r[i];
        sum += carry;
        out[k] = static_cast<Word>(sum % BASE);
        carry = sum / BASE;
    }
    out[na + nb - 1] = static_cast<Word>(carry);
}

// out (na + nb words) = what `product` makes of a and b as limbs, written back as words. A square
// (b == a) converts its operand once.
template <typename LimbProduct>
void productOnLimbs(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out,
                    LimbProduct product) {
    const bool square = a == b && na == nb;
    const std::size_t la = limbs::limbsForWords(na);
    const std::size_t lb = limbs::limbsForWords(nb);
    limbs::LimbBuffer buffer(la + (square ? 0 : lb) + la + lb);
    limbs::Limb* limbA = buffer.data();
    limbs::Limb* limbB = square ? limbA : limbA + la;
    limbs::Limb* result = limbB + (square ? la : lb);
    limbs::fromWords(a, na, limbA);
    if (!square)
        limbs::fromWords(b, nb, limbB);
    product(limbA, la, limbB, lb, result);
    limbs::toWords(result, la + lb, out, na + nb);
}

} // namespace

void multiply(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    if (na == 0 || nb == 0) {
        std::fill(out, out + na + nb, Word{0});
        return;
    }
    if (na <= SHORT_PRODUCT && nb <= SHORT_PRODUCT) {
        if (na < nb)
            multiplySchoolbook(b, nb, a, na, out);
        else
            multiplySchoolbook(a, na, b, nb, out);
        return;
    }
    // On limbs of two words each: a quarter of the partial products, each one multiplication.
    productOnLimbs(a, na, b, nb, out,
                   [](const limbs::Limb* x, std::size_t nx, const limbs::Limb* y, std::size_t ny,
                      limbs::Limb* product) { limbs::multiply(x, nx, y, ny, product); });
}

namespace {

// High products of operands longer than a short product, and short enough for the limbs' column
// sums, go on limbs: a quarter of the partial products. The limb columns start a limb below the
// word `fromWord`'s own, so that every word column they leave out lies below fromWord - 1 and the
// bound of the word columns holds; the words below fromWord are then cleared.
bool highProductOnLimbs(std::size_t na, std::size_t nb) {
    const std::size_t shorter = std::min(na, nb);
    return shorter > SHORT_PRODUCT && limbs::limbsForWords(shorter) < limbs::SCHOOLBOOK_THRESHOLD;
}

void multiplyHighOnLimbs(const Word* a, std::size_t na, const Word* b, std::size_t nb,
                         std::size_t fromWord, Word* out) {
    const std::size_t fromLimb = fromWord >= 2 ? fromWord / 2 - 1 : 0;
    productOnLimbs(
        a, na, b, nb, out,
        [fromLimb](const limbs::Limb* x, std::size_t nx, const limbs::Limb* y, std::size_t ny,
                   limbs::Limb* product) { limbs::multiplyHigh(x, nx, y, ny, fromLimb, product); });
    std::fill(out, out + fromWord, Word{0});
}

} // namespace

void multiplyHigh(const Word* a, std::size_t na, const Word* b, std::size_t nb,
                  std::size_t fromWord, Word* out) {
    if (highProductOnLimbs(na, nb)) {
        multiplyHighOnLimbs(a, na, b, nb, fromWord, out);
        return;
    }
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    multiplySchoolbook(a, na, b, nb, out, fromWord);
}

void squareHigh(const Word* a, std::size_t n, std::size_t fromWord, Word* out) {
    if (highProductOnLimbs(n, n)) {
        multiplyHighOnLimbs(a, n, a, n, fromWord, out);
        return;
    }
    std::fill(out, out + fromWord, Word{0});
    std::uint64_t carry = 0;
    for (std::size_t k = fromWord; k + 1 < 2 * n; ++k) {
        // Pairs (i, k - i) with i < k - i, doubled, and the middle one.
        const std::size_t first = k < n ? 0 : k - n + 1;
        std::uint64_t sum = 0;
        for (std::size_t i = first; i < (k + 1) / 2; ++i)
            sum += std::uint64_t{a[i]} * a[k - i];
        sum *= 2;
        if (k % 2 == 0)
            sum += std::uint64_t{a[k / 2]} * a[k / 2];
        sum += carry;
        out[k] = static_cast<Word>(sum % BASE);
        carry = sum / BASE;
    }
    out[2 * n - 1] = static_cast<Word>(carry);
}

void divideBySmall(Word* u, std::size_t n, Word v) {
    std::uint64_t remainder = 0;
    for (std::size_t i = n; i-- > 0;) {
        std::uint64_t t = remainder * BASE + u[i];
        u[i] = static_cast<Word>(t / v);
        remainder = t % v;
    }
}

void divideBySmallByReciprocal(Word* u, std::size_t n, Word v) {
    const double inverse = 1.0 / v;
    const auto d = static_cast<std::int64_t>(v);
    std::uint64_t remainder = 0;
    for (std::size_t i = n; i-- > 0;) {
        const std::uint64_t current = remainder * BASE + u[i];
        auto q = static_cast<std::int64_t>(static_cast<double>(current) * inverse);
        std::int64_t r = static_cast<std::int64_t>(current) - q * d;
        if (r < 0) {
            --q;
            r += d;
        } else if (r >= d) {
            ++q;
            r -= d;
        }
        u[i] = static_cast<Word>(q);
        remainder = static_cast<std::uint64_t>(r);
    }
}

Word multiplyBySmall(Word* u, std::size_t n, Word factor) {
    // Each word product splits off the chain of carries: word i takes the low half of its own
    // product, the high half of the one below and a carry of at most 1.
    std::uint64_t high = 0;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t p = std::uint64_t{u[i]} * factor;
        const std::uint64_t pHigh = p / BASE;
        u[i] = reduceSum(p - pHigh * BASE + high + carry, carry);
        high = pHigh;
    }
    return static_cast<Word>(high + carry);
}

namespace {

// Long division on words: for short divisors and quotients, where a quotient word's estimate by
// a double's reciprocal is cheaper than a limb's.
void divideLong(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q) {
    // D1: normalise so that the divisor's top word is at least BASE / 2, which keeps the trial
    // quotient at most two too large.
    const Word factor = static_cast<Word>(BASE / (std::uint64_t{v[n - 1]} + 1));
    WordBuffer un(m + 1);
    WordBuffer vn(n);
    std::copy(u, u + m, un.data());
    std::copy(v, v + n, vn.data());
    un[m] = multiplyBySmall(un.data(), m, factor);
    multiplyBySmall(vn.data(), n, factor);

    const std::uint64_t vTop = vn[n - 1];
    const std::uint64_t vNext = vn[n - 2];
    // The quotient of the top words by vTop through its reciprocal: the estimate is at most one
    // off (the quotient is below 2 BASE, far from the 2^53 a double holds), and one step either
    // way makes it exact, cheaper than a division on the word chain.
    const double inverseTop = 1.0 / static_cast<double>(vTop);
    for (std::size_t j = m - n + 1; j-- > 0;) {
        // D3: estimate the quotient word from the top two words of the remainder.
        const std::uint64_t top = std::uint64_t{un[j + n]} * BASE + un[j + n - 1];
        auto qhat = static_cast<std::uint64_t>(static_cast<double>(top) * inverseTop);
        auto rest = static_cast<std::int64_t>(top - qhat * vTop);
        if (rest < 0) {
            --qhat;
            rest += static_cast<std::int64_t>(vTop);
        } else if (rest >= static_cast<std::int64_t>(vTop)) {
            ++qhat;
            rest -= static_cast<std::int64_t>(vTop);
        }
        auto rhat = static_cast<std::uint64_t>(rest);
        while (qhat >= BASE || qhat * vNext > rhat * BASE + un[j + n - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= BASE)
                break;
        }
        // D4: multiply and subtract. The word products split off the chain of borrows; word i
        // loses the low half of its product, the high half of the one below and a borrow of at
        // most 2.
        std::int64_t borrow = 0;
        std::uint64_t high = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t p = qhat * vn[i];
            const std::uint64_t pHigh = p / BASE;
            const std::int64_t t = std::int64_t{un[i + j]} -
                                   static_cast<std::int64_t>(p - pHigh * BASE) -
                                   static_cast<std::int64_t>(high) - borrow;
            high = pHigh;
            un[i + j] = reduceDifference(t, borrow);
        }
        const std::int64_t t = std::int64_t{un[j + n]} - static_cast<std::int64_t>(high) - borrow;
        // D5, D6: the rare case where the estimate was one too large: add the divisor back.
        if (t < 0) {
            --qhat;
            std::uint64_t c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t s = std::uint64_t{un[i + j]} + vn[i] + c;
                c = s >= BASE;
                un[i + j] = static_cast<Word>(c ? s - BASE : s);
            }
            // The carry out of the top word cancels the borrow: the remainder is below v again.
            un[j + n] = static_cast<Word>(t + static_cast<std::int64_t>(c));
        } else {
            un[j + n] = static_cast<Word>(t);
        }
        q[j] = static_cast<Word>(qhat);
    }
}

} // namespace

void divide(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q) {
    if (n < LIMB_DIVISION && m - n < LIMB_DIVISION) {
        divideLong(u, m, v, n, q);
        return;
    }
    // On limbs: a quarter of the limb products of long division, or Newton's reciprocal.
    const std::size_t lu = limbs::limbsForWords(m);
    const std::size_t lv = limbs::limbsForWords(n);
    limbs::LimbBuffer buffer(lu + lv + (lu - lv + 1));
    limbs::Limb* limbU = buffer.data();
    limbs::Limb* limbV = limbU + lu;
    limbs::Limb* limbQ = limbV + lv;
    limbs::fromWords(u, m, limbU);
    limbs::fromWords(v, n, limbV);
    limbs::divide(limbU, lu, limbV, lv, limbQ);
    limbs::toWords(limbQ, lu - lv + 1, q, m - n + 1);
}

} // namespace decimal::words

} // namespace baseconv
