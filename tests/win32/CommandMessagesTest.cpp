// The command handling reached through real messages: text set into the edit boxes arrives as
// EN_CHANGE, BM_CLICK on the buttons as BN_CLICKED, and the message boxes open for real and are
// found by their titles.
#include "InformationBox.h"   // internal: the boxes themselves
#include "InformationTexts.h" // internal: the texts the boxes must show
#include "MainWindow.h"       // internal: the window under test
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace {

using namespace baseconv::app;
using namespace win32_testing;

const Control INPUT_RADIOS[] = {Control::inBinary, Control::inOctal, Control::inDecimal,
                                Control::inHexadecimal, Control::inOther};
const Control OUTPUT_RADIOS[] = {Control::outBinary, Control::outOctal, Control::outDecimal,
                                 Control::outHexadecimal, Control::outOther};

class CommandMessagesTest : public testing::Test {
protected:
    // Google Test builds a new fixture for each test, so every test begins with a new session:
    // decimal to hexadecimal, with 32 and 64 in the two base boxes.
    MainWindowSession session_;

    // The scroll caption is "S" or empty. The exactness box shows "E" for a fraction converted
    // exactly, "NE" for one that is not, and nothing for a whole number.
    void expectOutput(const std::string& text, const std::string& scroll,
                      const std::string& exactness) {
        EXPECT_EQ(textOf(Control::outputBox), text);
        EXPECT_EQ(textOf(Control::scrollButton), scroll);
        EXPECT_EQ(textOf(Control::exactnessBox), exactness);
    }

    // Exactly `chosen` of the panel carries the mark.
    template <std::size_t N> void expectOnlyMarked(const Control (&panel)[N], Control chosen) {
        // Looking at all the buttons, not just the chosen one, catches a mark left behind on the
        // old button.
        for (Control radio : panel) {
            SCOPED_TRACE(controlSpec(radio).name);
            EXPECT_EQ(isChecked(radio), radio == chosen);
        }
    }
};

TEST_F(CommandMessagesTest, TypingConvertsAtOnce) {
    struct Case {
        const char* input;
        const char* output;
        const char* scroll;
        const char* exactness;
    };
    // Output is in base 16: 10.5 ends as A.8 because 8/16 is exactly one half, while 0.1 has no
    // finite hexadecimal form. The rows share one window, so each also replaces what the row
    // before left in the boxes.
    const Case cases[] = {
        {"255", "FF", "", ""},
        {"10.5", "A.8", "", "E"},
        {"0.1", ".1999999999999999", "", "NE"},
        {"1.381785703689", "1.61BCB5376CB2B", "", "NE"}, // short, but not the input's value
        {"8388608", "800000", "", ""},
        {"12Z", "'digit' Z too big for base 10 ", "", ""},
        {"1234567890123456789", "Integer or fraction too big.", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        type(Control::inputBox, c.input);
        expectOutput(c.output, c.scroll, c.exactness);
    }
}

TEST_F(CommandMessagesTest, RadioClicksChooseBasesAndMoveTheMarks) {
    type(Control::inputBox, "255");
    click(Control::outBinary);
    expectOnlyMarked(OUTPUT_RADIOS, Control::outBinary);
    expectOutput("11111111", "", "");

    click(Control::outOctal);
    expectOnlyMarked(OUTPUT_RADIOS, Control::outOctal);
    EXPECT_EQ(textOf(Control::outputBox), "377");

    click(Control::inHexadecimal);
    expectOnlyMarked(INPUT_RADIOS, Control::inHexadecimal);
    EXPECT_EQ(textOf(Control::outputBox), "1125"); // 0x255 = 597

    // The typed text is still 255 and only its reading changes: in octal it is 2 * 64 + 5 * 8 + 5
    // = 173.
    click(Control::inOctal);
    click(Control::outDecimal);
    expectOnlyMarked(INPUT_RADIOS, Control::inOctal);
    expectOnlyMarked(OUTPUT_RADIOS, Control::outDecimal);
    EXPECT_EQ(textOf(Control::outputBox), "173");

    click(Control::inBinary);
    expectOutput("'digit' 2 too big for base 2 ", "", "");

    // 2^23 in binary is 24 characters long: the scroll indicator appears.
    type(Control::inputBox, "100000000000000000000000");
    // Output was still decimal while the number was typed, so this click produces the long text.
    // The error text above is 29 characters long and yet leaves the scroll caption empty.
    click(Control::outBinary);
    expectOutput("100000000000000000000000", "S", "");
}

TEST_F(CommandMessagesTest, ClickOnTheChosenButtonConvertsAgainAndChangesNothingElse) {
    type(Control::inputBox, "255");
    // Written straight into the output box, this text would survive a click that skipped the
    // conversion because the base is already chosen.
    SetWindowTextA(controlHandle(Control::outputBox), "stale");
    click(Control::outHexadecimal);
    EXPECT_EQ(textOf(Control::outputBox), "FF");
    expectOnlyMarked(INPUT_RADIOS, Control::inDecimal);
    expectOnlyMarked(OUTPUT_RADIOS, Control::outHexadecimal);
}

TEST_F(CommandMessagesTest, InputOtherReadsItsBoxOnlyWhileChosen) {
    type(Control::inputBox, "V");
    EXPECT_EQ(textOf(Control::outputBox), "'digit' V too big for base 10 ");

    // V is digit 31, so the same text that failed in base 10 gives 1F when read in base 32.
    click(Control::inOther); // the box holds 32
    expectOnlyMarked(INPUT_RADIOS, Control::inOther);
    EXPECT_EQ(textOf(Control::outputBox), "1F");

    // While "Other" is chosen, a change in this box converts again without the input box being
    // touched.
    type(Control::inOtherBaseBox, "322");
    expectOutput("Out of range base.", "", "");
    type(Control::inOtherBaseBox, "32");
    EXPECT_EQ(textOf(Control::outputBox), "1F");

    // Out of range keeps the indicators of the conversion before.
    type(Control::inputBox, "V.G");
    expectOutput("1F.8", "", "E");
    // An empty box counts as out of range. The E still belongs to V.G, where G is 16 and 16/32 is
    // exactly one half.
    type(Control::inOtherBaseBox, "");
    expectOutput("Out of range base.", "", "E");

    // Typed while another button is chosen, the box is read when "Other" is chosen again.
    click(Control::inDecimal);
    type(Control::inOtherBaseBox, "16"); // "Decimal" is chosen: nothing happens
    type(Control::inputBox, "10");
    EXPECT_EQ(textOf(Control::outputBox), "A");
    click(Control::inOther);
    EXPECT_EQ(textOf(Control::outputBox), "10");
}

TEST_F(CommandMessagesTest, OutputOtherReadsItsBoxOnlyWhileChosen) {
    type(Control::inputBox, "255");
    type(Control::outOtherBaseBox, "2"); // "Hexadecimal" is chosen: nothing happens
    EXPECT_EQ(textOf(Control::outputBox), "FF");

    type(Control::outOtherBaseBox, "64");
    click(Control::outOther);
    expectOnlyMarked(OUTPUT_RADIOS, Control::outOther);
    EXPECT_EQ(textOf(Control::outputBox), "3v"); // 3 * 64 + 63

    type(Control::outOtherBaseBox, "69");
    EXPECT_EQ(textOf(Control::outputBox), "Out of range base.");
    type(Control::outOtherBaseBox, "2");
    EXPECT_EQ(textOf(Control::outputBox), "11111111");
}

// Each box is read through WM_GETTEXT with its own limit; a character past it is never seen.
TEST_F(CommandMessagesTest, BoxesAreReadUpToTheirLimits) {
    // Z is character 80 here, one past the 79 that are read, so the input counts as blank. With
    // one space fewer it is the last character read, and its error appears.
    type(Control::inputBox, std::string(79, ' ') + "Z");
    expectOutput("", "", "");
    type(Control::inputBox, std::string(78, ' ') + "Z");
    expectOutput("'digit' Z too big for base 10 ", "", "");

    type(Control::inputBox, "10");
    click(Control::inOther);
    type(Control::inOtherBaseBox, "00000000016"); // the first 9 characters give 0
    EXPECT_EQ(textOf(Control::outputBox), "Out of range base.");
    type(Control::inOtherBaseBox, "000000016");
    EXPECT_EQ(textOf(Control::outputBox), "10");

    click(Control::outOther);
    // The last of these 30 characters is cut off, and base 1 is out of range. The 29 characters
    // typed next give base 32, in which 16 is G.
    type(Control::outOtherBaseBox, std::string(28, '0') + "16"); // the first 29 give 1
    EXPECT_EQ(textOf(Control::outputBox), "Out of range base.");
    type(Control::outOtherBaseBox, std::string(27, '0') + "32");
    EXPECT_EQ(textOf(Control::outputBox), "G");
}

TEST_F(CommandMessagesTest, SymbolTableBoxOpensWithoutOwnerAndLeavesTheWindowUsable) {
    InBox inBox;
    // Runs while the box is open, and its return value comes back as seenWhileOpen. A message box
    // owned by the main window would keep that window disabled for as long as it is open.
    inBox.whileOpen = [] {
        type(Control::inputBox, "255");
        return textOf(Control::outputBox);
    };
    const CaughtBox box = catchMessageBox(
        "Symbol Table", [] { click(Control::symbolTableButton); }, inBox);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.text, symbolTableText());
    // The comparison with symbolTableText() shows only that the box displays that text; the first
    // row written out also pins what the text says.
    EXPECT_EQ(box.text.substr(0, 34), "0-0\t10-A\t20-K\t30-U\t40-_\t50-i\t60-s\n");
    EXPECT_FALSE(box.hasOwner);
    EXPECT_TRUE(box.mainWindowEnabled);
    EXPECT_EQ(box.seenWhileOpen, "FF");
}

TEST_F(CommandMessagesTest, InstructionsBoxOpensWithItsTitle) {
    const CaughtBox box = catchMessageBox("Instructions Kaz Version 2.0 9/2004",
                                          [] { click(Control::instructionsButton); });
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.text, instructionsText());
    EXPECT_EQ(box.text.substr(0, 14), "INSTRUCTIONS\n\n");
    EXPECT_FALSE(box.hasOwner);
}

