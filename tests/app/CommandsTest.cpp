/*
 * Drives the window's command handling without a window: a test puts text into a FakePanel, sends
 * the notification that a user's action would cause, and reads the outcome from the panel and from
 * Commands. The panel records the texts that Commands sets but not the ones a test writes
 * directly, which tells a rewritten box from one left alone. The start call has to come first,
 * since it marks the two buttons and sets the bases that the other tests count on.
 */
#include "Commands.h"

#include "FakePanel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace baseconv::app;
using app_testing::FakePanel;

namespace {

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        commands.start();
        // Cleared after the start, so that the record holds only what the test itself causes.
        panel.textsSet.clear();
    }

    // What the window reports when the user changes a box's text.
    void type(Control box, const std::string& text) {
        // Written through operator[], which does not add to textsSet. The command takes the
        // control as well as its id because two controls can share an id, as the exactness box and
        // the input's other-base box do.
        panel[box] = text;
        commands.command(controlSpec(box).id, NOTIFY_CHANGE, box);
    }
    void click(Control control) {
        commands.command(controlSpec(control).id, NOTIFY_CLICKED, control);
    }
    std::vector<Control> marked() const { return markedIn(panel); }
    static std::vector<Control> markedIn(const FakePanel& panel) {
        std::vector<Control> result;
        // Marks come out in table order, whatever the order of the clicks, so expected lists name
        // the input button before the output one.
        for (const ControlSpec& row : CONTROL_TABLE)
            if (panel.checks[FakePanel::index(row.control)])
                result.push_back(row.control);
        return result;
    }

    // Declared before commands, which is constructed from it: members are initialized in the order
    // of their declaration.
    FakePanel panel;
    Commands commands{panel};
};

} // namespace

TEST_F(CommandsTest, StartMarksDecimalAndHexadecimalAndConvertsNothing) {
    FakePanel fresh;
    Commands started(fresh);
    started.start();
    EXPECT_EQ(started.inputBase(), 10);
    EXPECT_EQ(started.outputBase(), 16);
    EXPECT_EQ(markedIn(fresh), (std::vector<Control>{Control::inDecimal, Control::outHexadecimal}));
    // With no text set by the start, the 32 and 64 below are the control table's own texts, copied
    // by FakePanel's constructor.
    EXPECT_TRUE(fresh.textsSet.empty());
    EXPECT_EQ(fresh[Control::inOtherBaseBox], "32");
    EXPECT_EQ(fresh[Control::outOtherBaseBox], "64");
}

TEST_F(CommandsTest, InputChangeShowsIndicatorsBeforeTheResult) {
    type(Control::inputBox, "0.1");
    // One tenth is .1999... without end in base 16. The 16 digits kept are cut, not rounded, as
    // rounding would end them in A; hence "NE".
    EXPECT_EQ(panel[Control::outputBox], ".1999999999999999");
    EXPECT_EQ(panel[Control::exactnessBox], "NE");
    EXPECT_EQ(panel[Control::scrollButton], "");
    EXPECT_EQ(panel.textsSet, (std::vector<Control>{Control::scrollButton, Control::exactnessBox,
                                                    Control::outputBox}));
}

TEST_F(CommandsTest, RadioButtonsMoveTheMarkAndSetTheirBase) {
    struct Case {
        Control button;
        int inputBase;
        int outputBase;
    };
    // The rows build on each other: a click changes one side and the other keeps its base. The
    // input buttons therefore come first, ending with decimal, before the output buttons run with
    // input base 10. The 32 and 64 come from the untouched other-base boxes.
    const Case cases[] = {
        {Control::inBinary, 2, 16},       {Control::inOctal, 8, 16},
        {Control::inHexadecimal, 16, 16}, {Control::inOther, 32, 16},
        {Control::inDecimal, 10, 16},     {Control::outBinary, 10, 2},
        {Control::outOctal, 10, 8},       {Control::outDecimal, 10, 10},
        {Control::outOther, 10, 64},      {Control::outHexadecimal, 10, 16},
    };
    panel[Control::inputBox] = "11";
    for (const Case& c : cases) {
        click(c.button);
        EXPECT_EQ(commands.inputBase(), c.inputBase) << controlSpec(c.button).name;
        EXPECT_EQ(commands.outputBase(), c.outputBase) << controlSpec(c.button).name;
        const std::vector<Control> marks = marked();
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_TRUE(marks[0] == c.button || marks[1] == c.button) << controlSpec(c.button).name;
    }
    EXPECT_EQ(marked(), (std::vector<Control>{Control::inDecimal, Control::outHexadecimal}));
    // The last row leaves decimal to hexadecimal, so "11" is eleven, B.
    EXPECT_EQ(panel[Control::outputBox], "B");
}

