#include "words/LimbProducts.h"

#include "words/DigitsAndWords.h"
#include "words/LimbSums.h"
#include "words/NumberTheoreticTransform.h"

#include <algorithm>
#include <cstdint>

namespace baseconv::decimal::detail {

Limb multiplyBySmall(Limb* u, std::size_t n, Limb factor) {
    // Each limb product splits on its own: limb i takes the remainder of its own product, the
    // quotient of the one below (below the factor) and a carry of at most 1. The split is
    // Shoup's, the factor fixed (V. Shoup, NTL): with w = floor(factor 2^64 / LIMB_BASE), the high
    // 64 bits of u[i] w fall short of floor(u[i] factor / LIMB_BASE) by at most one, and the low
    // part, below 2 LIMB_BASE, follows in 64-bit arithmetic.
    const Limb w = divideByLimbBase(static_cast<Wide>(factor) << 64).quotient;
    Limb high = 0;
    Limb carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Limb quotient = static_cast<Limb>((static_cast<Wide>(u[i]) * w) >> 64);
        Limb remainder = u[i] * factor - quotient * LIMB_BASE;
        const bool over = remainder >= LIMB_BASE;
        quotient += over;
        remainder -= over ? LIMB_BASE : 0;
        const Limb t = remainder + high + carry;
        carry = t >= LIMB_BASE;
        u[i] = carry ? t - LIMB_BASE : t;
        high = quotient;
    }
    return high + carry;
}

namespace {

// --- The schoolbook product ---

// Knuth, TAOCP Vol. 2, 4.3.1, Algorithm M, column by column: the sum of column k, the products
// a[i] b[k - i], is a dot product of two contiguous runs once b is reversed, taken in 128 bits.
// The columns are summed first and carried afterwards: each sum splits into three limbs on its
// own (a + b LIMB_BASE + c LIMB_BASE^2), and only their short sums carry from limb to limb, so that
// no division waits for the one before.
static_assert(static_cast<Wide>(SCHOOLBOOK_LIMIT) * (LIMB_BASE - 1) * (LIMB_BASE - 1) <
                  static_cast<Wide>(LIMB_BASE) << 64,
              "a column sum of the schoolbook product must stay within divideByLimbBase's range");
static_assert(SCHOOLBOOK_THRESHOLD <= SCHOOLBOOK_LIMIT &&
                  SCHOOLBOOK_SQUARE_THRESHOLD <= SCHOOLBOOK_LIMIT,
              "the schoolbook takes its whole range");

// The longest operand whose columns are summed in one go; a longer one is taken in pieces.
constexpr std::size_t SCHOOLBOOK_PIECE = 2 * SCHOOLBOOK_LIMIT;

// The sum of x[i] y[i] for i < n in 128 bits, in two running sums, which do not wait for each
// other's carries.
inline Wide dotProduct(const Limb* x, const Limb* y, std::size_t n) {
    Wide even = 0;
    Wide odd = 0;
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        even += static_cast<Wide>(x[i]) * y[i];
        odd += static_cast<Wide>(x[i + 1]) * y[i + 1];
    }
    if (i < n)
        even += static_cast<Wide>(x[i]) * y[i];
    return even + odd;
}

// out[from, count) = the columns [from, count) carried, as if the columns below `from` were 0.
// Precondition: every column is below LIMB_BASE 2^64, and their carried value fits count limbs.
void carryColumns(const Wide* columns, std::size_t from, std::size_t count, Limb* out) {
    Limb carry = 0;
    Limb middle = 0;  // b of the column below
    Limb top = 0;     // c of the column two below
    Limb nextTop = 0; // c of the column below
    for (std::size_t k = from; k < count; ++k) {
        const LimbQuotient low = divideByLimbBase(columns[k]);
        const Limb t = low.remainder + middle + top + carry;
        carry = t >= 2 * LIMB_BASE ? 2 : (t >= LIMB_BASE ? 1 : 0);
        out[k] = t - carry * LIMB_BASE;
        top = nextTop;
        nextTop = low.quotient / LIMB_BASE;
        middle = low.quotient % LIMB_BASE;
    }
}

