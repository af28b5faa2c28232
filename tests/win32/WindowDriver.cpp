#include "WindowDriver.h"

#include "MainWindow.h"

#include <vector>

#include <windows.h>

namespace win32_testing {

void registerClassOnce() {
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
    UpdateWindow(window_);
}

MainWindowSession::~MainWindowSession() {
    DestroyWindow(window_);
    // Take the quit message that WM_DESTROY posted, so the next window starts on a clean queue.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

void type(Control control, const std::string& text) {
    SetWindowTextA(controlHandle(control), text.c_str());
}

void click(Control control) {
    SendMessageA(controlHandle(control), BM_CLICK, 0, 0);
}

std::string textOf(Control control) {
    HWND handle = controlHandle(control);
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(handle)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool isChecked(Control control) {
    return SendMessageA(controlHandle(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

namespace {

// The class of dialog windows, message boxes among them.
constexpr const char* DIALOG_CLASS = "#32770";
constexpr UINT TICK_MS = 20;
constexpr int GIVE_UP_TICKS = 250;

struct PendingBox {
    const char* title;
    const std::function<std::string()>* whileOpen;
    CaughtBox caught;
    int ticks = 0;
    bool done = false;
};
PendingBox* g_pending = nullptr;

std::string windowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The message is the longest text of the box's static controls (the others are empty or icons).
BOOL CALLBACK collectStaticText(HWND child, LPARAM target) {
    char className[16] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") == 0) {
        std::string text = windowText(child);
        std::string& longest = *reinterpret_cast<std::string*>(target);
        if (text.size() > longest.size())
            longest = std::move(text);
    }
    return TRUE;
}

bool isOurs(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

HWND findOurBox(const char* title) {
    HWND box = nullptr;
    while ((box = FindWindowExA(nullptr, box, DIALOG_CLASS, title)) != nullptr)
        if (isOurs(box))
            return box;
    return nullptr;
}

BOOL CALLBACK closeDialog(HWND window, LPARAM) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpA(className, DIALOG_CLASS) == 0)
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

// Runs inside the message box's own loop: the box is open while this is called.
void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
    PendingBox& pending = *g_pending;
    if (pending.done)
        return;
    HWND box = FindWindowA(DIALOG_CLASS, pending.title);
    if (box != nullptr && !isOurs(box))
        box = findOurBox(pending.title);
    if (box != nullptr) {
        pending.done = true;
        pending.caught.found = true;
        EnumChildWindows(box, collectStaticText, reinterpret_cast<LPARAM>(&pending.caught.text));
        pending.caught.hasOwner = GetWindow(box, GW_OWNER) != nullptr;
        pending.caught.mainWindowEnabled =
            IsWindowEnabled(GetParent(controlHandle(Control::inputBox))) != FALSE;
        if (*pending.whileOpen)
            pending.caught.seenWhileOpen = (*pending.whileOpen)();
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    } else if (++pending.ticks >= GIVE_UP_TICKS) {
        pending.done = true;
        EnumThreadWindows(GetCurrentThreadId(), closeDialog, 0);
    }
}

} // namespace

CaughtBox catchMessageBox(const char* title, const std::function<void()>& action,
                          const std::function<std::string()>& whileOpen) {
    PendingBox pending{title, &whileOpen, {}};
    g_pending = &pending;
    const UINT_PTR timer = SetTimer(nullptr, 0, TICK_MS, onTick);
    action();
    KillTimer(nullptr, timer);
    g_pending = nullptr;
    return pending.caught;
}

} // namespace win32_testing
