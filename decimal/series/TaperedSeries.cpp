// The blocks of the splitting from the highest down, each on the top words of the powers: the
// block b's sum, between 1/2 and 2, enters the result times |c_(bj) u^(bj)|, so that its errors
// below BASE^-(f - drop) stay below BASE^-f when that product is below BASE^-(drop + 1).
#include "series/TaperedSeries.h"

#include "float/FunctionThresholds.h"
#include "float/HighProducts.h"
#include "words/DecimalWords.h"
#include "words/DigitsAndWords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace baseconv::decimal::detail {

namespace {

// The steps of a block, tmp <- P(k-1) +- tmp n(k)/d(k) for k from the block's top down, taken g at
// a time over one common denominator D = d(top) ... d(top - g + 1): A0 = n(top) ...
// n(top - g + 1) and Aq = d(top) ... d(top - q + 1) n(top - q) ... n(top - g + 1). The longest
// group whose factors stay below 2^32 and sum, with D, to less than 2^34 (see takeGroup): wider
// than the words allow, so that the series of the sine, whose steps pass 10^4 early, still takes
// two at a time.
struct Group {
    std::size_t size = 0;
    std::uint64_t denominator = 1;
    std::uint64_t factors[16] = {};
};

constexpr std::uint64_t FACTOR_BOUND = std::uint64_t{1} << 32;
constexpr std::uint64_t SUM_BOUND = std::uint64_t{1} << 34;

Group groupAt(CoefficientSteps steps, std::uint64_t top, std::size_t most) {
    Group group;
    group.size = 1;
    group.factors[0] = numeratorOf(steps, top);
    group.denominator = steps.denominator(top);
    while (group.size < most && group.size < 16) {
        const std::uint64_t k = top - group.size;
        const std::uint64_t numerator = numeratorOf(steps, k);
        const std::uint64_t denominator = steps.denominator(k);
        const std::uint64_t grownDenominator = group.denominator * denominator;
        std::uint64_t sum = grownDenominator + group.denominator * numerator;
        bool fits = grownDenominator < FACTOR_BOUND && group.denominator * numerator < FACTOR_BOUND;
        for (std::size_t q = 0; q < group.size && fits; ++q) {
            fits = group.factors[q] * numerator < FACTOR_BOUND;
            sum += group.factors[q] * numerator;
        }
        if (!fits || sum >= SUM_BOUND)
            break;
        for (std::size_t q = 0; q < group.size; ++q)
            group.factors[q] *= numerator;
        group.factors[group.size] = group.denominator * numerator;
        group.denominator = grownDenominator;
        ++group.size;
    }
    return group;
}

// log10 v for 0 < v < 1 in f fraction words, from its top two words.
double log10Of(const Fixed& v, std::size_t f) {
    std::size_t top = v.size();
    while (top > 0 && v[top - 1] == 0)
        --top;
    const std::size_t i = top - 1;
    double lead = static_cast<double>(v[i]);
    if (i > 0)
        lead += static_cast<double>(v[i - 1]) / BASE;
    return std::log10(lead) + 8.0 * (static_cast<double>(i) - static_cast<double>(f));
}

// The low words each block may leave out: those below BASE^-(f - drop) with
// |c_(bj) u^(bj)| < BASE^-(drop + 1), by a double's estimate of that logarithm less a digit for
// its rounding; never more for a block than for the one above it, which hands its sum on.
std::vector<std::size_t> droppedWords(const Fixed& v, std::size_t terms, std::size_t j,
                                      std::size_t blocks, CoefficientSteps steps, std::size_t f) {
    std::vector<std::size_t> dropped(blocks, 0);
    if (f < 3)
        return dropped;
    const double log10V = log10Of(v, f);
    double log10Term = 0; // log10 |c_k u^k| at k = bj
    std::uint64_t k = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        const double digits = -log10Term - 1;
        if (digits >= 16)
            dropped[b] = std::min(f - 2, static_cast<std::size_t>(digits / 8) - 1);
        double ratio = 1; // of the coefficients, taken into the logarithm before it underflows
        for (std::size_t i = 0; i < j && k + 1 < terms; ++i) {
            ++k;
            ratio *= static_cast<double>(numeratorOf(steps, k)) / steps.denominator(k);
            log10Term += log10V;
            if (ratio < 0x1p-600) {
                log10Term += std::log10(ratio);
                ratio = 1;
            }
        }
        log10Term += std::log10(ratio);
    }
    dropped[0] = 0;
    for (std::size_t b = blocks - 1; b-- > 0;)
        dropped[b] = std::min(dropped[b], dropped[b + 1]);
    return dropped;
}

