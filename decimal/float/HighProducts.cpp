#include "float/HighProducts.h"

#include "words/DecimalWords.h"
#include "words/DigitsAndWords.h"
#include "words/LimbProducts.h"

#include <algorithm>
#include <cstdint>

namespace baseconv::decimal::detail {

namespace {

// The longest fraction for which the split's low halves stay short enough for multiplyHigh.
constexpr std::size_t LONGEST = 2 * (KARATSUBA_THRESHOLD - 1);
// The longest low half whose high products go on limbs rather than word by word.
constexpr std::size_t LOW_ON_LIMBS = 2 * (HIGH_PRODUCT_LIMBS - 1);

// sum += part BASE^offset, sum long enough for the carry.
void addAt(WordBuffer& sum, const WordBuffer& part, std::size_t offset) {
    std::uint64_t carry = 0;
    std::size_t i = 0;
    for (; i < part.size(); ++i) {
        const std::uint64_t t = std::uint64_t{sum[offset + i]} + part[i] + carry;
        carry = t >= BASE;
        sum[offset + i] = static_cast<Word>(carry ? t - BASE : t);
    }
    for (std::size_t k = offset + i; carry != 0 && k < sum.size(); ++k) {
        const std::uint64_t t = std::uint64_t{sum[k]} + carry;
        carry = t >= BASE;
        sum[k] = static_cast<Word>(carry ? t - BASE : t);
    }
}

} // namespace

void multiplyFixedHigh(const Fixed& a, const Fixed& b, Fixed& out, std::size_t f) {
    const std::size_t na = significantWords(a.data(), a.size());
    const std::size_t nb = significantWords(b.data(), b.size());
    const std::size_t h = std::min(f / 2 - 1, LOW_ON_LIMBS);
    // The cross products' kept columns start at f - 2 - h: a factor shorter than that (a small
    // value, its top words zero) reaches none of them, and takes the whole product.
    if (f > LONGEST || std::min(na, nb) < KARATSUBA_THRESHOLD || na <= h || nb <= h ||
        f - 2 - h >= std::min(na, nb)) {
        multiplyFixed(a, b, out, f);
        return;
    }
    // Word i of the product stands at BASE^(i - 2f): the kept ones are those from f on, which
    // the columns from f - 2 on give to within a carry for each part; a' b' reaches column
    // 2h - 2 <= f - 4 at most.
    const std::size_t ha = na - h;
    const std::size_t hb = nb - h;
    const bool square = &a == &b;
    WordBuffer sum(na + nb + 1);
    std::fill(sum.data(), sum.data() + sum.size(), Word{0});
    {
        WordBuffer top(ha + hb);
        multiply(a.data() + h, ha, square ? a.data() + h : b.data() + h, hb, top.data());
        addAt(sum, top, 2 * h);
    }
    const std::size_t from = f - 2 - h; // column f - 2 of the whole, in the cross products
    WordBuffer cross(ha + h);
    multiplyHigh(a.data() + h, ha, b.data(), h, from, cross.data());
    addAt(sum, cross, h);
    if (square) {
        addAt(sum, cross, h);
    } else {
        WordBuffer other(hb + h);
        multiplyHigh(b.data() + h, hb, a.data(), h, from, other.data());
        addAt(sum, other, h);
    }
    out.assign(f + 1, 0);
    for (std::size_t i = f; i < sum.size() && i - f <= f; ++i)
        out[i - f] = sum[i];
}

} // namespace baseconv::decimal::detail
