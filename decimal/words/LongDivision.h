// Long division (Knuth, TAOCP Vol. 2, 4.3.1, Algorithm D) on words or on limbs, the same steps for
// both; what differs is how a unit is estimated, split and scaled, which the caller's Units give.
// Not part of the public interface.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

// Units provides:
//   Unit       the unit (a word or a limb); Estimate, the type of a trial quotient and of the
//              remainder of its estimate; Pair, an integer that holds two units;
//   BASE       the units' base, below 2^62;
//   Buffer     scratch units;
//   normalisingFactor(top): the factor that brings a divisor's top unit to BASE / 2 or more
//              without adding a unit;
//   multiplyBySmall(u, n, factor): u (n units) times factor in place, returning the unit carried
//              out;
//   TopDivisor(vTop): divides two units by vTop with .quotient(high, low), giving
//              {floor(top / vTop), top mod vTop} for top = high BASE + low;
//   Row(qhat): a trial quotient below BASE, fixed for one row of D4, with .split(unit): qhat unit
//              as {high, low} with high BASE + low (the row may prepare qhat once for its units).
//
// q (m - n + 1 units) = floor(u / v), where u has m units, v has n >= 2 units and a non-zero top
// unit, and m >= n. The remainder is dropped.
//
// DIVISOR_UNITS, where it is not 0, is n known when compiling (the caller's n must equal it): the
// loops over the divisor's units, a handful for short divisors, then unroll and lose their counts
// and branches, a ninth of the instructions of a 24-digit quotient by a divisor of three words.
template <typename Units, std::size_t DIVISOR_UNITS = 0>
void divideLong(const typename Units::Unit* u, std::size_t m, const typename Units::Unit* v,
                std::size_t divisorUnits, typename Units::Unit* q) {
    const std::size_t n = DIVISOR_UNITS != 0 ? DIVISOR_UNITS : divisorUnits;
    using Unit = typename Units::Unit;
    using Estimate = typename Units::Estimate;
    using Pair = typename Units::Pair;
    constexpr auto BASE = Units::BASE;
    // D1: normalise so that the divisor's top unit is at least BASE / 2, which keeps the trial
    // quotient at most two too large.
    const Unit factor = Units::normalisingFactor(v[n - 1]);
    typename Units::Buffer un(m + 1);
    typename Units::Buffer vn(n);
    std::copy(u, u + m, un.data());
    std::copy(v, v + n, vn.data());
    un[m] = Units::multiplyBySmall(un.data(), m, factor);
    Units::multiplyBySmall(vn.data(), n, factor);

    const Estimate vTop = vn[n - 1];
    const Estimate vNext = vn[n - 2];
    const typename Units::TopDivisor topDivisor(vTop);
    for (std::size_t j = m - n + 1; j-- > 0;) {
        // D3: estimate the quotient unit from the top two units of the remainder, which is below
        // the divisor, so the estimate is below 2 BASE.
        auto [qhat, rhat] = topDivisor.quotient(un[j + n], un[j + n - 1]);
        while (qhat >= BASE ||
               static_cast<Pair>(qhat) * vNext > static_cast<Pair>(rhat) * BASE + un[j + n - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= BASE)
                break;
        }
        // D4: multiply and subtract. The unit products split off the chain of borrows; unit i
        // loses the low half of its product, the high half of the one below and a borrow of at
        // most 2.
        std::int64_t borrow = 0;
        Estimate high = 0;
        const typename Units::Row row(qhat);
        for (std::size_t i = 0; i < n; ++i) {
            const auto p = row.split(vn[i]);
            std::int64_t t = static_cast<std::int64_t>(un[i + j]) -
                             static_cast<std::int64_t>(p.low) - static_cast<std::int64_t>(high) -
                             borrow;
            high = p.high;
            const bool once = t < 0;
            const bool twice = t < -static_cast<std::int64_t>(BASE);
            borrow = std::int64_t{once} + twice;
            t += (once ? static_cast<std::int64_t>(BASE) : 0) +
                 (twice ? static_cast<std::int64_t>(BASE) : 0);
            un[i + j] = static_cast<Unit>(t);
        }
        const std::int64_t t =
            static_cast<std::int64_t>(un[j + n]) - static_cast<std::int64_t>(high) - borrow;
        // D5, D6: the rare case where the estimate was one too large: add the divisor back.
        if (t < 0) {
            --qhat;
            std::uint64_t c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t s = std::uint64_t{un[i + j]} + vn[i] + c;
                c = s >= BASE;
                un[i + j] = static_cast<Unit>(c ? s - BASE : s);
            }
            // The carry out of the top unit cancels the borrow: the remainder is below v again.
            un[j + n] = static_cast<Unit>(t + static_cast<std::int64_t>(c));
        } else {
            un[j + n] = static_cast<Unit>(t);
        }
        q[j] = static_cast<Unit>(qhat);
    }
}

} // namespace baseconv::decimal::detail
