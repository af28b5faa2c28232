#include "ExactWindow.h"

#include "EditBehaviour.h"
#include "ExactAnswer.h"
#include "ExactForm.h"
#include "ExactWorker.h"
#include "InformationBox.h"
#include "InformationTexts.h"
#include "Views.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <windows.h>

using baseconv::app::ExactAnswer;
using baseconv::app::ExactForm;

std::string g_exactSettingsKey = "Software\\Base Converter\\Exact view";

namespace {

constexpr const char* CLASS_NAME = "BaseConvExact";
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

HWND child(const char* className, const char* text, DWORD style, int id, HFONT font) {
    HWND made = CreateWindowExA(0, className, text, style, 0, 0, 10, 10, g_exact,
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
    for (const auto& [id, name] :
         {std::pair{IDC_EXACT_LOWER, "Lower"}, std::pair{IDC_EXACT_UNSIGNED, "Unsigned"},
          std::pair{IDC_EXACT_FRACTION, "Fraction"}, std::pair{IDC_EXACT_STEPS, "Steps"}})
        SendMessageA(item(id), BM_SETCHECK,
                     storedNumber(key, name, 0) ? BST_CHECKED : BST_UNCHECKED, 0);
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
    storeNumber(key, "Lower",
                SendMessageA(item(IDC_EXACT_LOWER), BM_GETCHECK, 0, 0) == BST_CHECKED);
    for (const auto& [id, name] :
         {std::pair{IDC_EXACT_UNSIGNED, "Unsigned"}, std::pair{IDC_EXACT_FRACTION, "Fraction"},
          std::pair{IDC_EXACT_STEPS, "Steps"}})
        storeNumber(key, name, SendMessageA(item(id), BM_GETCHECK, 0, 0) == BST_CHECKED);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(g_exact, &placement);
    const RECT& normal = placement.rcNormalPosition;
    storeNumber(key, "Width", static_cast<DWORD>(normal.right - normal.left));
    storeNumber(key, "Height", static_cast<DWORD>(normal.bottom - normal.top));
    RegCloseKey(key);
}

// --- layout -----------------------------------------------------------------------------------

// The controls move together, and the view is drawn once when they have.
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

void layOutControls();

void layOut() {
    g_moves = BeginDeferWindowPos(static_cast<int>(32 + 4 * g_rows.size()));
    layOutControls();
    if (g_moves)
        EndDeferWindowPos(g_moves);
    g_moves = nullptr;
    InvalidateRect(g_exact, nullptr, TRUE);
}

// A new answer lays the rows out in a message of its own: making its rows and placing every
// control in one would hold the loop twice as long.
bool g_layOutPosted = false;
constexpr UINT WM_EXACT_LAY_OUT = WM_APP + 2;

void scheduleLayOut() {
    if (!g_layOutPosted)
        g_layOutPosted = PostMessageA(g_exact, WM_EXACT_LAY_OUT, 0, 0) != FALSE;
}

void layOutControls() {
    RECT client{};
    GetClientRect(g_exact, &client);
    const int width = client.right - 2 * MARGIN;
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
    place(labelOf(IDC_EXACT_ERROR), MARGIN, y, 60, LINE);
    place(item(IDC_EXACT_ERROR), MARGIN + 60, y, width - 60, 2 * LINE);
    if (IsWindowVisible(item(IDC_EXACT_ERROR)))
        y += 2 * LINE + 4;

    for (const Row& row : g_rows) {
        place(row.heading, MARGIN, y + 3, 120, LINE);
        place(row.copy, MARGIN + width - 70, y, 70, LINE + 2);
        place(row.shape, MARGIN + 130, y + 3, width - 130 - 80, LINE);
        y += LINE + 4;
        const int height = row.lines * g_lineHeight + 8;
        place(row.digits, MARGIN, y, width, height);
        y += height + 8;
        if (row.working) {
            place(row.workingLabel, MARGIN, y, width, LINE);
            y += LINE;
            const int workingHeight = MOST_WORKING_LINES * g_lineHeight + 8;
            place(row.working, MARGIN, y, width, workingHeight);
            y += workingHeight + 8;
        }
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
    bool aDefault = size.empty();
    for (const auto other :
         {ExactForm::Format::Bits, ExactForm::Format::Fixed, ExactForm::Format::Float})
        aDefault = aDefault || size == baseconv::app::defaultFormatSize(other);
    if (aDefault)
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
            made.heading =
                child("STATIC", heading.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, id, g_font);
            made.digits = child("EDIT", "",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL |
                                    ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                id + 1, g_fixedFont);
            edit_behaviour::add(made.digits, edit_behaviour::LONG_TEXT |
                                                 edit_behaviour::COPY_ALL_WHEN_NOTHING_SELECTED);
            made.shape = child("STATIC", "", WS_CHILD | WS_VISIBLE | SS_RIGHT, id + 2, g_font);
            made.copy = child("BUTTON", "Copy", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                              id + 3, g_font);
            if (!row.working.empty()) {
                const std::string label = "The working in base " + std::to_string(row.base);
                made.workingLabel =
                    child("STATIC", label.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, id + 4, g_font);
                made.working =
                    child("EDIT", "",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                          id + 5, g_fixedFont);
                edit_behaviour::add(made.working,
                                    edit_behaviour::BY_PIECES |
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
            child("STATIC", field.label, WS_CHILD | WS_VISIBLE | SS_LEFT, -1, g_font);
        child(field.className, field.text, field.style, field.id,
              field.id == IDC_EXACT_NUMBER ? g_fixedFont : g_font);
    }
    ShowWindow(labelOf(IDC_EXACT_ERROR), SW_HIDE);
    HWND number = item(IDC_EXACT_NUMBER);
    SendMessageA(number, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    edit_behaviour::add(number, edit_behaviour::LONG_TEXT);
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
                std::string working;
                for (const char c : row.working) { // the box ends its lines so
                    if (c == '\n')
                        working += '\r';
                    working += c;
                }
                prepared->rows.push_back({row.base, std::move(shown), std::move(broken),
                                          std::move(shape), std::move(line), std::move(working)});
            }
            if (PostMessageA(window, WM_EXACT_ANSWER, static_cast<WPARAM>(id),
                             reinterpret_cast<LPARAM>(prepared.get())))
                prepared.release(); // the window owns it now
        },
        baseconv::app::usableMemory());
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
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {480, 320};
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
    return IsDialogMessageA(g_exact, &message) != FALSE;
}
