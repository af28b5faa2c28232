// The constants by binary splitting of fast series (Haible and Papanikolaou, "Fast
// multiprecision evaluation of series of rational numbers", 1998): the sum of a(j)/b(j) times
// the product of p(i)/q(i) for i up to j, over a range of terms, is carried as four integers
// P, Q, B, T, so that its whole cost lies in a few balanced products of long integers.
#include "series/Constants.h"

#include "float/NewtonIteration.h"
#include "float/SquareRoot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace baseconv::decimal::detail {

namespace {

struct SignedInteger {
    Words magnitude;
    bool negative = false;
};

Words wordsOf(std::uint64_t v) {
    Words w;
    for (; v != 0; v /= BASE)
        w.push_back(static_cast<Word>(v % BASE));
    return w;
}

SignedInteger multiplySigned(const SignedInteger& a, const Words& b, bool negativeB) {
    return {multiplyIntegers(a.magnitude, b), a.negative != negativeB};
}

SignedInteger addSigned(SignedInteger a, const SignedInteger& b) {
    if (a.negative == b.negative) {
        addIntegerInPlace(a.magnitude, b.magnitude);
        return a;
    }
    if (compareIntegers(a.magnitude, b.magnitude) >= 0) {
        subtractIntegerInPlace(a.magnitude, b.magnitude);
        return a;
    }
    SignedInteger r = b;
    subtractIntegerInPlace(r.magnitude, a.magnitude);
    return r;
}

// P, Q, B and T of the terms l to r - 1: P, Q, B the products of p, q, b, and T = B Q times the
// partial sum, with the products of p and q taken from l on.
struct Split {
    SignedInteger p;
    Words q;
    Words b;
    SignedInteger t;
};

template <typename Series> Split split(const Series& s, std::uint64_t l, std::uint64_t r) {
    if (r - l == 1) {
        Split leaf;
        leaf.p = s.p(l);
        leaf.q = s.q(l);
        leaf.b = s.b(l);
        leaf.t = multiplySigned(s.a(l), leaf.p.magnitude, leaf.p.negative);
        return leaf;
    }
    const std::uint64_t m = (l + r) / 2;
    const Split left = split(s, l, m);
    const Split right = split(s, m, r);
    Split whole;
    whole.p = multiplySigned(left.p, right.p.magnitude, right.p.negative);
    whole.q = multiplyIntegers(left.q, right.q);
    whole.b = multiplyIntegers(left.b, right.b);
    const SignedInteger first =
        multiplySigned(multiplySigned(left.t, right.b, false), right.q, false);
    const SignedInteger second =
        multiplySigned(multiplySigned(right.t, left.b, false), left.p.magnitude, left.p.negative);
    whole.t = addSigned(first, second);
    return whole;
}

// T / (B Q d) to n words, d an integer that divides the sum besides.
WordFloat sumOf(const Split& s, std::size_t n, const Words& divisor = Words{1}) {
    WordFloat t;
    t.words = s.t.magnitude;
    t.negative = s.t.negative;
    WordFloat bq;
    bq.words = multiplyIntegers(multiplyIntegers(s.b, s.q), divisor);
    return divide(t, bq, n);
}

// Chudnovsky's series: 1/pi = 12 / 640320^(3/2) times the sum over j of
// (-1)^j (6j)! (13591409 + 545140134 j) / ((3j)! (j!)^3 640320^(3j)), about 14.18 digits a term.
struct Chudnovsky {
    SignedInteger a(std::uint64_t j) const { return {wordsOf(13591409 + 545140134 * j), false}; }
    Words b(std::uint64_t) const { return {1}; }
    SignedInteger p(std::uint64_t i) const {
        if (i == 0)
            return {{1}, false};
        return {wordsOf((6 * i - 5) * (2 * i - 1) * (6 * i - 1)), true};
    }
    Words q(std::uint64_t i) const {
        if (i == 0)
            return {1};
        return multiplyIntegers(wordsOf(i * i * i), wordsOf(10939058860032000)); // 640320^3 / 24
    }
};

WordFloat computePi(std::size_t n) {
    const std::size_t working = n + 2;
    const auto terms = static_cast<std::uint64_t>(8.0 * static_cast<double>(working) / 14.18) + 2;
    const Split s = split(Chudnovsky{}, 0, terms);
    // pi = 426880 sqrt(10005) Q / T.
    WordFloat root = squareRoot(fromWord(10005), working);
    multiplyBySmall(root, 426880, working);
    WordFloat q;
    q.words = s.q;
    WordFloat t;
    t.words = s.t.magnitude;
    WordFloat value = divide(multiply(root, q, working), t, working);
    truncate(value, n);
    return value;
}

// atanh(1/k) = sum over j of 1 / ((2j + 1) k^(2j + 1)).
struct InverseHyperbolicTangent {
    Words kSquared;
    SignedInteger a(std::uint64_t) const { return {{1}, false}; }
    Words b(std::uint64_t j) const { return wordsOf(2 * j + 1); }
    SignedInteger p(std::uint64_t) const { return {{1}, false}; }
    Words q(std::uint64_t i) const { return i == 0 ? Words{1} : kSquared; }
};

WordFloat atanhOfReciprocal(const Words& k, std::size_t n) {
    WordFloat divisor;
    divisor.words = k;
    const double digitsPerTerm = 2 * log10Magnitude(divisor);
    const auto terms = static_cast<std::uint64_t>(8.0 * static_cast<double>(n) / digitsPerTerm) + 2;
    const Split s = split(InverseHyperbolicTangent{multiplyIntegers(k, k)}, 0, terms);
    if (k.size() > 1)
        return sumOf(s, n, k); // a long k costs no division of its own
    WordFloat sum = sumOf(s, n);
    divideBySmall(sum, k[0], n);
    return sum;
}

// ln 10 = 46 atanh(1/31) + 34 atanh(1/49) + 20 atanh(1/161).
WordFloat computeLnTen(std::size_t n) {
    const std::size_t working = n + 2;
    WordFloat sum;
    for (const auto& [k, factor] : {std::pair<std::uint64_t, Word>{31, 46}, {49, 34}, {161, 20}}) {
        WordFloat term = atanhOfReciprocal(wordsOf(k), working);
        multiplyBySmall(term, factor, working);
        sum = add(sum, term, working);
    }
    truncate(sum, n);
    return sum;
}

// ln((k + 1) / (k - 1)) = 2 atanh(1/k): ln(1 + 10^-i) for k = 2 10^i + 1, -ln(1 - 10^-i) for
// k = 2 10^i - 1.
WordFloat computeLogarithmOfRatio(const Words& k, std::size_t n) {
    const std::size_t working = n + 1;
    WordFloat value = atanhOfReciprocal(k, working);
    multiplyBySmall(value, 2, working);
    truncate(value, n);
    return value;
}

class ConstantCache {
public:
    explicit ConstantCache(std::function<WordFloat(std::size_t)> compute)
        : compute_(std::move(compute)) {}

