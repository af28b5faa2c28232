// Measures where the word kernels should change method on this machine, as GMP's tuneup does,
// and prints the values of decimal/words/SwitchOverSizes.h. For each switch-over both methods run
// on the same random operands at lengths on both sides of it, in interleaved rounds, and the
// switch-over is the first length from which the second method is faster by the median of the
// rounds' ratios, at that length and the two scanned after it. The recursive methods take their
// smaller products by the kernels as they are built, so a run after a change of the header may
// move a value a little more. Pin it to one core:
//   taskset -c 2 build/bench/bench/words_tuneup
#include "words/DecimalWords.h"             // internal: the methods timed one against the other
#include "words/LimbDivision.h"             // internal: long division and the reciprocal
#include "words/LimbProducts.h"             // internal: schoolbook and Karatsuba on limbs
#include "words/NumberTheoreticTransform.h" // internal: the transform
#include "words/SwitchOverSizes.h"          // internal: the values in force, printed beside

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

namespace detail = baseconv::decimal::detail;
using Clock = std::chrono::steady_clock;

// Seconds for one call of f, from a batch that lasts at least `minimum` seconds.
double secondsPerCall(const std::function<void()>& f, double minimum) {
    std::size_t calls = 1;
    for (;;) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < calls; ++i)
            f();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (elapsed >= minimum)
            return elapsed / static_cast<double>(calls);
        calls *= elapsed > minimum / 8 ? 2 : 8;
    }
}

// The median over interleaved rounds of time(second) / time(first).
double medianRatio(const std::function<void()>& first, const std::function<void()>& second) {
    constexpr int ROUNDS = 7;
    constexpr double BATCH = 0.004;
    std::vector<double> ratios;
    for (int round = 0; round < ROUNDS; ++round) {
        // The order alternates, so that neither method always runs on a warmer cache.
        double a = 0;
        double b = 0;
        if (round % 2 == 0) {
            a = secondsPerCall(first, BATCH);
            b = secondsPerCall(second, BATCH);
        } else {
            b = secondsPerCall(second, BATCH);
            a = secondsPerCall(first, BATCH);
        }
        ratios.push_back(b / a);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ROUNDS / 2, ratios.end());
    return ratios[ROUNDS / 2];
}

// The first length of `lengths` from which `ratio` stays below 1 for three lengths in a row
// (the last length when it never does), each ratio printed.
std::size_t switchOver(const char* name, const std::vector<std::size_t>& lengths,
                       const std::function<double(std::size_t)>& ratio) {
    std::printf("%s\n", name);
    std::vector<double> ratios;
    for (std::size_t n : lengths) {
        ratios.push_back(ratio(n));
        std::printf("  %6zu  %.3f\n", n, ratios.back());
        std::fflush(stdout);
    }
    for (std::size_t i = 0; i + 2 < lengths.size(); ++i)
        if (ratios[i] < 1 && ratios[i + 1] < 1 && ratios[i + 2] < 1)
            return lengths[i];
    return lengths.back();
}

std::vector<std::size_t> range(std::size_t from, std::size_t to, std::size_t step) {
    std::vector<std::size_t> lengths;
    for (std::size_t n = from; n <= to; n += step)
        lengths.push_back(n);
    return lengths;
}

std::mt19937_64 g_random(2027);

template <typename Unit> std::vector<Unit> randomUnits(std::size_t n, Unit base) {
    std::vector<Unit> x(n);
    for (auto& unit : x)
        unit = static_cast<Unit>(g_random() % base);
    x.back() = std::max<Unit>(x.back(), 1);
    return x;
}

// Products of n by n words: word by word against on limbs.
double wordsOrLimbs(std::size_t n) {
    const auto a = randomUnits<detail::Word>(n, detail::BASE);
    const auto b = randomUnits<detail::Word>(n, detail::BASE);
    std::vector<detail::Word> out(2 * n);
    return medianRatio(
        [&] { detail::methods::wordSchoolbook(a.data(), n, b.data(), n, out.data()); },
        [&] { detail::methods::productOnLimbs(a.data(), n, b.data(), n, out.data()); });
}

// Products (or squares) of n by n limbs by the schoolbook method against one step of Karatsuba's
// whose half-size products are the schoolbook's, as GMP's tuneup measures its first threshold.
double schoolbookOrKaratsuba(std::size_t n, bool square) {
    const auto a = randomUnits<detail::Limb>(n, detail::LIMB_BASE);
    const auto b = randomUnits<detail::Limb>(n, detail::LIMB_BASE);
    const detail::Limb* y = square ? a.data() : b.data();
    std::vector<detail::Limb> out(2 * n);
    return medianRatio(
        [&] { detail::methods::schoolbook(a.data(), n, y, n, out.data()); },
        [&] { detail::methods::karatsubaOverSchoolbook(a.data(), n, y, n, out.data()); });
}

