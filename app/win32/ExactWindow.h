// The exact view under Win32: baseconv's exact converter in a resizable window of its own,
// class "BaseConvExact". Every change of the number or of a field converts again on the worker
// thread, whose answer comes back as a posted message; it is drawn as one row per target base,
// each with its shape and a copy button. The fields and the window's size are kept between runs
// in the registry, under HKEY_CURRENT_USER\Software\Base Converter\Exact view.
#pragma once

#include <string>

#include <windows.h>

// The registry key of the view's settings, under HKEY_CURRENT_USER (tests use a key of their own).
extern std::string g_exactSettingsKey;

// The controls of the view, by id.
enum ExactControl : int {
    IDC_EXACT_NUMBER = 101,
    IDC_EXACT_FROM,
    IDC_EXACT_TO,
    IDC_EXACT_DIGITS,
    IDC_EXACT_ROUNDING,
    IDC_EXACT_GROUP,
    IDC_EXACT_LOWER,
    IDC_EXACT_FRACTION,
    IDC_EXACT_STEPS,
    IDC_EXACT_FORMAT,
    IDC_EXACT_FORMAT_SIZE,
    IDC_EXACT_DIRECTION,
    IDC_EXACT_UNSIGNED,
    IDC_EXACT_SYMBOLS,
    IDC_EXACT_CANCEL,
    IDC_EXACT_WINDOW_VIEW,
    IDC_EXACT_STATUS,
    IDC_EXACT_ERROR,
    // Row r of the results: its heading, digits, shape, copy button, and the working's label and
    // box (under "Show the working").
    IDC_EXACT_ROW_FIRST = 200,
    EXACT_ROW_IDS = 6,
};

// Registers "BaseConvExact"; the result is not needed, a failure shows in the creation.
void registerExactWindowClass(HINSTANCE instance);
// Creates the view, hidden, with the fields of the last run.
HWND createExactWindow(HINSTANCE instance);
// The view, or null before it is made.
HWND exactWindow();

// Whether a conversion is under way (submitted and neither answered nor cancelled).
bool exactViewIsConverting();
// The area that holds the result rows, with the vertical scroll bar they scroll by when they are
// taller than it.
HWND exactRowsArea();
// The number of result rows shown, and a row's control (0: heading, 1: digits, 2: shape, 3: copy,
// 4: the working's box, null without it).
int exactRowCount();
HWND exactRowControl(int row, int part);
// A row as baseconv -i writes it for its base: its text and fields, tab-separated, or its message.
std::string exactRowLine(int row);

// Handles the keys of the view that its controls do not: Tab and Shift+Tab between them (a row
// they reach scrolled into view), Escape (cancel), Ctrl+A in a box, Page Up and Page Down in the
// rows; and the mouse wheel over the rows, wherever the focus is. True when the message was
// handled.
bool handleExactViewMessage(MSG& message);

// Posted to the view when a conversion's answer arrives: wParam its id, lParam the answer.
inline constexpr UINT WM_EXACT_ANSWER = WM_APP + 1;
