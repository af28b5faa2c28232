// Runs every answered line of tests/data/convert.txt through runConversion, digit for digit,
// including the indicators and the precision left behind. The unanswered lines (characters that
// are no symbols) are checked in NonSymbolTest.cpp.
#include "BigDecimal.h"
#include "Converter.h"
#include "DecimalForms.h"
#include "Digits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::fromHex;
using testing_support::toHex;

struct ConvertVector {
    int lineNumber = 0;
    std::string line;
    int inBase = 0;
    int outBase = 0;
    std::string text;
    bool undefined = false;
    std::string result;
    std::string exactness;
    std::string scroll;
    int precisionAfter = 0;
    bool indicatorsUnchanged = false;
};

std::string indicatorField(const std::string& field) {
    return field == "-" ? "" : field;
}

std::vector<ConvertVector> readConvertVectors() {
    std::ifstream in(BASECONV_TEST_DATA "/convert.txt");
    EXPECT_TRUE(in) << "cannot open convert.txt";
    std::vector<ConvertVector> vectors;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ConvertVector v;
        v.lineNumber = number;
        v.line = line;
        std::string op, textHex, arrow, resultHex;
        fields >> op >> v.inBase >> v.outBase >> textHex >> arrow >> resultHex;
        v.text = fromHex(textHex);
        if (resultHex == "undefined") {
            v.undefined = true;
        } else {
            std::string exact, scroll, note;
            fields >> exact >> scroll >> v.precisionAfter >> note;
            v.result = fromHex(resultHex);
            v.exactness = indicatorField(exact);
            v.scroll = indicatorField(scroll);
            v.indicatorsUnchanged = note == "indicators-unchanged";
        }
        vectors.push_back(v);
    }
    return vectors;
}

// A conversion reaches the fraction path, and sets the precision, only when the text has a point
// and no message ended it first.
bool setsPrecision(const ConvertVector& v) {
    return v.text.find('.') != std::string::npos && v.result.find(' ') == std::string::npos;
}

TEST(ConvertVectorsTest, EveryAnsweredLineGivesItsDigitsIndicatorsAndPrecision) {
    const std::vector<ConvertVector> vectors = readConvertVectors();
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
        EXPECT_EQ(r.exactnessIndicator, v.exactness);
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
