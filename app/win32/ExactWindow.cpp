#include "ExactWindow.h"

#include "EditBehaviour.h"
#include "ExactAnswer.h"
#include "ExactForm.h"
#include "ExactWorker.h"
#include "InformationBox.h"
#include "InformationTexts.h"
#include "MachineMemory.h"
#include "Views.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <windows.h>
#include <windowsx.h>

using baseconv::app::ExactAnswer;
using baseconv::app::ExactForm;

std::string g_exactSettingsKey = "Software\\Base Converter\\Exact view";

namespace {

constexpr const char* CLASS_NAME = "BaseConvExact";
// The rows' area and the page in it that holds them.
constexpr const char* ROWS_CLASS_NAME = "BaseConvExactRows";
constexpr const char* TITLE = "Exact Base Converter";
constexpr int DEFAULT_WIDTH = 720;
constexpr int DEFAULT_HEIGHT = 560;
// How long a conversion runs before the view says so.
constexpr UINT SLOW_MS = 150;
constexpr UINT_PTR SLOW_TIMER = 1;
// A result shows at most this many lines at once; a longer one scrolls in its own box.
constexpr int MOST_RESULT_LINES = 6;
// The working's box shows this many lines and scrolls through the rest.
constexpr int MOST_WORKING_LINES = 10;
constexpr int MARGIN = 8;
constexpr int LINE = 22;

// An answer with its texts made ready on the worker's thread: lines broken for the boxes.
struct Prepared {
    struct Row {
        int base;
        std::string text; // the digits, or the row's message
        std::string brokenText;
        std::string shape;
        std::string line;
        std::string working; // its lines ended by "\r\n" for the box
    };
    ExactAnswer::Kind kind;
    std::string message;
    std::vector<Row> rows;
};

struct Row {
    int base;
    HWND heading;
    HWND digits;
    HWND shape;
    HWND copy;
    HWND workingLabel; // null without the working
    HWND working;
    int lines;
    std::string line;
};

HWND g_exact = nullptr;
std::unique_ptr<baseconv::app::ExactWorker> g_worker;
std::uint64_t g_pending = 0;
std::vector<Row> g_rows;
HFONT g_font = nullptr;
HFONT g_fixedFont = nullptr;
int g_lineHeight = 16;
// The rows lie on a page in an area of their own below the form, which scrolls when they are
// taller than it: the page moves in the area, and its rows with it.
HWND g_rowsArea = nullptr;
HWND g_rowsPage = nullptr;
int g_rowsScroll = 0; // the page's pixels above the area's top
// The form's height above the rows, without an error shown: the least height of the view.
int g_formHeight = 0;

// The form's controls, with their labels before them: a screen reader names a box by the label
// created just before it.
struct Field {
    int id;
    const char* label; // none for a check box or a button
    const char* className;
    const char* text;
    DWORD style;
};

constexpr DWORD EDIT_STYLE = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

const Field FIELDS[] = {
    {IDC_EXACT_NUMBER, "&Number", "EDIT", "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL},
    {IDC_EXACT_FROM, "&From base", "EDIT", "10", EDIT_STYLE},
    {IDC_EXACT_TO, "&To bases", "EDIT", "16", EDIT_STYLE},
    {IDC_EXACT_DIGITS, "Fraction &digits", "EDIT", "64", EDIT_STYLE},
    {IDC_EXACT_ROUNDING, "&Rounding", "COMBOBOX", "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {IDC_EXACT_GROUP, "&Group by", "EDIT", "0", EDIT_STYLE},
    {IDC_EXACT_LOWER, nullptr, "BUTTON", "&Lower-case letters (bases up to 36)",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {IDC_EXACT_FRACTION, nullptr, "BUTTON", "Fr&action N/D",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {IDC_EXACT_STEPS, nullptr, "BUTTON", "Show the wor&king",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {IDC_EXACT_FORMAT, "F&ormat", "COMBOBOX", "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {IDC_EXACT_FORMAT_SIZE, "Si&ze", "EDIT", "", EDIT_STYLE},
    {IDC_EXACT_DIRECTION, "&Pattern", "COMBOBOX", "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {IDC_EXACT_UNSIGNED, nullptr, "BUTTON", "&Unsigned (the format's)",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {IDC_EXACT_SYMBOLS, nullptr, "BUTTON", "Digit &symbols",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {IDC_EXACT_CANCEL, nullptr, "BUTTON", "Cancel",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON},
    {IDC_EXACT_WINDOW_VIEW, nullptr, "BUTTON", "&Window view (F2)",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {IDC_EXACT_STATUS, "Status:", "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT},
    {IDC_EXACT_ERROR, "Error:", "STATIC", "", WS_CHILD | SS_LEFT | SS_NOPREFIX},
};

HWND item(int id) {
    return GetDlgItem(g_exact, id);
}

// The label of a field: its window is the field's previous sibling.
HWND labelOf(int id) {
    return GetWindow(item(id), GW_HWNDPREV);
}

std::string textOf(int id) {
    return edit_behaviour::text(item(id));
}

HWND child(HWND parent, const char* className, const char* text, DWORD style, int id, HFONT font) {
    HWND made = CreateWindowExA(0, className, text, style, 0, 0, 10, 10, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
    SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return made;
}

// --- settings ---------------------------------------------------------------------------------

std::string storedText(HKEY key, const char* name, const std::string& fallback) {
    char buffer[256] = {};
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return fallback;
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

DWORD storedNumber(HKEY key, const char* name, DWORD fallback) {
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return fallback;
    return value;
}

void storeText(HKEY key, const char* name, const std::string& text) {
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1));
}

void storeNumber(HKEY key, const char* name, DWORD value) {
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

const struct {
    int id;
    const char* name;
} STORED_FIELDS[] = {{IDC_EXACT_FROM, "From"},
                     {IDC_EXACT_TO, "To"},
                     {IDC_EXACT_DIGITS, "Digits"},
                     {IDC_EXACT_GROUP, "Group"},
                     {IDC_EXACT_FORMAT_SIZE, "FormatSize"}};

const struct {
    int id;
    const char* name;
    DWORD most;
} STORED_CHOICES[] = {{IDC_EXACT_ROUNDING, "Rounding", 2},
                      {IDC_EXACT_FORMAT, "Format", 3},
                      {IDC_EXACT_DIRECTION, "Direction", 2}};

const struct {
    int id;
    const char* name;
} STORED_CHECKS[] = {{IDC_EXACT_LOWER, "Lower"},
                     {IDC_EXACT_UNSIGNED, "Unsigned"},
                     {IDC_EXACT_FRACTION, "Fraction"},
                     {IDC_EXACT_STEPS, "Steps"}};

SIZE loadSettings() {
    SIZE size{DEFAULT_WIDTH, DEFAULT_HEIGHT};
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, g_exactSettingsKey.c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return size;
    for (const auto& field : STORED_FIELDS)
        SetWindowTextA(item(field.id), storedText(key, field.name, textOf(field.id)).c_str());
    for (const auto& choice : STORED_CHOICES)
        SendMessageA(item(choice.id), CB_SETCURSEL,
                     std::min(storedNumber(key, choice.name, 0), choice.most), 0);
    for (const auto& check : STORED_CHECKS)
        SendMessageA(item(check.id), BM_SETCHECK,
                     storedNumber(key, check.name, 0) ? BST_CHECKED : BST_UNCHECKED, 0);
    size.cx = static_cast<LONG>(storedNumber(key, "Width", DEFAULT_WIDTH));
    size.cy = static_cast<LONG>(storedNumber(key, "Height", DEFAULT_HEIGHT));
    RegCloseKey(key);
    return size;
}

void saveSettings() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, g_exactSettingsKey.c_str(), 0, nullptr, 0, KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    for (const auto& field : STORED_FIELDS)
        storeText(key, field.name, textOf(field.id));
    for (const auto& choice : STORED_CHOICES)
        storeNumber(key, choice.name,
                    static_cast<DWORD>(SendMessageA(item(choice.id), CB_GETCURSEL, 0, 0)));
    for (const auto& check : STORED_CHECKS)
        storeNumber(key, check.name,
                    SendMessageA(item(check.id), BM_GETCHECK, 0, 0) == BST_CHECKED);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(g_exact, &placement);
    const RECT& normal = placement.rcNormalPosition;
    storeNumber(key, "Width", static_cast<DWORD>(normal.right - normal.left));
    storeNumber(key, "Height", static_cast<DWORD>(normal.bottom - normal.top));
    RegCloseKey(key);
}

// --- layout -----------------------------------------------------------------------------------

// The controls move together, and the view is drawn once when they have. The windows of one
// batch share their parent: the form's controls and the rows' area are the view's, the rows are
// their page's.
HDWP g_moves = nullptr;

void place(HWND window, int x, int y, int width, int height) {
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    if (g_moves)
        g_moves = DeferWindowPos(g_moves, window, nullptr, x, y, w, h,
                                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    else
        MoveWindow(window, x, y, w, h, FALSE);
}

void endMoves() {
    if (g_moves)
        EndDeferWindowPos(g_moves);
    g_moves = nullptr;
}

// The heights of a row's parts, top to bottom, as placeRows lays them out: its heading line, its
// digits, the working.
int digitsHeight(const Row& row) {
    return row.lines * g_lineHeight + 8;
}

int workingHeight() {
    return MOST_WORKING_LINES * g_lineHeight + 8;
}

int rowHeight(const Row& row) {
    return LINE + 4 + digitsHeight(row) + 8 + (row.working ? LINE + workingHeight() + 8 : 0);
}

// The least height of the rows' area: one row of two lines, the rest reached by scrolling.
int leastRowsHeight() {
    return LINE + 4 + 2 * g_lineHeight + 8 + 8;
}

// The form's controls, from the top of the view; where the rows' area begins.
int layOutForm(int width) {
    int y = MARGIN;
    const int labelWidth = 100;

    place(item(IDC_EXACT_WINDOW_VIEW), MARGIN + width - 140, y, 140, LINE + 2);
    y += LINE + 8;
    place(labelOf(IDC_EXACT_NUMBER), MARGIN, y + 3, labelWidth, LINE);
    const int numberHeight = 4 * g_lineHeight + 8;
    place(item(IDC_EXACT_NUMBER), MARGIN + labelWidth, y, width - labelWidth, numberHeight);
    y += numberHeight + 6;

    int x = MARGIN;
    const auto labelled = [&](int id, int labelW, int fieldW) {
        place(labelOf(id), x, y + 3, labelW, LINE);
        x += labelW;
        const bool list =
            id == IDC_EXACT_ROUNDING || id == IDC_EXACT_FORMAT || id == IDC_EXACT_DIRECTION;
        place(item(id), x, y, fieldW, list ? 8 * LINE : LINE);
        x += fieldW + 12;
    };
    labelled(IDC_EXACT_FROM, labelWidth, 60);
    labelled(IDC_EXACT_TO, 70, std::max(60, MARGIN + width - x - 70));
    y += LINE + 6;
    x = MARGIN;
    labelled(IDC_EXACT_DIGITS, labelWidth, 60);
    labelled(IDC_EXACT_ROUNDING, 70, 230);
    labelled(IDC_EXACT_GROUP, 70, 40);
    y += LINE + 6;
    // The check boxes share a line: lower case, and --unsigned for the format below.
    place(item(IDC_EXACT_LOWER), MARGIN + labelWidth, y, 280, LINE);
    place(item(IDC_EXACT_UNSIGNED), MARGIN + labelWidth + 290, y, 150, LINE);
    y += LINE + 6;
    place(item(IDC_EXACT_FRACTION), MARGIN + labelWidth, y, 280, LINE);
    place(item(IDC_EXACT_STEPS), MARGIN + labelWidth + 290, y, 200, LINE);
    y += LINE + 6;
    x = MARGIN;
    labelled(IDC_EXACT_FORMAT, labelWidth, 190);
    labelled(IDC_EXACT_FORMAT_SIZE, 40, 80);
    labelled(IDC_EXACT_DIRECTION, 60, std::max(120, MARGIN + width - x - 60));
    y += LINE + 6;

    place(item(IDC_EXACT_SYMBOLS), MARGIN, y, 110, LINE + 2);
    place(labelOf(IDC_EXACT_STATUS), MARGIN + 120, y + 3, 50, LINE);
    place(item(IDC_EXACT_STATUS), MARGIN + 170, y + 3, width - 170 - 90, LINE);
    place(item(IDC_EXACT_CANCEL), MARGIN + width - 80, y, 80, LINE + 2);
    y += LINE + 8;
    g_formHeight = y;
    place(labelOf(IDC_EXACT_ERROR), MARGIN, y, 60, LINE);
    place(item(IDC_EXACT_ERROR), MARGIN + 60, y, width - 60, 2 * LINE);
    if (IsWindowVisible(item(IDC_EXACT_ERROR)))
        y += 2 * LINE + 4;
    return y;
}

// The rows on their page, one under the other, `width` wide.
void placeRows(int width) {
    int y = 0;
    for (const Row& row : g_rows) {
        place(row.heading, MARGIN, y + 3, 120, LINE);
        place(row.copy, MARGIN + width - 70, y, 70, LINE + 2);
        place(row.shape, MARGIN + 130, y + 3, width - 130 - 80, LINE);
        y += LINE + 4;
        place(row.digits, MARGIN, y, width, digitsHeight(row));
        y += digitsHeight(row) + 8;
        if (row.working) {
            place(row.workingLabel, MARGIN, y, width, LINE);
            y += LINE;
            place(row.working, MARGIN, y, width, workingHeight());
            y += workingHeight() + 8;
        }
    }
}

// The page in the rows' area: as tall as its rows, as wide as the area leaves beside its scroll
// bar (shown when the page is taller than the area), and scrolled no further than its end.
void layOutRows(int areaWidth, int areaHeight) {
    int pageHeight = 0;
    for (const Row& row : g_rows)
        pageHeight += rowHeight(row);
    const bool scrolls = pageHeight > areaHeight;
    const int pageWidth = areaWidth - (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    g_rowsScroll = std::clamp(g_rowsScroll, 0, std::max(0, pageHeight - areaHeight));
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    bar.nMax = std::max(pageHeight, 1) - 1;
    bar.nPage = static_cast<UINT>(areaHeight);
    bar.nPos = g_rowsScroll;
    SetScrollInfo(g_rowsArea, SB_VERT, &bar, TRUE);
    SetWindowPos(g_rowsPage, nullptr, 0, -g_rowsScroll, std::max(pageWidth, 1),
                 std::max(pageHeight, 1), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    g_moves = BeginDeferWindowPos(static_cast<int>(EXACT_ROW_IDS * g_rows.size()) + 1);
    placeRows(pageWidth - 2 * MARGIN);
    endMoves();
}

void layOut() {
    RECT client{};
    GetClientRect(g_exact, &client);
    g_moves = BeginDeferWindowPos(40);
    const int rowsTop = layOutForm(client.right - 2 * MARGIN);
    const int areaHeight = std::max<int>(client.bottom - rowsTop, 1);
    place(g_rowsArea, 0, rowsTop, client.right, areaHeight);
    endMoves();
    layOutRows(client.right, areaHeight);
    RedrawWindow(g_exact, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A new answer lays the rows out in a message of its own: making its rows and placing every
// control in one would hold the loop twice as long.
bool g_layOutPosted = false;
constexpr UINT WM_EXACT_LAY_OUT = WM_APP + 2;

void scheduleLayOut() {
    if (!g_layOutPosted)
        g_layOutPosted = PostMessageA(g_exact, WM_EXACT_LAY_OUT, 0, 0) != FALSE;
}

// --- scrolling the rows -----------------------------------------------------------------------

// Moves the page so that its `position`th pixel is at the top of the area, as far as it goes.
void scrollRowsTo(int position) {
    RECT area{};
    GetClientRect(g_rowsArea, &area);
    RECT page{};
    GetWindowRect(g_rowsPage, &page);
    position = std::clamp(position, 0, std::max<int>(0, (page.bottom - page.top) - area.bottom));
    if (position == g_rowsScroll)
        return;
    g_rowsScroll = position;
    SetScrollPos(g_rowsArea, SB_VERT, position, TRUE);
    SetWindowPos(g_rowsPage, nullptr, 0, -position, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A turn of the wheel: the lines the system asks for each notch (or a page), in the rows' line
// height; a fine wheel's small turns add up.
int g_wheelTurned = 0;

void turnWheel(int delta) {
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    RECT area{};
    GetClientRect(g_rowsArea, &area);
    const int step = lines == WHEEL_PAGESCROLL
                         ? static_cast<int>(area.bottom)
                         : static_cast<int>(std::min<UINT>(lines, 100)) * LINE;
    g_wheelTurned += delta * step;
    const int by = g_wheelTurned / WHEEL_DELTA;
    g_wheelTurned -= by * WHEEL_DELTA;
    scrollRowsTo(g_rowsScroll - by);
}

void onRowsScrollBar(WPARAM wParam) {
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(g_rowsArea, SB_VERT, &bar);
    int position = bar.nPos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        position -= LINE;
        break;
    case SB_LINEDOWN:
        position += LINE;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(bar.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(bar.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = bar.nTrackPos;
        break;
    case SB_TOP:
        position = 0;
        break;
    case SB_BOTTOM:
        position = bar.nMax;
        break;
    default:
        return;
    }
    scrollRowsTo(position);
}

bool inRows(HWND window) {
    return window != nullptr && g_rowsArea != nullptr &&
           (window == g_rowsArea || IsChild(g_rowsArea, window));
}

// Whether a row's box has more of its own text to show that way: it then takes the wheel and the
// page keys itself, and the rows once it is at its end.
bool scrollsItself(HWND window, bool down) {
    char className[8] = {};
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpiA(className, "Edit") != 0)
        return false;
    RECT text{};
    SendMessageA(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const LRESULT shown = std::max<LONG>(1, (text.bottom - text.top) / g_lineHeight);
    const LRESULT first = SendMessageA(window, EM_GETFIRSTVISIBLELINE, 0, 0);
    return down ? first + shown < SendMessageA(window, EM_GETLINECOUNT, 0, 0) : first > 0;
}

// Scrolls the rows so that a control of theirs is shown whole, with the line above and below it
// (a box's heading) where the area has the room; the top of one taller than the area.
void bringIntoView(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, g_rowsPage, reinterpret_cast<POINT*>(&rect), 2);
    RECT area{};
    GetClientRect(g_rowsArea, &area);
    constexpr int AROUND = LINE + 4;
    int position = g_rowsScroll;
    if (rect.bottom + AROUND > position + area.bottom)
        position = rect.bottom + AROUND - area.bottom;
    if (rect.top - AROUND < position)
        position = rect.top - AROUND;
    scrollRowsTo(position);
}

// The area and its page share one procedure: the rows' notifications go on to the view, and the
// wheel and the scroll bar scroll the page.
LRESULT CALLBACK rowsProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        return SendMessageA(GetParent(window), message, wParam, lParam);
    case WM_VSCROLL:
        onRowsScrollBar(wParam);
        return 0;
    case WM_MOUSEWHEEL:
        turnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// --- conversions ------------------------------------------------------------------------------

ExactForm currentForm() {
    ExactForm form;
    const auto trimmed = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    form.from = trimmed(textOf(IDC_EXACT_FROM));
    form.to = trimmed(textOf(IDC_EXACT_TO));
    form.digits = trimmed(textOf(IDC_EXACT_DIGITS));
    form.rounding = static_cast<ExactForm::Rounding>(
        SendMessageA(item(IDC_EXACT_ROUNDING), CB_GETCURSEL, 0, 0));
    form.grouping = trimmed(textOf(IDC_EXACT_GROUP));
    form.lowerCase = SendMessageA(item(IDC_EXACT_LOWER), BM_GETCHECK, 0, 0) == BST_CHECKED;
    form.fraction = SendMessageA(item(IDC_EXACT_FRACTION), BM_GETCHECK, 0, 0) == BST_CHECKED;
    form.steps = SendMessageA(item(IDC_EXACT_STEPS), BM_GETCHECK, 0, 0) == BST_CHECKED;
    form.format =
        static_cast<ExactForm::Format>(SendMessageA(item(IDC_EXACT_FORMAT), CB_GETCURSEL, 0, 0));
    form.formatSize = trimmed(textOf(IDC_EXACT_FORMAT_SIZE));
    form.direction = static_cast<ExactForm::Direction>(
        SendMessageA(item(IDC_EXACT_DIRECTION), CB_GETCURSEL, 0, 0));
    form.isUnsigned = SendMessageA(item(IDC_EXACT_UNSIGNED), BM_GETCHECK, 0, 0) == BST_CHECKED;
    return form;
}

// The format's boxes follow its choice: a size to suit it (where the box held another format's
// default or nothing), the others on where they apply.
void formatChosen() {
    const auto format =
        static_cast<ExactForm::Format>(SendMessageA(item(IDC_EXACT_FORMAT), CB_GETCURSEL, 0, 0));
    std::string size = textOf(IDC_EXACT_FORMAT_SIZE);
    std::erase(size, ' ');
    if (baseconv::app::isLeftAsDefault(size))
        SetWindowTextA(item(IDC_EXACT_FORMAT_SIZE),
                       baseconv::app::defaultFormatSize(format).c_str());
    const bool any = format != ExactForm::Format::None;
    EnableWindow(item(IDC_EXACT_FORMAT_SIZE), any);
    EnableWindow(item(IDC_EXACT_DIRECTION), any);
    EnableWindow(item(IDC_EXACT_UNSIGNED),
                 format == ExactForm::Format::Bits || format == ExactForm::Format::Fixed);
}

void settle() {
    g_pending = 0;
    KillTimer(g_exact, SLOW_TIMER);
    SetWindowTextA(item(IDC_EXACT_STATUS), "");
    EnableWindow(item(IDC_EXACT_CANCEL), FALSE);
}

void convert() {
    if (!g_worker)
        return; // the controls are being made and filled: nothing to convert yet
    const bool waiting = g_pending != 0;
    g_pending = g_worker->submit(textOf(IDC_EXACT_NUMBER), currentForm());
    if (!waiting)
        SetTimer(g_exact, SLOW_TIMER, SLOW_MS, nullptr);
}

void cancel() {
    if (g_pending == 0)
        return;
    // The focus leaves the button before it is disabled, so that the keyboard keeps working.
    if (GetFocus() == item(IDC_EXACT_CANCEL))
        SetFocus(item(IDC_EXACT_NUMBER));
    g_worker->cancel();
    settle();
    SetWindowTextA(item(IDC_EXACT_STATUS), "Cancelled.");
}

void clearRows() {
    for (const Row& row : g_rows)
        for (HWND window :
             {row.heading, row.digits, row.shape, row.copy, row.workingLabel, row.working})
            if (window)
                DestroyWindow(window);
    g_rows.clear();
}

void showRows(const Prepared& prepared) {
    const bool sameBases =
        g_rows.size() == prepared.rows.size() &&
        std::equal(g_rows.begin(), g_rows.end(), prepared.rows.begin(),
                   [](const Row& a, const Prepared::Row& b) {
                       return a.base == b.base && (a.working != nullptr) == !b.working.empty();
                   });
    if (!sameBases) {
        clearRows();
        for (const Prepared::Row& row : prepared.rows) {
            const int id = IDC_EXACT_ROW_FIRST + static_cast<int>(g_rows.size()) * EXACT_ROW_IDS;
            const std::string heading = "Base " + std::to_string(row.base);
            Row made{row.base, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1, {}};
            made.heading = child(g_rowsPage, "STATIC", heading.c_str(),
                                 WS_CHILD | WS_VISIBLE | SS_LEFT, id, g_font);
            made.digits = child(g_rowsPage, "EDIT", "",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL |
                                    ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                id + 1, g_fixedFont);
            edit_behaviour::add(made.digits, edit_behaviour::LONG_TEXT |
                                                 edit_behaviour::COPY_ALL_WHEN_NOTHING_SELECTED);
            made.shape =
                child(g_rowsPage, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_RIGHT, id + 2, g_font);
            made.copy = child(g_rowsPage, "BUTTON", "Copy",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, id + 3, g_font);
            if (!row.working.empty()) {
                const std::string label = "The working in base " + std::to_string(row.base);
                made.workingLabel = child(g_rowsPage, "STATIC", label.c_str(),
                                          WS_CHILD | WS_VISIBLE | SS_LEFT, id + 4, g_font);
                made.working =
                    child(g_rowsPage, "EDIT", "",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                          id + 5, g_fixedFont);
                edit_behaviour::add(made.working,
                                    edit_behaviour::BY_PIECES | edit_behaviour::TAB_MOVES_ON |
                                        edit_behaviour::COPY_ALL_WHEN_NOTHING_SELECTED);
            }
            g_rows.push_back(made);
        }
    }
    for (std::size_t i = 0; i < g_rows.size(); ++i) {
        const Prepared::Row& row = prepared.rows[i];
        const std::size_t lines =
            (row.text.size() + edit_behaviour::LINE_LENGTH - 1) / edit_behaviour::LINE_LENGTH;
        SetWindowTextA(g_rows[i].shape, row.shape.c_str());
        edit_behaviour::setLongText(g_rows[i].digits, row.text, row.brokenText);
        g_rows[i].line = row.line;
        if (g_rows[i].working)
            edit_behaviour::setLongText(g_rows[i].working, row.working, row.working);
        g_rows[i].lines = static_cast<int>(
            std::clamp<std::size_t>(lines, 2, static_cast<std::size_t>(MOST_RESULT_LINES)));
    }
}

void showAnswer(std::uint64_t id, std::unique_ptr<Prepared> prepared) {
    if (id != g_pending)
        return; // outdated, or cancelled meanwhile
    settle();
    if (prepared->kind == ExactAnswer::Kind::Results) {
        ShowWindow(item(IDC_EXACT_ERROR), SW_HIDE);
        ShowWindow(labelOf(IDC_EXACT_ERROR), SW_HIDE);
        SetWindowTextA(item(IDC_EXACT_ERROR), "");
        showRows(*prepared);
    } else {
        clearRows();
        SetWindowTextA(item(IDC_EXACT_ERROR), prepared->message.c_str());
        ShowWindow(item(IDC_EXACT_ERROR), SW_SHOW);
        ShowWindow(labelOf(IDC_EXACT_ERROR), SW_SHOW);
    }
    scheduleLayOut();
}

// The copy button of a row copies its whole result.
void copyRow(int row) {
    HWND digits = g_rows.at(static_cast<std::size_t>(row)).digits;
    SendMessageA(digits, EM_SETSEL, 0, 0);
    SendMessageA(digits, WM_COPY, 0, 0);
}

void onCreate(HWND window) {
    g_exact = window;
    g_font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    g_fixedFont = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, g_fixedFont);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    g_lineHeight = metrics.tmHeight;
    SelectObject(dc, previous);
    ReleaseDC(window, dc);

    for (const Field& field : FIELDS) {
        if (field.label)
            child(window, "STATIC", field.label, WS_CHILD | WS_VISIBLE | SS_LEFT, -1, g_font);
        child(window, field.className, field.text, field.style, field.id,
              field.id == IDC_EXACT_NUMBER ? g_fixedFont : g_font);
    }
    ShowWindow(labelOf(IDC_EXACT_ERROR), SW_HIDE);
    // After the form, so that Tab goes from its last control into the rows.
    g_rowsArea = CreateWindowExA(WS_EX_CONTROLPARENT, ROWS_CLASS_NAME, "",
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 10, 10, window, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    g_rowsPage =
        CreateWindowExA(WS_EX_CONTROLPARENT, ROWS_CLASS_NAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 10,
                        10, g_rowsArea, nullptr, GetModuleHandleA(nullptr), nullptr);
    edit_behaviour::add(item(IDC_EXACT_NUMBER), edit_behaviour::LONG_TEXT); // no length limit
    for (int id : {IDC_EXACT_FROM, IDC_EXACT_TO, IDC_EXACT_DIGITS, IDC_EXACT_GROUP})
        edit_behaviour::add(item(id), edit_behaviour::COPY_ALL_WHEN_NOTHING_SELECTED |
                                          edit_behaviour::WORDS_END_AT_SPACES);
    edit_behaviour::add(item(IDC_EXACT_FORMAT_SIZE),
                        edit_behaviour::COPY_ALL_WHEN_NOTHING_SELECTED);
    const struct {
        int id;
        std::initializer_list<const char*> items;
    } lists[] = {
        {IDC_EXACT_ROUNDING,
         {"Default (down; formats: nearest)", "Down (toward zero)", "Nearest (ties to even)"}},
        {IDC_EXACT_FORMAT,
         {"None", "Two's complement (--bits W)", "Fixed point (--fixed M.N)",
          "IEEE 754 float (--float)"}},
        {IDC_EXACT_DIRECTION,
         {"The value stored", "Encode: the bit pattern", "Decode: the number is a pattern"}},
    };
    for (const auto& list : lists) {
        for (const char* text : list.items)
            SendMessageA(item(list.id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        SendMessageA(item(list.id), CB_SETCURSEL, 0, 0);
    }

    const SIZE size = loadSettings();
    formatChosen();
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);

    // Made last: the fields filled above convert nothing.
    g_worker = std::make_unique<baseconv::app::ExactWorker>(
        [window](std::uint64_t id, ExactAnswer answer) {
            auto prepared = std::make_unique<Prepared>();
            prepared->kind = answer.kind;
            prepared->message = std::move(answer.message);
            for (baseconv::app::ExactRow& row : answer.rows) {
                std::string shape = baseconv::app::detailsText(row, answer.form);
                std::string line = baseconv::app::rowLine(row);
                // A row that cannot be written shows its message in place of its digits.
                std::string shown = row.message.empty() ? std::move(row.text) : row.message;
                std::string broken =
                    baseconv::app::withLineBreaks(shown, edit_behaviour::LINE_LENGTH, "\r\n");
                std::string working = edit_behaviour::withCarriageReturns(row.working);
                prepared->rows.push_back({row.base, std::move(shown), std::move(broken),
                                          std::move(shape), std::move(line), std::move(working)});
            }
            if (PostMessageA(window, WM_EXACT_ANSWER, static_cast<WPARAM>(id),
                             reinterpret_cast<LPARAM>(prepared.get())))
                prepared.release(); // the window owns it now
        },
        baseconv::conversions::usableMemory()); // as baseconv's, the process's limits counted
    layOut();
}

LRESULT CALLBACK exactProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        onCreate(window);
        return 0;
    case WM_SIZE:
        layOut();
        return 0;
    case WM_SETFOCUS:
        SetFocus(item(IDC_EXACT_NUMBER));
        return 0;
    case WM_GETMINMAXINFO: {
        // Room for the form and a row under it; more rows are reached by scrolling.
        RECT least{0, 0, 480, g_formHeight + leastRowsHeight()};
        AdjustWindowRectEx(&least, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {480, std::max<LONG>(320, least.bottom - least.top)};
        return 0;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id >= IDC_EXACT_ROW_FIRST && code == BN_CLICKED) {
            if ((id - IDC_EXACT_ROW_FIRST) % EXACT_ROW_IDS == 3)
                copyRow((id - IDC_EXACT_ROW_FIRST) / EXACT_ROW_IDS);
            return 0;
        }
        switch (id) {
        case IDC_EXACT_NUMBER:
            // A long paste goes in by pieces: its last one reports the whole number.
            if (code == EN_CHANGE && !edit_behaviour::isFilling(item(IDC_EXACT_NUMBER)))
                convert();
            return 0;
        case IDC_EXACT_FROM:
        case IDC_EXACT_TO:
        case IDC_EXACT_DIGITS:
        case IDC_EXACT_GROUP:
            if (code == EN_CHANGE)
                convert();
            return 0;
        case IDC_EXACT_FORMAT_SIZE:
            if (code == EN_CHANGE)
                convert();
            return 0;
        case IDC_EXACT_FORMAT:
            if (code == CBN_SELCHANGE) {
                formatChosen();
                convert();
            }
            return 0;
        case IDC_EXACT_ROUNDING:
        case IDC_EXACT_DIRECTION:
            if (code == CBN_SELCHANGE)
                convert();
            return 0;
        case IDC_EXACT_UNSIGNED:
        case IDC_EXACT_FRACTION:
        case IDC_EXACT_STEPS:
        case IDC_EXACT_LOWER:
            if (code == BN_CLICKED)
                convert();
            return 0;
        case IDC_EXACT_CANCEL:
            if (code == BN_CLICKED)
                cancel();
            return 0;
        case IDC_EXACT_SYMBOLS:
            // The window's symbol table, in a box of its own beside the view, which stays
            // usable meanwhile; its tab stops line the columns up in the box's font.
            if (code == BN_CLICKED)
                showInformationBox("Digit symbols", baseconv::app::symbolTableText());
            return 0;
        case IDC_EXACT_WINDOW_VIEW:
            if (code == BN_CLICKED)
                showWindowView();
            return 0;
        default:
            return 0;
        }
    }
    case WM_TIMER:
        if (wParam == SLOW_TIMER) {
            KillTimer(window, SLOW_TIMER);
            SetWindowTextA(item(IDC_EXACT_STATUS), "Converting...");
            EnableWindow(item(IDC_EXACT_CANCEL), TRUE);
        }
        return 0;
    case WM_EXACT_LAY_OUT:
        g_layOutPosted = false;
        layOut();
        return 0;
    case WM_EXACT_ANSWER:
        showAnswer(static_cast<std::uint64_t>(wParam),
                   std::unique_ptr<Prepared>(reinterpret_cast<Prepared*>(lParam)));
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam)
            saveSettings();
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_CLOSE:
        // The exact view is the program's window while it is shown: closing it ends the program.
        saveSettings();
        endProgram();
        return 0;
    case WM_DESTROY:
        saveSettings();
        g_worker.reset(); // no answer arrives once the window is going
        g_rows.clear();
        g_pending = 0;
        g_layOutPosted = false;
        g_rowsArea = nullptr;
        g_rowsPage = nullptr;
        g_rowsScroll = 0;
        g_wheelTurned = 0;
        g_exact = nullptr;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

void registerExactWindowClass(HINSTANCE instance) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = exactProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(101));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = CLASS_NAME;
    RegisterClassA(&windowClass);

    WNDCLASSA rowsClass{};
    rowsClass.lpfnWndProc = rowsProcedure;
    rowsClass.hInstance = instance;
    rowsClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    rowsClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    rowsClass.lpszClassName = ROWS_CLASS_NAME;
    RegisterClassA(&rowsClass);
}

HWND createExactWindow(HINSTANCE instance) {
    return CreateWindowExA(WS_EX_CONTROLPARENT, CLASS_NAME, TITLE, WS_OVERLAPPEDWINDOW,
                           CW_USEDEFAULT, CW_USEDEFAULT, DEFAULT_WIDTH, DEFAULT_HEIGHT, nullptr,
                           nullptr, instance, nullptr);
}

HWND exactWindow() {
    return g_exact;
}

bool exactViewIsConverting() {
    return g_pending != 0;
}

int exactRowCount() {
    return static_cast<int>(g_rows.size());
}

std::string exactRowLine(int row) {
    return g_rows.at(static_cast<std::size_t>(row)).line;
}

HWND exactRowsArea() {
    return g_rowsArea;
}

HWND exactRowControl(int row, int part) {
    const Row& shown = g_rows.at(static_cast<std::size_t>(row));
    const HWND parts[] = {shown.heading, shown.digits, shown.shape, shown.copy, shown.working};
    return parts[part];
}

bool handleExactViewMessage(MSG& message) {
    if (g_exact == nullptr || message.hwnd == nullptr ||
        (message.hwnd != g_exact && !IsChild(g_exact, message.hwnd)))
        return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        cancel();
        return true;
    }
    if (message.message == WM_MOUSEWHEEL) {
        // The wheel turns the rows under the pointer, wherever the focus is (Windows gives the
        // wheel to the focus window unless it is set to scroll what lies under the pointer); a
        // box that has more of its own text that way scrolls that first.
        const POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        HWND under = WindowFromPoint(at);
        HWND turned = inRows(under) ? under : message.hwnd;
        if (!inRows(turned))
            return false;
        if (scrollsItself(turned, GET_WHEEL_DELTA_WPARAM(message.wParam) < 0))
            SendMessageA(turned, WM_MOUSEWHEEL, message.wParam, message.lParam);
        else
            turnWheel(GET_WHEEL_DELTA_WPARAM(message.wParam));
        return true;
    }
    // Page Up and Page Down in the rows page through them, once a box is at its own end.
    if (message.message == WM_KEYDOWN &&
        (message.wParam == VK_PRIOR || message.wParam == VK_NEXT) && inRows(message.hwnd) &&
        !scrollsItself(message.hwnd, message.wParam == VK_NEXT)) {
        SendMessageA(g_rowsArea, WM_VSCROLL, message.wParam == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP,
                     0);
        return true;
    }
    const HWND focus = GetFocus();
    const bool handled = IsDialogMessageA(g_exact, &message) != FALSE;
    // A row that the keyboard moves the focus to (Tab, Shift+Tab) is scrolled into view; one
    // clicked is where the pointer left it.
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && GetFocus() != focus &&
        inRows(GetFocus()))
        bringIntoView(GetFocus());
    return handled;
}
