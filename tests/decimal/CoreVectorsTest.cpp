// Every defined line of the reference vectors of the arithmetic core, digit for digit.
#include "DecimalForms.h"
#include "DecimalVectors.h"
#include "ReferenceModels.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

using namespace baseconv;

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

// The lines the step-by-step division cannot answer: a zero divisor gives the error value, and a
// quotient whose first place lies above the computed ones is padded with zeros to the units.
TEST(CoreVectors, UndefinedDivisionsGiveTheChosenResults) {
    using testing_support::formatValue;
    using testing_support::parseValue;
    int checked = 0;
    for (const auto& v : readDecimalVectors(BASECONV_TEST_DATA "/decimal-core.txt")) {
        if (!v.undefined)
            continue;
        ASSERT_EQ(v.op, "div") << v.line;
        setPrecision(v.precision);
        const BigDecimal x = parseValue(v.a), y = parseValue(v.b);
        const BigDecimal q = x / y;
        if (y.isZero()) {
            EXPECT_EQ(formatValue(q), "+:-1:") << v.line;
        } else {
            EXPECT_EQ(formatValue(q), formatValue(testing_support::modelDivide(x, y))) << v.line;
            EXPECT_EQ(q.scale, 0) << v.line;
        }
        ++checked;
    }
    setPrecision(20);
    EXPECT_GT(checked, 50);
}

} // namespace