    WordFloat get(std::size_t n) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (words_ >= n) {
                WordFloat copy = value_;
                truncate(copy, n);
                return copy;
            }
        }
        // Computed outside the lock, so that a long computation holds up no other thread; a
        // little longer than asked, so that a precision raised step by step does not recompute
        // at every step.
        std::size_t target = n + n / 4 + 2;
        WordFloat fresh = compute_(target);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (target > words_) {
                value_ = fresh;
                words_ = target;
            }
        }
        truncate(fresh, n);
        return fresh;
    }

private:
    std::function<WordFloat(std::size_t)> compute_;
    std::mutex mutex_;
    WordFloat value_;
    std::size_t words_ = 0;
};

} // namespace

WordFloat pi(std::size_t n) {
    static ConstantCache cache(computePi);
    return cache.get(n);
}

WordFloat lnTen(std::size_t n) {
    static ConstantCache cache(computeLnTen);
    return cache.get(n);
}

namespace {

// The caches of one sign of the steps, by i - 1.
using StepCaches = std::array<std::unique_ptr<ConstantCache>, LOGARITHM_STEPS>;

// 2 10^i + 1 or 2 10^i - 1.
Words stepDivisor(int i, bool plus) {
    const WordFloat twice = timesPowerOfTen(fromWord(2), i);
    Words k(static_cast<std::size_t>(twice.exponent), 0);
    for (const Word w : twice.words)
        k.push_back(w);
    if (plus)
        addIntegerInPlace(k, Words{1});
    else
        subtractIntegerInPlace(k, Words{1});
    return k;
}

StepCaches stepCaches(bool plus) {
    StepCaches caches;
    for (std::size_t i = 0; i < caches.size(); ++i) {
        const Words k = stepDivisor(static_cast<int>(i) + 1, plus);
        caches[i] = std::make_unique<ConstantCache>(
            [k](std::size_t n) { return computeLogarithmOfRatio(k, n); });
    }
    return caches;
}

} // namespace

WordFloat logOfOnePlusTenToMinus(int i, std::size_t n) {
    static const StepCaches caches = stepCaches(true);
    return caches[static_cast<std::size_t>(i - 1)]->get(n);
}

WordFloat minusLogOfOneMinusTenToMinus(int i, std::size_t n) {
    static const StepCaches caches = stepCaches(false);
    return caches[static_cast<std::size_t>(i - 1)]->get(n);
}

} // namespace baseconv::decimal::detail
