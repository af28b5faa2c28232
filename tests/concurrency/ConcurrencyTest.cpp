// The libraries used from several threads at once: each test starts its threads in a fresh
// process (one process per test), so that the converter's shared tables are built while other
// threads convert. Run under ThreadSanitizer by the tsan preset; in every build the results must
// be the ones a single thread gets.
#include "ConvertVectors.h"

#include <baseconv/BigDecimal.h>
#include <baseconv/Converter.h>
#include <baseconv/NumberWriter.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace baseconv;

namespace {

constexpr int THREADS = 4;

// Runs `work(t)` on THREADS threads at once and waits for them all.
void onThreads(const std::function<void(int)>& work) {
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back(work, t);
    for (std::thread& thread : threads)
        thread.join();
}

TEST(ConcurrencyTest, ConversionsOnManyThreadsGiveTheSingleThreadedResults) {
    const std::vector<testing_support::ConvertVector> vectors =
        testing_support::readConvertVectors(BASECONV_TEST_DATA "/convert.txt");
    // Meanwhile another thread keeps changing its own precision and dividing at it.
    std::atomic<bool> done = false;
    std::size_t meddlerDigits = 0;
    std::thread meddler([&] {
        while (!done) {
            setPrecision(2);
            meddlerDigits += (BigDecimal(1) / BigDecimal(3)).digits.size();
        }
    });
    std::atomic<int> wrong = 0;
    onThreads([&](int t) {
        // Each thread walks the vectors from its own starting point, so that the threads build
        // different tables first.
        const std::size_t n = vectors.size();
        for (std::size_t k = 0; k < n; ++k) {
            const testing_support::ConvertVector& v = vectors[(k + n * t / THREADS) % n];
            if (v.undefined || v.indicatorsUnchanged)
                continue;
            const ConversionResult r = convertNumber(v.text, v.inBase, v.outBase);
            if (r.text != v.result || r.scrollIndicator != v.scroll)
                ++wrong;
        }
    });
    done = true;
    meddler.join();
    EXPECT_GT(meddlerDigits, 0u);
    EXPECT_EQ(wrong, 0);
}

TEST(ConcurrencyTest, FunctionsAtDifferentPrecisionsOnManyThreads) {
    const int precisions[THREADS] = {3, 20, 60, 150};
    const char* const arguments[] = {"2", "0.5", "7.25", "123.456", "-0.3"};
    using Function = BigDecimal (BigDecimal::*)() const;
    const Function functions[] = {&BigDecimal::squareRoot, &BigDecimal::exponential,
                                  &BigDecimal::naturalLog, &BigDecimal::sinDegrees,
                                  &BigDecimal::cosDegrees, &BigDecimal::atanDegrees};
    auto evaluate = [&](int precision) {
        const ScopedPrecision at(precision);
        std::vector<std::string> results;
        for (Function f : functions)
            for (const char* x : arguments)
                results.push_back((BigDecimal(x).*f)().toString());
        return results;
    };
    std::vector<std::string> concurrent[THREADS];
    onThreads([&](int t) {
        for (int round = 0; round < 3; ++round)
            concurrent[t] = evaluate(precisions[t]);
        EXPECT_EQ(getPrecision(), 20) << "a new thread starts at precision 20";
    });
    for (int t = 0; t < THREADS; ++t)
        EXPECT_EQ(concurrent[t], evaluate(precisions[t])) << "precision " << precisions[t];
}

TEST(ConcurrencyTest, ExactConversionsOnManyThreads) {
    auto convertAll = [](unsigned seed) {
        std::mt19937 random(seed);
        std::vector<std::string> results;
        for (int i = 0; i < 300; ++i) {
            const int from = 10 + static_cast<int>(random() % 59);
            const std::string text =
                std::to_string(random() % 100000) + "." + std::to_string(random() % 100000);
            const exact::ReadResult read = exact::readNumber(text, from);
            exact::WriteOptions options;
            options.base = 2 + static_cast<int>(random() % 67);
            results.push_back(exact::writeNumber(std::get<exact::ExactNumber>(read), options).text);
        }
        return results;
    };
    std::vector<std::string> concurrent[THREADS];
    onThreads([&](int t) { concurrent[t] = convertAll(static_cast<unsigned>(t)); });
    for (int t = 0; t < THREADS; ++t)
        EXPECT_EQ(concurrent[t], convertAll(static_cast<unsigned>(t)));
}

// Long products and quotients build the transforms' tables of roots of unity on first use; here
// the threads race to build them (each thread a different length first) and must still get the
// single-threaded digits.
TEST(ConcurrencyTest, LongProductsAndQuotientsOnManyThreads) {
    std::vector<BigDecimal> operands;
    std::mt19937 random(5);
    for (int digits : {7000, 12000, 25000, 50000}) {
        std::string text = ".";
        for (int i = 0; i < digits; ++i)
            text += static_cast<char>('1' + random() % 9);
        operands.emplace_back(text.c_str());
    }
    const auto work = [&](std::size_t i) {
        ScopedPrecision precision(static_cast<std::int64_t>(2 * operands[i].digits.size()));
        const BigDecimal product = operands[i] * operands[(i + 1) % operands.size()];
        const BigDecimal quotient = product / operands[i];
        return product.toString() + quotient.toString();
    };
    std::vector<std::string> results(THREADS);
    onThreads(
        [&](int t) { results[static_cast<std::size_t>(t)] = work(static_cast<std::size_t>(t)); });
    for (std::size_t i = 0; i < operands.size(); ++i)
        EXPECT_EQ(results[i], work(i)) << operands[i].digits.size() << " digits";
}

} // namespace
