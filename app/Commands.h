// The command handling of the main window: base changes, conversion requests and the three
// information boxes. It reaches the window only through a ControlPanel, so it runs the same under
// every toolkit and under a fake panel in tests.
#pragma once

#include "ControlPanel.h"
#include "Controls.h"

#include <string>

#include <baseconv/Converter.h>

namespace baseconv::app {

struct BasePanel;

class Commands {
public:
    // How many characters of a box each reading takes.
    static constexpr int IN_OTHER_BASE_CHARS = 9;
    static constexpr int OUT_OTHER_BASE_CHARS = 29;
    static constexpr int CONVERSION_CHARS = INPUT_BOX_MAX_CHARS;

    explicit Commands(ControlPanel& panel);

    // Marks "Decimal" in the input panel and "Hexadecimal" in the output panel, with bases 10 and
    // 16. Converts nothing: the boxes and indicators stay empty.
    void start();

    // One command from the window: the sender's control id, the notification code and the
    // sending control, as a window procedure receives them. Unknown commands are ignored.
    void command(int id, int notification, Control sender);

    // The input box refused a typed or pasted text that would have made it longer than
    // INPUT_BOX_MAX_CHARS: says so in the output box, where the results and messages go. The
    // indicators are cleared, as for any message.
    void refuseLongInput();

    // Opens the message boxes; `command` calls them for their buttons.
    void showSymbolTable();
    void showInstructions();
    // Converts the input box as the output box does and shows the whole result in a box of its
    // own, where it can be read and copied in full; the indicators follow that conversion.
    void showFullResult();

    int inputBase() const { return inputBase_; }
    int outputBase() const { return outputBase_; }

    // Why the output box holds a message after the last conversion request: the converter's
    // error, of kind None when it shows a number, "Out of range base." or a refused input. A
    // front end may offer another way for a number beyond the window's limits.
    const ConversionError& shownError() const { return shownError_; }

private:
    void chooseRadio(const BasePanel& panel, Control button, int id);
    void otherBaseChanged(const BasePanel& panel);
    // Reads the panel's other-base box into its base. Any number is kept, also one out of range:
    // each conversion reports that.
    void readOtherBase(const BasePanel& panel);
    void requestConversion();
    ConversionOutcome convertInputBox();
    void showIndicators(const ConversionResult& result);
    int& baseOf(const BasePanel& panel);

    ControlPanel& panel_;
    int inputBase_ = INITIAL_INPUT_BASE;
    int outputBase_ = INITIAL_OUTPUT_BASE;
    ConversionError shownError_;
};

} // namespace baseconv::app
