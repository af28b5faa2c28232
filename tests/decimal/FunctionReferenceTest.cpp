// The elementary functions against the table of true values made with mpmath: every result within
// one unit of 10^-p (relative above 1) and within one unit of its own last place where the table's
// digits reach it, and the precision left as it was.
//
// BASECONV_FUNCTION_TABLE names another table of the same form, such as the larger random one of
// `scripts/make-function-table --random`, and then the counts of results beyond the bound are
// printed by function and precision.
#include "FunctionReference.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <utility>

using namespace baseconv;

namespace {

using testing_support::evaluate;
using testing_support::readFunctionReference;
using testing_support::withinItsLastPlace;
using testing_support::withinOneUnit;

void printCounts(const std::map<std::pair<std::string, int>, std::pair<int, int>>& counts) {
    std::cout << "function precision beyond/cases\n";
    for (const auto& [key, count] : counts)
        std::cout << key.first << ' ' << key.second << ' ' << count.first << '/' << count.second
                  << '\n';
}

TEST(FunctionReference, EveryResultWithinOneUnitOfThePrecision) {
    const char* other = std::getenv("BASECONV_FUNCTION_TABLE");
    const auto cases = readFunctionReference(
        other != nullptr ? other : BASECONV_TEST_DATA "/decimal-functions-reference.txt");
    ASSERT_FALSE(cases.empty());
    std::map<std::pair<std::string, int>, std::pair<int, int>> counts;
    for (const auto& c : cases) {
        const BigDecimal result = evaluate(c);
        const auto within = withinOneUnit(result, c.value, c.precision);
        EXPECT_TRUE(within) << "line " << c.lineNumber << ": " << c.function << " at precision "
                            << c.precision << " of " << c.argument << ' ' << c.exponent;
        EXPECT_TRUE(withinItsLastPlace(result, c.value, c.precision))
            << "line " << c.lineNumber << ": " << c.function << " at precision " << c.precision
            << " of " << c.argument << ' ' << c.exponent;
        EXPECT_EQ(getPrecision(), c.precision) << "line " << c.lineNumber;
        auto& count = counts[{c.function, c.precision}];
        count.first += within ? 0 : 1;
        ++count.second;
    }
    setPrecision(20);
    if (other != nullptr)
        printCounts(counts);
}

} // namespace
