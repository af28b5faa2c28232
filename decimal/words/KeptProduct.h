// The digits of a product that survive a cut, from the partial products of the columns that can
// reach them: on words for short operands and on limbs for longer ones, by one rule. Not part of
// the public interface.
#pragma once

#include "words/DecimalWords.h"
#include "words/Limb.h"
#include "words/LimbProducts.h"
#include "words/Word.h"

#include <algorithm>
#include <cstddef>

namespace baseconv::decimal::detail {

// What the rule needs of a unit: its digits, its powers of ten, its base, and the longest shorter
// operand its high product takes.
template <typename Unit> struct ProductUnits;

template <> struct ProductUnits<Word> {
    static constexpr std::size_t DIGITS = DIGITS_PER_WORD;
    static constexpr Word BASE = detail::BASE;
    static constexpr std::size_t HIGH_PRODUCT_LIMIT = KARATSUBA_THRESHOLD;
    static Word power(std::size_t k) { return POWERS_OF_TEN[k]; }
};

template <> struct ProductUnits<Limb> {
    static constexpr std::size_t DIGITS = DIGITS_PER_LIMB;
    static constexpr Limb BASE = LIMB_BASE;
    static constexpr std::size_t HIGH_PRODUCT_LIMIT = SCHOOLBOOK_THRESHOLD;
    static Limb power(std::size_t k) { return LIMB_POWERS_OF_TEN[k]; }
};

// When the cut drops whole units (the last `cut` digits of A * B, A of na units from a, B of nb
// from b), the units of A * B that keep a digit (from unit q = cut / DIGITS on) without the
// partial products of the columns that cannot reach a kept digit, if that shows they are exact;
// false when it does not, and the whole product is needed. With m = min(na, nb), every column
// sum is below m (BASE - 1)^2, so the columns below c add up to less than m BASE^(c+1):
//  - c = q - 1, when the cut also drops r > 0 digits of unit q: the units from q - 1 on are then
//    below B^q + m B^q, so at most m is carried into unit q; the kept digits do not change when
//    the r dropped digits of unit q plus m stay below 10^r (no carry passes them).
//  - c = q - 2: the units q - 2 and q - 1 are below (w + 1) BASE^(q-1), w being unit q - 1, so
//    nothing is carried into unit q when w + 1 + m <= BASE.
// A product below BASE^q never comes here: the top units of A and B are not 0, so
// A * B >= BASE^(na + nb - 2), and q + 2 <= na + nb.
template <typename Unit>
bool multiplyKept(const Unit* a, std::size_t na, const Unit* b, std::size_t nb, std::size_t cut,
                  Unit* product) {
    using Units = ProductUnits<Unit>;
    const std::size_t m = std::min(na, nb);
    const std::size_t q = cut / Units::DIGITS;
    const Unit dropped = Units::power(cut % Units::DIGITS);
    if (q + 2 > na + nb || m >= Units::HIGH_PRODUCT_LIMIT)
        return false;
    if (dropped > 2 * m && q >= 2) {
        multiplyHigh(a, na, b, nb, q - 1, product);
        return product[q] % dropped + m < dropped;
    }
    if (q < 3)
        return false;
    multiplyHigh(a, na, b, nb, q - 2, product);
    return product[q - 1] + 1 + m <= Units::BASE;
}

} // namespace baseconv::decimal::detail
