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

// log10 v for a fixed value v of f fraction words; -HUGE_VAL for a zero.
double log10Fixed(const Fixed& v, std::size_t f) {
    const std::size_t top = w::significantWords(v.data(), v.size());
    if (top == 0)
        return -HUGE_VAL;
    double m = v[top - 1];
    if (top >= 2)
        m += v[top - 2] / static_cast<double>(w::BASE);
    return std::log10(m) + 8.0 * (static_cast<double>(top) - 1 - static_cast<double>(f));
}

constexpr std::size_t SHORT_SERIES_WORDS = 24;

// The fraction words each block's values keep. Block b's nested values reach the sum multiplied
// by c_(bj) u^(bj), so that their words below BASE^-f / (c_(bj) |u|^(bj)) are below the sum's
// last and may be left out, a word of them kept as a guard: the far blocks, the most of them,
// cost a fraction of the first. An alternating series keeps the words of u^j besides, which
// its nested values reach down to, so that the cuts never turn one of them negative.
std::vector<std::size_t> blockPrecisions(double log10V, bool alternating, std::size_t blocks,
                                         std::size_t j, CoefficientSteps steps, std::size_t f) {
    std::vector<std::size_t> precision(blocks, f);
    if (!std::isfinite(log10V))
        return precision;
    const double signWords = alternating ? std::ceil(-static_cast<double>(j) * log10V / 8) + 1 : 0;
    double log10Factor = 0; // log10 |c_k u^k| at the block's first term
    std::uint64_t k = 0;
    for (std::size_t b = 1; b < blocks; ++b) {
        for (; k < b * j; ++k)
            log10Factor += std::log10(static_cast<double>(numeratorOf(steps, k + 1)) /
                                      steps.denominator(k + 1)) +
                           log10V;
        const double dropped =
            std::clamp(std::floor(-log10Factor / 8) - 1 - signWords, 0.0, static_cast<double>(f));
        precision[b] = std::min(f - static_cast<std::size_t>(dropped), precision[b - 1]);
    }
    return precision;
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
    // Short values gain too little for the logarithms and the table this takes: all their blocks
    // keep every word.
    const std::vector<std::size_t> precision =
        f < SHORT_SERIES_WORDS
            ? std::vector<std::size_t>()
            : blockPrecisions(log10Fixed(v, f), alternating, blocks, j, steps, f);
    const auto precisionOf = [&precision, f](std::size_t b) {
        return precision.empty() ? f : precision[b];
    };
    Fixed acc;
    Fixed tmp;
    for (std::size_t b = blocks; b-- > 0;) {
        // The block's values on the top precision[b] + 1 words of every array.
        const std::size_t fb = precisionOf(b);
        const std::size_t low = f - fb;
        const auto power = [&powers, low](std::size_t i) { return powers[i].data() + low; };
        const std::size_t first = b * j;
        std::size_t i = 0;
        if (b + 1 == blocks) {
            i = terms - first - 1;
            tmp.assign(power(i), powers[i].end());
        } else {
            i = j;
            if (fb > precisionOf(b + 1))
                acc.insertFront(fb - precisionOf(b + 1), 0);
            multiplyFixed(acc.data(), power(j), tmp, fb);
        }
        while (i >= 1) {
            const Group group = groupAt(steps, first + i, i);
            multiplyBySmallFixed(tmp, static_cast<Word>(group.factors[0]));
            if (alternating) {
                // The signs of the group's parts alternate, the last one largest: from the
                // smallest on, each part less what the smaller ones left stays positive.
                for (std::size_t q = 1; q < group.size; ++q)
                    subtractFromMultipleFixed(tmp, power(i - q),
                                              static_cast<Word>(group.factors[q]));
                divideBySmallFixed(tmp, static_cast<Word>(group.denominator));
                i -= group.size;
                subtractFromFixed(tmp, power(i));
                continue;
            }
            for (std::size_t q = 1; q < group.size; ++q)
                addMultipleFixed(tmp, power(i - q), static_cast<Word>(group.factors[q]));
            divideBySmallFixed(tmp, static_cast<Word>(group.denominator));
            i -= group.size;
            addMultipleFixed(tmp, power(i), 1);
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
