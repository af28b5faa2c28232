#include "functions/FixedPoint.h"

#include <algorithm>

namespace baseconv {

namespace decimal {

namespace w = words;

Fixed toFixed(const WordFloat& x, std::size_t f) {
    Fixed out(f + 1, 0);
    for (std::size_t i = 0; i < x.words.size(); ++i) {
        const std::int64_t at =
            x.exponent + static_cast<std::int64_t>(i) + static_cast<std::int64_t>(f);
        if (at >= 0 && at <= static_cast<std::int64_t>(f))
            out[static_cast<std::size_t>(at)] = x.words[i];
    }
    return out;
}

WordFloat fromFixed(const Fixed& x, std::size_t f) {
    WordFloat v;
    v.words = x;
    v.exponent = -static_cast<std::int64_t>(f);
    trim(v.words);
    if (v.words.empty())
        v.exponent = 0;
    return v;
}

Fixed fixedOne(std::size_t f) {
    Fixed one(f + 1, 0);
    one[f] = 1;
    return one;
}

namespace {

// A column sums fewer than KARATSUBA_THRESHOLD products of words and a carry: below 2^64, since
// (BASE - 1)^2 is below 10^16.
static_assert(w::KARATSUBA_THRESHOLD * std::uint64_t{w::BASE - 1} * (w::BASE - 1) <= UINT64_MAX / 2);

// out[k - from] = column k of a b with the carry of the columns from `from` on, for k from `from`
// to na + nb - 1: the columns below `from` are left out, which leaves the kept words short of the
// exact product's by at most a carry from the second one on (Knuth, TAOCP Vol. 2, 4.3.1,
// Algorithm M, by columns). A square takes each product of two different words once, doubled.
void highColumns(const Word* a, std::size_t na, const Word* b, std::size_t nb, std::size_t from,
                 Word* out) {
    const bool square = a == b && na == nb;
    std::uint64_t carry = 0;
    for (std::size_t k = from; k + 1 < na + nb; ++k) {
        const std::size_t first = k >= nb ? k - nb + 1 : 0;
        const std::size_t last = std::min(k, na - 1);
        std::uint64_t sum = 0;
        if (square) {
            // Pairs (i, k - i) with i < k - i, then the middle one.
            const std::size_t end = (k + 1) / 2;
            for (std::size_t i = first; i < end; ++i)
                sum += static_cast<std::uint64_t>(a[i]) * a[k - i];
            sum *= 2;
            if (k % 2 == 0)
                sum += static_cast<std::uint64_t>(a[k / 2]) * a[k / 2];
        } else {
            for (std::size_t i = first; i <= last; ++i)
                sum += static_cast<std::uint64_t>(a[i]) * b[k - i];
        }
        sum += carry;
        carry = sum / w::BASE;
        out[k - from] = static_cast<Word>(sum - carry * w::BASE);
    }
    out[na + nb - 1 - from] = static_cast<Word>(carry);
}

} // namespace

void multiplyFixed(const Fixed& a, const Fixed& b, Fixed& out, std::size_t f) {
    const std::size_t na = w::significantWords(a.data(), a.size());
    const std::size_t nb = w::significantWords(b.data(), b.size());
    out.assign(f + 1, 0);
    if (na == 0 || nb == 0)
        return;
    // Word i of the product stands at BASE^(i - 2f): the kept ones are those from f on, which the
    // columns from f - 2 on give to within a carry.
    const std::size_t from = f >= 2 ? std::min(f - 2, na + nb - 1) : 0;
    // Longer operands than the schoolbook's multiply faster whole (Karatsuba).
    if (std::max(na, nb) < w::KARATSUBA_THRESHOLD) {
        w::WordBuffer columns(na + nb - from);
        highColumns(a.data(), na, b.data(), &a == &b ? na : nb, from, columns.data());
        for (std::size_t i = std::max(f, from); i < na + nb && i - f <= f; ++i)
            out[i - f] = columns[i - from];
        return;
    }
    w::WordBuffer product(na + nb);
    w::multiply(a.data(), na, b.data(), &a == &b ? na : nb, product.data());
    for (std::size_t i = f; i < na + nb && i - f <= f; ++i)
        out[i - f] = product[i];
}

void addMultipleFixed(Fixed& a, const Fixed& b, Word factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t t = a[i] + static_cast<std::uint64_t>(b[i]) * factor + carry;
        carry = t / w::BASE;
        a[i] = static_cast<Word>(t - carry * w::BASE);
    }
}

void subtractFixed(Fixed& a, const Fixed& b) {
    Word borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Word t = b[i] + borrow;
        borrow = a[i] < t;
        a[i] = borrow ? a[i] + w::BASE - t : a[i] - t;
    }
}

void subtractFromFixed(Fixed& a, const Fixed& b) {
    Word borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Word t = a[i] + borrow;
        borrow = b[i] < t;
        a[i] = borrow ? b[i] + w::BASE - t : b[i] - t;
    }
}

void subtractFromMultipleFixed(Fixed& a, const Fixed& b, Word factor) {
    // Each word's difference and the carry below it, divided by BASE rounding down: the carry
    // into the next word may be negative.
    std::int64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::int64_t t =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(b[i]) * factor) -
            static_cast<std::int64_t>(a[i]) + carry;
        std::int64_t q = t / static_cast<std::int64_t>(w::BASE);
        std::int64_t r = t - q * static_cast<std::int64_t>(w::BASE);
        if (r < 0) {
            r += w::BASE;
            --q;
        }
        a[i] = static_cast<Word>(r);
        carry = q;
    }
}

void multiplyBySmallFixed(Fixed& a, Word factor) {
    if (factor != 1)
        w::multiplyBySmall(a.data(), a.size(), factor);
}

// The chain of remainders divided through a reciprocal in double precision: the estimate is at
// most one off (the dividend is below 10^16, a few units past what a double holds exactly), and
// cheaper than the hardware division.
void divideBySmallFixed(Fixed& a, Word divisor) {
    const double inverse = 1.0 / divisor;
    const auto d = static_cast<std::int64_t>(divisor);
    std::uint64_t remainder = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const std::uint64_t current = remainder * w::BASE + a[i];
        auto q = static_cast<std::int64_t>(static_cast<double>(current) * inverse);
        std::int64_t r = static_cast<std::int64_t>(current) - q * d;
        while (r < 0) {
            --q;
            r += d;
        }
        while (r >= d) {
            ++q;
            r -= d;
        }
        a[i] = static_cast<Word>(q);
        remainder = static_cast<std::uint64_t>(r);
    }
}

} // namespace decimal

} // namespace baseconv
