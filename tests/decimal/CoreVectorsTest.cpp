// Every defined line of the reference vectors of the arithmetic core, digit for digit.
#include "BigDecimal.h"
#include "DecimalVectors.h"

#include <gtest/gtest.h>

namespace {

using testing_support::applyDecimalVector;
using testing_support::readDecimalVectors;

TEST(CoreVectors, EveryDefinedLineMatches) {
    const auto vectors = readDecimalVectors(BASECONV_TEST_DATA "/decimal-core.txt");
    ASSERT_GT(vectors.size(), 3000u);
    int checked = 0;
    for (const auto& v : vectors) {
        if (v.undefined)
            continue;
        const auto outcome = applyDecimalVector(v);
        ASSERT_TRUE(outcome.has_value()) << "unknown operation in line " << v.lineNumber;
        EXPECT_EQ(*outcome, v.expected) << "line " << v.lineNumber << ": " << v.line;
        EXPECT_EQ(getPrecision(), v.precisionAfter) << "line " << v.lineNumber;
        ++checked;
    }
    EXPECT_GT(checked, 3800);
}

} // namespace
