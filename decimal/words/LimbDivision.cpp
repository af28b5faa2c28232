#include "words/LimbDivision.h"

#include "words/DigitsAndWords.h"
#include "words/LimbProducts.h"
#include "words/LimbSums.h"
#include "words/LongDivision.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace baseconv::decimal::detail {

namespace {

// -1, 0 or 1 as x (n limbs) is below, equal to or above y (n limbs).
int compare(const Limb* x, const Limb* y, std::size_t n) {
    for (std::size_t i = n; i-- > 0;)
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    return 0;
}

// x (n limbs) -= 1. Precondition: x > 0.
void decrement(Limb* x, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] != 0) {
            --x[i];
            return;
        }
        x[i] = LIMB_BASE - 1;
    }
}

// x (n limbs) += 1; returns the carry out.
Limb increment(Limb* x, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] != LIMB_BASE - 1) {
            ++x[i];
            return 0;
        }
        x[i] = 0;
    }
    return 1;
}

// The factor that brings the top limb of a divisor to LIMB_BASE / 2 or more without adding a limb.
Limb normalisingFactor(Limb top) {
    return LIMB_BASE / (top + 1);
}

// Algorithm D on limbs: each trial quotient from a 128-bit division of the top two limbs, each
// product split by the division by the base.
struct LimbUnits {
    using Unit = Limb;
    using Estimate = Limb;
    using Pair = Wide;
    static constexpr Limb BASE = LIMB_BASE;
    using Buffer = LimbBuffer;

    static Limb normalisingFactor(Limb top) { return detail::normalisingFactor(top); }
    static Limb multiplyBySmall(Limb* u, std::size_t n, Limb factor) {
        return detail::multiplyBySmall(u, n, factor);
    }

    struct Estimated {
        Limb quotient;
        Limb remainder;
    };
    struct TopDivisor {
        explicit TopDivisor(Limb top) : vTop(top) {}
        Estimated quotient(Limb high, Limb low) const {
            const Wide top = static_cast<Wide>(high) * LIMB_BASE + low;
            const auto qhat = static_cast<Limb>(top / vTop);
            return {qhat, static_cast<Limb>(top - static_cast<Wide>(qhat) * vTop)};
        }
        Limb vTop;
    };

    struct Split {
        Limb high;
        Limb low;
    };
    static Split split(Limb qhat, Limb unit) {
        const LimbQuotient p = divideByLimbBase(static_cast<Wide>(qhat) * unit);
        return {p.quotient, p.remainder};
    }
};

} // namespace

Limb divideBySmall(Limb* u, std::size_t n, Limb v) {
    Limb remainder = 0;
    for (std::size_t i = n; i-- > 0;) {
        const Wide t = static_cast<Wide>(remainder) * LIMB_BASE + u[i];
        u[i] = static_cast<Limb>(t / v);
        remainder = static_cast<Limb>(t % v);
    }
    return remainder;
}

void divideLong(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q) {
    detail::divideLong<LimbUnits>(u, m, v, n, q);
}

void approximateReciprocal(const Limb* a, std::size_t n, Limb* x) {
    // Short divisors: X = floor((LIMB_BASE^2n - 1) / a) by long division, which meets the bound
    // with room to spare.
    constexpr std::size_t BASE_CASE = 8;
    if (n <= BASE_CASE) {
        LimbBuffer all(2 * n);
        std::fill(all.data(), all.data() + 2 * n, LIMB_BASE - 1);
        if (n == 1) {
            std::copy(all.data(), all.data() + 2, x);
            divideBySmall(x, 2, a[0]);
        } else {
            divideLong(all.data(), 2 * n, a, n, x);
        }
        return;
    }
    // The reciprocal of the top h limbs, lifted by one Newton step:
    // X = X_h LIMB_BASE^l + X_h (LIMB_BASE^(n+h) - a X_h) / LIMB_BASE^(2h - l), of which the last
    // factor is taken to its top limbs.
    const std::size_t l = (n - 1) / 2;
    const std::size_t h = n - l;
    LimbBuffer xh(h + 1);
    approximateReciprocal(a + l, h, xh.data());

    LimbBuffer t(n + h + 1);
    multiply(a, n, xh.data(), h + 1, t.data());
    while (t[n + h] != 0) {
        decrement(xh.data(), h + 1);
        subtractInPlace(t.data(), n + h + 1, a, n);
    }
    // T = LIMB_BASE^(n+h) - a X_h, below 2 a, taken by its limbs from l on: below 2 LIMB_BASE^h.
    for (std::size_t i = 0; i < n + h; ++i)
        t[i] = LIMB_BASE - 1 - t[i];
    increment(t.data(), n + h);
    const Limb* tm = t.data() + l;
    const std::size_t tmSize = significantLimbs(tm, n + h - l);
    assert(tmSize <= h + 1);

    LimbBuffer u(2 * h + 2);
    multiply(tm, tmSize, xh.data(), h + 1, u.data());
    std::fill(u.data() + tmSize + h + 1, u.data() + 2 * h + 2, Limb{0});

    std::fill(x, x + l, Limb{0});
    std::copy(xh.data(), xh.data() + h + 1, x + l);
    const std::size_t shift = 2 * h - l;
    [[maybe_unused]] const Limb carry = addInPlace(x, n + 1, u.data() + shift, 2 * h + 2 - shift);
    assert(carry == 0);
}