// The column sums of a * b from column `from` on. Precondition: nb <= na <= SCHOOLBOOK_PIECE,
// nb <= SCHOOLBOOK_LIMIT.
void sumColumns(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, std::size_t from,
                Wide* columns, std::size_t to = SIZE_MAX) {
    // Columns [from, end), end = min(to, na + nb - 1), then the top one (0) when `to` reaches it.
    const std::size_t end = std::min(to, na + nb - 1);
    Limb reversed[SCHOOLBOOK_LIMIT];
    std::reverse_copy(b, b + nb, reversed);
    // a[i] meets b[k - i] = reversed[i + nb - 1 - k] in column k, from i = first(k) to last(k).
    const auto first = [nb](std::size_t k) { return k < nb ? 0 : k - nb + 1; };
    const auto last = [na](std::size_t k) { return std::min(k, na - 1); };
    std::size_t k = from;
    // Columns in pairs: k and k + 1 meet the same a[i] with neighbouring limbs of b, so one pass
    // over their common range loads each a[i] and each limb of b once for two products.
    for (; k + 1 < end; k += 2) {
        const Limb* r = reversed + (nb - 1) - k; // column k; column k + 1 reads r[i - 1]
        const std::size_t lo = first(k + 1);
        const std::size_t hi = last(k);
        Wide sum = 0;
        Wide next = 0;
        if (lo <= hi) {
            Limb previous = r[lo - 1];
            for (std::size_t i = lo; i <= hi; ++i) {
                const Limb current = r[i];
                sum += static_cast<Wide>(a[i]) * current;
                next += static_cast<Wide>(a[i]) * previous;
                previous = current;
            }
        }
        if (first(k) < lo)
            sum += static_cast<Wide>(a[first(k)]) * r[first(k)];
        if (last(k + 1) > hi)
            next += static_cast<Wide>(a[last(k + 1)]) * r[last(k + 1) - 1];
        columns[k] = sum;
        columns[k + 1] = next;
    }
    for (; k < end; ++k) {
        const Limb* r = reversed + (nb - 1) - k;
        columns[k] = dotProduct(a + first(k), r + first(k), last(k) + 1 - first(k));
    }
    if (to >= na + nb)
        columns[na + nb - 1] = 0;
}

// Operands this short carry each column into the next as it is summed: the wait for each
// division is shorter than the work of carrying the columns apart.
constexpr std::size_t SHORT_OPERAND = 8;

// The schoolbook product of short operands, column by column with the carry. Precondition:
// nb <= na <= SHORT_OPERAND.
void multiplyShort(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out,
                   std::size_t fromColumn) {
    std::fill(out, out + fromColumn, Limb{0});
    Limb carry = 0;
    for (std::size_t k = fromColumn; k + 1 < na + nb; ++k) {
        const std::size_t first = k < nb ? 0 : k - nb + 1;
        const std::size_t last = std::min(k, na - 1);
        Wide sum = carry;
        for (std::size_t i = first; i <= last; ++i)
            sum += static_cast<Wide>(a[i]) * b[k - i];
        const LimbQuotient split = divideByLimbBase(sum);
        out[k] = split.remainder;
        carry = split.quotient;
    }
    out[na + nb - 1] = carry;
}

