// The elementary functions against the table of true values made with mpmath: every result the
// true value cut toward zero at its last place, exactly (and so within one unit of 10^-p), the
// hard cases next to a boundary of the last place among them, and the precision left as it was.
//
// BASECONV_FUNCTION_TABLE names another table of the same form, such as the larger random one of
// `scripts/make-function-table --random`, and then the counts of results not exactly cut and of
// the evaluations made again with more words are printed by function and precision.
#include "FunctionReference.h"
#include "functions/CorrectCut.h" // internal: the count of the evaluations made again
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <utility>

using namespace baseconv;

namespace {

using testing_support::evaluate;
using testing_support::exactlyCut;
using testing_support::readFunctionReference;
using testing_support::withinOneUnit;

struct Counts {
    int wrong = 0;
    int cases = 0;
    std::uint64_t retries = 0;
};

void printCounts(const std::map<std::pair<std::string, int>, Counts>& counts) {
    std::cout << "function precision wrong/cases retries\n";
    Counts all;
    for (const auto& [key, count] : counts) {
        std::cout << key.first << ' ' << key.second << ' ' << count.wrong << '/' << count.cases
                  << ' ' << count.retries << '\n';
        all.wrong += count.wrong;
        all.cases += count.cases;
        all.retries += count.retries;
    }
    std::cout << "all " << all.wrong << '/' << all.cases << ' ' << all.retries << '\n';
}

TEST(FunctionReference, EveryResultIsTheTrueValueCutAtItsLastPlace) {
    const char* other = std::getenv("BASECONV_FUNCTION_TABLE");
    const auto cases = readFunctionReference(
        other != nullptr ? other : BASECONV_TEST_DATA "/decimal-functions-reference.txt");
    ASSERT_FALSE(cases.empty());
    std::map<std::pair<std::string, int>, Counts> counts;
    for (const auto& c : cases) {
        const std::uint64_t retriesBefore = decimal::detail::retryCount();
        const BigDecimal result = evaluate(c);
        const std::uint64_t retries = decimal::detail::retryCount() - retriesBefore;
        const auto cut = exactlyCut(c, result);
        EXPECT_TRUE(cut) << "line " << c.lineNumber << ": " << c.function << " at precision "
                         << c.precision << " of " << c.argument << ' ' << c.exponent;
        EXPECT_TRUE(withinOneUnit(result, c.value, c.precision))
            << "line " << c.lineNumber << ": " << c.function << " at precision " << c.precision
            << " of " << c.argument << ' ' << c.exponent;
        EXPECT_EQ(getPrecision(), c.precision) << "line " << c.lineNumber;
        auto& count = counts[{c.function, c.precision}];
        count.wrong += cut ? 0 : 1;
        ++count.cases;
        count.retries += retries;
    }
    setPrecision(20);
    if (other != nullptr)
        printCounts(counts);
}

} // namespace