// Products (or squares) of n by n limbs by one step of Karatsuba's method against the transform.
double karatsubaOrTransform(std::size_t n, bool square) {
    const auto a = randomUnits<detail::Limb>(n, detail::LIMB_BASE);
    const auto b = randomUnits<detail::Limb>(n, detail::LIMB_BASE);
    const detail::Limb* y = square ? a.data() : b.data();
    std::vector<detail::Limb> out(2 * n);
    return medianRatio([&] { detail::methods::karatsuba(a.data(), n, y, n, out.data()); },
                       [&] { detail::ntt::multiply(a.data(), n, y, n, out.data()); });
}

// Products of n by n limbs by the transform on two primes against three.
double twoOrThreePrimes(std::size_t n) {
    const auto a = randomUnits<detail::Limb>(n, detail::LIMB_BASE);
    const auto b = randomUnits<detail::Limb>(n, detail::LIMB_BASE);
    std::vector<detail::Limb> out(2 * n);
    return medianRatio([&] { detail::ntt::multiply(a.data(), n, b.data(), n, out.data(), 2); },
                       [&] { detail::ntt::multiply(a.data(), n, b.data(), n, out.data(), 3); });
}

// Quotients of 2n by n words, on words against on limbs.
double wordOrLimbDivision(std::size_t n) {
    const auto u = randomUnits<detail::Word>(2 * n - 1, detail::BASE);
    const auto v = randomUnits<detail::Word>(n, detail::BASE);
    std::vector<detail::Word> q(n);
    return medianRatio(
        [&] { detail::methods::wordLongDivision(u.data(), 2 * n - 1, v.data(), n, q.data()); },
        [&] { detail::methods::divisionOnLimbs(u.data(), 2 * n - 1, v.data(), n, q.data()); });
}

// Quotients of 2n by n limbs, by long division against through the reciprocal.
double longOrReciprocal(std::size_t n) {
    const auto u = randomUnits<detail::Limb>(2 * n - 1, detail::LIMB_BASE);
    const auto v = randomUnits<detail::Limb>(n, detail::LIMB_BASE);
    std::vector<detail::Limb> q(n);
    return medianRatio(
        [&] { detail::divideLong(u.data(), 2 * n - 1, v.data(), n, q.data()); },
        [&] { detail::divideByReciprocal(u.data(), 2 * n - 1, v.data(), n, q.data()); });
}

} // namespace

int main() {
    namespace s = detail::switchover;
    const std::size_t wordProduct =
        switchOver("products, word by word / on limbs (words)", range(8, 32, 1), wordsOrLimbs) - 1;
    const std::size_t karatsuba =
        switchOver("products, schoolbook / Karatsuba (limbs)", range(16, 128, 4),
                   [](std::size_t n) { return schoolbookOrKaratsuba(n, false); });
    const std::size_t karatsubaSquare =
        switchOver("squares, schoolbook / Karatsuba (limbs)", range(16, 128, 8),
                   [](std::size_t n) { return schoolbookOrKaratsuba(n, true); });
    const std::size_t transform =
        switchOver("products, Karatsuba / transform (limbs)", range(96, 640, 16),
                   [](std::size_t n) { return karatsubaOrTransform(n, false); });
    const std::size_t transformSquare =
        switchOver("squares, Karatsuba / transform (limbs)", range(96, 640, 16),
                   [](std::size_t n) { return karatsubaOrTransform(n, true); });
    std::vector<std::size_t> transformLengths;
    for (std::size_t n = 500; n <= 200'000; n = n * 5 / 4)
        transformLengths.push_back(n);
    // Not a switch-over: the transform picks the count of primes by the lengths it would take
    // (words/NumberTheoreticTransform.cpp); this shows that the choice holds.
    switchOver("products, two primes / three primes (limbs)", transformLengths, twoOrThreePrimes);
    const std::size_t limbDivision =
        switchOver("quotients, on words / on limbs (words)", range(2, 12, 1), wordOrLimbDivision);
    const std::size_t reciprocal = switchOver("quotients, long division / reciprocal (limbs)",
                                              range(16, 160, 8), longOrReciprocal);

    std::printf("\n// measured (in force)\n");
    std::printf("WORD_PRODUCT_WORDS = %zu (%zu)\n", wordProduct, s::WORD_PRODUCT_WORDS);
    std::printf("KARATSUBA_LIMBS = %zu (%zu)\n", std::min(karatsuba, detail::SCHOOLBOOK_LIMIT),
                s::KARATSUBA_LIMBS);
    std::printf("KARATSUBA_SQUARE_LIMBS = %zu (%zu)\n",
                std::min(karatsubaSquare, detail::SCHOOLBOOK_LIMIT), s::KARATSUBA_SQUARE_LIMBS);
    std::printf("TRANSFORM_LIMBS = %zu (%zu)\n", transform, s::TRANSFORM_LIMBS);
    std::printf("TRANSFORM_SQUARE_LIMBS = %zu (%zu)\n", transformSquare, s::TRANSFORM_SQUARE_LIMBS);
    std::printf("LIMB_DIVISION_WORDS = %zu (%zu)\n", limbDivision, s::LIMB_DIVISION_WORDS);
    std::printf("RECIPROCAL_DIVISION_LIMBS = %zu (%zu)\n", reciprocal,
                s::RECIPROCAL_DIVISION_LIMBS);
}
