/*
 * Makes base-10^8 floating values from integers, doubles and decimals, estimates them as doubles,
 * and adds, multiplies and divides them to n words. Sums, products and divideBySmall compute in a
 * scratch WordBuffer and hand it to assignTop, which strips zero words on top and keeps the first
 * n. Addition chooses between magnitudeSum and magnitudeDifference by sign and size, and both
 * align their operands in the window set by windowBottom. The code relies on a non-zero top word,
 * because top() then tells the size of a value.
 */
#include "float/WordFloat.h"

#include "core/Magnitude.h"
#include "words/DecimalWords.h"
#include "words/DigitsAndWords.h"

#include <algorithm>
#include <cmath>

namespace baseconv::decimal::detail {

namespace {

void dropLowWords(WordFloat& x, std::size_t count) {
    x.words.eraseFront(count);
    x.exponent += static_cast<std::int64_t>(count);
}

// The window of a sum or difference: from the higher top (and a word for the carry) down to n + 1
// words below it, or to the lower of the two ends when that is higher.
std::int64_t windowBottom(const WordFloat& a, const WordFloat& b, std::size_t n) {
    const std::int64_t high = std::max(a.top(), b.top());
    // WORDS_EXACT does not fit the signed type, so the span of both operands stands in for it and
    // the lower exponent wins below. With high = 5, n = 2 and both exponents 0, the bottom is
    // max(0, 2) = 2: words 2 to 4, one more than n.
    const std::int64_t n64 =
        n == WORDS_EXACT ? high - std::min(a.exponent, b.exponent) : static_cast<std::int64_t>(n);
    return std::max(std::min(a.exponent, b.exponent), high - n64 - 1);
}

WordFloat magnitudeSum(const WordFloat& a, const WordFloat& b, std::size_t n) {
    const std::int64_t high = std::max(a.top(), b.top()) + 1;
    const std::int64_t low = windowBottom(a, b, n);
    const auto size = static_cast<std::size_t>(high - low);
    WordBuffer sum(size);
    std::fill(sum.data(), sum.data() + size, Word{0});
    copyWindow(a, low, sum.data());
    // b's words from the window's bottom up, with the carry run on to the top.
    const std::int64_t skip = std::max<std::int64_t>(0, low - b.exponent);
    Word* out = sum.data() + (b.exponent + skip - low);
    Word* const end = sum.data() + size;
    Word carry = 0;
    // When b lies wholly below the window, skip is at least its size, so the loop does not run and
    // a's words stand alone.
    for (std::size_t i = static_cast<std::size_t>(skip); i < b.words.size(); ++i, ++out) {
        const Word t = *out + b.words[i] + carry;
        carry = t >= BASE;
        *out = carry ? t - BASE : t;
    }
    // The extra word on top starts at zero, so a carry running through words of BASE - 1 stops
    // there at the latest.
    for (; carry != 0 && out < end; ++out) {
        const Word t = *out + 1;
        carry = t == BASE;
        *out = carry ? 0 : t;
    }
    WordFloat result;
    assignTop(result, sum.data(), size, low, n);
    return result;
}

// |a| - |b|. Precondition: |a| >= |b|.
WordFloat magnitudeDifference(const WordFloat& a, const WordFloat& b, std::size_t n) {
    // No room for a carry is needed here: the result is not above |a|, and the precondition also
    // ensures that the last borrow is absorbed inside the window.
    const std::int64_t high = a.top();
    const std::int64_t low = windowBottom(a, b, n);
    const auto size = static_cast<std::size_t>(high - low);
    WordBuffer difference(size);
    std::fill(difference.data(), difference.data() + size, Word{0});
    copyWindow(a, low, difference.data());
    const std::int64_t skip = std::max<std::int64_t>(0, low - b.exponent);
    Word* out = difference.data() + (b.exponent + skip - low);
    Word* const end = difference.data() + size;
    Word borrow = 0;
    for (std::size_t i = static_cast<std::size_t>(skip); i < b.words.size(); ++i, ++out) {
        // t can reach BASE when b's word is BASE - 1 and a borrow comes in; *out is then below it,
        // and adding BASE before subtracting keeps the unsigned value from wrapping.
        const Word t = b.words[i] + borrow;
        borrow = *out < t;
        *out = borrow ? *out + BASE - t : *out - t;
    }
    for (; borrow != 0 && out < end; ++out) {
        borrow = *out == 0;
        *out = borrow ? BASE - 1 : *out - 1;
    }
    WordFloat result;
    assignTop(result, difference.data(), size, low, n);
    return result;
}

} // namespace

WordFloat fromWord(Word value) {
    WordFloat x;
    if (value != 0)
        x.words.push_back(value);
    normalize(x);
    return x;
}

WordFloat fromInteger(std::uint64_t value) {
    WordFloat x;
    for (; value != 0; value /= BASE)
        x.words.push_back(static_cast<Word>(value % BASE));
    normalize(x);
    return x;
}

// A zero, an infinity or a NaN gives zero. For 0.5 the estimate is k = -1 and m = 5 * 10^7, so the
// words are 0, 0, 50000000 at exponent -3.
WordFloat fromDouble(double d) {
    WordFloat x;
    if (d == 0 || !std::isfinite(d))
        return x;
    x.negative = d < 0;
    const double a = std::fabs(d);
    // a = m BASE^k with m in [1, BASE): three words of m.
    auto k = static_cast<std::int64_t>(std::floor(std::log10(a) / 8));
    double m = a / std::pow(10.0, 8.0 * static_cast<double>(k));
    // The rounded logarithm can put k one off near a power of BASE; the two loops bring m back
    // into range and keep m BASE^k unchanged.
    while (m >= BASE) {
        m /= BASE;
        ++k;
    }
    while (m < 1) {
        m *= BASE;
        --k;
    }
    x.words.assign(3, 0);
    for (std::size_t i = 3; i-- > 0;) {
        const double word = std::floor(m);
        // The cap keeps the word a valid one should rounding lift m to BASE.
        x.words[i] = static_cast<Word>(std::min(word, BASE - 1.0));
        m = (m - word) * BASE;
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
    // One word more than n is kept because the top word may hold as little as one digit. Nothing
    // is cut afterwards, so the result can be longer than n words. WORDS_EXACT is handled apart,
    // as n + 1 would wrap to 0.
    const std::size_t kept = n == WORDS_EXACT
                                 ? significant
                                 : std::min<std::size_t>(significant, (n + 1) * DIGITS_PER_WORD);
    // The kept digits as an integer times 10^power; power = 8 q + r with 0 <= r < 8 puts r zeros
    // below them and q in the exponent.
    const std::int64_t power = static_cast<std::int64_t>(significant - kept) - x.scale;
    // Division rounded down, so that r is not negative. 123.45 has digits 12345 and scale 2: power
    // = -2 gives q = -1 and r = 6, and 12345000000 splits into the words 45000000 and 123 at
    // exponent -1.
    const std::int64_t q = power >= 0 ? power / 8 : -((-power + 7) / 8);
    const auto r = static_cast<std::size_t>(power - 8 * q);
    v.words.resize(wordsForDigits(kept + r));
    fromDigits(x.digits.data() + zeros, kept, r, v.words.data());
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

// Needs x != 0, since it reads the top word. A top word of 123 with top() = 1 counts three digits
// and gives order 3.
std::int64_t decimalOrder(const WordFloat& x) {
    const Word top = x.words.back();
    std::int64_t digits = 1;
    while (digits < 8 && top >= POWERS_OF_TEN[digits])
        ++digits;
    return 8 * (x.top() - 1) + digits;
}

double leadingValue(const WordFloat& x) {
    double m = 0;
    double unit = 1;
    // Three words suffice for a double: even a top word of one digit leaves 17 digits in all.
    for (std::size_t i = 0; i < 3 && i < x.words.size(); ++i) {
        m += x.words[x.words.size() - 1 - i] * unit;
        unit /= BASE;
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
    // Non-zero top words make the higher top() the larger value, so words are compared only when
    // the tops agree.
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
    // A zero must not reach windowBottom, because its exponent 0 says nothing of its size. With n
    // = 2, adding it to 5 BASE^-10 would set the window's bottom at -3 and lose the other operand.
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
    // Operands that differ only below the window give a zero difference although order is not 0,
    // and a zero keeps the sign '+'.
    difference.negative = (order > 0 ? a.negative : b.negative) && !difference.isZero();
    return difference;
}

WordFloat subtract(const WordFloat& a, const WordFloat& b, std::size_t n) {
    return add(a, negated(b), n);
}

WordFloat multiply(const WordFloat& a, const WordFloat& b, std::size_t n) {
    if (a.isZero() || b.isZero())
        return WordFloat();
    // Adding 1 to WORDS_EXACT would wrap to 0 and cut away both operands.
    const std::size_t cut = n == WORDS_EXACT ? n : n + 1;
    const WordRun x = topWords(a, cut);
    const WordRun y = &a == &b ? x : topWords(b, cut);
    WordBuffer product(x.size + y.size);
    // The n words kept are the top ones, which the columns from two below them give to within a
    // carry.
    const std::size_t from =
        n == WORDS_EXACT ? 0 : x.size + y.size - std::min(x.size + y.size, n + 2);
    // The product of two non-zero top words has at most one zero word on top, so the n words kept
    // lie within the n + 2 columns computed. With n = 10 and 11 words each, 22 columns leave from
    // = 10. Longer operands get the full product, which assignTop cuts.
    if (from > 0 && std::min(x.size, y.size) < KARATSUBA_THRESHOLD)
        multiplyHigh(x.data, x.size, y.data, y.size, from, product.data());
    else
        multiply(x.data, x.size, y.data, y.size, product.data());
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
    // With the factor below BASE the carry fits one word, which becomes the new top.
    const Word carry = multiplyBySmall(x.words.data(), x.words.size(), factor);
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
    // Even for WORDS_EXACT the quotient is cut, to one word more than x has.
    const std::size_t wanted = n == WORDS_EXACT ? size + 1 : n;
    const bool topIsZero = x.words.back() < divisor;
    // A top word below the divisor gives a zero on top of the quotient, so one more word is
    // computed. For 1 / 3 with n = 2, count is 3: the words 0, 0, 1 become 33333333, 33333333, 0,
    // and the lower two are kept at exponent -2.
    const std::size_t count = std::max(wanted + (topIsZero ? 1 : 0), size);
    WordBuffer q(count);
    std::fill(q.data(), q.data() + (count - size), Word{0});
    std::copy(x.words.begin(), x.words.end(), q.data() + (count - size));
    divideBySmallByReciprocal(q.data(), count, divisor);
    const std::int64_t low = x.top() - static_cast<std::int64_t>(count);
    const bool negative = x.negative;
    assignTop(x, q.data(), count, low, wanted);
    x.negative = negative && !x.isZero();
}

WordFloat timesPowerOfTen(WordFloat x, std::int64_t k) {
    if (x.isZero())
        return x;
    // Rounded down as in fromDecimal, so r is 0 to 7 and the factor stays below BASE: k = -3 gives
    // q = -1 and r = 5.
    const std::int64_t q = k >= 0 ? k / 8 : -((-k + 7) / 8);
    const auto r = static_cast<std::size_t>(k - 8 * q);
    if (r > 0)
        multiplyBySmall(x, POWERS_OF_TEN[r], WORDS_EXACT);
    x.exponent += q;
    return x;
}

// 2^26 = 67108864 is the largest power of two below BASE, so k = 60 is done as 26, 26 and 8. Each
// step cuts to n words and adds its own error.
void divideByPowerOfTwo(WordFloat& x, int k, std::size_t n) {
    for (; k > 0; k -= 26)
        divideBySmall(x, Word{1} << std::min(k, 26), n);
}

void divideByPowerOfThree(WordFloat& x, int k, std::size_t n) {
    // 3^16 = 43046721 is the largest power of three below BASE; k = 20 divides by 3^16, then by
    // 81.
    for (; k > 0; k -= 16) {
        Word d = 1;
        for (int i = 0; i < std::min(k, 16); ++i)
            d *= 3;
        divideBySmall(x, d, n);
    }
}

} // namespace baseconv::decimal::detail
