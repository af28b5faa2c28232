/*
 * Forwards the panel's calls to the page's functions, naming each control by its row number and
 * passing texts as pointer and length. Check marks are read from the local array, not from the
 * page.
 */
#include "DomPanel.h"

#include "Page.h"

#include <algorithm>
#include <cstddef>

using namespace baseconv::app;

namespace {

int indexOf(Control control) {
    return static_cast<int>(control);
}

} // namespace

std::string DomPanel::text(Control control, int maxChars) {
    std::string text(static_cast<std::size_t>(std::max(maxChars, 0)), '\0');
    const int length = pageText(indexOf(control), text.data(), static_cast<int>(text.size()));
    // Cuts the buffer to what was written: with maxChars 8 and a text of "101", 8 bytes become 3.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void DomPanel::setText(Control control, const std::string& text) {
    pageSetText(indexOf(control), text.data(), text.size());
}

bool DomPanel::isChecked(Control control) {
    return marks_[static_cast<std::size_t>(control)];
}

void DomPanel::setChecked(Control control, bool checked) {
    marks_[static_cast<std::size_t>(control)] = checked;
    pageSetChecked(indexOf(control), checked);
}

void DomPanel::showMessage(const std::string& title, const std::string& text) {
    pageShowMessage(title.data(), title.size(), text.data(), text.size());
}
