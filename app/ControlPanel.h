// What the command handling needs from a window: the few operations it performs on the controls.
// Each front end implements it over its toolkit; tests implement it with plain strings.
#pragma once

#include "Controls.h"

#include <string>

namespace baseconv::app {

class ControlPanel {
public:
    virtual ~ControlPanel() = default;

    // The control's text, at most `maxChars` characters of it (bytes in the 8-bit character set).
    virtual std::string text(Control control, int maxChars) = 0;
    // Replaces the control's text; an empty text clears it.
    virtual void setText(Control control, const std::string& text) = 0;
    // Whether a radio button carries the check mark.
    virtual bool isChecked(Control control) = 0;
    // Sets or clears a radio button's check mark.
    virtual void setChecked(Control control, bool checked) = 0;
    // Opens a message box with an OK button and no owner window. The main window stays usable
    // while it is open and further boxes may open beside it: Qt returns at once, Win32 returns
    // when the box closes, its own message loop dispatching the window's commands meanwhile.
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

} // namespace baseconv::app