TEST_F(CommandMessagesTest, FullResultBoxConvertsTheWholeInput) {
    // 30 characters, 23 fraction digits: too many, in the box as in the output box.
    type(Control::inputBox, "0.1 00000 00000 00000 00000 99");
    click(Control::outBinary);
    expectOutput("Integer or fraction too big.", "", "");

    // The scroll button opens the box even while its caption is empty, as it is here.
    CaughtBox box = catchMessageBox("Full Result", [] { click(Control::scrollButton); });
    ASSERT_TRUE(box.found);
    EXPECT_FALSE(box.hasOwner);
    EXPECT_EQ(box.text, "Integer or fraction too big.");
    expectOutput("Integer or fraction too big.", "", "");

    // A short result, the same in both.
    type(Control::inputBox, "255.5");
    // Binary is still chosen from above: 255 is eight ones and the .1 is one half, so the result
    // is exact.
    box = catchMessageBox("Full Result", [] { click(Control::scrollButton); });
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.text, "11111111.1");
    expectOutput("11111111.1", "", "E");
}

// No line of a box wraps or is cut: the symbol table stays a grid of ten rows and seven columns.
TEST_F(CommandMessagesTest, InformationBoxesShowEveryLineWhole) {
    // One tenth has no finite binary form, so the full result is a long line that puts the rule
    // against wrapping to the test.
    type(Control::inputBox, "1234567.1");
    click(Control::outBinary);
    const struct {
        const char* title;
        Control button;
    } boxes[] = {{"Symbol Table", Control::symbolTableButton},
                 {"Instructions Kaz Version 2.0 9/2004", Control::instructionsButton},
                 {"Full Result", Control::scrollButton}};
    for (const auto& expected : boxes) {
        SCOPED_TRACE(expected.title);
        const Control button = expected.button;
        const CaughtBox box = catchMessageBox(expected.title, [button] { click(button); });
        ASSERT_TRUE(box.found);
        EXPECT_TRUE(box.everyLineWhole);
    }
}

