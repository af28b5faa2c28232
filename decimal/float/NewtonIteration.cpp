#include "float/NewtonIteration.h"

#include "words/DecimalWords.h"

#include <algorithm>
#include <cmath>

namespace baseconv::decimal::detail {

namespace {

WordFloat longDivision(const WordFloat& a, const WordFloat& b, std::size_t n) {
    if (a.isZero())
        return WordFloat();
    const WordRun v = topWords(b, n + 2);
    // The dividend as m = n + |v| words: its top words, or all of them with zeros below.
    const std::size_t m = n + v.size;
    WordBuffer u(m);
    const WordRun top = topWords(a, m);
    std::fill(u.data(), u.data() + (m - top.size), Word{0});
    std::copy(top.data, top.data + top.size, u.data() + (m - top.size));
    const std::int64_t exponent = a.top() - static_cast<std::int64_t>(m) - v.exponent;
    WordFloat quotient;
    if (v.size == 1) {
        divideBySmall(u.data(), m, v.data[0]);
        assignTop(quotient, u.data(), m, exponent, n);
    } else {
        WordBuffer q(m - v.size + 1);
        divide(u.data(), m, v.data, v.size, q.data());
        assignTop(quotient, q.data(), q.size(), exponent, n);
    }
    quotient.negative = (a.negative != b.negative) && !quotient.isZero();
    return quotient;
}

// 1/b to n words: y <- y + y (1 - b y), each step from a value of half the words and two more, so
// that the errors of the steps do not add up.
WordFloat reciprocal(const WordFloat& b, std::size_t n) {
    if (n <= NEWTON_WORDS)
        return longDivision(fromWord(1), b, n);
    const std::size_t m = n / 2 + 2;
    const WordFloat y = reciprocal(b, m);
    // 1 - b y is about BASE^-m: its product with y needs only the words that reach BASE^-n.
    const WordFloat e = subtract(fromWord(1), multiply(b, y, n + 1), n + 1);
    return add(y, multiply(y, e, n - m + 2), n);
}

// 1/sqrt(a) to n words: r <- r + r (1 - a r^2) / 2, from the double's root.
WordFloat inverseSquareRoot(const WordFloat& a, std::size_t n) {
    if (n <= 2) {
        // a = v BASE^e with v the leading words; e made even by moving a word into v.
        std::int64_t e = a.top() - 1;
        double v = leadingValue(a);
        if (e % 2 != 0) {
            v *= BASE;
            --e;
        }
        WordFloat r = fromDouble(1 / std::sqrt(v));
        r.exponent -= e / 2;
        return r;
    }
    const std::size_t m = n <= 4 ? 2 : n / 2 + 2;
    const WordFloat r = inverseSquareRoot(a, m);
    const WordFloat e = subtract(fromWord(1), multiply(a, square(r, n + 1), n + 1), n + 1);
    WordFloat step = multiply(r, e, n - m + 2);
    divideBySmall(step, 2, n - m + 2);
    return add(r, step, n);
}

} // namespace

WordFloat divide(const WordFloat& a, const WordFloat& b, std::size_t n) {
    if (n <= NEWTON_WORDS || b.words.size() <= NEWTON_WORDS / 4)
        return longDivision(a, b, n);
    return multiply(a, reciprocal(b, n + 1), n);
}

WordFloat squareRootByNewton(const WordFloat& a, std::size_t n) {
    // s = a / sqrt(a) to half the words, then s + (a - s^2) / (2 sqrt(a)) (Karp and Markstein,
    // "High-precision division and square root", 1997): the last step without a division.
    const std::size_t m = n <= 4 ? 2 : n / 2 + 2;
    const WordFloat r = inverseSquareRoot(a, m);
    const WordFloat s = multiply(a, r, m);
    const WordFloat d = subtract(a, square(s, n + 1), n + 1);
    WordFloat step = multiply(r, d, n - m + 2);
    divideBySmall(step, 2, n - m + 2);
    return add(s, step, n);
}

} // namespace baseconv::decimal::detail
