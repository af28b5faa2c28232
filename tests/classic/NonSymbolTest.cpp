// Characters that pass the "too big" check but are no symbols (codes below 48 other than the
// space and the last point, the codes 58 to 64, bytes from 128 up, and every point before the
// last one) are refused with their own message. The characters are checked left to right and
// the first offending one is named, whether too big or not valid.
#include "ConvertVectors.h"
#include <baseconv/Converter.h>

#include <gtest/gtest.h>

#include <string>

using namespace baseconv;

namespace {

struct Case {
    std::string text;
    int inBase;
    std::string expected;
};

TEST(NonSymbolTest, FirstCharacterThatIsNoSymbolIsNamed) {
    const Case cases[] = {
        {"-5", 10, "'digit' - not valid for base 10 "},
        {"+5", 10, "'digit' + not valid for base 10 "},
        {"1/2", 10, "'digit' / not valid for base 10 "},
        {"1\t2", 16, "'digit' \t not valid for base 16 "},
        {"1.2.3", 10, "'digit' . not valid for base 10 "}, // the first point is inside the integer
        {"..5", 10, "'digit' . not valid for base 10 "},
        {"A:B", 16, "'digit' : not valid for base 16 "},
        {"@", 68, "'digit' @ not valid for base 68 "},
        {"5\xe9", 68, "'digit' \xe9 not valid for base 68 "}, // bytes from 128 count as negative
        {"1.5\x80", 10, "'digit' \x80 not valid for base 10 "},
        {"1.-", 10, "'digit' - not valid for base 10 "},
        {std::string("1\0", 2), 10, std::string("'digit' \0 not valid for base 10 ", 32)},
        // Left to right, whichever kind comes first.
        {"G-", 16, "'digit' G too big for base 16 "},
        {"-G", 16, "'digit' - not valid for base 16 "},
        {"a-", 16, "'digit' - not valid for base 16 "},
        // Above the highest symbol of the base is too big, as for any other character.
        {":", 8, "'digit' : too big for base 8 "},
        {"?", 10, "'digit' ? too big for base 10 "},
        // The character check comes before the length check.
        {"1234567890123456789-", 10, "'digit' - not valid for base 10 "},
    };
    for (const Case& c : cases) {
        const ConversionResult r = convertNumber(c.text, c.inBase, 2);
        EXPECT_EQ(r.text, c.expected) << "'" << c.text << "' in base " << c.inBase;
        EXPECT_EQ(r.scrollIndicator, "");
        EXPECT_EQ(r.exactnessIndicator, "");
        EXPECT_TRUE(isMessage(r));
    }
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every unanswered reference line holds a character that is no symbol; each gives a digit
// message for its input base.
TEST(NonSymbolTest, UnansweredReferenceLinesGiveADigitMessage) {
    int unanswered = 0;
    for (const testing_support::ConvertVector& v :
         testing_support::readConvertVectors(BASECONV_TEST_DATA "/convert.txt")) {
        if (!v.undefined)
            continue;
        ++unanswered;
        const ConversionOutcome outcome = runConversion(v.text, v.inBase, v.outBase);
        ASSERT_TRUE(std::holds_alternative<ConversionResult>(outcome)) << v.line;
        const ConversionResult& r = std::get<ConversionResult>(outcome);
        const std::string base = " for base " + std::to_string(v.inBase) + " ";
        EXPECT_EQ(r.text.rfind("'digit' ", 0), 0u) << v.line;
        EXPECT_TRUE(endsWith(r.text, " not valid" + base) || endsWith(r.text, " too big" + base))
            << v.line << ": " << r.text;
        EXPECT_EQ(r.exactnessIndicator, "") << v.line;
    }
    EXPECT_GT(unanswered, 50);
}

} // namespace
