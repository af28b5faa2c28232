// Each kernel of the elementary functions against itself at more words: its value to n words
// holds the error bound its header states, in units of the last of the n words, on seeded random
// arguments over its whole domain and at the lengths on both sides of every switch-over size
// (n - 1, n and n + 1 words). The reference is the same kernel three words longer, whose own
// error is a millionth of a unit of n words at most when it holds the bound too. A kernel whose
// error grew by a factor of ten past its bound fails here even where the functions' guard words
// and their retry would hide it.
#include "float/FunctionThresholds.h"  // internal: the switch-over sizes
#include "float/NewtonIteration.h"     // internal: quotients and roots under test
#include "float/SquareRoot.h"          // internal: the square root under test
#include "float/WordFloat.h"           // internal: the word floats
#include "series/CircularKernels.h"    // internal: the circular kernels under test
#include "series/Constants.h"          // internal: the constants under test
#include "series/ExponentialKernels.h" // internal: the exponential kernels under test
#include "words/DecimalWords.h"        // internal: KARATSUBA_THRESHOLD

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace baseconv;
using namespace baseconv::decimal::detail;

namespace {

// |approximation - reference| in units of BASE^(top - n), top the approximation's (or, for a
// bound relative to 1, at least 1).
double unitsOff(const WordFloat& approximation, const WordFloat& reference, std::size_t n,
                bool relativeToOne = false) {
    const WordFloat difference = subtract(approximation, reference, WORDS_EXACT);
    if (difference.isZero())
        return 0;
    std::int64_t top = approximation.isZero() ? reference.top() : approximation.top();
    if (relativeToOne)
        top = std::max<std::int64_t>(top, 1);
    const double lead = leadingValue(difference);
    return lead * std::pow(static_cast<double>(BASE),
                           static_cast<double>(difference.top() - 1 -
                                               (top - static_cast<std::int64_t>(n))));
}

// A value of `words` random words whose top word stands at BASE^(top - 1).
WordFloat randomValue(std::mt19937_64& random, std::size_t words, std::int64_t top,
                      bool negative = false) {
    WordFloat x;
    x.words.assign(words, 0);
    for (auto& w : x.words)
        w = static_cast<Word>(random() % BASE);
    x.words.back() = std::max<Word>(1, x.words.back());
    x.exponent = top - static_cast<std::int64_t>(words);
    x.negative = negative;
    normalize(x);
    return x;
}

// A random value in [low, high) as a double, written to `words` words.
WordFloat randomBetween(std::mt19937_64& random, double low, double high, std::size_t words) {
    const double d = low + (high - low) * std::uniform_real_distribution<double>(0, 1)(random);
    WordFloat x = fromDouble(d);
    // More words below the double's, so that the argument is as long as the precision.
    if (words > 3) {
        WordFloat tail = randomValue(random, words - 3, x.isZero() ? -2 : x.top() - 3);
        x = add(x, tail, WORDS_EXACT);
    }
    return x;
}

// The lengths to test: small ones, and n - 1, n, n + 1 for every switch-over size the kernels
// know.
std::vector<std::size_t> lengths() {
    std::set<std::size_t> all = {2, 3, 4, 5, 8, 13};
    for (std::size_t edge :
         {NEWTON_WORDS, INTEGER_ROOT_NEWTON_WORDS / 2 + 1, STEP_WORDS, VERSINE_WORDS,
          TAPERED_SHARE_WORDS, KARATSUBA_THRESHOLD, 2 * (KARATSUBA_THRESHOLD - 1)})
        for (std::size_t n : {edge - 1, edge, edge + 1})
            all.insert(n);
    return {all.begin(), all.end()};
}

struct Worst {
    double units = 0;
    std::string where;
    void take(double u, const std::string& at) {
        if (u > units) {
            units = u;
            where = at;
        }
    }
};

// kernel(x, n) against kernel(x, n + 3) for arguments from `argument`, the worst error recorded.
// Where the bound is relative to 1 rather than to the value: beyond pi/4 for the cosine.
using RelativeToOne = std::function<bool(const WordFloat&)>;

bool neverToOne(const WordFloat&) {
    return false;
}

bool beyondQuarterTurn(const WordFloat& t) {
    return std::fabs(approximateValue(t)) > 0.785;
}

Worst measure(const std::function<WordFloat(const WordFloat&, std::size_t)>& kernel,
              const std::function<WordFloat(std::mt19937_64&, std::size_t)>& argument, int trials,
              const RelativeToOne& relativeToOne = neverToOne) {
    std::mt19937_64 random(2027);
    Worst worst;
    for (std::size_t n : lengths()) {
        for (int trial = 0; trial < trials; ++trial) {
            const WordFloat x = argument(random, n);
            const WordFloat v = kernel(x, n);
            const WordFloat reference = kernel(x, n + 3);
            EXPECT_LE(v.words.size(), n);
            worst.take(unitsOff(v, reference, n, relativeToOne(x)),
                       std::to_string(n) + " words, argument " +
                           std::to_string(approximateValue(x)));
        }
    }
    return worst;
}

int trialsFor() {
    return 25;
}

TEST(KernelBounds, QuotientsAndRoots) {
    const Worst quotient = measure(
        [](const WordFloat& x, std::size_t n) {
            // x holds both operands: the quotient of x by its own reversal of words.
            WordFloat b = x;
            std::reverse(b.words.begin(), b.words.end());
            b.words.back() = std::max<Word>(b.words.back(), 1);
            return divide(x, b, n);
        },
        [](std::mt19937_64& random, std::size_t n) { return randomValue(random, n + 2, 1); },
        trialsFor());
    EXPECT_LE(quotient.units, DIVISION_ERROR) << quotient.where;
    // Divisors of a quarter of NEWTON_WORDS and about it divide by long division at any length.
    Worst shortDivisor;
    std::mt19937_64 random(5);
    for (std::size_t divisorWords :
         {NEWTON_WORDS / 4 - 1, NEWTON_WORDS / 4, NEWTON_WORDS / 4 + 1}) {
        for (std::size_t n : {NEWTON_WORDS - 1, NEWTON_WORDS, NEWTON_WORDS + 1, 2 * NEWTON_WORDS}) {
            const WordFloat a = randomValue(random, n + 2, 1);
            const WordFloat b = randomValue(random, divisorWords, 0);
            shortDivisor.take(unitsOff(divide(a, b, n), divide(a, b, n + 3), n),
                              std::to_string(n) + " words by " + std::to_string(divisorWords));
        }
    }
    EXPECT_LE(shortDivisor.units, DIVISION_ERROR) << shortDivisor.where;
    const Worst root = measure([](const WordFloat& x, std::size_t n) { return squareRoot(x, n); },
                               [](std::mt19937_64& random, std::size_t n) {
                                   return randomValue(random, n + 1, random() % 5);
                               },
                               trialsFor());
    EXPECT_LE(root.units, SQUARE_ROOT_ERROR) << root.where;
    std::cout << "quotient " << quotient.units << " (" << quotient.where << "), root " << root.units
              << " (" << root.where << ")\n";
}

TEST(KernelBounds, Constants) {
    Worst worst;
    for (std::size_t n : lengths()) {
        worst.take(unitsOff(pi(n), pi(n + 3), n), "pi " + std::to_string(n));
        worst.take(unitsOff(lnTen(n), lnTen(n + 3), n), "ln 10 " + std::to_string(n));
        for (int i : {1, 2, 7, 20, LOGARITHM_STEPS}) {
            worst.take(unitsOff(logOfOnePlusTenToMinus(i, n), logOfOnePlusTenToMinus(i, n + 3), n),
                       "ln(1 + 10^-" + std::to_string(i) + ") " + std::to_string(n));
            worst.take(unitsOff(minusLogOfOneMinusTenToMinus(i, n),
                                minusLogOfOneMinusTenToMinus(i, n + 3), n),
                       "-ln(1 - 10^-" + std::to_string(i) + ") " + std::to_string(n));
        }
    }
    EXPECT_LE(worst.units, CONSTANT_ERROR) << worst.where;
    std::cout << "constants " << worst.units << " (" << worst.where << ")\n";
}

TEST(KernelBounds, ExponentialAndLogarithm) {
    const Worst minusOne =
        measure([](const WordFloat& x, std::size_t n) { return exponentialMinusOne(x, n); },
                [](std::mt19937_64& random, std::size_t n) {
                    // From 10^-40 (the steps' edge) and below to 3, either sign.
                    const double log10X = std::uniform_real_distribution<double>(-50, 0.45)(random);
                    const bool negative = random() % 2 == 1;
                    WordFloat x = randomBetween(random, 1, 10, n);
                    return timesPowerOfTen(negative ? negated(x) : x,
                                           static_cast<std::int64_t>(std::floor(log10X)));
                },
                trialsFor());
    EXPECT_LE(minusOne.units, EXPONENTIAL_ERROR) << minusOne.where;
    const Worst exponentialWorst =
        measure([](const WordFloat& x, std::size_t n) { return exponential(x, n); },
                [](std::mt19937_64& random, std::size_t n) {
                    const double magnitude =
                        std::pow(10.0, std::uniform_real_distribution<double>(-3, 5.36)(random));
                    return randomBetween(random, random() % 2 ? -magnitude : 0, magnitude, n);
                },
                trialsFor());
    EXPECT_LE(exponentialWorst.units, EXPONENTIAL_ERROR) << exponentialWorst.where;
    const Worst logarithm =
        measure([](const WordFloat& x, std::size_t n) { return naturalLog(x, n); },
                [](std::mt19937_64& random, std::size_t n) {
                    switch (random() % 3) {
                    case 0: // near 1, from either side
                        return add(fromWord(1),
                                   timesPowerOfTen(randomBetween(random, -1, 1, n),
                                                   -static_cast<std::int64_t>(random() % 60)),
                                   WORDS_EXACT);
                    case 1:
                        return randomBetween(random, 0.3, 3.2, n);
                    default:
                        return timesPowerOfTen(randomBetween(random, 1, 10, n),
                                               static_cast<std::int64_t>(random() % 2000) - 1000);
                    }
                },
                trialsFor());
    EXPECT_LE(logarithm.units, LOGARITHM_ERROR) << logarithm.where;
    // Beyond a thousand words the steps take forty digits and more away (at most
    // LOGARITHM_STEPS): both sides of the length where they reach forty.
    Worst longer;
    std::mt19937_64 random(17);
    for (std::size_t n : {986, 990, 1300}) {
        for (const double at : {2.5, -7.25, 0.3}) {
            const WordFloat x = randomBetween(random, at, at + 0.1, n);
            longer.take(unitsOff(exponential(x, n), exponential(x, n + 3), n),
                        "e^x at " + std::to_string(n) + " words");
            if (at > 0)
                longer.take(unitsOff(naturalLog(x, n), naturalLog(x, n + 3), n),
                            "ln at " + std::to_string(n) + " words");
        }
    }
    EXPECT_LE(longer.units, std::min(EXPONENTIAL_ERROR, LOGARITHM_ERROR)) << longer.where;
    std::cout << "e^x - 1 " << minusOne.units << " (" << minusOne.where << "), e^x "
              << exponentialWorst.units << " (" << exponentialWorst.where << "), ln "
              << logarithm.units << " (" << logarithm.where << ")\n";
}

WordFloat angle(std::mt19937_64& random, std::size_t n) {
    const double halfPi = 1.5707963267948966;
    if (random() % 4 == 0) // small angles
        return timesPowerOfTen(randomBetween(random, -1, 1, n),
                               -static_cast<std::int64_t>(random() % 40));
    WordFloat t = randomBetween(random, -halfPi, halfPi, n);
    return t;
}

TEST(KernelBounds, SineAndCosine) {
    const Worst sineWorst =
        measure([](const WordFloat& t, std::size_t n) { return sine(t, n); }, angle, trialsFor());
    EXPECT_LE(sineWorst.units, CIRCULAR_ERROR) << sineWorst.where;
    // Beyond pi/4 the cosine's bound is relative to 1.
    const Worst cosineWorst =
        measure([](const WordFloat& t, std::size_t n) { return cosine(t, n); }, angle, trialsFor(),
                beyondQuarterTurn);
    EXPECT_LE(cosineWorst.units, CIRCULAR_ERROR) << cosineWorst.where;
    const Worst bothSine =
        measure([](const WordFloat& t, std::size_t n) { return sineAndCosine(t, n).sine; }, angle,
                trialsFor());
    EXPECT_LE(bothSine.units, CIRCULAR_ERROR) << bothSine.where;
    const Worst bothCosine =
        measure([](const WordFloat& t, std::size_t n) { return sineAndCosine(t, n).cosine; }, angle,
                trialsFor(), beyondQuarterTurn);
    EXPECT_LE(bothCosine.units, CIRCULAR_ERROR) << bothCosine.where;
    std::cout << "sin " << sineWorst.units << " (" << sineWorst.where << "), cos "
              << cosineWorst.units << " (" << cosineWorst.where << "), together " << bothSine.units
              << " / " << bothCosine.units << " (" << bothSine.where << " / " << bothCosine.where
              << ")\n";
}

TEST(KernelBounds, ArctangentAndArcsine) {
    const Worst tangent =
        measure([](const WordFloat& z, std::size_t n) { return arctangent(z, n); },
                [](std::mt19937_64& random, std::size_t n) {
                    if (random() % 4 == 0)
                        return timesPowerOfTen(randomBetween(random, 0, 1, n),
                                               -static_cast<std::int64_t>(random() % 40));
                    return randomBetween(random, 0, 1.001, n);
                },
                trialsFor());
    EXPECT_LE(tangent.units, CIRCULAR_ERROR) << tangent.where;
    // The root is given to the same words as the arcsine, as the functions give it.
    const auto arcsineOf = [](const WordFloat& x, std::size_t n) {
        const WordFloat one = fromWord(1);
        const WordFloat complement =
            multiply(subtract(one, x, WORDS_EXACT), add(one, x, WORDS_EXACT), n + 1);
        return arcsine(x, squareRoot(complement, n), n);
    };
    const Worst sine = measure(
        arcsineOf,
        [](std::mt19937_64& random, std::size_t n) {
            if (random() % 4 == 0)
                return timesPowerOfTen(randomBetween(random, 0, 1, n),
                                       -static_cast<std::int64_t>(random() % 40));
            return randomBetween(random, 0, 0.7072, n);
        },
        trialsFor());
    EXPECT_LE(sine.units, CIRCULAR_ERROR) << sine.where;
    std::cout << "atan " << tangent.units << " (" << tangent.where << "), asin " << sine.units
              << " (" << sine.where << ")\n";
}

} // namespace
