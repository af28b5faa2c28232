/*
 * Swaps the two windows by hiding one and showing the other, so a switch destroys neither. No
 * handle is kept here: each call looks the windows up again, and a null handle means there is no
 * such window to act on.
 */
#include "Views.h"

#include "ExactWindow.h"
#include "MainWindow.h"

namespace {

HWND mainWindow() {
    HWND input = controlHandle(baseconv::app::Control::inputBox);
    return input ? GetParent(input) : nullptr;
}

// IsChild is needed because a key message carries the handle of the focused control, which is
// usually a child and not the view's own window.
bool belongsTo(HWND root, HWND window) {
    return root != nullptr && window != nullptr && (window == root || IsChild(root, window));
}

} // namespace

void showExactView() {
    if (exactWindow() == nullptr) {
        registerExactWindowClass(g_instance);
        createExactWindow(g_instance);
    }
    if (HWND window = mainWindow())
        ShowWindow(window, SW_HIDE);
    ShowWindow(exactWindow(), SW_SHOW);
    SetForegroundWindow(exactWindow());
    SetFocus(exactWindow()); // which hands the focus to the number box
}

void showWindowView() {
    HWND window = mainWindow();
    if (window == nullptr)
        return;
    if (exactWindow())
        ShowWindow(exactWindow(), SW_HIDE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(window);
}

void endProgram() {
    if (HWND window = mainWindow())
        DestroyWindow(window);
    if (exactWindow())
        DestroyWindow(exactWindow());
}

bool handleViewMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_F2) {
        if (belongsTo(mainWindow(), message.hwnd)) {
            showExactView();
            return true;
        }
        if (belongsTo(exactWindow(), message.hwnd)) {
            showWindowView();
            return true;
        }
    }
    // Reached by other messages, and by F2 when its target belongs to neither view.
    return handleExactViewMessage(message);
}
