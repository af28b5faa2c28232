#include "float/WordFloat.h"

#include "core/Magnitude.h"

#include <algorithm>
#include <cmath>

namespace baseconv {

namespace decimal {

namespace {

namespace w = words;

void dropLowWords(WordFloat& x, std::size_t count) {
    x.words.eraseFront(count);
    x.exponent += static_cast<std::int64_t>(count);
}

// No zero word on top; a zero has no words, exponent 0 and sign '+'. Zero words at the bottom
// may stay: they cost a little room and change no value.
void normalize(WordFloat& x) {
    trim(x.words);
    if (x.words.empty()) {
        x.exponent = 0;
        x.negative = false;
    }
}

// The result of an operation from its words in `data` (count of them, the lowest at `exponent`):
// the top n of the significant ones.
void assignTop(WordFloat& x, const Word* data, std::size_t count, std::int64_t exponent,
               std::size_t n) {
    while (count > 0 && data[count - 1] == 0)
        --count;
    const std::size_t kept = std::min(count, n);
    x.words.assign(data + (count - kept), data + count);
    x.exponent = exponent + static_cast<std::int64_t>(count - kept);
    if (x.words.empty()) {
        x.exponent = 0;
        x.negative = false;
    }
}

// The top `count` words of x (all of them when it has fewer): a pointer, their number, and the
// exponent of the first.
struct WordRun {
    const Word* data;
    std::size_t size;
    std::int64_t exponent;
};

WordRun topWords(const WordFloat& x, std::size_t count) {
    const std::size_t size = std::min(count, x.words.size());
    const std::size_t skipped = x.words.size() - size;
    return {x.words.data() + skipped, size, x.exponent + static_cast<std::int64_t>(skipped)};
}

// The words of x from exponent `low` up into out, which holds them.
void copyWindow(const WordFloat& x, std::int64_t low, Word* out) {
    const std::int64_t skip = std::max<std::int64_t>(0, low - x.exponent);
    if (skip < static_cast<std::int64_t>(x.words.size()))
        std::copy(x.words.begin() + skip, x.words.end(), out + (x.exponent + skip - low));
}

// The window of a sum or difference: from the higher top (and a word for the carry) down to n + 1
// words below it, or to the lower of the two ends when that is higher.
std::int64_t windowBottom(const WordFloat& a, const WordFloat& b, std::size_t n) {
    const std::int64_t high = std::max(a.top(), b.top());
    const std::int64_t n64 =
        n == WORDS_EXACT ? high - std::min(a.exponent, b.exponent) : static_cast<std::int64_t>(n);
    return std::max(std::min(a.exponent, b.exponent), high - n64 - 1);
}

WordFloat magnitudeSum(const WordFloat& a, const WordFloat& b, std::size_t n) {
    const std::int64_t high = std::max(a.top(), b.top()) + 1;
    const std::int64_t low = windowBottom(a, b, n);
    const auto size = static_cast<std::size_t>(high - low);
    w::WordBuffer sum(size);
    std::fill(sum.data(), sum.data() + size, Word{0});
    copyWindow(a, low, sum.data());
    // b's words from the window's bottom up, with the carry run on to the top.
    const std::int64_t skip = std::max<std::int64_t>(0, low - b.exponent);
    Word* out = sum.data() + (b.exponent + skip - low);
    Word* const end = sum.data() + size;
    Word carry = 0;
    for (std::size_t i = static_cast<std::size_t>(skip); i < b.words.size(); ++i, ++out) {
        const Word t = *out + b.words[i] + carry;
        carry = t >= w::BASE;
        *out = carry ? t - w::BASE : t;
    }
    for (; carry != 0 && out < end; ++out) {
        const Word t = *out + 1;
        carry = t == w::BASE;
        *out = carry ? 0 : t;
    }
    WordFloat result;
    assignTop(result, sum.data(), size, low, n);
    return result;
}

// |a| - |b|. Precondition: |a| >= |b|.
WordFloat magnitudeDifference(const WordFloat& a, const WordFloat& b, std::size_t n) {
    const std::int64_t high = a.top();
    const std::int64_t low = windowBottom(a, b, n);
    const auto size = static_cast<std::size_t>(high - low);
    w::WordBuffer difference(size);
    std::fill(difference.data(), difference.data() + size, Word{0});
    copyWindow(a, low, difference.data());
    const std::int64_t skip = std::max<std::int64_t>(0, low - b.exponent);
    Word* out = difference.data() + (b.exponent + skip - low);
    Word* const end = difference.data() + size;
    Word borrow = 0;
    for (std::size_t i = static_cast<std::size_t>(skip); i < b.words.size(); ++i, ++out) {
        const Word t = b.words[i] + borrow;
        borrow = *out < t;
        *out = borrow ? *out + w::BASE - t : *out - t;
    }
    for (; borrow != 0 && out < end; ++out) {
        borrow = *out == 0;
        *out = borrow ? w::BASE - 1 : *out - 1;
    }
    WordFloat result;
    assignTop(result, difference.data(), size, low, n);
    return result;
}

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

} // namespace

void trim(Words& v) {
    while (!v.empty() && v.back() == 0)
        v.pop_back();
}

WordFloat fromWord(Word value) {
    WordFloat x;
    if (value != 0)
        x.words.push_back(value);
    normalize(x);
    return x;
}

WordFloat fromInteger(std::uint64_t value) {
    WordFloat x;
    for (; value != 0; value /= w::BASE)
        x.words.push_back(static_cast<Word>(value % w::BASE));
    normalize(x);
    return x;
}

WordFloat fromDouble(double d) {
    WordFloat x;
    if (d == 0 || !std::isfinite(d))
        return x;
    x.negative = d < 0;
    const double a = std::fabs(d);
    // a = m BASE^k with m in [1, BASE): three words of m.
    auto k = static_cast<std::int64_t>(std::floor(std::log10(a) / 8));
    double m = a / std::pow(10.0, 8.0 * static_cast<double>(k));
    while (m >= w::BASE) {
        m /= w::BASE;
        ++k;
    }
    while (m < 1) {
        m *= w::BASE;
        --k;
    }
    x.words.assign(3, 0);
    for (std::size_t i = 3; i-- > 0;) {
        const double word = std::floor(m);
        x.words[i] = static_cast<Word>(std::min(word, w::BASE - 1.0));
        m = (m - word) * w::BASE;
    }
    x.exponent = k - 2;
    normalize(x);
    return x;
}

WordFloat fromDecimal(const BigDecimal& x, std::size_t n) {
    WordFloat v;
    const std::size_t zeros = leadingZeros(x.digits);
    const std::size_t significant = x.digits.size() - zeros;
    if (significant == 0)
        return v;
    const std::size_t kept = n == WORDS_EXACT
                                 ? significant
                                 : std::min<std::size_t>(significant, (n + 1) * w::DIGITS_PER_WORD);
    // The kept digits as an integer times 10^power; power = 8 q + r with 0 <= r < 8 puts r zeros
    // below them and q in the exponent.
    const std::int64_t power = static_cast<std::int64_t>(significant - kept) - x.scale;
    const std::int64_t q = power >= 0 ? power / 8 : -((-power + 7) / 8);
    const auto r = static_cast<std::size_t>(power - 8 * q);
    v.words.resize(w::wordsForDigits(kept + r));
    w::fromDigits(x.digits.data() + zeros, kept, r, v.words.data());
    v.exponent = q;
    v.negative = x.isNegative();
    normalize(v);
    return v;
}

WordFloat negated(WordFloat x) {
    if (!x.isZero())
        x.negative = !x.negative;
    return x;
}

WordFloat magnitude(WordFloat x) {
    x.negative = false;
    return x;
}

std::int64_t decimalOrder(const WordFloat& x) {
    const Word top = x.words.back();
    std::int64_t digits = 1;
    while (digits < 8 && top >= w::POWERS_OF_TEN[digits])
        ++digits;
    return 8 * (x.top() - 1) + digits;
}

double leadingValue(const WordFloat& x) {
    double m = 0;
    double unit = 1;
    for (std::size_t i = 0; i < 3 && i < x.words.size(); ++i) {
        m += x.words[x.words.size() - 1 - i] * unit;
        unit /= w::BASE;
    }
    return m;
}

double approximateValue(const WordFloat& x) {
    if (x.isZero())
        return 0;
    const double v = leadingValue(x) * std::pow(10.0, 8.0 * static_cast<double>(x.top() - 1));
    return x.negative ? -v : v;
}

double log10Magnitude(const WordFloat& x) {
    return std::log10(leadingValue(x)) + 8.0 * static_cast<double>(x.top() - 1);
}

int compareMagnitudes(const WordFloat& a, const WordFloat& b) {
    if (a.isZero() || b.isZero())
        return a.isZero() == b.isZero() ? 0 : (a.isZero() ? -1 : 1);
    if (a.top() != b.top())
        return a.top() > b.top() ? 1 : -1;
    const std::size_t common = std::min(a.words.size(), b.words.size());
    for (std::size_t i = 1; i <= common; ++i) {
        const Word x = a.words[a.words.size() - i];
        const Word y = b.words[b.words.size() - i];
        if (x != y)
            return x > y ? 1 : -1;
    }
    // Equal top words: the one with more words has a non-zero word further down.
    return a.words.size() == b.words.size() ? 0 : (a.words.size() > b.words.size() ? 1 : -1);
}

void truncate(WordFloat& x, std::size_t n) {
    if (x.words.size() <= n)
        return;
    dropLowWords(x, x.words.size() - n);
    normalize(x);
}

WordFloat add(const WordFloat& a, const WordFloat& b, std::size_t n) {
    if (b.isZero()) {
        WordFloat copy = a;
        truncate(copy, n);
        return copy;
    }
    if (a.isZero()) {
        WordFloat copy = b;
        truncate(copy, n);
        return copy;
    }
    if (a.negative == b.negative) {
        WordFloat sum = magnitudeSum(a, b, n);
        sum.negative = a.negative && !sum.isZero();
        return sum;
    }
    const int order = compareMagnitudes(a, b);
    if (order == 0)
        return WordFloat();
    WordFloat difference = order > 0 ? magnitudeDifference(a, b, n) : magnitudeDifference(b, a, n);
    difference.negative = (order > 0 ? a.negative : b.negative) && !difference.isZero();
    return difference;
}

WordFloat subtract(const WordFloat& a, const WordFloat& b, std::size_t n) {
    return add(a, negated(b), n);
}

WordFloat multiply(const WordFloat& a, const WordFloat& b, std::size_t n) {
    if (a.isZero() || b.isZero())
        return WordFloat();
    const std::size_t cut = n == WORDS_EXACT ? n : n + 1;
    const WordRun x = topWords(a, cut);
    const WordRun y = &a == &b ? x : topWords(b, cut);
    w::WordBuffer product(x.size + y.size);
    // The n words kept are the top ones, which the columns from two below them give to within a
    // carry.
    const std::size_t from =
        n == WORDS_EXACT ? 0 : x.size + y.size - std::min(x.size + y.size, n + 2);
    if (from > 0 && std::min(x.size, y.size) < w::KARATSUBA_THRESHOLD)
        w::multiplyHigh(x.data, x.size, y.data, y.size, from, product.data());
    else
        w::multiply(x.data, x.size, y.data, y.size, product.data());
    WordFloat result;
    assignTop(result, product.data(), x.size + y.size, x.exponent + y.exponent, n);
    result.negative = (a.negative != b.negative) && !result.isZero();
    return result;
}

WordFloat square(const WordFloat& a, std::size_t n) {
    return multiply(a, a, n);
}

void multiplyBySmall(WordFloat& x, Word factor, std::size_t n) {
    if (x.isZero())
        return;
    const Word carry = w::multiplyBySmall(x.words.data(), x.words.size(), factor);
    if (carry != 0)
        x.words.push_back(carry);
    normalize(x);
    truncate(x, n);
}

void divideBySmall(WordFloat& x, Word divisor, std::size_t n) {
    if (x.isZero())
        return;
    // The quotient's words from the top, n of them past the first non-zero one; x's words run
    // out into zeros.
    const std::size_t size = x.words.size();
    const std::size_t wanted = n == WORDS_EXACT ? size + 1 : n;
    const bool topIsZero = x.words.back() < divisor;
    const std::size_t count = std::max(wanted + (topIsZero ? 1 : 0), size);
    w::WordBuffer q(count);
    std::fill(q.data(), q.data() + (count - size), Word{0});
    std::copy(x.words.begin(), x.words.end(), q.data() + (count - size));
    w::divideBySmallByReciprocal(q.data(), count, divisor);
    const std::int64_t low = x.top() - static_cast<std::int64_t>(count);
    const bool negative = x.negative;
    assignTop(x, q.data(), count, low, wanted);
    x.negative = negative && !x.isZero();
}

WordFloat timesPowerOfTen(WordFloat x, std::int64_t k) {
    if (x.isZero())
        return x;
    const std::int64_t q = k >= 0 ? k / 8 : -((-k + 7) / 8);
    const auto r = static_cast<std::size_t>(k - 8 * q);
    if (r > 0)
        multiplyBySmall(x, w::POWERS_OF_TEN[r], WORDS_EXACT);
    x.exponent += q;
    return x;
}

namespace {

WordFloat longDivision(const WordFloat& a, const WordFloat& b, std::size_t n) {
    if (a.isZero())
        return WordFloat();
    const WordRun v = topWords(b, n + 2);
    // The dividend as m = n + |v| words: its top words, or all of them with zeros below.
    const std::size_t m = n + v.size;
    w::WordBuffer u(m);
    const WordRun top = topWords(a, m);
    std::fill(u.data(), u.data() + (m - top.size), Word{0});
    std::copy(top.data, top.data + top.size, u.data() + (m - top.size));
    const std::int64_t exponent = a.top() - static_cast<std::int64_t>(m) - v.exponent;
    WordFloat quotient;
    if (v.size == 1) {
        w::divideBySmall(u.data(), m, v.data[0]);
        assignTop(quotient, u.data(), m, exponent, n);
    } else {
        w::WordBuffer q(m - v.size + 1);
        w::divide(u.data(), m, v.data, v.size, q.data());
        assignTop(quotient, q.data(), q.size(), exponent, n);
    }
    quotient.negative = (a.negative != b.negative) && !quotient.isZero();
    return quotient;
}

WordFloat squareRootOfInteger(const WordFloat& a, std::size_t n) {
    if (a.isZero())
        return WordFloat();
    // An integer of 2n + 2 words or one more, at an even exponent 2f: its root has n + 1 words at
    // the exponent f.
    std::int64_t low = a.top() - static_cast<std::int64_t>(2 * n + 2);
    if (low % 2 != 0)
        --low;
    Words u(static_cast<std::size_t>(a.top() - low), 0);
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        const std::int64_t at = a.exponent + static_cast<std::int64_t>(i);
        if (at >= low)
            u[static_cast<std::size_t>(at - low)] = a.words[i];
    }
    WordFloat root;
    root.words = integerSquareRoot(u);
    root.exponent = low / 2;
    normalize(root);
    truncate(root, n);
    return root;
}

} // namespace

namespace {

// Above this many words quotients and roots come from Newton's iteration on the products, which
// Karatsuba makes cheaper than long division.
constexpr std::size_t NEWTON_WORDS = 60;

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
            v *= w::BASE;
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

WordFloat squareRoot(const WordFloat& a, std::size_t n) {
    if (n <= NEWTON_WORDS || a.isZero())
        return squareRootOfInteger(a, n);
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

void divideByPowerOfTwo(WordFloat& x, int k, std::size_t n) {
    for (; k > 0; k -= 26)
        divideBySmall(x, Word{1} << std::min(k, 26), n);
}

void divideByPowerOfThree(WordFloat& x, int k, std::size_t n) {
    for (; k > 0; k -= 16) {
        Word d = 1;
        for (int i = 0; i < std::min(k, 16); ++i)
            d *= 3;
        divideBySmall(x, d, n);
    }
}

Words multiplyIntegers(const Words& a, const Words& b) {
    if (a.empty() || b.empty())
        return {};
    Words product(a.size() + b.size(), 0);
    w::multiply(a.data(), a.size(), b.data(), b.size(), product.data());
    trim(product);
    return product;
}

void addIntegerInPlace(Words& a, const Words& b) {
    a.resize(std::max(a.size(), b.size()) + 1, 0);
    Word carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i >= b.size() && carry == 0)
            break;
        const Word t = a[i] + (i < b.size() ? b[i] : 0) + carry;
        carry = t >= w::BASE;
        a[i] = carry ? t - w::BASE : t;
    }
    trim(a);
}

void subtractIntegerInPlace(Words& a, const Words& b) {
    Word borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i >= b.size() && borrow == 0)
            break;
        const Word t = (i < b.size() ? b[i] : 0) + borrow;
        borrow = a[i] < t;
        a[i] = borrow ? a[i] + w::BASE - t : a[i] - t;
    }
    trim(a);
}

