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

// The text of a value as the digit-by-digit writer makes it: the point in front of digit
// n - scale, then the separators counted from the point outwards.
std::string modelText(const BigDecimal& v, int grouping) {
    std::string plain = v.sign == '-' ? "-" : "";
    std::size_t point = std::string::npos;
    for (std::size_t i = 0; i < v.digits.size(); ++i) {
        if (static_cast<std::int64_t>(i) == static_cast<std::int64_t>(v.digits.size()) - v.scale) {
            point = plain.size();
            plain += '.';
        }
        plain += static_cast<char>('0' + v.digits[i]);
    }
    if (grouping == 0 || grouping < -1)
        return plain;
    const std::size_t g = grouping == -1 ? 3 : static_cast<std::size_t>(grouping);
    const char separator = grouping == -1 ? ',' : ' ';
    if (point == std::string::npos)
        point = plain.size();
    std::string text;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && i < point && (point - i) % g == 0 && !(i == 1 && plain[0] == '-'))
            text += separator;
        if (i > point + 1 && (i - point - 1) % g == 0)
            text += ' ';
        text += plain[i];
    }
    return text;
}

// The reference vectors were made when a value of 57 or more digits printed as OVERFLOW; text
// output now writes every digit, so those lines expect the text derived from their operand.
std::string expectedOutcome(const testing_support::DecimalVector& v) {
    if (v.op == "toString" && v.expected == "T " + testing_support::toHex("OVERFLOW"))
        return "T " +
               testing_support::toHex(modelText(testing_support::parseValue(v.a), v.grouping));
    return v.expected;
}

TEST(CoreVectors, EveryDefinedLineMatches) {
    const auto vectors = readDecimalVectors(BASECONV_TEST_DATA "/decimal-core.txt");
    ASSERT_GT(vectors.size(), 3000u);
    int checked = 0;
    for (const auto& v : vectors) {
        if (v.undefined)
            continue;
        const auto outcome = applyDecimalVector(v);
        ASSERT_TRUE(outcome.has_value()) << "unknown operation in line " << v.lineNumber;
        EXPECT_EQ(*outcome, expectedOutcome(v)) << "line " << v.lineNumber << ": " << v.line;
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