// Columns from `fromColumn` on only, as if the products below it were zero; the limbs below it
// are set to 0. Precondition: nb <= na, nb <= SCHOOLBOOK_LIMIT.
void multiplySchoolbook(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out,
                        std::size_t fromColumn = 0) {
    if (na <= SHORT_OPERAND) {
        multiplyShort(a, na, b, nb, out, fromColumn);
        return;
    }
    Wide columns[SCHOOLBOOK_PIECE + SCHOOLBOOK_LIMIT];
    std::fill(out, out + fromColumn, Limb{0});
    if (na <= SCHOOLBOOK_PIECE) {
        sumColumns(a, na, b, nb, fromColumn, columns);
        carryColumns(columns, fromColumn, na + nb, out);
        return;
    }
    // a in pieces, each piece's columns carried and added in at its place.
    std::fill(out + fromColumn, out + na + nb, Limb{0});
    Limb piece[SCHOOLBOOK_PIECE + SCHOOLBOOK_LIMIT];
    for (std::size_t offset = 0; offset < na; offset += SCHOOLBOOK_PIECE) {
        const std::size_t length = std::min(SCHOOLBOOK_PIECE, na - offset);
        if (offset + length + nb <= fromColumn)
            continue;
        const std::size_t from = fromColumn > offset ? fromColumn - offset : 0;
        if (length >= nb) {
            sumColumns(a + offset, length, b, nb, from, columns);
        } else {
            sumColumns(b, nb, a + offset, length, from, columns);
        }
        carryColumns(columns, from, length + nb, piece);
        addInPlace(out + offset + from, na + nb - offset - from, piece + from, length + nb - from);
    }
}

// The schoolbook square: column k sums each product a[i] a[k - i] with i < k - i once, doubles
// it, and adds the square on the diagonal when k is even: half the partial products of
// multiplySchoolbook. Precondition: n <= SCHOOLBOOK_LIMIT.
void squareSchoolbook(const Limb* a, std::size_t n, Limb* out) {
    Limb reversed[SCHOOLBOOK_LIMIT];
    Wide columns[2 * SCHOOLBOOK_LIMIT];
    std::reverse_copy(a, a + n, reversed);
    for (std::size_t k = 0; k + 1 < 2 * n; ++k) {
        // a[i] meets a[k - i] = reversed[n - 1 - k + i].
        const std::size_t first = k < n ? 0 : k - n + 1;
        const std::size_t end = (k + 1) / 2;
        const Limb* r = reversed + (n - 1 + first - k);
        Wide sum = end > first ? dotProduct(a + first, r, end - first) : 0;
        sum *= 2;
        if (k % 2 == 0)
            sum += static_cast<Wide>(a[k / 2]) * a[k / 2];
        columns[k] = sum;
    }
    columns[2 * n - 1] = 0;
    carryColumns(columns, 0, 2 * n, out);
}

void multiplyLimbs(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out);

// nb <= ceil(na / 2): a taken in pieces of nb limbs, each piece a balanced product added in at
// its place.
void multiplyUnbalanced(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out) {
    std::fill(out, out + na + nb, Limb{0});
    LimbBuffer piece(2 * nb);
    for (std::size_t offset = 0; offset < na; offset += nb) {
        const std::size_t length = std::min(nb, na - offset);
        multiplyLimbs(a + offset, length, b, nb, piece.data());
        addInPlace(out + offset, na + nb - offset, piece.data(), length + nb);
    }
}

