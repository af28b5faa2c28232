#include "words/DecimalWords.h"

#include "words/DigitsAndWords.h"
#include "words/Limb.h"
#include "words/LimbDivision.h"
#include "words/LimbProducts.h"
#include "words/LongDivision.h"

#include <algorithm>

namespace baseconv::decimal::detail {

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
    const std::size_t la = limbsForWords(na);
    const std::size_t lb = limbsForWords(nb);
    LimbBuffer buffer(la + (square ? 0 : lb) + la + lb);
    Limb* limbA = buffer.data();
    Limb* limbB = square ? limbA : limbA + la;
    Limb* result = limbB + (square ? la : lb);
    fromWords(a, na, limbA);
    if (!square)
        fromWords(b, nb, limbB);
    product(limbA, la, limbB, lb, result);
    toWords(result, la + lb, out, na + nb);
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
                   [](const Limb* x, std::size_t nx, const Limb* y, std::size_t ny, Limb* product) {
                       multiply(x, nx, y, ny, product);
                   });
}

namespace {

// High products of operands of more than 16 words and fewer than HIGH_PRODUCT_LIMBS limbs go on
// limbs: a quarter of the partial products. The limb columns start a limb below the word
// `fromWord`'s own, so that every word column they leave out lies below fromWord - 1 and the
// bound of the word columns holds; the words below fromWord are then cleared. Which columns a high
// product leaves out depends on the path, so these lengths stay fixed (words/LimbProducts.h).
constexpr std::size_t HIGH_PRODUCT_ON_WORDS = 16;

bool highProductOnLimbs(std::size_t na, std::size_t nb) {
    const std::size_t shorter = std::min(na, nb);
    return shorter > HIGH_PRODUCT_ON_WORDS && limbsForWords(shorter) < HIGH_PRODUCT_LIMBS;
}

void multiplyHighOnLimbs(const Word* a, std::size_t na, const Word* b, std::size_t nb,
                         std::size_t fromWord, Word* out) {
    const std::size_t fromLimb = fromWord >= 2 ? fromWord / 2 - 1 : 0;
    productOnLimbs(a, na, b, nb, out,
                   [fromLimb](const Limb* x, std::size_t nx, const Limb* y, std::size_t ny,
                              Limb* product) { multiplyHigh(x, nx, y, ny, fromLimb, product); });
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

// Algorithm D on words (words/LongDivision.h), for short divisors and quotients, where a
// quotient word's estimate by a double's reciprocal is cheaper than a limb's.
struct WordUnits {
    using Unit = Word;
    using Estimate = std::uint64_t;
    using Pair = std::uint64_t;
    static constexpr Word BASE = detail::BASE;
    using Buffer = WordBuffer;

    static Word normalisingFactor(Word top) {
        return static_cast<Word>(BASE / (std::uint64_t{top} + 1));
    }
    static Word multiplyBySmall(Word* u, std::size_t n, Word factor) {
        return detail::multiplyBySmall(u, n, factor);
    }

    struct Estimated {
        std::uint64_t quotient;
        std::uint64_t remainder;
    };
    // The quotient of the top words by vTop through its reciprocal: the estimate is at most one
    // off (the quotient is below 2 BASE, far from the 2^53 a double holds), and one step either
    // way makes it exact, cheaper than a division on the word chain.
    struct TopDivisor {
        explicit TopDivisor(std::uint64_t top)
            : vTop(top), inverseTop(1.0 / static_cast<double>(top)) {}
        Estimated quotient(Word high, Word low) const {
            const std::uint64_t top = std::uint64_t{high} * BASE + low;
            auto qhat = static_cast<std::uint64_t>(static_cast<double>(top) * inverseTop);
            auto rest = static_cast<std::int64_t>(top - qhat * vTop);
            if (rest < 0) {
                --qhat;
                rest += static_cast<std::int64_t>(vTop);
            } else if (rest >= static_cast<std::int64_t>(vTop)) {
                ++qhat;
                rest -= static_cast<std::int64_t>(vTop);
            }
            return {qhat, static_cast<std::uint64_t>(rest)};
        }
        std::uint64_t vTop;
        double inverseTop;
    };

    struct Split {
        std::uint64_t high;
        std::uint64_t low;
    };
    struct Row {
        explicit Row(std::uint64_t q) : qhat(q) {}
        Split split(Word unit) const {
            const std::uint64_t p = qhat * unit;
            const std::uint64_t pHigh = p / BASE;
            return {pHigh, p - pHigh * BASE};
        }
        std::uint64_t qhat;
    };
};

} // namespace

namespace {

// On limbs: a quarter of the limb products of long division, or Newton's reciprocal.
void divideOnLimbs(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q) {
    const std::size_t lu = limbsForWords(m);
    const std::size_t lv = limbsForWords(n);
    LimbBuffer buffer(lu + lv + (lu - lv + 1));
    Limb* limbU = buffer.data();
    Limb* limbV = limbU + lu;
    Limb* limbQ = limbV + lv;
    fromWords(u, m, limbU);
    fromWords(v, n, limbV);
    divide(limbU, lu, limbV, lv, limbQ);
    toWords(limbQ, lu - lv + 1, q, m - n + 1);
}

// On words: long division, a divisor of three words (17 to 24 digits) by loops unrolled for that
// length (words/LongDivision.h): a 24-digit quotient takes 1,616 instructions by the general
// loops, 1,438 unrolled (callgrind). Four words would gain as much (1,814 to 1,614 at 28 digits),
// but that code moved the limb kernels' placement and cost the 70-digit quotient 4 % in
// decimal_bench for no change in its instructions, so they take the general loops.
void divideOnWords(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q) {
    if (n == 3)
        divideLong<WordUnits, 3>(u, m, v, n, q);
    else
        divideLong<WordUnits>(u, m, v, n, q);
}

} // namespace

void divide(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q) {
    // A divisor of two words is one limb: the short division on limbs is faster.
    if (n > 2 && n < LIMB_DIVISION && m - n < LIMB_DIVISION)
        divideOnWords(u, m, v, n, q);
    else
        divideOnLimbs(u, m, v, n, q);
}

namespace methods {

void wordSchoolbook(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    multiplySchoolbook(a, na, b, nb, out);
}

void productOnLimbs(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    detail::productOnLimbs(a, na, b, nb, out,
                           [](const Limb* x, std::size_t nx, const Limb* y, std::size_t ny,
                              Limb* product) { multiply(x, nx, y, ny, product); });
}

void wordLongDivision(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q) {
    divideOnWords(u, m, v, n, q);
}

void divisionOnLimbs(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q) {
    divideOnLimbs(u, m, v, n, q);
}

} // namespace methods

} // namespace baseconv::decimal::detail
