#include "MainWindow.h"

#include "Commands.h"
#include "EditBehaviour.h"
#include "Views.h"
#include "Win32ControlPanel.h"

#include <array>
#include <cstdint>

#include <windows.h>

using namespace baseconv::app;

// The control table writes its styles and notification codes as plain numbers; they must be the
// very bits Windows defines.
static_assert(STYLE_CHILD == WS_CHILD && STYLE_VISIBLE == WS_VISIBLE);
static_assert(STYLE_CAPTION == WS_CAPTION && STYLE_BORDER == WS_BORDER);
static_assert(STYLE_SYSMENU == WS_SYSMENU && STYLE_MINIMIZEBOX == WS_MINIMIZEBOX);
static_assert(STYLE_PUSHBUTTON == BS_PUSHBUTTON && STYLE_RADIOBUTTON == BS_RADIOBUTTON);
static_assert(STYLE_GROUPBOX == BS_GROUPBOX);
static_assert(STYLE_EDIT_RIGHT == ES_RIGHT && STYLE_EDIT_AUTOHSCROLL == ES_AUTOHSCROLL);
static_assert(STYLE_EDIT_READONLY == ES_READONLY && STYLE_EDIT_NUMBER == ES_NUMBER);
static_assert(STYLE_STATIC_RIGHT == SS_RIGHT);
static_assert(NOTIFY_CLICKED == BN_CLICKED && NOTIFY_CHANGE == EN_CHANGE);
static_assert(NOTIFY_MAX_TEXT == EN_MAXTEXT);

HINSTANCE g_instance = nullptr;

namespace {

// The child controls, indexed by their row in the control table.
std::array<HWND, CONTROL_COUNT> g_controls{};

Win32ControlPanel g_panel;
Commands g_commands(g_panel);
// The control that had the focus when the window was last left, to get it back.
HWND g_lastFocus = nullptr;

void createControls(HWND window) {
    for (const ControlSpec& row : CONTROL_TABLE) {
        g_controls[static_cast<std::size_t>(row.control)] = CreateWindowExA(
            0, row.className, row.text, row.style, row.x, row.y, row.width, row.height, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), g_instance, nullptr);
    }
    // The input box takes no more than a conversion reads, typed or pasted; what would go
    // beyond is refused whole, and the output box says why (EN_MAXTEXT).
    HWND input = g_controls[static_cast<std::size_t>(Control::inputBox)];
    SendMessageA(input, EM_LIMITTEXT, INPUT_BOX_MAX_CHARS, 0);
    edit_behaviour::add(input,
                        edit_behaviour::REFUSE_BEYOND_LIMIT | edit_behaviour::WORDS_END_AT_SPACES);
    edit_behaviour::add(g_controls[static_cast<std::size_t>(Control::outputBox)],
                        edit_behaviour::COPY_ALL_WHEN_NOTHING_SELECTED |
                            edit_behaviour::WORDS_END_AT_SPACES);
    // The exact view from the system menu, which leaves the window's own look as it is.
    HMENU menu = GetSystemMenu(window, FALSE);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, SC_EXACT_VIEW, "&Exact converter\tF2");
}

// The sender of a command, found by its handle: two rows share id 14, their handles differ.
bool findControl(HWND handle, Control& control) {
    // Commands from menus and accelerators carry no handle; without this test a null one would
    // match an unfilled or cleared slot.
    if (handle == nullptr)
        return false;
    for (std::size_t row = 0; row < CONTROL_COUNT; ++row) {
        if (g_controls[row] == handle) {
            control = CONTROL_TABLE[row].control;
            return true;
        }
    }
    return false;
}

} // namespace

void registerMainWindowClass(HINSTANCE instance) {
    LOGBRUSH background{};
    background.lbStyle = BS_SOLID;
    background.lbColor =
        RGB(WINDOW_BACKGROUND.red, WINDOW_BACKGROUND.green, WINDOW_BACKGROUND.blue);

    WNDCLASSA windowClass{};
    windowClass.style = 0;
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(ICON_RESOURCE_ID));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateBrushIndirect(&background);
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = WINDOW_CLASS_NAME;
    RegisterClassA(&windowClass);
}

HWND createMainWindow(HINSTANCE instance) {
    const WindowPosition position =
        windowPosition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return CreateWindowExA(0, WINDOW_CLASS_NAME, WINDOW_TITLE, WINDOW_STYLE, position.x, position.y,
                           WINDOW_WIDTH, WINDOW_HEIGHT, nullptr, nullptr, instance, nullptr);
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        createControls(window);
        g_commands.start();
        return 0;
    case WM_DESTROY:
        g_controls = {};
        g_lastFocus = nullptr;
        PostQuitMessage(0);
        return 0;
    // The focus goes to a control when the window gets it: the input box first, so that typing
    // goes into the number at once, then whichever control had it when the window was left.
    case WM_SETFOCUS:
        SetFocus(g_lastFocus && IsChild(window, g_lastFocus) ? g_lastFocus
                                                             : controlHandle(Control::inputBox));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE && IsChild(window, GetFocus()))
            g_lastFocus = GetFocus();
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_EXACT_VIEW) {
            showExactView();
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_COMMAND: {
        Control sender;
        if (findControl(reinterpret_cast<HWND>(lParam), sender))
            g_commands.command(LOWORD(wParam), HIWORD(wParam), sender);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

int runMessageLoop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (handleViewMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

HWND controlHandle(Control control) {
    return g_controls[static_cast<std::size_t>(control)];
}
