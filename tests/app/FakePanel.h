// A ControlPanel over plain strings: the texts and marks of the 20 controls, the message boxes
// opened and the order in which texts were set.
#pragma once

#include "ControlPanel.h"
#include "Controls.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace app_testing {

using baseconv::app::Control;
using baseconv::app::CONTROL_COUNT;
using baseconv::app::CONTROL_TABLE;
using baseconv::app::ControlPanel;
using baseconv::app::ControlSpec;

struct FakePanel : ControlPanel {
    struct Message {
        std::string title;
        std::string text;
    };

    std::array<std::string, CONTROL_COUNT> texts;
    // The braces start every mark as false; without them the values would be indeterminate.
    std::array<bool, CONTROL_COUNT> checks{};
    std::vector<Message> messages;
    std::vector<Control> textsSet;

    FakePanel() {
        for (const ControlSpec& row : CONTROL_TABLE)
            texts[index(row.control)] = row.text;
    }

    // Gives direct access for tests, to read a text or plant one without a trace in textsSet.
    std::string& operator[](Control control) { return texts[index(control)]; }

    std::string text(Control control, int maxChars) override {
        // Cuts to maxChars as a limited read of a real box would; a shorter text comes back whole.
        return texts[index(control)].substr(0, static_cast<std::size_t>(maxChars));
    }
    void setText(Control control, const std::string& text) override {
        texts[index(control)] = text;
        // Recorded even when the text is unchanged, so repeated writes appear as repeated entries.
        textsSet.push_back(control);
    }
    bool isChecked(Control control) override { return checks[index(control)]; }
    // Marking one button does not clear the others, so the caller has to move the mark itself.
    void setChecked(Control control, bool checked) override { checks[index(control)] = checked; }
    void showMessage(const std::string& title, const std::string& text) override {
        messages.push_back({title, text});
    }

    // The array accesses are not range-checked, so a control's value must be below CONTROL_COUNT.
    static std::size_t index(Control control) { return static_cast<std::size_t>(control); }
};

} // namespace app_testing