// Karatsuba (Knuth, TAOCP Vol. 2, 4.3.3): with a = a1 B^h + a0 and b = b1 B^h + b0,
// a b = z2 B^2h + (z1 - z2 - z0) B^h + z0, where z0 = a0 b0, z2 = a1 b1 and
// z1 = (a0 + a1)(b0 + b1): three half-size products instead of four. A square (a == b) stays
// one: its three products are squares too.
// The half-size products go to `half` (multiplyLimbs; the tuning program's schoolbook).
// Precondition: h < nb <= na <= 2 h, h = ceil(na / 2).
using LimbProduct = void (*)(const Limb*, std::size_t, const Limb*, std::size_t, Limb*);
void multiplyKaratsuba(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out,
                       LimbProduct half = multiplyLimbs) {
    const bool square = a == b;
    const std::size_t h = (na + 1) / 2;
    const std::size_t highA = na - h;
    const std::size_t highB = nb - h;
    // z0 and z2 go straight to their places in out, where they do not overlap.
    half(a, h, b, h, out);
    half(a + h, highA, b + h, highB, out + 2 * h);

    // One scratch array for the two sums and their product, on the stack for the lengths below
    // the transform's.
    StackBuffer<Limb, 1024> scratch(4 * h + 4);
    Limb* sumA = scratch.data();
    Limb* sumB = square ? sumA : sumA + (h + 1);
    Limb* middle = sumA + 2 * (h + 1);
    std::copy(a, a + h, sumA);
    sumA[h] = addInPlace(sumA, h, a + h, highA);
    if (!square) {
        std::copy(b, b + h, sumB);
        sumB[h] = addInPlace(sumB, h, b + h, highB);
    }
    half(sumA, h + 1, sumB, h + 1, middle);
    // middle -= z0 + z2 in one pass, the borrow 0 to 2.
    const std::size_t lowSize = 2 * h;
    const std::size_t highSize = highA + highB;
    Limb borrow = 0;
    for (std::size_t i = 0; i < 2 * h + 2; ++i) {
        const Limb taken =
            (i < lowSize ? out[i] : 0) + (i < highSize ? out[2 * h + i] : 0) + borrow;
        const Limb m = middle[i];
        // taken < 2 LIMB_BASE + 2, so m - taken + 2 LIMB_BASE >= 0.
        const Limb t = m + 2 * LIMB_BASE - taken;
        borrow = 2 - static_cast<Limb>(t >= LIMB_BASE) - static_cast<Limb>(t >= 2 * LIMB_BASE);
        middle[i] = t - (2 - borrow) * LIMB_BASE;
    }
    // The middle term is a0 b1 + a1 b0, below B^(na + nb - h): its top limbs are zero.
    addInPlace(out + h, na + nb - h, middle, significantLimbs(middle, 2 * h + 2));
}

void multiplyLimbs(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    const bool square = a == b && na == nb;
    if (nb < SCHOOLBOOK_SQUARE_THRESHOLD && square)
        squareSchoolbook(a, na, out);
    else if (nb < SCHOOLBOOK_THRESHOLD)
        multiplySchoolbook(a, na, b, nb, out);
    else if (ntt::pays(na, nb, square))
        ntt::multiply(a, na, b, nb, out);
    else if (nb <= (na + 1) / 2)
        multiplyUnbalanced(a, na, b, nb, out);
    else
        multiplyKaratsuba(a, na, b, nb, out);
}

} // namespace

namespace methods {

void schoolbook(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out) {
    if (a == b && na == nb)
        squareSchoolbook(a, na, out);
    else
        multiplySchoolbook(a, na, b, nb, out);
}

void karatsuba(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out) {
    multiplyKaratsuba(a, na, b, nb, out);
}

void karatsubaOverSchoolbook(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                             Limb* out) {
    multiplyKaratsuba(a, na, b, nb, out, schoolbook);
}

} // namespace methods

void multiply(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb == 0)
        std::fill(out, out + na + nb, Limb{0});
    else if (na <= SHORT_OPERAND)
        multiplyShort(a, na, b, nb, out, 0);
    else
        multiplyLimbs(a, na, b, nb, out);
}

void multiplyLow(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, std::size_t toLimb,
                 Limb* out) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    // The columns below toLimb, carried: what they carry past it and the columns above are
    // multiples of B^toLimb.
    Wide columns[SCHOOLBOOK_PIECE + SCHOOLBOOK_LIMIT];
    sumColumns(a, na, b, nb, 0, columns, toLimb);
    carryColumns(columns, 0, toLimb, out);
}

void multiplyHigh(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                  std::size_t fromLimb, Limb* out) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    multiplySchoolbook(a, na, b, nb, out, fromLimb);
}

} // namespace baseconv::decimal::detail