int compareIntegers(const Words& a, const Words& b) {
    if (a.size() != b.size())
        return a.size() > b.size() ? 1 : -1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    return 0;
}

namespace {

// In place: a -= 1 for a > 0.
void decrement(Word* a, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != 0) {
            --a[i];
            return;
        }
        a[i] = w::BASE - 1;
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
    const WordFloat root = squareRoot(value, m / 2 + 3);
    Words y(static_cast<std::size_t>(std::max<std::int64_t>(root.top(), 0)), 0);
    copyWindow(root, 0, y.data());
    trim(y);
    const std::int64_t firstFraction = -1 - root.exponent;
    if (firstFraction >= 0 && firstFraction < static_cast<std::int64_t>(root.words.size())) {
        const Word word = root.words[static_cast<std::size_t>(firstFraction)];
        if (word != 0 && word != w::BASE - 1)
            return y;
    }
    const auto squareOf = [](const Words& v) {
        w::WordBuffer product(2 * v.size());
        w::multiply(v.data(), v.size(), v.data(), v.size(), product.data());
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
    if (m > 2 * NEWTON_WORDS)
        return rootByNewton(u, m);
    if (m <= 4) {
        Uint128 v = 0;
        for (std::size_t i = m; i-- > 0;)
            v = v * w::BASE + u[i];
        Uint128 s = squareRootOf128(v);
        Words root;
        for (; s != 0; s /= w::BASE)
            root.push_back(static_cast<Word>(s % w::BASE));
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
        w::divideBySmall(y.data(), ns, x[0]);
    } else {
        w::divide(shifted, ns, x.data(), x.size(), y.data());
    }
    Word carry = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const Word t = y[i] + (i >= h && i - h < x.size() ? x[i - h] : 0) + carry;
        carry = t >= w::BASE;
        y[i] = carry ? t - w::BASE : t;
    }
    w::divideBySmall(y.data(), y.size(), 2);
    trim(y);

    w::WordBuffer squared(2 * y.size());
    w::multiply(y.data(), y.size(), y.data(), y.size(), squared.data());
    if (compareRuns(squared.data(), significant(squared.data(), squared.size()), u, m) > 0)
        decrement(y.data(), y.size());
    trim(y);
    return y;
}

} // namespace

Words integerSquareRoot(const Words& u) {
    return rootOf(u.data(), u.size());
}

} // namespace decimal

} // namespace baseconv
