#include "float/FixedPoint.h"

#include "words/DecimalWords.h"
#include "words/DigitsAndWords.h"

#include <algorithm>

namespace baseconv::decimal::detail {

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

void multiplyFixed(const Fixed& x, const Fixed& y, Fixed& out, std::size_t f) {
    const Word* a = x.data();
    const Word* b = &x == &y ? a : y.data();
    const std::size_t na = significantWords(a, f + 1);
    const std::size_t nb = significantWords(b, f + 1);
    out.assign(f + 1, 0);
    if (na == 0 || nb == 0)
        return;
    WordBuffer product(na + nb);
    // Word i of the product stands at BASE^(i - 2f): the kept ones are those from f on, which the
    // columns from f - 2 on give to within a carry.
    const bool square = a == b;
    const bool high = f >= 2 && f - 2 < na + nb;
    if (square && high && na < KARATSUBA_THRESHOLD)
        squareHigh(a, na, f - 2, product.data());
    else if (!square && high && std::min(na, nb) < KARATSUBA_THRESHOLD)
        multiplyHigh(a, na, b, nb, f - 2, product.data());
    else
        multiply(a, na, b, square ? na : nb, product.data());
    for (std::size_t i = f; i < na + nb && i - f <= f; ++i)
        out[i - f] = product[i];
}

void addMultipleFixed(Fixed& a, const Fixed& b, Word factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t t = a[i] + static_cast<std::uint64_t>(b[i]) * factor + carry;
        carry = t / BASE;
        a[i] = static_cast<Word>(t - carry * BASE);
    }
}

void subtractFixed(Fixed& a, const Fixed& b) {
    Word borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Word t = b[i] + borrow;
        borrow = a[i] < t;
        a[i] = borrow ? a[i] + BASE - t : a[i] - t;
    }
}

namespace {

// a +- a 10^-i: a 10^-i = a f BASE^-s with f = 10^(8s - i) below BASE, s >= 1 words. The product's
// words run s ahead of those they change, and so read a's words before they change. Each word of
// the product is the low half of one word's product and the high half of the one below, which
// depend on no carry: the only chain is that of the sum, a comparison a word. The carries of the
// product's words that fall away below a are left out, a unit of its last word at most.
template <bool Add> void addOrSubtractShifted(Fixed& a, int i) {
    const auto s = static_cast<std::size_t>((i + 7) / 8);
    const std::uint64_t f = POWERS_OF_TEN[8 * s - static_cast<std::size_t>(i)];
    const std::size_t size = a.size();
    std::uint64_t below = s <= size ? a[s - 1] * f / BASE : 0; // high half of the word below
    std::uint64_t change = 0;
    std::int64_t borrow = 0;
    for (std::size_t j = 0; j < size; ++j) {
        std::uint64_t word = below;
        below = 0;
        if (j + s < size) {
            const std::uint64_t product = a[j + s] * f;
            below = product / BASE;
            word += product - below * BASE;
        }
        // The sum's carry and the difference's borrow (0 to 2) from sign bits, without a branch
        // that the data would make unpredictable.
        if constexpr (Add) {
            const auto sum = static_cast<std::int64_t>(a[j] + word + change);
            const std::uint64_t belowOnce = static_cast<std::uint64_t>(sum - BASE) >> 63;
            const std::uint64_t belowTwice = static_cast<std::uint64_t>(sum - 2 * BASE) >> 63;
            change = 2 - belowOnce - belowTwice;
            a[j] = static_cast<Word>(sum - static_cast<std::int64_t>(change * BASE));
        } else {
            const auto difference =
                static_cast<std::int64_t>(a[j]) - static_cast<std::int64_t>(word) - borrow;
            const std::uint64_t negative = static_cast<std::uint64_t>(difference) >> 63;
            const std::uint64_t belowMinusBase =
                static_cast<std::uint64_t>(difference + BASE) >> 63;
            borrow = static_cast<std::int64_t>(negative + belowMinusBase);
            a[j] = static_cast<Word>(difference + borrow * BASE);
        }
    }
}

} // namespace

void subtractShiftedFixed(Fixed& a, int i) {
    addOrSubtractShifted<false>(a, i);
}

void addShiftedFixed(Fixed& a, int i) {
    addOrSubtractShifted<true>(a, i);
}

void multiplyBySmallFixed(Fixed& a, Word factor) {
    if (factor != 1)
        multiplyBySmall(a.data(), a.size(), factor);
}

void divideBySmallFixed(Fixed& a, Word divisor) {
    divideBySmallByReciprocal(a.data(), a.size(), divisor);
}

} // namespace baseconv::decimal::detail
