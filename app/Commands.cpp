#include "Commands.h"

#include "InformationTexts.h"
#include "TextToInt.h"
#include <baseconv/Converter.h>

#include <array>
#include <utility>
#include <variant>

namespace baseconv::app {

namespace {

// The base an "Other" button takes is read from its box, not from this table.
constexpr int BASE_FROM_BOX = 0;

// Ties the id under which a click arrives to the control to mark and the base it selects. The
// fixed bases are 2, 8, 10 and 16, so the marker 0 cannot be mistaken for one.
struct RadioButton {
    int id;
    Control control;
    int base;
};

} // namespace

// One base panel: its five radio buttons and its "Other" box.
struct BasePanel {
    // Decides which stored base `baseOf` hands out for this panel.
    bool isInput;
    std::array<RadioButton, 5> buttons;
    Control other;
    Control otherBaseBox;
    int otherBaseChars;

    // Gives null for an id outside the panel; `command` uses that as its membership test.
    constexpr const RadioButton* find(int id) const {
        for (const RadioButton& button : buttons)
            if (button.id == id)
                return &button;
        return nullptr;
    }
};

namespace {

constexpr BasePanel INPUT_PANEL = {true,
                                   {{{ID_IN_BINARY, Control::inBinary, 2},
                                     {ID_IN_OCTAL, Control::inOctal, 8},
                                     {ID_IN_DECIMAL, Control::inDecimal, 10},
                                     {ID_IN_HEXADECIMAL, Control::inHexadecimal, 16},
                                     {ID_IN_OTHER, Control::inOther, BASE_FROM_BOX}}},
                                   Control::inOther,
                                   Control::inOtherBaseBox,
                                   Commands::IN_OTHER_BASE_CHARS};

// The 29 characters read here can hold a number beyond int, which `textToInt` clamps; the input
// side's 9 characters reach 999999999 at most, which fits.
constexpr BasePanel OUTPUT_PANEL = {false,
                                    {{{ID_OUT_BINARY, Control::outBinary, 2},
                                      {ID_OUT_OCTAL, Control::outOctal, 8},
                                      {ID_OUT_DECIMAL, Control::outDecimal, 10},
                                      {ID_OUT_HEXADECIMAL, Control::outHexadecimal, 16},
                                      {ID_OUT_OTHER, Control::outOther, BASE_FROM_BOX}}},
                                    Control::outOther,
                                    Control::outOtherBaseBox,
                                    Commands::OUT_OTHER_BASE_CHARS};

} // namespace

Commands::Commands(ControlPanel& panel) : panel_(panel) {}

void Commands::start() {
    // Mark and base are set in pairs: the mark alone would show a base that conversions do not
    // use.
    panel_.setChecked(INITIAL_INPUT_BUTTON, true);
    inputBase_ = INITIAL_INPUT_BASE;
    panel_.setChecked(INITIAL_OUTPUT_BUTTON, true);
    outputBase_ = INITIAL_OUTPUT_BASE;
}

void Commands::command(int id, int notification, Control sender) {
    if (notification == NOTIFY_CLICKED) {
        switch (id) {
        case ID_SYMBOL_TABLE:
            showSymbolTable();
            return;
        case ID_INSTRUCTIONS:
            showInstructions();
            return;
        case ID_SCROLL_BUTTON:
            showFullResult();
            return;
        default:
            break;
        }
        if (INPUT_PANEL.find(id))
            chooseRadio(INPUT_PANEL, sender, id);
        else if (OUTPUT_PANEL.find(id))
            chooseRadio(OUTPUT_PANEL, sender, id);
    } else if (notification == NOTIFY_MAX_TEXT && id == ID_INPUT_BOX) {
        refuseLongInput();
    } else if (notification == NOTIFY_CHANGE) {
        switch (id) {
        case ID_INPUT_BOX:
            requestConversion();
            break;
        case ID_IN_OTHER_BASE:
            otherBaseChanged(INPUT_PANEL);
            break;
        case ID_OUT_OTHER_BASE:
            otherBaseChanged(OUTPUT_PANEL);
            break;
        default:
            break;
        }
    }
}

// A click on the button that already carries the mark changes nothing but still converts again;
// a chosen "Other" is then not read again.
void Commands::chooseRadio(const BasePanel& panel, Control button, int id) {
    if (!panel_.isChecked(button)) {
        panel_.setChecked(button, true);
        // The panel itself enforces that one button is marked, by clearing the other four.
        for (const RadioButton& other : panel.buttons)
            if (other.control != button)
                panel_.setChecked(other.control, false);
        // `find` cannot give null here, since `command` has just found the same id in the same
        // panel.
        const int base = panel.find(id)->base;
        if (base == BASE_FROM_BOX)
            readOtherBase(panel);
        else
            baseOf(panel) = base;
    }
    requestConversion();
}

// Typing in an other-base box counts only while its "Other" carries the mark.
void Commands::otherBaseChanged(const BasePanel& panel) {
    if (!panel_.isChecked(panel.other))
        return;
    readOtherBase(panel);
    requestConversion();
}

// With the initial text "32" the base becomes 32; an empty box gives 0, which is stored like any
// other number.
void Commands::readOtherBase(const BasePanel& panel) {
    baseOf(panel) = textToInt(panel_.text(panel.otherBaseBox, panel.otherBaseChars));
}

// A box can hold more than a conversion reads only when its text was set from outside (typing
// and pasting stop at the limit); the conversion then takes the first characters, and its "E",
// which says the result is the value of the box's number, becomes "NE": the number was cut.
ConversionOutcome Commands::convertInputBox() {
    std::string text = panel_.text(Control::inputBox, CONVERSION_CHARS + 1);
    const bool cut = text.size() > static_cast<std::size_t>(CONVERSION_CHARS);
    if (cut)
        text.resize(CONVERSION_CHARS);
    ConversionOutcome outcome = runConversion(std::move(text), inputBase_, outputBase_);
    if (auto* result = std::get_if<ConversionResult>(&outcome);
        result && cut && result->exactnessIndicator == "E")
        result->exactnessIndicator = "NE";
    return outcome;
}

// The indicators are shown before the result; a base out of range changes only the output box.
void Commands::requestConversion() {
    const ConversionOutcome outcome = convertInputBox();
    if (const auto* result = std::get_if<ConversionResult>(&outcome)) {
        showIndicators(*result);
        panel_.setText(Control::outputBox, result->text);
        shownError_ = result->error;
    } else {
        panel_.setText(Control::outputBox, std::string(BaseOutOfRange::text));
        shownError_ = {};
    }
}

void Commands::refuseLongInput() {
    panel_.setText(Control::scrollButton, "");
    panel_.setText(Control::exactnessBox, "");
    panel_.setText(Control::outputBox, INPUT_TOO_LONG_TEXT);
    shownError_ = {};
}

void Commands::showFullResult() {
    const ConversionOutcome outcome = convertInputBox();
    std::string text(BaseOutOfRange::text);
    if (const auto* result = std::get_if<ConversionResult>(&outcome)) {
        showIndicators(*result);
        text = result->text;
    }
    panel_.showMessage(FULL_RESULT_TITLE, text);
}

void Commands::showIndicators(const ConversionResult& result) {
    panel_.setText(Control::scrollButton, result.scrollIndicator);
    panel_.setText(Control::exactnessBox, result.exactnessIndicator);
}

void Commands::showSymbolTable() {
    panel_.showMessage(SYMBOL_TABLE_TITLE, symbolTableText());
}

void Commands::showInstructions() {
    panel_.showMessage(INSTRUCTIONS_TITLE, instructionsText());
}

// Returns a reference so that callers can assign the base through it.
int& Commands::baseOf(const BasePanel& panel) {
    return panel.isInput ? inputBase_ : outputBase_;
}

} // namespace baseconv::app