TEST_F(CommandMessagesTest, CtrlCCopiesTheWholeFullResult) {
    type(Control::inputBox, "1234567.1");
    click(Control::outBinary);
    const std::string result = textOf(Control::outputBox);
    // Makes sure the result is a real conversion: 1234567 has 21 binary digits, followed by the
    // point and 000. The equality checks below would hold for an error text as well.
    ASSERT_EQ(result.substr(0, 25), "100101101011010000111.000");

    InBox inBox;
    inBox.pressCtrlC = true;
    const CaughtBox box = catchMessageBox(
        "Full Result", [] { click(Control::scrollButton); }, inBox);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.text, result);
    EXPECT_EQ(box.copied, result);
}

// A drag of the mouse along the first row selects part of it, and Ctrl+C copies only that.
TEST_F(CommandMessagesTest, TheMouseSelectsTextThatCtrlCCopies) {
    InBox inBox;
    // SendMessageA returns after each message has been handled, so the selection is complete when
    // this function ends. The points are x and y in the text window's own client area, and the
    // equal y keeps the drag on one row.
    inBox.select = [](HWND text) {
        const LPARAM start = MAKELPARAM(1, 4);
        const LPARAM end = MAKELPARAM(60, 4);
        SendMessageA(text, WM_LBUTTONDOWN, MK_LBUTTON, start);
        SendMessageA(text, WM_MOUSEMOVE, MK_LBUTTON, end);
        SendMessageA(text, WM_LBUTTONUP, 0, end);
    };
    inBox.pressCtrlC = true;
    const CaughtBox box = catchMessageBox(
        "Symbol Table", [] { click(Control::symbolTableButton); }, inBox);
    ASSERT_TRUE(box.found);
    ASSERT_FALSE(box.copied.empty());
    EXPECT_EQ(box.copied.substr(0, 4), "0-0\t");
    // The whole first row with its line break is 34 characters, so a smaller size means that only
    // part of it was copied.
    EXPECT_LT(box.copied.size(), 34u);
}