TEST_F(CommandsTest, ClickOnTheMarkedButtonConvertsAgainAndChangesNothingElse) {
    // Set without a notification, so only the click can cause the conversion.
    panel[Control::inputBox] = "255";
    click(Control::inDecimal);
    EXPECT_EQ(panel[Control::outputBox], "FF");
    EXPECT_EQ(marked(), (std::vector<Control>{Control::inDecimal, Control::outHexadecimal}));

    // A chosen "Other" is not read again by a click; only a change of its box reads it.
    click(Control::outOther);
    // 255 is 3 * 64 + 63, and the digit 63 is written v.
    EXPECT_EQ(panel[Control::outputBox], "3v");
    // Changed without a notification: the second click on the marked button must still use 64.
    panel[Control::outOtherBaseBox] = "2";
    click(Control::outOther);
    EXPECT_EQ(commands.outputBase(), 64);
    EXPECT_EQ(panel[Control::outputBox], "3v");
}

TEST_F(CommandsTest, OtherBaseBoxFollowsEveryChangeWhileOtherIsMarked) {
    type(Control::inputBox, "V");
    click(Control::inOther);
    EXPECT_EQ(commands.inputBase(), 32);
    EXPECT_EQ(panel[Control::outputBox], "1F");
    // Planted markers: a conversion that gets past the base check would overwrite them, while a
    // base out of range writes the output box alone.
    panel[Control::exactnessBox] = "E";
    panel[Control::scrollButton] = "S";
    panel.textsSet.clear();

    type(Control::inOtherBaseBox, "322");
    EXPECT_EQ(commands.inputBase(), 322);
    EXPECT_EQ(panel[Control::outputBox], "Out of range base.");
    EXPECT_EQ(panel.textsSet, std::vector<Control>{Control::outputBox});
    EXPECT_EQ(panel[Control::exactnessBox], "E");
    EXPECT_EQ(panel[Control::scrollButton], "S");

    type(Control::inOtherBaseBox, "32");
    EXPECT_EQ(panel[Control::outputBox], "1F");

    type(Control::inOtherBaseBox, "");
    // An emptied box reads as base 0, which is refused like 322 instead of keeping the last good
    // base.
    EXPECT_EQ(commands.inputBase(), 0);
    EXPECT_EQ(panel[Control::outputBox], "Out of range base.");
}

TEST_F(CommandsTest, OtherBaseBoxIsIgnoredWhileAnotherButtonIsMarked) {
    type(Control::inOtherBaseBox, "2");
    type(Control::outOtherBaseBox, "2");
    EXPECT_EQ(commands.inputBase(), 10);
    EXPECT_EQ(commands.outputBase(), 16);
    // Not even a conversion with the old bases may follow, as it would set texts.
    EXPECT_TRUE(panel.textsSet.empty());
}

TEST_F(CommandsTest, OtherBaseBoxesAreReadUpToTheirLimits) {
    click(Control::inOther);
    type(Control::inOtherBaseBox, "1234567891");
    // Nine characters are read from this box, so the tenth digit, 1, is dropped.
    EXPECT_EQ(commands.inputBase(), 123456789);

    click(Control::outOther);
    type(Control::outOtherBaseBox, std::string(29, '0') + "8");
    // The output side reads 29 characters: after 29 zeros the 8 is the 30th and is lost, while
    // after 28 zeros it is the last one read.
    EXPECT_EQ(commands.outputBase(), 0);
    type(Control::outOtherBaseBox, std::string(28, '0') + "8");
    EXPECT_EQ(commands.outputBase(), 8);
    type(Control::outOtherBaseBox, std::string(29, '9'));
    // A number too large for an int stops at the largest int instead of wrapping round to what
    // might be a valid base.
    EXPECT_EQ(commands.outputBase(), 2147483647);
}

