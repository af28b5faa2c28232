// The ControlPanel of the page: texts and check marks through the page's elements, message boxes
// as <dialog> elements beside the window.
#pragma once

#include "ControlPanel.h"
#include "Controls.h"

#include <array>

class DomPanel : public baseconv::app::ControlPanel {
public:
    std::string text(baseconv::app::Control control, int maxChars) override;
    void setText(baseconv::app::Control control, const std::string& text) override;
    // The marks are kept here: a browser marks a radio button as soon as it is clicked, before
    // the command handling has seen the click, so the element cannot tell what was marked before.
    bool isChecked(baseconv::app::Control control) override;
    void setChecked(baseconv::app::Control control, bool checked) override;
    // Non-modal: returns at once, the window stays usable and further boxes open beside it.
    void showMessage(const std::string& title, const std::string& text) override;

private:
    std::array<bool, baseconv::app::CONTROL_COUNT> marks_{};
};