// The input box takes what a conversion reads, and no more: a paste it cannot hold whole is
// refused, never cut, and the output box says why.
TEST_F(CommandMessagesTest, InputBoxTakesAsManyCharactersAsAConversionReads) {
    EXPECT_EQ(SendMessageA(controlHandle(Control::inputBox), EM_GETLIMITTEXT, 0, 0), 79);
    paste(Control::inputBox, "1" + std::string(78, ' ') + "9");
    EXPECT_EQ(textOf(Control::inputBox), "");
    expectOutput(INPUT_TOO_LONG_TEXT, "", "");
    paste(Control::inputBox, "1" + std::string(77, ' ') + "9");
    EXPECT_EQ(textOf(Control::inputBox).size(), 79u);
    expectOutput("13", "", "");
}

// Binary to decimal: 40 ones, the point, 38 zeros and a one are 80 characters, which the box
// once cut to 79 and showed as 1099511627775. with "E". Typed, the 80th character is refused
// the same way.
TEST_F(CommandMessagesTest, InputBeyondTheLimitIsRefusedAndSaid) {
    click(Control::inBinary);
    click(Control::outDecimal);
    type(Control::inputBox, "1.1");
    expectOutput("1.5", "", "E");
    SendMessageA(controlHandle(Control::inputBox), EM_SETSEL, 3, 3);
    paste(Control::inputBox, std::string(40, '1') + "." + std::string(38, '0') + "1");
    EXPECT_EQ(textOf(Control::inputBox), "1.1");
    expectOutput(INPUT_TOO_LONG_TEXT, "", "");

    type(Control::inputBox, std::string(79, '1'));
    SendMessageA(controlHandle(Control::inputBox), EM_SETSEL, 79, 79);
    SendMessageA(controlHandle(Control::inputBox), WM_CHAR, '1', 0);
    EXPECT_EQ(textOf(Control::inputBox), std::string(79, '1'));
    expectOutput(INPUT_TOO_LONG_TEXT, "", "");
}

TEST_F(CommandMessagesTest, FocusStartsInTheInputBox) {
    EXPECT_EQ(GetFocus(), controlHandle(Control::inputBox));
    // And comes back there with the window's focus after another window had it.
    SetFocus(controlHandle(Control::outputBox));
    SendMessageA(session_.window(), WM_ACTIVATE, WA_INACTIVE, 0);
    SetFocus(session_.window());
    EXPECT_EQ(GetFocus(), controlHandle(Control::outputBox));
}

TEST_F(CommandMessagesTest, CtrlCInTheOutputBoxCopiesTheWholeResult) {
    type(Control::inputBox, "255.5");
    HWND output = controlHandle(Control::outputBox);
    ASSERT_EQ(textOf(Control::outputBox), "FF.8");
    SendMessageA(output, EM_SETSEL, 0, 0);
    setClipboardText("");
    SendMessageA(output, WM_CHAR, 3, 0); // what Ctrl+C becomes
    EXPECT_EQ(clipboardText(), "FF.8");
    // A selection is copied as it is.
    SendMessageA(output, EM_SETSEL, 0, 2);
    SendMessageA(output, WM_COPY, 0, 0);
    EXPECT_EQ(clipboardText(), "FF");
}

