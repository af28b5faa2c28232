/*
 * Schoolbook sums and differences, products and comparison of unsigned integers, where an empty
 * vector is zero and results are trimmed so that their length tells their size.
 */
#include "float/WordIntegers.h"

#include "words/DecimalWords.h"

#include <algorithm>

namespace baseconv::decimal::detail {

Words multiplyIntegers(const Words& a, const Words& b) {
    if (a.empty() || b.empty())
        return {};
    Words product(a.size() + b.size(), 0);
    multiply(a.data(), a.size(), b.data(), b.size(), product.data());
    trim(product);
    return product;
}

void addIntegerInPlace(Words& a, const Words& b) {
    // Room for a last carry: 99999999 + 1 leaves 0 and carries 1 into the added word.
    a.resize(std::max(a.size(), b.size()) + 1, 0);
    Word carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i >= b.size() && carry == 0)
            break;
        const Word t = a[i] + (i < b.size() ? b[i] : 0) + carry;
        carry = t >= BASE;
        a[i] = carry ? t - BASE : t;
    }
    trim(a);
}

void subtractIntegerInPlace(Words& a, const Words& b) {
    Word borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Past b's end with no borrow left, the rest of a is already right.
        if (i >= b.size() && borrow == 0)
            break;
        const Word t = (i < b.size() ? b[i] : 0) + borrow;
        borrow = a[i] < t;
        a[i] = borrow ? a[i] + BASE - t : a[i] - t;
    }
    trim(a);
}

int compareIntegers(const Words& a, const Words& b) {
    // Length decides first, which holds only if neither operand has a zero word on top.
    if (a.size() != b.size())
        return a.size() > b.size() ? 1 : -1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    return 0;
}

} // namespace baseconv::decimal::detail
