/*
 * Turns the control table into calls that draw the window on the page. The frame comes first, then
 * each row in table order: its Windows class and style bits are translated into an element kind
 * and look, its panel is derived from its position in the Control enumeration, and the element is
 * created. Only then are the shared radio name and the accessible label added, since both refer to
 * an existing element.
 */
#include "PageWindow.h"

#include "Controls.h"
#include "Page.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace baseconv::app;

namespace {

bool hasStyle(const ControlSpec& row, std::uint32_t bits) {
    // True only if all the given bits are set, not just some of them.
    return (row.style & bits) == bits;
}

bool isClass(const ControlSpec& row, const char* className) {
    return std::strcmp(row.className, className) == 0;
}

ElementKind elementKind(const ControlSpec& row) {
    // The class is tested before the style, because the low style bits mean a button kind only for
    // buttons; in an edit or static box the same bits mean something else.
    if (isClass(row, "EDIT"))
        return ElementKind::editBox;
    if (isClass(row, "STATIC"))
        return ElementKind::staticBox;
    // The kind is a number held in the masked bits, not a set of flags, so it is compared as a
    // whole.
    switch (row.style & STYLE_BUTTON_KIND_MASK) {
    case STYLE_GROUPBOX:
        return ElementKind::groupBox;
    case STYLE_RADIOBUTTON:
        return ElementKind::radioButton;
    default:
        return ElementKind::pushButton;
    }
}

int elementBits(const ControlSpec& row) {
    int bits = hasStyle(row, STYLE_BORDER) ? ELEMENT_BORDER : 0;
    // Right alignment has a separate style constant for each class, so each is tested only under
    // its own class.
    if (isClass(row, "EDIT")) {
        if (hasStyle(row, STYLE_EDIT_RIGHT))
            bits |= ELEMENT_RIGHT;
        if (hasStyle(row, STYLE_EDIT_READONLY))
            bits |= ELEMENT_READONLY;
        if (hasStyle(row, STYLE_EDIT_NUMBER))
            bits |= ELEMENT_DIGITS_ONLY;
    } else if (isClass(row, "STATIC") && hasStyle(row, STYLE_STATIC_RIGHT)) {
        bits |= ELEMENT_RIGHT;
    }
    return bits;
}

// The name a control's element carries in `data-control`: its handle name (g_inputBox,
// g_outBinary, ...), or the name of its id for the controls the window keeps no handle of (the
// two information buttons and the two group boxes).
std::string elementName(const ControlSpec& row) {
    switch (row.control) {
    case Control::symbolTableButton:
        return "ID_SYMBOL_TABLE";
    case Control::instructionsButton:
        return "ID_INSTRUCTIONS";
    case Control::inputGroup:
    case Control::outputGroup:
        return "ID_GROUP";
    default:
        return "g_" + std::string(row.name);
    }
}

// The group box of a control's panel: the radio buttons and the other-base box of each.
int groupOf(Control control) {
    const auto row = static_cast<int>(control);
    // Relies on the order of Control: a group box is followed directly by its panel's controls,
    // ending with the other-base box. The strict comparison leaves the group box itself outside,
    // so it gets -1. A control inserted into this range joins the panel.
    if (row > static_cast<int>(Control::inputGroup) &&
        row <= static_cast<int>(Control::inOtherBaseBox))
        return static_cast<int>(Control::inputGroup);
    if (row > static_cast<int>(Control::outputGroup) &&
        row <= static_cast<int>(Control::outOtherBaseBox))
        return static_cast<int>(Control::outputGroup);
    return -1;
}

std::string_view radioGroupOf(const ControlSpec& row) {
    if (elementKind(row) != ElementKind::radioButton)
        return {};
    // Any radio button outside the input panel is given the output panel's name.
    return groupOf(row.control) == static_cast<int>(Control::inputGroup) ? "inputBase"
                                                                         : "outputBase";
}

// Names for the boxes whose meaning the window shows only by their place.
std::string_view labelOf(Control control) {
    switch (control) {
    case Control::inputBox:
        return "Input number";
    case Control::outputBox:
        return "Output number";
    case Control::inOtherBaseBox:
        return "Other input base";
    case Control::outOtherBaseBox:
        return "Other output base";
    case Control::scrollButton:
        return "Full result";
    case Control::exactnessBox:
        return "Exactness";
    default:
        return {};
    }
}

} // namespace

void createPageWindow() {
    const std::string_view title = WINDOW_TITLE;
    pageCreateWindow(title.data(), title.size(), WINDOW_WIDTH, WINDOW_HEIGHT, WINDOW_BACKGROUND.red,
                     WINDOW_BACKGROUND.green, WINDOW_BACKGROUND.blue);
    for (const ControlSpec& row : CONTROL_TABLE) {
        const std::string_view text = row.text;
        const std::string name = elementName(row);
        // 0 means no limit is passed to the page; only the input box has one.
        const int maxChars = row.control == Control::inputBox ? INPUT_BOX_MAX_CHARS : 0;
        const int index = static_cast<int>(row.control);
        pageCreateControl(index, elementKind(row), elementBits(row), text.data(), text.size(),
                          name.data(), name.size(), row.x, row.y, row.width, row.height, row.id,
                          maxChars, groupOf(row.control));
        // An empty name marks a control that is no radio button, and the call is skipped.
        if (const std::string_view radioGroup = radioGroupOf(row); !radioGroup.empty())
            pageNameRadioGroup(index, radioGroup.data(), radioGroup.size());
        if (const std::string_view label = labelOf(row.control); !label.empty())
            pageLabelControl(index, label.data(), label.size());
    }
}
