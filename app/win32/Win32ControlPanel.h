// ControlPanel over the child controls of the main window: texts through WM_GETTEXT and
// SetWindowTextA, check marks through BM_GETCHECK and BM_SETCHECK, message boxes through
// showInformationBox.
#pragma once

#include "ControlPanel.h"

class Win32ControlPanel : public baseconv::app::ControlPanel {
public:
    std::string text(baseconv::app::Control control, int maxChars) override;
    void setText(baseconv::app::Control control, const std::string& text) override;
    bool isChecked(baseconv::app::Control control) override;
    void setChecked(baseconv::app::Control control, bool checked) override;
    // The box has no owner window, so the main window stays enabled while it is open; its
    // commands then arrive through the box's own message loop, which returns only when the box
    // is closed.
    void showMessage(const std::string& title, const std::string& text) override;
};