// The group's nested steps from tmp, on the powers P = cut: tmp <- N / D with the numerator
// N = tmp A0 +- P(i-1) A1 +- ... +- P(i-g+1) A(g-1) +- P(i-g) D, as the steps
// tmp <- P(k-1) +- r(k) tmp give it over their common denominator (for u = -v the signs
// alternate, the last one +). The products are summed word by word into signed columns, then
// carried once: a pass per part that vectorises and a single chain of carries, where one pass
// with its own chain per part would be needed otherwise.
void takeGroup(Fixed& tmp, const std::vector<Fixed>& cut, std::size_t i, const Group& group,
               bool alternating, std::vector<std::int64_t>& columns) {
    const std::size_t size = tmp.size();
    const std::size_t g = group.size;
    // The sign of the part with power i - m (m = 0 for tmp): + for u = v, (-1)^(g - m) for -v.
    const auto factor = [&](std::size_t m, std::uint64_t f) {
        const bool minus = alternating && (g - m) % 2 == 1;
        return minus ? -static_cast<std::int64_t>(f) : static_cast<std::int64_t>(f);
    };
    std::int64_t* column = columns.data();
    const std::int64_t first = factor(0, group.factors[0]);
    for (std::size_t k = 0; k < size; ++k)
        column[k] = first * static_cast<std::int64_t>(tmp[k]);
    for (std::size_t m = 1; m <= g; ++m) {
        const std::int64_t f = factor(m, m < g ? group.factors[m] : group.denominator);
        const Word* p = cut[i - m].data();
        for (std::size_t k = 0; k < size; ++k)
            column[k] += f * static_cast<std::int64_t>(p[k]);
    }
    // Each column and the carry into it, below 2^34 BASE and 2^35 either way, shifted by a
    // multiple of BASE above that, so that the carry's floor comes from an unsigned division by
    // the constant.
    constexpr std::uint64_t BIAS = std::uint64_t{BASE} << 35;
    std::int64_t carry = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const auto t = static_cast<std::uint64_t>(column[k] + carry) + BIAS;
        const std::uint64_t q = t / BASE;
        tmp[k] = static_cast<Word>(t - q * BASE);
        carry = static_cast<std::int64_t>(q) - (std::int64_t{1} << 35);
    }
    // N lies in [0, D] and its integer part may pass BASE: the carry out is its word above.
    // Below 0 only by the cuts of a nested value that the precision leaves 0.
    if (carry < 0) {
        std::fill(tmp.begin(), tmp.end(), 0);
        return;
    }
    divideBySmallByReciprocal(tmp.data(), size, group.denominator,
                              static_cast<std::uint64_t>(carry));
}

} // namespace

Fixed taperedSeries(const Fixed& v, bool alternating, std::size_t terms, CoefficientSteps steps,
                    std::size_t f) {
    if (terms == 0)
        return Fixed(f + 1, 0);
    if (significantWords(v.data(), v.size()) == 0)
        return fixedOne(f);
    // Blocks at falling precisions cost about 0.4 of a product each on average where a product
    // costs more than its linear steps, so that fewer powers balance them: j about
    // sqrt(0.4 terms), measured a few percent faster at 125 and 1250 words (and slower at 15).
    const double share = f >= TAPERED_SHARE_WORDS ? 0.4 : 1.0;
    const auto j = static_cast<std::size_t>(
        std::max(1.0, std::round(std::sqrt(share * static_cast<double>(terms)))));
    std::vector<Fixed> powers(j + 1);
    powers[0] = fixedOne(f);
    powers[1] = v;
    for (std::size_t i = 2; i <= j; ++i) {
        if (i % 2 == 0)
            multiplyFixedHigh(powers[i / 2], powers[i / 2], powers[i], f);
        else
            multiplyFixedHigh(powers[i - 1], powers[1], powers[i], f);
    }

    const std::size_t blocks = (terms + j - 1) / j;
    const std::vector<std::size_t> dropped = droppedWords(v, terms, j, blocks, steps, f);
    std::vector<Fixed> cut(j + 1, Fixed(f + 1, 0)); // the powers at the block's precision
    std::vector<std::int64_t> columns(f + 1);
    Fixed acc;
    Fixed tmp;
    for (std::size_t b = blocks; b-- > 0;) {
        const std::size_t drop = dropped[b];
        const std::size_t fb = f - drop;
        for (std::size_t i = 0; i <= j; ++i)
            cut[i].assign(powers[i].data() + drop, powers[i].data() + powers[i].size());
        const std::size_t first = b * j;
        std::size_t i = 0;
        if (b + 1 == blocks) {
            i = terms - first - 1;
            tmp = cut[i];
        } else {
            i = j;
            acc.insertFront(dropped[b + 1] - drop, 0);
            multiplyFixedHigh(acc, cut[j], tmp, fb);
        }
        while (i >= 1) {
            const Group group = groupAt(steps, first + i, i);
            takeGroup(tmp, cut, i, group, alternating, columns);
            i -= group.size;
        }
        acc = std::move(tmp);
    }
    return acc;
}

} // namespace baseconv::decimal::detail