void divideByReciprocal(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q) {
    // The quotient's limbs follow, within a few units, from a divisor of k = Q + 1 limbs (the top
    // limbs of v, or v with zeros below) and the dividend cut or padded alike.
    const std::size_t quotientSize = m - n + 1;
    const std::size_t k = quotientSize + 1;
    LimbBuffer divisor(k);
    LimbBuffer dividend(2 * k - 1);
    if (n >= k) {
        const std::size_t dropped = n - k;
        std::copy(v + dropped, v + n, divisor.data());
        std::copy(u + dropped, u + m, dividend.data());
    } else {
        const std::size_t pad = k - n;
        std::fill(divisor.data(), divisor.data() + pad, Limb{0});
        std::copy(v, v + n, divisor.data() + pad);
        std::fill(dividend.data(), dividend.data() + pad, Limb{0});
        std::copy(u, u + m, dividend.data() + pad);
    }
    const Limb factor = normalisingFactor(divisor[k - 1]);
    multiplyBySmall(divisor.data(), k, factor);
    dividend[2 * k - 2] = multiplyBySmall(dividend.data(), 2 * k - 2, factor);

    // X within 2 units of LIMB_BASE^2k / divisor, so that dividend X / LIMB_BASE^2k falls short of
    // the quotient by at most 3.
    LimbBuffer x(k + 1);
    approximateReciprocal(divisor.data(), k, x.data());
    LimbBuffer product(3 * k);
    multiply(dividend.data(), 2 * k - 1, x.data(), k + 1, product.data());
    // The estimate is at most dividend / divisor, below LIMB_BASE^Q: the cut dividend has Q + k - 1
    // limbs and the divisor k, the top one not 0.
    assert(product[2 * k + quotientSize] == 0);
    std::copy(product.data() + 2 * k, product.data() + 2 * k + quotientSize, q);

    // The exact remainder u - q v settles the last units: q down while q v is above u (which the
    // cut divisor can cause), up while the remainder is v or more.
    LimbBuffer product2(m + 1);
    Limb* qv = product2.data();
    multiply(q, quotientSize, v, n, qv);
    LimbBuffer remainder(m + 1);
    std::copy(u, u + m, remainder.data());
    remainder[m] = 0;
    while (compare(qv, remainder.data(), m + 1) > 0) {
        decrement(q, quotientSize);
        subtractInPlace(qv, m + 1, v, n);
    }
    subtractInPlace(remainder.data(), m + 1, qv, m + 1);
    LimbBuffer divisorWide(m + 1);
    std::copy(v, v + n, divisorWide.data());
    std::fill(divisorWide.data() + n, divisorWide.data() + m + 1, Limb{0});
    while (compare(remainder.data(), divisorWide.data(), m + 1) >= 0) {
        increment(q, quotientSize);
        subtractInPlace(remainder.data(), m + 1, v, n);
    }
}

void divide(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q) {
    if (n == 1) {
        std::copy(u, u + m, q);
        divideBySmall(q, m, v[0]);
    } else if (n >= NEWTON_THRESHOLD && m - n + 1 >= NEWTON_THRESHOLD) {
        divideByReciprocal(u, m, v, n, q);
    } else {
        divideLong(u, m, v, n, q);
    }
}

} // namespace baseconv::decimal::detail