TEST_F(CommandsTest, ConversionReadsTheFirst79Characters) {
    // Exactly 79 characters, so the G added below is the 80th and is not read. The spaces are
    // skipped, leaving 12, which is C. Without the leading 1, the G moves to the 79th place and is
    // reported.
    const std::string input = "1" + std::string(77, ' ') + "2";
    type(Control::inputBox, input + "G");
    EXPECT_EQ(panel[Control::outputBox], "C");
    type(Control::inputBox, input.substr(1) + "G");
    EXPECT_EQ(panel[Control::outputBox], "'digit' G too big for base 10 ");
}

// A box holding more than a conversion reads converts its first 79 characters, whose result is
// not the value of the box's number: never "E", in the output box nor in the full-result box.
TEST_F(CommandsTest, ACutNumberIsNeverMarkedExact) {
    // The 1 added later is the 80th character: the box then holds 0.51, but 0.5 is converted,
    // giving the same .8 without being exact.
    const std::string first79 = "0.5" + std::string(76, ' ');
    type(Control::inputBox, first79);
    EXPECT_EQ(panel[Control::outputBox], ".8");
    EXPECT_EQ(panel[Control::exactnessBox], "E");
    type(Control::inputBox, first79 + "1");
    EXPECT_EQ(panel[Control::outputBox], ".8");
    EXPECT_EQ(panel[Control::exactnessBox], "NE");
    click(Control::scrollButton);
    ASSERT_EQ(panel.messages.size(), 1u);
    EXPECT_EQ(panel.messages[0].text, ".8");
    EXPECT_EQ(panel[Control::exactnessBox], "NE");
    // A cut integer has no exactness indicator to correct.
    type(Control::inputBox, "1" + std::string(78, ' ') + "9");
    EXPECT_EQ(panel[Control::outputBox], "1");
    EXPECT_EQ(panel[Control::exactnessBox], "");
}

// The box refused a text beyond its limit: the output box says so, in place of a result.
TEST_F(CommandsTest, ARefusedLongInputIsSaidInTheOutputBox) {
    type(Control::inputBox, "0.5");
    // An indicator must be showing first, or the empty one after the refusal would prove nothing.
    ASSERT_EQ(panel[Control::exactnessBox], "E");
    commands.refuseLongInput();
    EXPECT_EQ(panel[Control::outputBox],
              "At most 79 characters; use baseconv or the exact view for longer numbers.");
    EXPECT_EQ(panel[Control::exactnessBox], "");
    EXPECT_EQ(panel[Control::scrollButton], "");
    EXPECT_TRUE(panel.messages.empty());
    // The next change of the box converts as before.
    type(Control::inputBox, "0.25");
    EXPECT_EQ(panel[Control::outputBox], ".4");
}

// The error beside the output box's message follows each conversion request: a number, a base
// out of range and a refused input carry none; the full-result box leaves it alone.
TEST_F(CommandsTest, TheShownErrorFollowsTheOutputBox) {
    using Kind = baseconv::ConversionError::Kind;
    struct Case {
        const char* input;
        Kind kind;
    };
    const Case cases[] = {
        {"1234567890123456789", Kind::TooManyDigits},
        {"0.1234567890123456789", Kind::TooManyDigits},
        {"255", Kind::None},
        {"12G", Kind::DigitTooBig},
        {"1-2", Kind::DigitNotValid},
        {"", Kind::None},
    };
    // Numbers without an error stand after ones with an error, so that a kind left over from the
    // row before would be noticed.
    for (const Case& c : cases) {
        type(Control::inputBox, c.input);
        EXPECT_EQ(commands.shownError().kind, c.kind) << c.input;
    }
    // 18 decimal digits are taken, but base 53 writes at most 10 digits.
    type(Control::outOtherBaseBox, "53");
    // The box was filled while hexadecimal was marked, so the 53 is read only by this click. As 53
    // to the 10th is about 1.7 * 10^17, a number just below 10^18 needs an 11th digit.
    click(Control::outOther);
    type(Control::inputBox, "999999999999999999");
    EXPECT_EQ(commands.shownError().kind, Kind::NumberTooLarge);
    // This 1 would convert without error, so an error that followed the full-result box would be
    // cleared by the click.
    panel[Control::inputBox] = "1";
    click(Control::scrollButton);
    EXPECT_EQ(commands.shownError().kind, Kind::NumberTooLarge);

    type(Control::inputBox, "1234567890123456789");
    commands.refuseLongInput();
    EXPECT_EQ(commands.shownError().kind, Kind::None);
    type(Control::inputBox, "1234567890123456789");
    // "Other" is still marked, so this change converts at once and replaces the TooManyDigits
    // error just set.
    type(Control::outOtherBaseBox, "99");
    EXPECT_EQ(panel[Control::outputBox], "Out of range base.");
    EXPECT_EQ(commands.shownError().kind, Kind::None);
}

