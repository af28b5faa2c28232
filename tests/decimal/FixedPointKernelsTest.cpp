// The fixed-point kernels of the functions against the plain ones they stand for: the high-half
// products against whole products cut, at the lengths they take (100 to 198 fraction words) and
// beyond them, squares and small factors included; and the tapered series against the series
// summed term by term, for the coefficients of the sine, the cosine, the exponential and the
// logarithm, alternating or not. A wrong split or a block cut by a word too many would differ by
// a whole word or more.
#include "float/FixedPoint.h"        // internal: the fixed-point operations
#include "float/HighProducts.h"      // internal: the high products under test
#include "series/CoefficientSteps.h" // internal: termsFor under test
#include "series/TaperedSeries.h"    // internal: the series under test

#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <utility>

using namespace baseconv;
using namespace baseconv::decimal::detail;

namespace {

// A value below `bound` (a word, at most BASE) in f fraction words.
Fixed randomFixed(std::mt19937_64& random, std::size_t f, Word bound) {
    Fixed x(f + 1, 0);
    for (std::size_t i = 0; i < f; ++i)
        x[i] = static_cast<Word>(random() % BASE);
    x[f] = static_cast<Word>(random() % bound);
    return x;
}

// exact - approximate, as an integer of words, for exact >= approximate; or a failure.
Words shortfall(const Fixed& exact, const Fixed& approximate) {
    Words e(exact.begin(), exact.end());
    Words a(approximate.begin(), approximate.end());
    trim(e);
    trim(a);
    EXPECT_GE(compareIntegers(e, a), 0);
    if (compareIntegers(e, a) < 0)
        return Words{BASE - 1, BASE - 1};
    subtractIntegerInPlace(e, a);
    trim(e);
    return e;
}

void expectAtMost(const Words& difference, Word units, std::size_t f) {
    ASSERT_LE(difference.size(), 1u) << f << " fraction words";
    if (!difference.empty()) {
        EXPECT_LE(difference[0], units) << f << " fraction words";
    }
}

Word sineStep(std::uint64_t k) {
    return static_cast<Word>((2 * k) * (2 * k + 1));
}

Word cosineStep(std::uint64_t k) {
    return static_cast<Word>((2 * k + 1) * (2 * k + 2));
}

// e^x - 1 over x, and atanh z over z: the exponential's and the logarithm's series.
Word nextIndex(std::uint64_t k) {
    return static_cast<Word>(k + 1);
}

Word oddNumberBelow(std::uint64_t k) {
    return static_cast<Word>(2 * k - 1);
}

Word oddNumberAbove(std::uint64_t k) {
    return static_cast<Word>(2 * k + 1);
}

} // namespace

TEST(FixedPointKernels, HighProductsFallShortOfTheCutProductByAFewUnits) {
    std::mt19937_64 random(20261225);
    for (std::size_t f : {99, 100, 101, 127, 128, 150, 197, 198, 199, 260}) {
        for (int round = 0; round < 20; ++round) {
            const Fixed a = randomFixed(random, f, 3);
            const Fixed b = randomFixed(random, f, 3);
            Fixed exact;
            Fixed high;
            multiplyFixed(a, b, exact, f);
            multiplyFixedHigh(a, b, high, f);
            ASSERT_EQ(high.size(), f + 1);
            expectAtMost(shortfall(exact, high), 4, f);
            multiplyFixed(a, a, exact, f);
            multiplyFixedHigh(a, a, high, f);
            expectAtMost(shortfall(exact, high), 4, f);
        }
    }
}

// Small factors, whose top words are zero: the product's kept columns may start above every
// column of a cross product.
TEST(FixedPointKernels, HighProductsOfSmallFactors) {
    std::mt19937_64 random(20261226);
    for (std::size_t f : {150, 197, 198}) {
        for (std::size_t zeros : {f - 110, f - 100, f / 2}) {
            Fixed a = randomFixed(random, f, 3);
            std::fill(a.end() - static_cast<std::ptrdiff_t>(zeros), a.end(), Word{0});
            const Fixed b = randomFixed(random, f, 3);
            Fixed exact;
            Fixed high;
            multiplyFixed(a, b, exact, f);
            multiplyFixedHigh(a, b, high, f);
            expectAtMost(shortfall(exact, high), 4, f);
            multiplyFixed(a, a, exact, f);
            multiplyFixedHigh(a, a, high, f);
            expectAtMost(shortfall(exact, high), 4, f);
        }
    }
}

// The series term by term: each term from the one before by a product and a division, added or
// subtracted as it comes; slow and plainly right, within a few units of the last word per term.
Fixed seriesTermByTerm(const Fixed& v, bool alternating, std::size_t terms, CoefficientSteps steps,
                       std::size_t f) {
    Fixed sum = fixedOne(f);
    Fixed term = fixedOne(f);
    Fixed next;
    for (std::size_t k = 1; k < terms; ++k) {
        multiplyFixed(term, v, next, f);
        std::swap(term, next);
        if (steps.numerator != nullptr)
            multiplyBySmallFixed(term, steps.numerator(k));
        divideBySmallFixed(term, steps.denominator(k));
        if (alternating && k % 2 == 1)
            subtractFixed(sum, term);
        else
            addMultipleFixed(sum, term, 1);
    }
    return sum;
}

TEST(FixedPointKernels, TaperedSeriesAgreeWithTheTermByTermSum) {
    std::mt19937_64 random(31);
    for (std::size_t f : {2, 5, 20, 40, 130, 400}) {
        for (const CoefficientSteps steps :
             {CoefficientSteps{nullptr, sineStep}, CoefficientSteps{nullptr, cosineStep},
              CoefficientSteps{nullptr, nextIndex},
              CoefficientSteps{oddNumberBelow, oddNumberAbove}}) {
            for (const bool alternating : {true, false}) {
                // v below 10^-2 and 10^-6: the terms fall by two and by six digits a step, and
                // more as the coefficients fall.
                for (const Word scale : {Word{1'000'000}, Word{100}}) {
                    Fixed v = randomFixed(random, f, 1);
                    divideBySmallFixed(v, scale);
                    const double log10V = std::log10(scale == 100 ? 1e-2 : 1e-6);
                    const std::size_t terms = termsFor(log10V, f, steps);
                    const Fixed plain = seriesTermByTerm(v, alternating, terms, steps, f);
                    const Fixed tapered = taperedSeries(v, alternating, terms, steps, f);
                    const auto bound = static_cast<Word>(8 * terms);
                    const bool plainAbove =
                        compareIntegers(Words(plain.begin(), plain.end()),
                                        Words(tapered.begin(), tapered.end())) >= 0;
                    expectAtMost(plainAbove ? shortfall(plain, tapered) : shortfall(tapered, plain),
                                 bound, f);
                }
            }
        }
    }
}