// The messages of a double click, as the mouse sends them.
void doubleClick(HWND box, LPARAM point) {
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(box, WM_LBUTTONUP, 0, point);
    SendMessageA(box, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    SendMessageA(box, WM_LBUTTONUP, 0, point);
}

// Only a space ends a word: a double click takes "FF.8" whole, and "0.5" beside "1 ".
TEST_F(CommandMessagesTest, DoubleClickSelectsTheWholeNumber) {
    type(Control::inputBox, "255.5");
    const struct {
        Control box;
        int character;
        DWORD start, end;
    } cases[] = {{Control::outputBox, 0, 0, 4}, {Control::outputBox, 3, 0, 4}};
    for (const auto& c : cases) {
        HWND box = controlHandle(c.box);
        const LRESULT at = SendMessageA(box, EM_POSFROMCHAR, c.character, 0);
        doubleClick(box, MAKELPARAM(LOWORD(at) + 2, HIWORD(at) + 2));
        DWORD start = 0;
        DWORD end = 0;
        SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
    type(Control::inputBox, "1 0.5");
    HWND input = controlHandle(Control::inputBox);
    const LRESULT at = SendMessageA(input, EM_POSFROMCHAR, 3, 0);
    doubleClick(input, MAKELPARAM(LOWORD(at) + 2, HIWORD(at) + 2));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(input, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 5u);
}

// A single-line edit box keeps what comes before the first line break of a paste.
TEST_F(CommandMessagesTest, PasteKeepsTheTextBeforeTheFirstLineBreak) {
    const struct {
        const char* pasted;
        const char* kept;
        const char* output;
    } cases[] = {{"255\r\n", "255", "FF"}, {"25\n5", "25", "19"}, {"1\r\n2\r\n3", "1", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        // A paste is inserted into the text already there, so the box is emptied first to keep the
        // rows apart.
        type(Control::inputBox, "");
        paste(Control::inputBox, c.pasted);
        EXPECT_EQ(textOf(Control::inputBox), c.kept);
        EXPECT_EQ(textOf(Control::outputBox), c.output);
    }
}

TEST_F(CommandMessagesTest, FullResultBoxShowsOutOfRangeAndKeepsTheIndicators) {
    type(Control::inputBox, "0.5");
    click(Control::outOther);
    type(Control::outOtherBaseBox, "99");
    const CaughtBox box = catchMessageBox("Full Result", [] { click(Control::scrollButton); });
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.text, "Out of range base.");
    // One half was exact before the base became 99, and neither the failed conversion nor opening
    // the box clears that E.
    EXPECT_EQ(textOf(Control::exactnessBox), "E");
}

// No ink of one line of the symbol table meets the ink of the next: `_` of 40 stands above the
// ` of 41. The two symbols alone, one above the other as the table's box lays out its lines,
// are two runs of inked rows with a blank row between.
TEST_F(CommandMessagesTest, SymbolTableSymbolsDoNotTouch) {
    InBox inBox;
    inBox.whileOpen = [] {
        HWND box = FindWindowA("#32770", "Symbol Table");
        HWND edit = FindWindowExA(box, nullptr, "Edit", nullptr);
        RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        RECT client{};
        GetClientRect(edit, &client);
        HDC dc = GetDC(edit);
        const COLORREF background = GetPixel(dc, client.right - 1, client.bottom - 1);
        int runs = 0;
        bool previous = false;
        for (int y = 0; y < client.bottom; ++y) {
            bool ink = false;
            for (int x = 0; x < client.right && !ink; ++x)
                ink = GetPixel(dc, x, y) != background;
            runs += ink && !previous;
            previous = ink;
        }
        ReleaseDC(edit, dc);
        return std::to_string(runs);
    };
    const CaughtBox box = catchMessageBox(
        "Symbol Table", [] { showInformationBox("Symbol Table", "_\n`"); }, inBox);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.seenWhileOpen, "2");
    // The table itself has the two symbols in the same column of two lines.
    const std::string table = symbolTableText();
    EXPECT_EQ(table.find("40-_") + 34, table.find("41-`"));
}

} // namespace
