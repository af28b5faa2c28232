// The elementary functions called from several threads at once, each at precisions of its own:
// the precision of one thread changes nothing in another, and the constants that the calls share
// (pi and ln 10, computed when a precision first asks for them and kept) come out right while
// other threads grow them.
#include "FunctionReference.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace baseconv;

namespace {

using testing_support::evaluate;
using testing_support::readFunctionReference;
using testing_support::ReferenceCase;
using testing_support::withinOneUnit;

TEST(ConcurrentFunctions, ThreadsAtDifferentPrecisionsGetTheirOwnResults) {
    const auto cases = readFunctionReference(BASECONV_TEST_DATA "/decimal-functions-reference.txt");
    constexpr unsigned THREADS = 6;
    std::atomic<int> wrong{0};
    std::atomic<int> checked{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < THREADS; ++t) {
        threads.emplace_back([&cases, &wrong, &checked, t] {
            // Thread t takes every THREADS-th case from t on, in its own order.
            for (std::size_t i = t; i < cases.size(); i += THREADS) {
                const ReferenceCase& c = cases[t % 2 == 0 ? i : cases.size() - 1 - i];
                const BigDecimal result = evaluate(c);
                if (!withinOneUnit(result, c.value, c.precision) || getPrecision() != c.precision)
                    ++wrong;
                ++checked;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(checked.load(), static_cast<int>(cases.size()));
}

} // namespace
