// The series summed in fixed point: every value of the sum lies below 2, so that n fraction words
// hold them all with the same absolute precision. An alternating series keeps its values positive
// by the form of its nesting (see powerSeries).
#include "functions/PowerSeries.h"

#include "functions/FixedPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace baseconv {

namespace decimal {

namespace {

namespace w = words;

Word numeratorOf(CoefficientSteps steps, std::uint64_t k) {
    return steps.numerator != nullptr ? steps.numerator(k) : 1;
}

// g nested steps tmp <- tmp n(k)/d(k) + P, for k = top, top - 1, ..., top - g + 1, as one: over
// the common denominator D = d(top) ... d(top - g + 1) the numerator is
// tmp A0 + P1 A1 + ... + P(g-1) A(g-1), with A0 = n(top) ... n(top - g + 1) and
// Aq = d(top) ... d(top - q + 1) n(top - q) ... n(top - g + 1), so that the whole group costs one
// division. The longest group whose factors all stay below BASE.
struct Group {
    std::size_t size = 0;
    std::uint64_t denominator = 1;
    std::uint64_t factors[16] = {}; // A0 .. A(size - 1)
};

Group groupAt(CoefficientSteps steps, std::uint64_t top, std::size_t most) {
    // Growing the group by the step k = top - g multiplies A0 .. A(g-1) by n(k) and adds
    // A(g) = D n(k), D the denominators so far; D then takes d(k).
    Group group;
    group.size = 1;
    group.factors[0] = numeratorOf(steps, top);
    group.denominator = steps.denominator(top);
    while (group.size < most && group.size < 16) {
        const std::uint64_t k = top - group.size;
        const std::uint64_t numerator = numeratorOf(steps, k);
        const std::uint64_t denominator = steps.denominator(k);
        bool fits =
            group.denominator * denominator < w::BASE && group.denominator * numerator < w::BASE;
        for (std::size_t q = 0; q < group.size && fits; ++q)
            fits = group.factors[q] * numerator < w::BASE;
        if (!fits)
            break;
        for (std::size_t q = 0; q < group.size; ++q)
            group.factors[q] *= numerator;
        group.factors[group.size] = group.denominator * numerator;
        group.denominator *= denominator;
        ++group.size;
    }
    return group;
}

} // namespace

Fixed powerSeries(const Fixed& v, bool alternating, std::size_t terms, CoefficientSteps steps,
                  std::size_t f) {
    if (terms == 0)
        return Fixed(f + 1, 0);
    const auto j =
        static_cast<std::size_t>(std::max(1.0, std::round(std::sqrt(static_cast<double>(terms)))));
    // The powers of v = |u|.
    std::vector<Fixed> powers(j + 1);
    powers[0] = fixedOne(f);
    powers[1] = v;
    for (std::size_t i = 2; i <= j; ++i) {
        if (i % 2 == 0)
            multiplyFixed(powers[i / 2], powers[i / 2], powers[i], f);
        else
            multiplyFixed(powers[i - 1], powers[1], powers[i], f);
    }

    // Block b holds the terms from bj on; its sum divided by their first coefficient is
    // P0 + r(bj + 1) (P1 + r(bj + 2) (P2 + ... + r(bj + j) U S)), with P the powers of u, U = u^j
    // and S the same sum for the blocks above: nested steps tmp <- P + r(k) tmp from tmp = U S, a
    // product by u^j per block, taken a group at a time (see groupAt). For u = -v the nested
    // value at depth i is (-1)^i W with W <- v^(i-1) - r(k) W, which stays positive while the
    // terms decrease.
    const std::size_t blocks = (terms + j - 1) / j;
    Fixed acc;
    Fixed tmp;
    for (std::size_t b = blocks; b-- > 0;) {
        const std::size_t first = b * j;
        std::size_t i = 0;
        if (b + 1 == blocks) {
            i = terms - first - 1;
            tmp = powers[i];
        } else {
            i = j;
            multiplyFixed(acc, powers[j], tmp, f);
        }
        while (i >= 1) {
            const Group group = groupAt(steps, first + i, i);
            multiplyBySmallFixed(tmp, static_cast<Word>(group.factors[0]));
            if (alternating) {
                // The signs of the group's parts alternate, the last one largest: from the
                // smallest on, each part less what the smaller ones left stays positive.
                for (std::size_t q = 1; q < group.size; ++q)
                    subtractFromMultipleFixed(tmp, powers[i - q],
                                              static_cast<Word>(group.factors[q]));
                divideBySmallFixed(tmp, static_cast<Word>(group.denominator));
                i -= group.size;
                subtractFromFixed(tmp, powers[i]);
                continue;
            }
            for (std::size_t q = 1; q < group.size; ++q)
                addMultipleFixed(tmp, powers[i - q], static_cast<Word>(group.factors[q]));
            divideBySmallFixed(tmp, static_cast<Word>(group.denominator));
            i -= group.size;
            addMultipleFixed(tmp, powers[i], 1);
        }
        acc = std::move(tmp);
    }
    return acc;
}

WordFloat powerSeries(const WordFloat& u, std::size_t terms, CoefficientSteps steps,
                      std::size_t n) {
    return fromFixed(powerSeries(toFixed(u, n), u.negative, terms, steps, n), n);
}

std::size_t termsFor(double log10U, std::size_t n, CoefficientSteps steps) {
    // |c_k| kept as a double times 2^shift and the power of ten of u^k apart, so that neither
    // underflows; the double's binary exponent, read from its bits, stands for its logarithm, at
    // most one above it, so that the count errs by a term more, never by one fewer.
    const double target = -8.0 * static_cast<double>(n) - 1;
    double coefficient = 1;
    std::int64_t shift = 0;
    double log10Power = 0;
    std::uint64_t k = 0;
    for (;;) {
        std::uint64_t bits; // std::bit_cast is missing from the WebAssembly build's library
        std::memcpy(&bits, &coefficient, sizeof bits);
        const auto binaryExponent = static_cast<std::int64_t>((bits >> 52) & 0x7ff) - 1022 + shift;
        if (0.30103 * static_cast<double>(binaryExponent) + log10Power + 0.30103 < target)
            break;
        ++k;
        coefficient *= static_cast<double>(numeratorOf(steps, k)) / steps.denominator(k);
        log10Power += log10U;
        if (coefficient < 0x1p-900) {
            coefficient *= 0x1p900;
            shift -= 900;
        }
    }
    return static_cast<std::size_t>(k) + 1;
}

} // namespace decimal

} // namespace baseconv
