// Runs every answered line of tests/data/convert.txt through runConversion, digit for digit,
// including the indicators and the precision left behind. The unanswered lines (characters that
// are no symbols) are checked in NonSymbolTest.cpp.
//
// The file's exactness column was made when "E" followed the length of the fraction alone; where
// a fraction was converted, the indicator is checked against the exact engine instead: "E" when
// the result reads back as the input's value.
#include "ConvertVectors.h"
#include "DecimalForms.h"
#include "ExactReadBack.h"
#include <baseconv/BigDecimal.h>
#include <baseconv/Converter.h>
#include <baseconv/Digits.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace baseconv;

namespace {

using testing_support::ConvertVector;
using testing_support::toHex;

// A conversion reaches the fraction path, and sets the precision, only when the text has a point
// and no message ended it first.
bool setsPrecision(const ConvertVector& v) {
    return v.text.find('.') != std::string::npos && v.result.find(' ') == std::string::npos;
}

TEST(ConvertVectorsTest, EveryAnsweredLineGivesItsDigitsIndicatorsAndPrecision) {
    const std::vector<ConvertVector> vectors =
        testing_support::readConvertVectors(BASECONV_TEST_DATA "/convert.txt");
    ASSERT_GT(vectors.size(), 2900u);
    // A value no conversion sets, so that a conversion which should leave the precision alone
    // is seen to do so.
    constexpr std::int32_t untouched = 997;
    int answered = 0;
    for (const ConvertVector& v : vectors) {
        if (v.undefined)
            continue;
        ++answered;
        SCOPED_TRACE("line " + std::to_string(v.lineNumber) + ": " + v.line);
        setPrecision(untouched);
        const ConversionOutcome outcome = runConversion(v.text, v.inBase, v.outBase);
        if (v.indicatorsUnchanged) {
            ASSERT_TRUE(std::holds_alternative<BaseOutOfRange>(outcome));
            EXPECT_EQ(std::string(BaseOutOfRange::text), v.result);
            EXPECT_EQ(getPrecision(), untouched);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ConversionResult>(outcome));
        const ConversionResult& r = std::get<ConversionResult>(outcome);
        EXPECT_EQ(toHex(r.text), toHex(v.result)) << "got '" << r.text << "'";
        if (v.exactness.empty())
            EXPECT_EQ(r.exactnessIndicator, "");
        else
            EXPECT_EQ(r.exactnessIndicator, testing_support::exactnessByExactEngine(
                                                v.text, v.inBase, v.result, v.outBase));
        EXPECT_EQ(r.scrollIndicator, v.scroll);
        EXPECT_LE(r.text.size(), 129u);
        if (setsPrecision(v)) {
            EXPECT_EQ(getPrecision(), v.precisionAfter);
            EXPECT_EQ(v.precisionAfter, maxDigits(v.outBase) + 10);
        } else {
            EXPECT_EQ(getPrecision(), untouched);
        }
    }
    EXPECT_GT(answered, 2900);
}

} // namespace
