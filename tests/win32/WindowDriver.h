// Drives the real main window with the messages a user's actions produce, and catches the
// message boxes it opens.
#pragma once

#include "Controls.h"

#include <functional>
#include <string>

#include <windows.h>

namespace win32_testing {

// Opens a fresh main window through the program's own code and destroys it again at the end.
class MainWindowSession {
public:
    MainWindowSession();
    ~MainWindowSession();
    MainWindowSession(const MainWindowSession&) = delete;
    MainWindowSession& operator=(const MainWindowSession&) = delete;

    HWND window() const { return window_; }

private:
    HWND window_;
};

// Registers the window class once per process, for the test program's own instance.
void registerClassOnce();

// Sets a control's text the way typing does: the edit box notifies EN_CHANGE to the window.
void type(baseconv::app::Control control, const std::string& text);
// BM_CLICK: the button goes down and up and reports BN_CLICKED like a mouse click.
void click(baseconv::app::Control control);
std::string textOf(baseconv::app::Control control);
bool isChecked(baseconv::app::Control control);

// The clipboard's text, and text put there, as the program's own copy and paste see it.
std::string clipboardText();
void setClipboardText(const std::string& text);
// WM_PASTE: what Ctrl+V does in an edit box.
void paste(baseconv::app::Control control, const std::string& text);

// What was seen of a message box while it was open.
struct CaughtBox {
    bool found = false;
    // The message, its line ends as line feeds.
    std::string text;
    bool hasOwner = true;
    bool mainWindowEnabled = false;
    // Every line of the text lies whole inside the control that shows it: none wrapped, none cut.
    bool everyLineWhole = false;
    // Filled by `whileOpen`, which runs while the box is still open.
    std::string seenWhileOpen;
    // The clipboard after Ctrl+C was pressed in the box, when asked for.
    std::string copied;
};

// What to do in the box while it is open, besides looking at it.
struct InBox {
    std::function<std::string()> whileOpen;
    // Runs on the control showing the text, before Ctrl+C.
    std::function<void(HWND text)> select;
    bool pressCtrlC = false;
};

// Runs `action` (which opens a box and returns only when it is closed), finds the box with
// FindWindowA by its title while it is open, records it, does what `inBox` asks and closes it. A
// box that never shows up under that title is closed anyway after a few seconds, so a wrong title
// fails the test instead of hanging it.
CaughtBox catchMessageBox(const char* title, const std::function<void()>& action,
                          const InBox& inBox = {});

} // namespace win32_testing
