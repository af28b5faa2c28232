/*
 * Reads and writes the child controls directly, looking up the handle on each call, so the
 * controls hold the state and nothing is cached here.
 */
#include "Win32ControlPanel.h"

#include "InformationBox.h"
#include "MainWindow.h"

#include <windows.h>

using baseconv::app::Control;

std::string Win32ControlPanel::text(Control control, int maxChars) {
    // WM_GETTEXT takes the buffer size, terminator included, and answers the characters copied.
    std::string buffer(static_cast<std::size_t>(maxChars) + 1, '\0');
    const LRESULT length = SendMessageA(controlHandle(control), WM_GETTEXT, buffer.size(),
                                        reinterpret_cast<LPARAM>(buffer.data()));
    // Drops the unused tail and the terminator: with maxChars 3 the buffer has 4 bytes, and a
    // copied "12" leaves a string of length 2. An answer of zero or less gives an empty string.
    buffer.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return buffer;
}

void Win32ControlPanel::setText(Control control, const std::string& text) {
    SetWindowTextA(controlHandle(control), text.c_str());
}

bool Win32ControlPanel::isChecked(Control control) {
    return SendMessageA(controlHandle(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32ControlPanel::setChecked(Control control, bool checked) {
    SendMessageA(controlHandle(control), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32ControlPanel::showMessage(const std::string& title, const std::string& text) {
    showInformationBox(title, text);
}
