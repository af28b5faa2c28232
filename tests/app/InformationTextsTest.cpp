/*
 * Pins the wording and layout of the two message box texts. Each test takes a whole text, checks
 * that it does not end in a newline, then splits it into rows to compare the row count and chosen
 * rows exactly, tabs and double spaces included.
 */
#include "InformationTexts.h" // internal: the message boxes' texts

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace baseconv::app;

namespace {

// std::getline drops the newlines and gives no extra row for one that ends the text, so a trailing
// newline shows only in the tests' own check of the last character.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

} // namespace

TEST(InformationTextsTest, SymbolTableListsEveryValueWithItsSymbol) {
    const std::string text = symbolTableText();
    // 10 entries of three characters, 58 of four, 58 tabs and 9 newlines: 30 + 232 + 58 + 9 = 329.
    EXPECT_EQ(text.size(), 329u);
    EXPECT_NE(text.back(), '\n');
    const std::vector<std::string> rows = lines(text);
    // Fatal, since the indexing below would run past the end of a shorter list.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "0-0\t10-A\t20-K\t30-U\t40-_\t50-i\t60-s");
    EXPECT_EQ(rows[6], "6-6\t16-G\t26-Q\t36-[\t46-e\t56-o\t66-y");
    EXPECT_EQ(rows[7], "7-7\t17-H\t27-R\t37-\\\t47-f\t57-p\t67-z");
    EXPECT_EQ(rows[8], "8-8\t18-I\t28-S\t38-]\t48-g\t58-q");
    EXPECT_EQ(rows[9], "9-9\t19-J\t29-T\t39-^\t49-h\t59-r");
}

TEST(InformationTextsTest, InstructionsHaveTheirThirtyOneLines) {
    const std::string text = instructionsText();
    EXPECT_NE(text.back(), '\n');
    const std::vector<std::string> rows = lines(text);
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[0], "INSTRUCTIONS");
    // Indices count from 0, the failure message from 1.
    for (int empty : {1, 4, 7, 12, 20, 25, 28})
        EXPECT_EQ(rows[empty], "") << "line " << empty + 1;
    EXPECT_EQ(rows[2], "Vantor's Base Converter converts a number, integer or fractional, in any "
                       "base to an output in any");
    EXPECT_EQ(rows[10], "large for the input base is entered, an error message is shown in the "
                        "output box.  Spaces are");
    EXPECT_EQ(rows[16], "in the small box on the right above the output box if scrolling is "
                        "required.  If this box is clicked");
    EXPECT_EQ(rows[17], "a message box showing the full result will appear.  Note that the "
                        "integer and fractional conversions");
    EXPECT_EQ(rows[26], "Ctrl-x, c, or v can be used in the input window and Ctrl-c, x in the "
                        "output window for cutting, copying,");
    EXPECT_EQ(rows[30], "with the main window.");
}
