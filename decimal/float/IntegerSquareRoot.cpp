#include "float/IntegerSquareRoot.h"

#include "float/FunctionThresholds.h"
#include "float/NewtonIteration.h"
#include "float/WordFloat.h"
#include "words/DecimalWords.h"

#include <algorithm>
#include <cmath>

namespace baseconv::decimal::detail {

namespace {

// floor(sqrt(v)) for v < 2^108.
__extension__ typedef unsigned __int128 Uint128;
Uint128 squareRootOf128(Uint128 v) {
    auto s = static_cast<Uint128>(std::sqrt(static_cast<double>(v)));
    while (s * s > v)
        --s;
    while ((s + 1) * (s + 1) <= v)
        ++s;
    return s;
}

// In place: a -= 1 for a > 0.
void decrement(Word* a, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != 0) {
            --a[i];
            return;
        }
        a[i] = BASE - 1;
    }
}

// -1, 0 or 1 for a (na words) against b (nb words), both without zero words on top.
int compareRuns(const Word* a, std::size_t na, const Word* b, std::size_t nb) {
    if (na != nb)
        return na > nb ? 1 : -1;
    for (std::size_t i = na; i-- > 0;)
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    return 0;
}

std::size_t significant(const Word* a, std::size_t size) {
    while (size > 0 && a[size - 1] == 0)
        --size;
    return size;
}

// floor(sqrt(u)) from the root to two words below the point, whose error is a few units of its
// last word. Unless its first fraction word is 0 or BASE - 1, the root is that far from any
// integer and its whole part is the floor. Otherwise one square decides: with r = u - y^2, y is
// the floor when 0 <= r <= 2y.
Words rootByNewton(const Word* u, std::size_t m) {
    WordFloat value;
    value.words.assign(u, u + m);
    const WordFloat root = squareRootByNewton(value, m / 2 + 3);
    Words y(static_cast<std::size_t>(std::max<std::int64_t>(root.top(), 0)), 0);
    copyWindow(root, 0, y.data());
    trim(y);
    const std::int64_t firstFraction = -1 - root.exponent;
    if (firstFraction >= 0 && firstFraction < static_cast<std::int64_t>(root.words.size())) {
        const Word word = root.words[static_cast<std::size_t>(firstFraction)];
        if (word != 0 && word != BASE - 1)
            return y;
    }
    const auto squareOf = [](const Words& v) {
        WordBuffer product(2 * v.size());
        multiply(v.data(), v.size(), v.data(), v.size(), product.data());
        return Words(product.data(), product.data() + significant(product.data(), product.size()));
    };
    const Words radicand(u, u + m);
    Words squared = squareOf(y);
    while (compareIntegers(squared, radicand) > 0) {
        // y^2 > u: y - 1, and (y - 1)^2 = y^2 - 2y + 1.
        Words twice = y;
        addIntegerInPlace(twice, y);
        addIntegerInPlace(squared, Words{1});
        subtractIntegerInPlace(squared, twice);
        decrement(y.data(), y.size());
        trim(y);
    }
    Words remainder = radicand;
    subtractIntegerInPlace(remainder, squared);
    Words twice = y;
    addIntegerInPlace(twice, y);
    while (compareIntegers(remainder, twice) > 0) {
        // (y + 1)^2 = y^2 + 2y + 1 <= u: r becomes r - 2y - 1.
        subtractIntegerInPlace(remainder, twice);
        subtractIntegerInPlace(remainder, Words{1});
        addIntegerInPlace(y, Words{1});
        addIntegerInPlace(twice, Words{2});
    }
    return y;
}

// Newton's iteration from above, started from the root of the top half (Zimmermann, "Karatsuba
// Square Root", 1999, takes the same road): with h low word pairs left out, s = isqrt(top) gives
// x = (s + 1) BASE^h > sqrt(u), and one step (x + u / x) / 2 lands at most one above isqrt(u)
// when s >= BASE^h, which the choice of h ensures; a square decides that last unit.
Words rootOf(const Word* u, std::size_t m) {
    m = significant(u, m);
    if (m > INTEGER_ROOT_NEWTON_WORDS)
        return rootByNewton(u, m);
    if (m <= INTEGER_ROOT_SHORT_WORDS) {
        Uint128 v = 0;
        for (std::size_t i = m; i-- > 0;)
            v = v * BASE + u[i];
        Uint128 s = squareRootOf128(v);
        Words root;
        for (; s != 0; s /= BASE)
            root.push_back(static_cast<Word>(s % BASE));
        return root;
    }
    const std::size_t h = (m - 1) / 4;
    Words x = rootOf(u + 2 * h, m - 2 * h);
    addIntegerInPlace(x, Words{1});

    // q = floor(u / (x BASE^h)) = floor(floor(u / BASE^h) / x).
    const Word* shifted = u + h;
    const std::size_t ns = m - h;
    const std::size_t nq = ns - x.size() + 1;
    // y = (x BASE^h + q) / 2, built in place over q with room for x's words and a carry.
    Words y(std::max(nq, h + x.size()) + 1, 0);
    if (x.size() == 1) {
        std::copy(shifted, shifted + ns, y.begin());
        divideBySmall(y.data(), ns, x[0]);
    } else {
        divide(shifted, ns, x.data(), x.size(), y.data());
    }
    Word carry = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const Word t = y[i] + (i >= h && i - h < x.size() ? x[i - h] : 0) + carry;
        carry = t >= BASE;
        y[i] = carry ? t - BASE : t;
    }
    divideBySmall(y.data(), y.size(), 2);
    trim(y);

    WordBuffer squared(2 * y.size());
    multiply(y.data(), y.size(), y.data(), y.size(), squared.data());
    if (compareRuns(squared.data(), significant(squared.data(), squared.size()), u, m) > 0)
        decrement(y.data(), y.size());
    trim(y);
    return y;
}

} // namespace

Words integerSquareRoot(const Words& u) {
    return rootOf(u.data(), u.size());
}

} // namespace baseconv::decimal::detail
