#include "InformationBox.h"

#include "EditBehaviour.h"
#include "Views.h"

#include <algorithm>

#include <windows.h>

namespace {

constexpr int TEXT_ID = 100;
// Marks our boxes, so that the message loop of any of them handles the keys of all.
constexpr const char* BOX_MARK = "BaseConverter.InformationBox";

// A dialog with no controls in the dialog font; the controls are made on WM_INITDIALOG, sized
// to the text.
#pragma pack(push, 2)
struct BoxTemplate {
    DLGTEMPLATE dialog;
    WORD menu;
    WORD windowClass;
    WCHAR title;
    WORD pointSize;
    WCHAR typeface[sizeof "MS Shell Dlg"];
};
#pragma pack(pop)

constexpr DWORD BOX_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The extent of the edit control's text with no line wrapped: the right end of its widest line
// as the control itself places the characters (its tab stops are its own), and all lines.
SIZE textExtent(HWND edit, const std::string& text) {
    HDC dc = GetDC(edit);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int lines = static_cast<int>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0));
    int right = 0;
    for (int line = 0; line < lines; ++line) {
        const auto start = static_cast<int>(SendMessageA(edit, EM_LINEINDEX, line, 0));
        const auto length = static_cast<int>(SendMessageA(edit, EM_LINELENGTH, start, 0));
        if (length <= 0)
            continue;
        const int last = start + length - 1;
        const LRESULT position = SendMessageA(edit, EM_POSFROMCHAR, last, 0);
        SIZE character{};
        GetTextExtentPoint32A(dc, &text[static_cast<std::size_t>(last)], 1, &character);
        right = std::max<int>(right, static_cast<short>(LOWORD(position)) + character.cx);
    }
    SelectObject(dc, previous);
    ReleaseDC(edit, dc);
    const int rightMargin = HIWORD(SendMessageA(edit, EM_GETMARGINS, 0, 0));
    // One pixel more for the caret after the last character.
    return {right + rightMargin + 1, lines * metrics.tmHeight};
}

struct BoxContent {
    const std::string* title;
    std::string text;
};

// Margins and the button in dialog units, as Windows' own dialogs lay them out.
void layOut(HWND box, const BoxContent& content) {
    SetWindowTextA(box, content.title->c_str());
    SetPropA(box, BOX_MARK, box);
    const auto font = static_cast<WPARAM>(SendMessageA(box, WM_GETFONT, 0, 0));
    RECT units{7, 7, 50, 14};
    MapDialogRect(box, &units);
    const int margin = units.left;
    const int buttonWidth = units.right;
    const int buttonHeight = units.bottom;

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const HINSTANCE instance = GetModuleHandleA(nullptr);

    HWND edit = CreateWindowExA(
        0, "EDIT", content.text.c_str(),
        WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_LEFT, margin,
        margin, work.right - work.left, work.bottom - work.top, box,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(TEXT_ID)), instance, nullptr);
    SendMessageA(edit, WM_SETFONT, font, FALSE);
    SIZE text = textExtent(edit, content.text);

    // The outer size for a client area, and the most the screen gives to the text.
    const auto outerSize = [&](int clientWidth, int clientHeight) {
        RECT rect{0, 0, clientWidth, clientHeight};
        AdjustWindowRectEx(&rect, BOX_STYLE, FALSE,
                           static_cast<DWORD>(GetWindowLongA(box, GWL_EXSTYLE)));
        return SIZE{rect.right - rect.left, rect.bottom - rect.top};
    };
    const SIZE chrome = outerSize(2 * margin, 3 * margin + buttonHeight);
    text.cx = std::min<LONG>(text.cx, work.right - work.left - chrome.cx);
    text.cy = std::min<LONG>(text.cy, work.bottom - work.top - chrome.cy);
    MoveWindow(edit, margin, margin, text.cx, text.cy, FALSE);

    const int clientWidth = std::max<int>(text.cx, buttonWidth) + 2 * margin;
    const int buttonTop = margin + text.cy + margin;
    HWND ok =
        CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                        (clientWidth - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight, box,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
    SendMessageA(ok, WM_SETFONT, font, FALSE);

    // Centred on the screen's work area, as a message box without an owner is.
    const SIZE outer = outerSize(clientWidth, buttonTop + buttonHeight + margin);
    SetWindowPos(box, nullptr, work.left + (work.right - work.left - outer.cx) / 2,
                 work.top + (work.bottom - work.top - outer.cy) / 2, outer.cx, outer.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(ok);
}

INT_PTR CALLBACK boxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        layOut(box, *reinterpret_cast<const BoxContent*>(lParam));
        return FALSE; // the focus is set
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            DestroyWindow(box);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        RemovePropA(box, BOX_MARK);
        return FALSE;
    default:
        return FALSE;
    }
}

// Our box that a message is for, or none.
HWND boxOf(const MSG& message) {
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return root && GetPropA(root, BOX_MARK) ? root : nullptr;
}

bool isCopyKey(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == 'C' && GetKeyState(VK_CONTROL) < 0 &&
           GetKeyState(VK_MENU) >= 0;
}

void copyText(HWND box) {
    HWND edit = GetDlgItem(box, TEXT_ID);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start != end) {
        SendMessageA(edit, WM_COPY, 0, 0);
        return;
    }
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, WM_COPY, 0, 0);
    SendMessageA(edit, EM_SETSEL, start, end);
}

} // namespace

// A modeless dialog and a loop of its own, like the loop of a modal one, except that the keys of
// every open box are handled in it (the innermost loop runs while several boxes are open).
void showInformationBox(const std::string& title, const std::string& text) {
    BoxTemplate layout{};
    layout.dialog.style = BOX_STYLE;
    layout.pointSize = 8;
    std::copy_n(L"MS Shell Dlg", sizeof "MS Shell Dlg", layout.typeface);
    const BoxContent content{&title, edit_behaviour::withCarriageReturns(text)};
    HWND box = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &layout.dialog, nullptr,
                                          boxProcedure, reinterpret_cast<LPARAM>(&content));
    if (box == nullptr)
        return;
    ShowWindow(box, SW_SHOW);

    MSG message;
    while (IsWindow(box)) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            // The program ends: the loops outside this one must see the quit message too.
            DestroyWindow(box);
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0)
            break;
        // The views' own keys (F2, Tab in the exact view) work while a box is open too.
        if (handleViewMessage(message))
            continue;
        HWND target = boxOf(message);
        if (target && isCopyKey(message)) {
            copyText(target);
            continue;
        }
        if (!target || !IsDialogMessageA(target, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}