TEST_F(CommandsTest, FullResultConvertsTheWholeInputAsTheOutputBoxDoes) {
    // 30 characters, 24 of them before the last digits: the box shows what the output box shows.
    type(Control::inputBox, "0.1" + std::string(21, ' ') + "250000");
    // Without its spaces the input is 0.1250000, one eighth, which is exactly .2 in base 16.
    // Reading only the first 24 characters would give 0.1 and so .1999 and on.
    EXPECT_EQ(panel[Control::outputBox], ".2");

    click(Control::scrollButton);
    ASSERT_EQ(panel.messages.size(), 1u);
    EXPECT_EQ(panel.messages[0].title, "Full Result");
    EXPECT_EQ(panel.messages[0].text, ".2");
    EXPECT_EQ(panel[Control::exactnessBox], "E");
    EXPECT_EQ(panel[Control::outputBox], ".2");
}

TEST_F(CommandsTest, FullResultOfAShortInputShowsTheOutputBoxText) {
    type(Control::inputBox, "1.5");
    EXPECT_EQ(panel[Control::scrollButton], "");
    click(Control::scrollButton);
    ASSERT_EQ(panel.messages.size(), 1u);
    EXPECT_EQ(panel.messages[0].text, panel[Control::outputBox]);
}

TEST_F(CommandsTest, FullResultWithABaseOutOfRangeKeepsTheIndicators) {
    type(Control::inputBox, "0.1");
    click(Control::outOther);
    type(Control::outOtherBaseBox, "69");
    // Cleared after the refused base has written its message, so that the check below sees only
    // what the full-result click sets.
    panel.textsSet.clear();
    click(Control::scrollButton);
    ASSERT_EQ(panel.messages.size(), 1u);
    EXPECT_EQ(panel.messages[0].text, "Out of range base.");
    EXPECT_TRUE(panel.textsSet.empty());
}

TEST_F(CommandsTest, InformationButtonsOpenTheirBoxes) {
    click(Control::symbolTableButton);
    click(Control::instructionsButton);
    // Asked for a second time to show that a repeated click opens the box again.
    click(Control::symbolTableButton);
    ASSERT_EQ(panel.messages.size(), 3u);
    EXPECT_EQ(panel.messages[0].title, "Symbol Table");
    EXPECT_EQ(panel.messages[0].text.size(), 329u);
    EXPECT_EQ(panel.messages[1].title, "Instructions Kaz Version 2.0 9/2004");
    EXPECT_EQ(panel.messages[1].text.substr(0, 13), "INSTRUCTIONS\n");
    EXPECT_EQ(panel.messages[2].title, "Symbol Table");
}

TEST_F(CommandsTest, OtherCommandsAreIgnored) {
    // Gives a conversion something to work on, so that a command wrongly acted on would show in
    // textsSet.
    panel[Control::inputBox] = "1";
    commands.command(ID_OUTPUT_BOX, NOTIFY_CHANGE, Control::outputBox);
    commands.command(ID_GROUP, NOTIFY_CLICKED, Control::inputGroup);
    commands.command(ID_INPUT_BOX, 0x100, Control::inputBox);
    commands.command(ID_IN_BINARY, NOTIFY_CHANGE, Control::inBinary);
    commands.command(ID_INPUT_BOX, NOTIFY_CLICKED, Control::inputBox);
    commands.command(99, NOTIFY_CLICKED, Control::inputBox);
    EXPECT_TRUE(panel.textsSet.empty());
    EXPECT_TRUE(panel.messages.empty());
    EXPECT_EQ(marked(), (std::vector<Control>{Control::inDecimal, Control::outHexadecimal}));
}
