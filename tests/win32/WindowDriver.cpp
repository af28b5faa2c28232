#include "WindowDriver.h"

#include "Clipboard.h"  // internal: the clipboard as the window's boxes use it
#include "MainWindow.h" // internal: the window's own creation and handles

#include <algorithm>
#include <string>

#include <windows.h>

namespace win32_testing {

using namespace baseconv::app;

void registerClassOnce() {
    // The static's initializer runs on the first call only. It sets g_instance, which the
    // constructor below needs when it creates the window.
    static const bool registered = [] {
        g_instance = GetModuleHandleA(nullptr);
        registerMainWindowClass(g_instance);
        return true;
    }();
    (void)registered;
}

MainWindowSession::MainWindowSession() {
    registerClassOnce();
    window_ = createMainWindow(g_instance);
    ShowWindow(window_, SW_SHOWNORMAL);
    // Paints at once, since no message loop is running here to deliver WM_PAINT.
    UpdateWindow(window_);
}

MainWindowSession::~MainWindowSession() {
    DestroyWindow(window_);
    // Take the quit message that WM_DESTROY posted, so the next window starts on a clean queue.
    MSG message;
    // PeekMessageA returns nonzero for WM_QUIT too, unlike GetMessageA, so the loop goes on until
    // the queue is empty. The messages are dropped, not dispatched.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

void type(Control control, const std::string& text) {
    SetWindowTextA(controlHandle(control), text.c_str());
}

void click(Control control) {
    // Returns only after the click has been handled. If it opens a modal box, that means after the
    // box closes, so such a click belongs in catchMessageBox's action.
    SendMessageA(controlHandle(control), BM_CLICK, 0, 0);
}

std::string textOf(Control control) {
    HWND handle = controlHandle(control);
    // One more character than the length, for the terminator: "ff" needs 3, and the resize to the
    // 2 characters copied drops it again.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(handle)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool isChecked(Control control) {
    return SendMessageA(controlHandle(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string clipboardText() {
    return clipboard::text(nullptr);
}

void setClipboardText(const std::string& text) {
    clipboard::put(nullptr, text);
}

void paste(Control control, const std::string& text) {
    setClipboardText(text);
    SendMessageA(controlHandle(control), WM_PASTE, 0, 0);
}

namespace {

// The class of dialog windows, message boxes among them.
constexpr const char* DIALOG_CLASS = "#32770";
constexpr UINT TICK_MS = 20;
// 250 ticks of 20 ms, about 5 seconds.
constexpr int GIVE_UP_TICKS = 250;

// Ticks to wait for a key press to be handled by the box's loop.
constexpr int KEY_TICKS = 10;

// The state of one catch. `box` is null while the box is being searched for and set once it is
// found; `done` makes later ticks do nothing.
struct PendingBox {
    const char* title;
    const InBox* inBox;
    CaughtBox caught;
    int ticks = 0;
    HWND box = nullptr;
    int keyTicks = 0;
    bool done = false;
};
// A timer callback receives no pointer of ours, so onTick finds its state here. That allows one
// catch at a time.
PendingBox* g_pending = nullptr;

std::string windowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The message is the longest text of the box's static or edit controls (the others are empty or
// icons).
struct TextControl {
    HWND control = nullptr;
    std::string text;
};

// `target` must point to a TextControl, whose handle stays null if no control has text. Returning
// TRUE keeps the enumeration going through all children.
BOOL CALLBACK findTextControl(HWND child, LPARAM target) {
    char className[16] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") == 0 || lstrcmpiA(className, "Edit") == 0) {
        std::string text = windowText(child);
        TextControl& longest = *reinterpret_cast<TextControl*>(target);
        if (text.size() > longest.text.size())
            longest = {child, std::move(text)};
    }
    return TRUE;
}

// For an edit control: as many lines as the text has, the first of them at the top, and the last
// character of each inside the client area.
bool everyLineWhole(HWND edit, const std::string& text) {
    char className[16] = {};
    GetClassNameA(edit, className, sizeof className);
    if (lstrcmpiA(className, "Edit") != 0)
        return false;
    const auto lines = static_cast<int>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0));
    // Two line feeds must give three lines; a higher count means that a line was wrapped.
    if (lines != static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1 ||
        SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0) != 0)
        return false;
    RECT client{};
    GetClientRect(edit, &client);
    HDC dc = GetDC(edit);
    // A fresh device context has the default font, so the control's own is selected before
    // measuring.
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // The edit control counts carriage returns in its character positions, but `text` has lost
    // them. In "ab\r\ncd" the second line starts at 4, not 3, so characters are looked up in the
    // unstripped text.
    const std::string shown = windowText(edit);
    bool whole = true;
    for (int line = 0; line < lines; ++line) {
        const auto start = static_cast<int>(SendMessageA(edit, EM_LINEINDEX, line, 0));
        // EM_LINELENGTH takes a character position, not a line number, hence `start`.
        const auto length = static_cast<int>(SendMessageA(edit, EM_LINELENGTH, start, 0));
        if (length == 0)
            continue;
        const int last = start + length - 1;
        const LRESULT position = SendMessageA(edit, EM_POSFROMCHAR, last, 0);
        // The coordinates are signed 16-bit values; the cast keeps a position left of or above the
        // client area negative, so it fails the test below.
        const int x = static_cast<short>(LOWORD(position));
        const int y = static_cast<short>(HIWORD(position));
        SIZE character{};
        GetTextExtentPoint32A(dc, &shown[static_cast<std::size_t>(last)], 1, &character);
        whole = whole && x >= 0 && x + character.cx <= client.right && y >= 0 &&
                y + metrics.tmHeight <= client.bottom;
    }
    SelectObject(dc, previous);
    ReleaseDC(edit, dc);
    return whole;
}

void pressCtrlC(HWND box) {
    // SendInput goes to whichever window has the keyboard, so the box must be in front first. The
    // keys are only queued; the box handles them after onTick returns.
    SetForegroundWindow(box);
    INPUT keys[4] = {};
    const WORD codes[4] = {VK_CONTROL, 'C', 'C', VK_CONTROL};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, keys, sizeof(INPUT));
}

bool isOurs(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

HWND findOurBox(const char* title) {
    HWND box = nullptr;
    // Another process may have a box with the same title, so the search resumes after each match
    // that is not ours.
    while ((box = FindWindowExA(nullptr, box, DIALOG_CLASS, title)) != nullptr)
        if (isOurs(box))
            return box;
    return nullptr;
}

// Used when the title was never found: every dialog of the thread is told OK, whatever it is
// called.
BOOL CALLBACK closeDialog(HWND window, LPARAM) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpA(className, DIALOG_CLASS) == 0)
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void close(PendingBox& pending) {
    pending.done = true;
    // Posted, not sent, so the box closes after onTick has returned to its loop.
    PostMessageA(pending.box, WM_COMMAND, IDOK, 0);
}

// Runs inside the message box's own loop: the box is open while this is called.
void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
    PendingBox& pending = *g_pending;
    if (pending.done)
        return;
    if (pending.box != nullptr) { // Ctrl+C was pressed: wait for the copy
        const std::string copied = clipboardText();
        // The clipboard was blanked before the keys were pressed, so any text is the copy. After
        // 10 ticks, about 200 ms, it gives up and `copied` stays empty.
        if (!copied.empty() || ++pending.keyTicks >= KEY_TICKS) {
            pending.caught.copied = copied;
            close(pending);
        }
        return;
    }
    HWND box = FindWindowA(DIALOG_CLASS, pending.title);
    if (box != nullptr && !isOurs(box))
        box = findOurBox(pending.title);
    if (box != nullptr) {
        // From now on ticks take the waiting branch above instead of searching again.
        pending.box = box;
        CaughtBox& caught = pending.caught;
        caught.found = true;
        TextControl message;
        EnumChildWindows(box, findTextControl, reinterpret_cast<LPARAM>(&message));
        caught.text = withoutCarriageReturns(message.text);
        caught.everyLineWhole = everyLineWhole(message.control, caught.text);
        caught.hasOwner = GetWindow(box, GW_OWNER) != nullptr;
        caught.mainWindowEnabled =
            IsWindowEnabled(GetParent(controlHandle(Control::inputBox))) != FALSE;
        const InBox& inBox = *pending.inBox;
        // Calling an empty std::function would throw, so the optional hooks are tested first.
        if (inBox.whileOpen)
            caught.seenWhileOpen = inBox.whileOpen();
        if (!inBox.pressCtrlC) {
            close(pending);
            return;
        }
        if (inBox.select)
            inBox.select(message.control);
        // Old text left here would be taken for the box's copy on the next tick.
        setClipboardText("");
        pressCtrlC(box);
    } else if (++pending.ticks >= GIVE_UP_TICKS) {
        // `found` stays false, which tells the caller that the title did not match.
        pending.done = true;
        EnumThreadWindows(GetCurrentThreadId(), closeDialog, 0);
    }
}

} // namespace

CaughtBox catchMessageBox(const char* title, const std::function<void()>& action,
                          const InBox& inBox) {
    PendingBox pending{title, &inBox, {}};
    // Set before the timer starts, because onTick dereferences it unchecked.
    g_pending = &pending;
    // Without a window, the ticks are dispatched by whatever message loop this thread runs, here
    // the box's. SetTimer picks the id that KillTimer needs.
    const UINT_PTR timer = SetTimer(nullptr, 0, TICK_MS, onTick);
    action();
    KillTimer(nullptr, timer);
    g_pending = nullptr;
    return pending.caught;
}

} // namespace win32_testing
