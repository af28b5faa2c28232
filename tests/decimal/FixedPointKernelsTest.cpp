// The fixed-point kernels of the functions against the plain ones they stand for: the high-half
// products against whole products cut, at the lengths they take (100 to 198 fraction words) and
// beyond them, squares and small factors included; and the tapered series against the series
// summed term by term until its terms vanish, for the coefficients of the sine, the cosine, the
// exponential and the logarithm, alternating or not; and the series' length termsFor against the
// terms' sizes in closed form. A wrong split, a block cut by a word too many or a series cut a term
// short would differ by a whole word or more.
#include "float/FixedPoint.h"        // internal: the fixed-point operations
#include "float/HighProducts.h"      // internal: the high products under test
#include "series/CoefficientSteps.h" // internal: termsFor under test
#include "series/TaperedSeries.h"    // internal: the series under test

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The series term by term until its terms vanish in the f fraction words: each term from the one
// before by a product and a division, added or subtracted as it comes; slow and plainly right,
// within a few units of the last word per term, and sized by nothing of the library's.
struct TermByTermSum {
    Fixed sum;
    std::size_t terms;
};

TermByTermSum seriesTermByTerm(const Fixed& v, bool alternating, CoefficientSteps steps,
                               std::size_t f) {
    Fixed sum = fixedOne(f);
    Fixed term = fixedOne(f);
    Fixed next;
    std::size_t k = 1;
    for (;; ++k) {
        multiplyFixed(term, v, next, f);
        std::swap(term, next);
        if (steps.numerator != nullptr)
            multiplyBySmallFixed(term, steps.numerator(k));
        divideBySmallFixed(term, steps.denominator(k));
        if (std::all_of(term.begin(), term.end(), [](Word word) { return word == 0; }))
            break;
        if (alternating && k % 2 == 1)
            subtractFixed(sum, term);
        else
            addMultipleFixed(sum, term, 1);
    }
    return {sum, k};
}

// The tapered series as the kernels call it, with the length termsFor gives, against the sum of
// every term that shows in the words: a length that leaves out a term above the last words, or a
// block cut by a word too many, differs by far more than the few units a term either sum may be
// off.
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
                    const TermByTermSum plain = seriesTermByTerm(v, alternating, steps, f);
                    const std::size_t terms = termsFor(log10V, f, steps);
                    const Fixed tapered = taperedSeries(v, alternating, terms, steps, f);
                    const auto bound = static_cast<Word>(8 * std::max(terms, plain.terms));
                    const bool plainAbove =
                        compareIntegers(Words(plain.sum.begin(), plain.sum.end()),
                                        Words(tapered.begin(), tapered.end())) >= 0;
                    expectAtMost(plainAbove ? shortfall(plain.sum, tapered)
                                            : shortfall(tapered, plain.sum),
                                 bound, f);
                }
            }
        }
    }
}

// log10 |c_k| of the kernels' series in closed form: 1/(k+1)! (e^x - 1 over x), 1/(2k+1)! (the
// sine over x), 2/(2k+2)! (1 - cos x over x^2/2) and 1/(2k+1) (atanh z over z).
struct ClosedForm {
    const char* name;
    CoefficientSteps steps;
    double (*log10Coefficient)(double k);
};

double log10OfFactorial(double n) {
    return std::lgamma(n + 1) / std::log(10.0);
}

// termsFor against the terms' sizes from their closed forms: every term it leaves out lies below
// a tenth of the last word's unit, so that the rest of the series, however long, cannot reach it;
// and it asks for no more terms than that needs, give or take the factor of four by which its
// double estimates may err: the term two before its end is still above a hundredth of that unit.
TEST(FixedPointKernels, TermsForLeavesOutOnlyTermsBelowTheLastWord) {
    const ClosedForm series[] = {
        {"exponential", {nullptr, nextIndex}, [](double k) { return -log10OfFactorial(k + 1); }},
        {"sine", {nullptr, sineStep}, [](double k) { return -log10OfFactorial(2 * k + 1); }},
        {"cosine",
         {nullptr, cosineStep},
         [](double k) { return std::log10(2.0) - log10OfFactorial(2 * k + 2); }},
        {"atanh",
         {oddNumberBelow, oddNumberAbove},
         [](double k) { return -std::log10(2 * k + 1); }},
    };
    for (const ClosedForm& form : series) {
        for (const double log10U : {-0.3, -2.0, -6.0, -20.0}) {
            for (const std::size_t n : {1, 3, 20, 130}) {
                const std::size_t terms = termsFor(log10U, n, form.steps);
                const auto log10Term = [&](std::size_t k) {
                    return form.log10Coefficient(static_cast<double>(k)) +
                           static_cast<double>(k) * log10U;
                };
                const double lastWord = -8.0 * static_cast<double>(n);
                ASSERT_GE(terms, 2u) << form.name;
                EXPECT_LT(log10Term(terms), lastWord - 1)
                    << form.name << " at log10 u = " << log10U << ", " << n << " words";
                EXPECT_GE(log10Term(terms - 2), lastWord - 2)
                    << form.name << " at log10 u = " << log10U << ", " << n << " words";
            }
        }
    }
}
