#include "words/LimbDivision.h"

#include "words/DigitsAndWords.h"
#include "words/LimbProducts.h"
#include "words/LimbSums.h"
#include "words/LongDivision.h"
#include "words/NumberTheoreticTransform.h"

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

// --- Modulo B^L - 1 (B = LIMB_BASE), for the wrap-around products ---

// x (nx limbs) mod (B^L - 1) into out (L limbs): the sum of x's pieces of L limbs, what the sum
// carries past the top added in again at the bottom. The result is below B^L (B^L - 1 stands
// for 0).
void foldModulo(const Limb* x, std::size_t nx, std::size_t L, Limb* out) {
    std::fill(out, out + L, Limb{0});
    const Limb one = 1;
    for (std::size_t offset = 0; offset < nx; offset += L) {
        Limb carry = addInPlace(out, L, x + offset, std::min(L, nx - offset));
        while (carry != 0)
            carry = addInPlace(out, L, &one, 1);
    }
}

// x (L limbs) -= y (ny <= L limbs) mod (B^L - 1): a borrow out of the top took B^L = (B^L - 1) + 1,
// one more than the modulus, so one more unit comes off (the value was at least 1 then).
void subtractModulo(Limb* x, std::size_t L, const Limb* y, std::size_t ny) {
    const Limb one = 1;
    Limb borrow = subtractInPlace(x, L, y, ny);
    while (borrow != 0)
        borrow = subtractInPlace(x, L, &one, 1);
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
    // The divisor's top limb's reciprocal, computed once for the whole division: each trial
    // quotient is then two multiplications instead of a 128-bit division. The top two limbs of
    // the remainder are below (vTop + 1) LIMB_BASE < vTop 2^64, within its range.
    struct TopDivisor {
        explicit TopDivisor(Limb top) : divisor(top) {}
        Estimated quotient(Limb high, Limb low) const {
            const LimbQuotient q = divisor.quotient(static_cast<Wide>(high) * LIMB_BASE + low);
            return {q.quotient, q.remainder};
        }
        InvariantDivisor divisor;
    };

    struct Split {
        Limb high;
        Limb low;
    };
    // Shoup's way with a fixed factor (V. Shoup, NTL): with w = floor(qhat 2^64 / LIMB_BASE),
    // the high 64 bits of unit w fall short of floor(qhat unit / LIMB_BASE) by at most one, and
    // the low part follows in 64-bit arithmetic (it is below 2 LIMB_BASE), one step correcting
    // it: three 64-bit multiplications instead of a 128-bit product and its division.
    struct Row {
        explicit Row(Limb q) : qhat(q), w(divideByLimbBase(static_cast<Wide>(q) << 64).quotient) {}
        Split split(Limb unit) const {
            Limb high = static_cast<Limb>((static_cast<Wide>(unit) * w) >> 64);
            Limb low = qhat * unit - high * LIMB_BASE;
            const bool over = low >= LIMB_BASE;
            high += over;
            low -= over ? LIMB_BASE : 0;
            return {high, low};
        }
        Limb qhat;
        Limb w;
    };
};

} // namespace

Limb divideBySmall(Limb* u, std::size_t n, Limb v) {
    // Each step divides remainder LIMB_BASE + u[i] < v LIMB_BASE by v through v's reciprocal,
    // computed once, instead of a 128-bit division.
    const InvariantDivisor divisor(v);
    Limb remainder = 0;
    for (std::size_t i = n; i-- > 0;) {
        const LimbQuotient step = divisor.quotient(static_cast<Wide>(remainder) * LIMB_BASE + u[i]);
        u[i] = step.quotient;
        remainder = step.remainder;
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

    // T = LIMB_BASE^(n+h) - a X_h, X_h lowered until T > 0: a X_h lies within 2 B^n of B^(n+h)
    // (B = LIMB_BASE; a_h X_h < B^2h <= a_h (X_h + 2), a in [a_h, a_h + 1) B^l, X_h <= 2 B^h),
    // so T is below 2 a after the lowering.
    LimbBuffer t(n + h + 1);
    const std::size_t wrapped = ntt::transformLength(n + 2);
    if (ntt::pays(n, h + 1, false) && ntt::wraps(n, h + 1, wrapped) &&
        wrapped < ntt::transformLength(n + h)) {
        // a X_h modulo M = B^L - 1, L >= n + 2 (wrap-around): e = a X_h - B^(n+h) lies within
        // 2 B^n of 0, below M / 2 either way, so its residue tells it: its top limb is 0 when
        // e >= 0 and B - 1 when e < 0, and then T = -e = M - residue.
        const std::size_t L = wrapped;
        LimbBuffer e(L);
        ntt::multiplyWrapped(a, n, xh.data(), h + 1, L, e.data());
        LimbBuffer unit(L); // B^(n+h) mod M
        std::fill(unit.data(), unit.data() + L, Limb{0});
        unit[(n + h) % L] = 1;
        subtractModulo(e.data(), L, unit.data(), L);
        while (e[L - 1] == 0) {
            decrement(xh.data(), h + 1);
            subtractModulo(e.data(), L, a, n);
        }
        std::fill(t.data(), t.data() + n + h + 1, Limb{0});
        for (std::size_t i = 0; i < std::min(L, n + h); ++i)
            t[i] = LIMB_BASE - 1 - e[i];
    } else {
        multiply(a, n, xh.data(), h + 1, t.data());
        while (t[n + h] != 0) {
            decrement(xh.data(), h + 1);
            subtractInPlace(t.data(), n + h + 1, a, n);
        }
        for (std::size_t i = 0; i < n + h; ++i)
            t[i] = LIMB_BASE - 1 - t[i];
        increment(t.data(), n + h);
    }
    // T taken by its limbs from l on: below 2 LIMB_BASE^h.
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

namespace {

// q (Q limbs) = floor(u / v) from an estimate within a few units: q down while q v is above u,
// up while the remainder is v or more, on the exact remainder.
void settleByRemainder(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q,
                       std::size_t quotientSize) {
    LimbBuffer product(quotientSize + n); // m + 1 limbs
    Limb* qv = product.data();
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

// est (k limbs) within two units of floor(D / a) (from two below to one above), for a of k >= 3
// limbs with its top limb at least LIMB_BASE / 2 and D of 2k - 1 limbs with D / a < B^(k-1)
// (B = LIMB_BASE): Karp and Markstein's division, the reciprocal taken to half the quotient's
// limbs only and the dividend folded into the last step. With Qn = k - 1 quotient limbs,
// l = floor(Qn / 2) low ones and hq = Qn - l high ones, X is the reciprocal of a's top h = hq + 1
// limbs, within 4 units of Y = B^(k+h) / a (from a_h X < B^2h <= a_h (X + 2) and a in
// [a_h, a_h + 1) B^(k-h)). Then
//  1. q1 = floor(D1 X / B^(h+2)), D1 the top h + 1 limbs of D: within 5 / B of D / (a B^l), or
//     one below that where it is a high product (the columns below h left out), so
//     q1' = q1 - 1 (0 at least) is below D / (a B^l) and r = D - q1' a B^l lies in (0, 4 a B^l);
//  2. r from D's low k + l + 1 limbs less those of q1' a B^l: r is below B^(k+l+1), so the top
//     limbs, which cancel, need not be formed;
//  3. q0 = floor(r1 X / B^(h+1)), r1 = floor(r / B^(k-1)): within 18 / B of r / a, so within one
//     of floor(r / a), or one more below as a high product; est = q1' B^l + q0 is then within
//     that of floor(D / a) = q1' B^l + floor(r / a).
// The high and low products are the schoolbook's, taken where the whole products would be.
// The products are of h + 1 by h + 1, hq by k and l + 2 by h + 1 limbs, and the reciprocal of h:
// about two and a half products of the quotient's length (measured), where the whole reciprocal,
// the whole dividend times it and the remainder took five.
void quotientByKarpMarkstein(const Limb* d, const Limb* a, std::size_t k, Limb* est) {
    const std::size_t quotientLimbs = k - 1;
    const std::size_t l = quotientLimbs / 2;
    const std::size_t hq = quotientLimbs - l;
    const std::size_t h = hq + 1;
    LimbBuffer x(h + 1);
    approximateReciprocal(a + (k - h), h, x.data());

    const bool schoolbook = h + 1 < SCHOOLBOOK_THRESHOLD;

    // 1. The high limbs of the quotient, one below the estimate.
    LimbBuffer high(2 * h + 2);
    if (schoolbook)
        multiplyHigh(d + (k + l - 2), h + 1, x.data(), h + 1, h, high.data());
    else
        multiply(d + (k + l - 2), h + 1, x.data(), h + 1, high.data());
    Limb* q1 = high.data() + (h + 2); // h limbs, the top one 0 once lowered
    if (significantLimbs(q1, h) != 0)
        decrement(q1, h);
    assert(q1[hq] == 0);

    // 2. The remainder's low k + l + 1 limbs, which hold it whole: r = w B^l + D_lo with
    // w = D_hi - q1' a in [0, 3 a), D = D_hi B^l + D_lo. Where the transform pays, w comes from
    // D_hi and q1' a modulo B^L - 1, L >= k + 2 (wrap-around): w is below that modulus, so its
    // residue is w itself (the modulus standing for 0), and the product's top limbs, which cancel
    // against D's, are never formed.
    const std::size_t rSize = k + l + 1;
    LimbBuffer r(rSize);
    std::copy(d, d + rSize, r.data());
    const std::size_t wrapped = ntt::transformLength(k + 2);
    if (ntt::pays(k, hq, false) && ntt::wraps(k, hq, wrapped) &&
        wrapped < ntt::transformLength(hq + k - 1)) {
        const std::size_t L = wrapped;
        LimbBuffer w(L);
        LimbBuffer p(L);
        foldModulo(d + l, 2 * k - 1 - l, L, w.data());
        ntt::multiplyWrapped(q1, hq, a, k, L, p.data());
        subtractModulo(w.data(), L, p.data(), L);
        if (significantLimbs(w.data() + (k + 1), L - (k + 1)) != 0)
            std::fill(w.data(), w.data() + L, Limb{0}); // the modulus: w = 0
        std::copy(w.data(), w.data() + (k + 1), r.data() + l);
    } else {
        LimbBuffer p(hq + k);
        if (schoolbook)
            multiplyLow(q1, hq, a, k, k + 1, p.data());
        else
            multiply(q1, hq, a, k, p.data());
        subtractInPlace(r.data() + l, rSize - l, p.data(), k + 1);
    }

    // 3. The low limbs of the quotient, added to the high ones.
    LimbBuffer low(l + h + 3);
    if (schoolbook)
        multiplyHigh(r.data() + (k - 1), l + 2, x.data(), h + 1, h - 1, low.data());
    else
        multiply(r.data() + (k - 1), l + 2, x.data(), h + 1, low.data());
    std::fill(est, est + k, Limb{0});
    std::copy(q1, q1 + hq, est + l);
    [[maybe_unused]] const Limb carry = addInPlace(est, k, low.data() + (h + 1), l + 2);
    assert(carry == 0);
}

} // namespace

void divideByReciprocal(const Limb* u, std::size_t m, const Limb* v, std::size_t n, Limb* q) {
    // The quotient of u B by v (B = LIMB_BASE), one guard limb below q's, follows within a few
    // units from a divisor of k = Q' + 1 limbs (the top limbs of v, or v with zeros below) and
    // the dividend cut or padded alike: with U = u B cut to Uc and v to Vc (Vc >= B^(k-1)),
    // U / v lies in (Uc / Vc - 1, Uc / Vc + B^-(k-1)), so q' = floor(U / v) is within one of
    // floor(Uc / Vc), and the estimate within one of that.
    const std::size_t quotientSize = m - n + 1;
    const std::size_t guarded = quotientSize + 1;
    const std::size_t k = guarded + 1;
    LimbBuffer divisor(k);
    LimbBuffer dividend(2 * k - 1);
    // U = u B: a zero limb below u's.
    const auto dividendLimb = [u](std::size_t i) { return i == 0 ? Limb{0} : u[i - 1]; };
    if (n >= k) {
        const std::size_t dropped = n - k;
        std::copy(v + dropped, v + n, divisor.data());
        for (std::size_t i = 0; i < 2 * k - 2; ++i)
            dividend[i] = dividendLimb(i + dropped);
    } else {
        const std::size_t pad = k - n;
        std::fill(divisor.data(), divisor.data() + pad, Limb{0});
        std::copy(v, v + n, divisor.data() + pad);
        for (std::size_t i = 0; i < 2 * k - 2; ++i)
            dividend[i] = i < pad ? Limb{0} : dividendLimb(i - pad);
    }
    const Limb factor = normalisingFactor(divisor[k - 1]);
    multiplyBySmall(divisor.data(), k, factor);
    dividend[2 * k - 2] = multiplyBySmall(dividend.data(), 2 * k - 2, factor);

    LimbBuffer estimate(k);
    quotientByKarpMarkstein(dividend.data(), divisor.data(), k, estimate.data());
    // q' lies from 2 below the estimate to 3 above it (the estimate from 2 below floor(D / a) to
    // one above, q' within one of that): when its guard limb lies at least 3 from both ends, every
    // value q' may have has the same limbs above the guard, which are q.
    // An estimate of B^(Q+1) (its top limb, above q's, set) stands for q = B^Q - 1 or just below.
    constexpr Limb MARGIN = 3;
    const Limb guard = estimate[0];
    if (estimate[k - 1] != 0) {
        std::fill(q, q + quotientSize, LIMB_BASE - 1);
        settleByRemainder(u, m, v, n, q, quotientSize);
        return;
    }
    std::copy(estimate.data() + 1, estimate.data() + 1 + quotientSize, q);
    if (guard < MARGIN || guard > LIMB_BASE - 1 - MARGIN)
        settleByRemainder(u, m, v, n, q, quotientSize);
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
