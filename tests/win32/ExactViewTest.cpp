// The exact view of the Windows program, driven through real messages under Wine: opened by F2
// and the system menu, its results against baseconv's own line conversion, its settings over a
// restart, the longest stall of the message loop on a million-digit paste, cancel, copying and
// the names of its controls.
#include "Conversions.h"   // baseconv's line conversion, which the results must equal
#include "EditBehaviour.h" // internal: the long text boxes
#include "ExactForm.h"     // internal: the form's arguments
#include "ExactWindow.h"   // internal: the view under test
#include "ExactWorker.h"   // internal: its conversions still running
#include "MainWindow.h"    // internal: the window view
#include "Options.h"
#include "Views.h" // internal: the switch between the views
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <windows.h>

namespace {

using namespace baseconv::app;
using namespace win32_testing;

std::string windowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HWND field(int id) {
    return GetDlgItem(exactWindow(), id);
}

// As typing does: a multiline box reports no change of a text set with WM_SETTEXT.
void setField(int id, const std::string& text) {
    SendMessageA(field(id), EM_SETSEL, 0, -1);
    SendMessageA(field(id), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Dispatches messages as the program's loop does, until `done` holds or a bound that only
// catches a hang. The longest time one message took is kept in `longestMs`.
bool pumpUntil(const std::function<bool()>& done, double* longestMs = nullptr) {
    using Clock = std::chrono::steady_clock;
    const auto give_up = Clock::now() + std::chrono::seconds(60);
    MSG message;
    while (!done()) {
        if (Clock::now() > give_up)
            return false;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(1);
            continue;
        }
        const auto start = Clock::now();
        if (!handleViewMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (longestMs && ms > *longestMs)
            *longestMs = ms;
    }
    return true;
}

// Until the answer is shown whole: its long texts go into their boxes by posted pieces.
bool waitForAnswer() {
    return pumpUntil([] {
        if (exactViewIsConverting() || edit_behaviour::isFilling(field(IDC_EXACT_NUMBER)))
            return false;
        for (int row = 0; row < exactRowCount(); ++row)
            for (int part : {1, 4})
                if (HWND box = exactRowControl(row, part); box && edit_behaviour::isFilling(box))
                    return false;
        return true;
    });
}

// Lets the messages already posted run (for a key posted to a window, say).
void settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    pumpUntil([&] { return std::chrono::steady_clock::now() > until; });
}

// A key pressed in the focused control, through the program's own loop; with Shift held if asked.
void pressKey(WPARAM key, bool shift = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
    pumpUntil([] {
        MSG message;
        return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) == FALSE;
    });
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

// Whether a control is shown whole: inside the client area of every window that holds it.
bool shownWhole(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    for (HWND holder = GetParent(control); holder; holder = GetParent(holder)) {
        RECT client{};
        GetClientRect(holder, &client);
        MapWindowPoints(holder, nullptr, reinterpret_cast<POINT*>(&client), 2);
        if (rect.left < client.left || rect.top < client.top || rect.right > client.right ||
            rect.bottom > client.bottom)
            return false;
        if (holder == exactWindow())
            break;
    }
    return IsWindowVisible(control) != FALSE;
}

// How far the rows are scrolled, in pixels: how far above the rows' area the first row's heading
// lies.
int rowsScrolled() {
    RECT heading{};
    GetWindowRect(exactRowControl(0, 0), &heading);
    POINT top{0, 0};
    ClientToScreen(exactRowsArea(), &top);
    return top.y - heading.top;
}

// The rows as baseconv -i writes them: text and fields of each, tab-separated.
std::string rowsLine() {
    std::string line;
    for (int row = 0; row < exactRowCount(); ++row)
        line += (row == 0 ? "" : "\t") + exactRowLine(row);
    return line;
}

std::string baseconvLine(const std::string& number, const ExactForm& form) {
    const auto command = baseconv::conversions::parseCommandLine(exactArguments(form));
    const auto converted = baseconv::conversions::convertText(
        number, std::get<baseconv::conversions::Options>(command));
    return converted.accepted ? converted.line : converted.message;
}

class ExactViewTest : public testing::Test {
protected:
    // Each test starts from the view's first run: no settings stored yet.
    void SetUp() override {
        g_exactSettingsKey = "Software\\Base Converter tests\\Exact view";
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Base Converter tests");
    }
    void TearDown() override {
        if (exactWindow())
            DestroyWindow(exactWindow());
        settle();
    }
    // The view as F2 opens it from the window.
    void openByKey() {
        PostMessageA(controlHandle(Control::inputBox), WM_KEYDOWN, VK_F2, 0);
        settle();
        ASSERT_NE(exactWindow(), nullptr);
    }

    MainWindowSession session_;
};

TEST_F(ExactViewTest, F2OpensTheViewWithTheFocusInTheNumberBoxAndGoesBack) {
    type(Control::inputBox, "255");
    openByKey();
    EXPECT_TRUE(IsWindowVisible(exactWindow()));
    EXPECT_FALSE(IsWindowVisible(session_.window()));
    EXPECT_EQ(GetFocus(), field(IDC_EXACT_NUMBER));
    EXPECT_EQ(windowText(exactWindow()), "Exact Base Converter");
    // Resizable, unlike the window.
    EXPECT_NE(GetWindowLongA(exactWindow(), GWL_STYLE) & WS_THICKFRAME, 0);

    PostMessageA(field(IDC_EXACT_NUMBER), WM_KEYDOWN, VK_F2, 0);
    settle();
    EXPECT_TRUE(IsWindowVisible(session_.window()));
    EXPECT_FALSE(IsWindowVisible(exactWindow()));
    EXPECT_EQ(textOf(Control::outputBox), "FF"); // the window as it was left

    // The window's system menu has the view too, with its key.
    HMENU menu = GetSystemMenu(session_.window(), FALSE);
    char text[64] = {};
    GetMenuStringA(menu, SC_EXACT_VIEW, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Exact converter\tF2");
    SendMessageA(session_.window(), WM_SYSCOMMAND, SC_EXACT_VIEW, 0);
    EXPECT_TRUE(IsWindowVisible(exactWindow()));
    SendMessageA(field(IDC_EXACT_WINDOW_VIEW), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowVisible(session_.window()));
}

TEST_F(ExactViewTest, ResultsAreBaseconvs) {
    using F = ExactForm::Format;
    using D = ExactForm::Direction;
    using R = ExactForm::Rounding;
    struct Case {
        const char* number;
        const char* from;
        const char* to;
        const char* digits = "64";
        R rounding = R::Default;
        const char* group = "0";
        bool lower = false;
        F format = F::None;
        const char* size = "";
        D direction = D::Value;
        bool isUnsigned = false;
    };
    const Case cases[] = {
        {"-255.1", "10", "2,3,16"},
        {"0.1", "10", "2,10"},
        {"1/7", "10", "10,7,12"},
        {"-22/7", "10", "10"},
        {"0.0(0011)", "2", "10,16"},
        {"FF.8", "16", "10,2,8"},
        {"zz.z", "68", "10,68"},
        {"123456789012345678901234567890", "10", "16,36,60"},
        {"0.1", "7", "10", "5", R::Nearest},
        {"255.5", "10", "2,16", "64", R::Default, "4"},
        {"3735928559", "10", "16,36", "64", R::Default, "0", true},
        {"-5", "10", "16,2", "64", R::Default, "0", false, F::Bits, "32", D::Encode},
        {"FFFFFFFB", "16", "10", "64", R::Default, "0", false, F::Bits, "32", D::Decode},
        {"255", "10", "16", "64", R::Default, "0", false, F::Bits, "8", D::Encode, true},
        {"0.3", "10", "10", "64", R::Default, "0", false, F::Fixed, "1.15"},
        {"0.1", "10", "16,10", "64", R::Default, "0", false, F::Float, "single"},
        {"0.1", "10", "16", "64", R::Down, "0", false, F::Float, "binary32", D::Encode},
        {"7FC00001", "16", "10", "64", R::Default, "0", false, F::Float, "single", D::Decode},
        {"12x4", "10", "16"},
    };
    openByKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        SendMessageA(field(IDC_EXACT_FORMAT), CB_SETCURSEL, static_cast<WPARAM>(c.format), 0);
        setField(IDC_EXACT_FORMAT_SIZE, c.size);
        SendMessageA(field(IDC_EXACT_DIRECTION), CB_SETCURSEL, static_cast<WPARAM>(c.direction), 0);
        SendMessageA(field(IDC_EXACT_UNSIGNED), BM_SETCHECK,
                     c.isUnsigned ? BST_CHECKED : BST_UNCHECKED, 0);
        setField(IDC_EXACT_FROM, c.from);
        setField(IDC_EXACT_TO, c.to);
        setField(IDC_EXACT_DIGITS, c.digits);
        setField(IDC_EXACT_GROUP, c.group);
        SendMessageA(field(IDC_EXACT_ROUNDING), CB_SETCURSEL, static_cast<WPARAM>(c.rounding), 0);
        SendMessageA(field(IDC_EXACT_LOWER), BM_SETCHECK, c.lower ? BST_CHECKED : BST_UNCHECKED, 0);
        setField(IDC_EXACT_NUMBER, c.number);
        ASSERT_TRUE(waitForAnswer());
        ExactForm form;
        form.from = c.from;
        form.to = c.to;
        form.digits = c.digits;
        form.rounding = c.rounding;
        form.grouping = c.group;
        form.lowerCase = c.lower;
        form.format = c.format;
        form.formatSize = c.size;
        form.direction = c.direction;
        form.isUnsigned = c.isUnsigned;
        const std::string expected = baseconvLine(c.number, form);
        if (exactRowCount() == 0) // rejected: the message names the character and its column
            EXPECT_EQ(windowText(field(IDC_EXACT_ERROR)), expected);
        else
            EXPECT_EQ(rowsLine(), expected);
    }
    EXPECT_EQ(windowText(field(IDC_EXACT_ERROR)), "'x' at column 3 is not a digit of base 10");
    EXPECT_TRUE(IsWindowVisible(field(IDC_EXACT_ERROR)));
}

// The format's fields in words beside each result; its boxes follow the choice.
TEST_F(ExactViewTest, FormatFieldsAreNamed) {
    openByKey();
    SendMessageA(field(IDC_EXACT_FORMAT), CB_SETCURSEL, 3, 0);
    SendMessageA(exactWindow(), WM_COMMAND, MAKEWPARAM(IDC_EXACT_FORMAT, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(field(IDC_EXACT_FORMAT)));
    EXPECT_EQ(windowText(field(IDC_EXACT_FORMAT_SIZE)), "binary64");
    EXPECT_FALSE(IsWindowEnabled(field(IDC_EXACT_UNSIGNED)));
    setField(IDC_EXACT_FORMAT_SIZE, "single");
    setField(IDC_EXACT_NUMBER, "0.1");
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(exactRowCount(), 1);
    EXPECT_EQ(windowText(exactRowControl(0, 2)),
              "sign 0, exponent 01111011, significand 10011001100110011001101, 0x1.99999ap-4, "
              "normal, error 0.0000000(6)");
    EXPECT_EQ(edit_behaviour::text(exactRowControl(0, 1)), "0.199999A");
    SendMessageA(field(IDC_EXACT_FORMAT), CB_SETCURSEL, 0, 0);
    SendMessageA(exactWindow(), WM_COMMAND, MAKEWPARAM(IDC_EXACT_FORMAT, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(field(IDC_EXACT_FORMAT)));
    EXPECT_FALSE(IsWindowEnabled(field(IDC_EXACT_DIRECTION)));
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(edit_behaviour::text(exactRowControl(0, 1)), "0.1(9)"); // 0.1 itself, in base 16
}

// Each row's answer and its working are what baseconv writes for that base alone.
TEST_F(ExactViewTest, ExpressionsFractionsAndTheWorkingAreBaseconvs) {
    struct Case {
        const char* number;
        const char* from;
        const char* to;
        bool fraction;
        bool steps;
    };
    const Case cases[] = {
        {"F423F.FD*100", "16", "16,10", false, false},
        {"0xff + 2^-3", "10", "2,16", false, false},
        {"0.(142857)", "10", "10,12", true, false},
        {"0.1", "10", "2,3", false, true},
        {"1/7", "10", "10", true, true},
    };
    openByKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        setField(IDC_EXACT_FROM, c.from);
        setField(IDC_EXACT_TO, c.to);
        SendMessageA(field(IDC_EXACT_FRACTION), BM_SETCHECK,
                     c.fraction ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageA(field(IDC_EXACT_STEPS), BM_SETCHECK, c.steps ? BST_CHECKED : BST_UNCHECKED, 0);
        setField(IDC_EXACT_NUMBER, c.number);
        ASSERT_TRUE(waitForAnswer());
        ASSERT_GT(exactRowCount(), 0);
        for (int row = 0; row < exactRowCount(); ++row) {
            ExactForm alone;
            alone.from = c.from;
            alone.to = windowText(exactRowControl(row, 0)).substr(5); // "Base 16"
            alone.fraction = c.fraction;
            alone.steps = c.steps;
            const auto command = baseconv::conversions::parseCommandLine(exactArguments(alone));
            const auto converted = baseconv::conversions::convertText(
                c.number, std::get<baseconv::conversions::Options>(command));
            EXPECT_EQ(exactRowLine(row), converted.line);
            HWND working = exactRowControl(row, 4);
            ASSERT_EQ(working != nullptr, c.steps);
            if (!working)
                continue;
            std::string expected;
            for (const std::string& line : converted.working)
                expected += (expected.empty() ? "" : "\r\n") + line;
            EXPECT_EQ(windowText(working), expected);
            EXPECT_EQ(windowText(GetWindow(working, GW_HWNDPREV)),
                      "The working in base " + alone.to);
        }
    }
    EXPECT_EQ(edit_behaviour::text(exactRowControl(0, 1)), "1/7");
}

TEST_F(ExactViewTest, SettingsSurviveARestart) {
    openByKey();
    setField(IDC_EXACT_FROM, "16");
    setField(IDC_EXACT_TO, "2,7,10");
    setField(IDC_EXACT_DIGITS, "12");
    setField(IDC_EXACT_GROUP, "3");
    SendMessageA(field(IDC_EXACT_ROUNDING), CB_SETCURSEL, 2, 0);
    SendMessageA(field(IDC_EXACT_LOWER), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(field(IDC_EXACT_FORMAT), CB_SETCURSEL, 2, 0);
    setField(IDC_EXACT_FORMAT_SIZE, "8.8");
    SendMessageA(field(IDC_EXACT_DIRECTION), CB_SETCURSEL, 1, 0);
    SendMessageA(field(IDC_EXACT_UNSIGNED), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(field(IDC_EXACT_FRACTION), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(field(IDC_EXACT_STEPS), BM_SETCHECK, BST_CHECKED, 0);
    SetWindowPos(exactWindow(), nullptr, 0, 0, 810, 620, SWP_NOMOVE | SWP_NOZORDER);
    waitForAnswer();
    DestroyWindow(exactWindow());
    settle();
    ASSERT_EQ(exactWindow(), nullptr);

    showExactView();
    ASSERT_NE(exactWindow(), nullptr);
    EXPECT_EQ(windowText(field(IDC_EXACT_FROM)), "16");
    EXPECT_EQ(windowText(field(IDC_EXACT_TO)), "2,7,10");
    EXPECT_EQ(windowText(field(IDC_EXACT_DIGITS)), "12");
    EXPECT_EQ(windowText(field(IDC_EXACT_GROUP)), "3");
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_ROUNDING), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_LOWER), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_FORMAT), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(windowText(field(IDC_EXACT_FORMAT_SIZE)), "8.8");
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_DIRECTION), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_UNSIGNED), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_FRACTION), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_STEPS), BM_GETCHECK, 0, 0), BST_CHECKED);
    RECT outer{};
    GetWindowRect(exactWindow(), &outer);
    EXPECT_EQ(outer.right - outer.left, 810);
    EXPECT_EQ(outer.bottom - outer.top, 620);
    EXPECT_EQ(windowText(field(IDC_EXACT_NUMBER)), ""); // the number itself is not kept
}

// Every control takes the focus by Tab and has a name: its own text, or the label created just
// before it, which is where a screen reader takes an edit box's name from.
TEST_F(ExactViewTest, EveryControlIsNamedAndReachableByTab) {
    openByKey();
    setField(IDC_EXACT_TO, "2,16");
    setField(IDC_EXACT_NUMBER, "255");
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(exactRowCount(), 2);
    EXPECT_EQ(windowText(exactRowControl(1, 0)), "Base 16");
    EXPECT_EQ(GetWindow(exactRowControl(1, 1), GW_HWNDPREV), exactRowControl(1, 0));

    // The controls of the form and of the rows, which lie in windows of their own.
    std::vector<HWND> controls;
    EnumChildWindows(
        exactWindow(),
        [](HWND control, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(control);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    EXPECT_NE(std::find(controls.begin(), controls.end(), exactRowControl(1, 3)), controls.end());
    int tabStops = 0;
    for (HWND control : controls) {
        if (!(GetWindowLongA(control, GWL_STYLE) & WS_TABSTOP))
            continue;
        ++tabStops;
        char className[16] = {};
        GetClassNameA(control, className, sizeof className);
        const bool box = lstrcmpiA(className, "Edit") == 0 || lstrcmpiA(className, "ComboBox") == 0;
        const std::string name = windowText(box ? GetWindow(control, GW_HWNDPREV) : control);
        EXPECT_FALSE(name.empty()) << className << " " << GetDlgCtrlID(control);
    }
    EXPECT_GE(tabStops, 17); // the form's, and two of each row

    // Tab goes from the number box through the form and into the results.
    SetFocus(field(IDC_EXACT_NUMBER));
    PostMessageA(field(IDC_EXACT_NUMBER), WM_KEYDOWN, VK_TAB, 0);
    settle();
    EXPECT_EQ(GetFocus(), field(IDC_EXACT_FROM));
    SetFocus(field(IDC_EXACT_WINDOW_VIEW));
    PostMessageA(field(IDC_EXACT_WINDOW_VIEW), WM_KEYDOWN, VK_TAB, 0);
    settle();
    EXPECT_EQ(GetFocus(), exactRowControl(0, 1));
}

// Many target bases in the smallest view: the rows scroll, so that every one is reached by Tab and
// Shift+Tab (each control they reach comes into view), by Page Down and Page Up from a result box,
// and by the wheel over the rows, whether it comes to the control under the pointer or to the one
// with the focus.
TEST_F(ExactViewTest, EveryRowIsReachedInASmallWindow) {
    openByKey();
    MINMAXINFO limits{};
    SendMessageA(exactWindow(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    SetWindowPos(exactWindow(), nullptr, 0, 0, limits.ptMinTrackSize.x, limits.ptMinTrackSize.y,
                 SWP_NOMOVE | SWP_NOZORDER);
    std::string bases = "2";
    for (int base = 3; base <= 36; ++base)
        bases += "," + std::to_string(base);
    setField(IDC_EXACT_TO, bases);
    setField(IDC_EXACT_NUMBER, "-255.5");
    ASSERT_TRUE(waitForAnswer());
    settle(); // the rows are placed in a message of their own
    ASSERT_EQ(exactRowCount(), 35);
    const HWND firstDigits = exactRowControl(0, 1);
    const HWND lastDigits = exactRowControl(34, 1);
    EXPECT_TRUE(shownWhole(firstDigits));
    EXPECT_FALSE(shownWhole(lastDigits));
    EXPECT_NE(GetWindowLongA(exactRowsArea(), GWL_STYLE) & WS_VSCROLL, 0);
    const int atTop = rowsScrolled();

    // Tab from the number box through the form and every row.
    SetFocus(field(IDC_EXACT_NUMBER));
    for (int i = 0; i < 200 && GetFocus() != exactRowControl(34, 3); ++i) {
        pressKey(VK_TAB);
        if (IsChild(exactRowsArea(), GetFocus())) {
            EXPECT_TRUE(shownWhole(GetFocus())) << GetDlgCtrlID(GetFocus());
        }
    }
    EXPECT_EQ(GetFocus(), exactRowControl(34, 3));
    // Shift+Tab from the top of the form into the rows: their last control, shown.
    SendMessageA(exactRowsArea(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(rowsScrolled(), atTop);
    SetFocus(field(IDC_EXACT_NUMBER));
    pressKey(VK_TAB, true);
    EXPECT_EQ(GetFocus(), exactRowControl(34, 3));
    EXPECT_TRUE(shownWhole(GetFocus()));

    // Page Down from the first result box, a page a press, to the last row; Page Up back.
    SendMessageA(exactRowsArea(), WM_VSCROLL, SB_TOP, 0);
    SetFocus(firstDigits);
    for (int i = 0; i < 100 && !shownWhole(lastDigits); ++i) {
        const int before = rowsScrolled();
        pressKey(VK_NEXT);
        ASSERT_GT(rowsScrolled(), before) << "Page Down moved nothing";
    }
    EXPECT_TRUE(shownWhole(lastDigits));
    for (int i = 0; i < 100 && !shownWhole(firstDigits); ++i) {
        const int before = rowsScrolled();
        pressKey(VK_PRIOR);
        ASSERT_LT(rowsScrolled(), before) << "Page Up moved nothing";
    }
    EXPECT_EQ(rowsScrolled(), atTop);

    // The wheel with the pointer over the middle of the rows, the focus in the number box.
    SetFocus(field(IDC_EXACT_NUMBER));
    RECT area{};
    GetWindowRect(exactRowsArea(), &area);
    const POINT middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    for (int i = 0; i < 500 && !shownWhole(lastDigits); ++i) {
        const int before = rowsScrolled();
        HWND target = i % 2 == 0 ? WindowFromPoint(middle) : GetFocus();
        PostMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                     MAKELPARAM(middle.x, middle.y));
        pumpUntil([] {
            MSG message;
            return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) == FALSE;
        });
        ASSERT_GT(rowsScrolled(), before) << (i % 2 == 0 ? "under the pointer" : "in the focus");
    }
    EXPECT_TRUE(shownWhole(lastDigits));
}

// A result longer than its box: the wheel over it and Page Down in it go through its own lines
// first, and then on to the rows below.
TEST_F(ExactViewTest, ALongResultScrollsThroughItsOwnLinesFirst) {
    openByKey();
    MINMAXINFO limits{};
    SendMessageA(exactWindow(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    SetWindowPos(exactWindow(), nullptr, 0, 0, limits.ptMinTrackSize.x, limits.ptMinTrackSize.y,
                 SWP_NOMOVE | SWP_NOZORDER);
    setField(IDC_EXACT_FROM, "3");
    setField(IDC_EXACT_TO, "7,5,2");
    setField(IDC_EXACT_NUMBER, "1" + std::string(2000, '0')); // 3^2000
    ASSERT_TRUE(waitForAnswer());
    settle();
    ASSERT_EQ(exactRowCount(), 3);
    const HWND box = exactRowControl(0, 1);
    const auto firstLine = [box] { return SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0); };
    const LRESULT lines = SendMessageA(box, EM_GETLINECOUNT, 0, 0);
    ASSERT_GT(lines, 6);
    const int atTop = rowsScrolled();

    const auto throughTheBoxThenTheRows = [&](const std::function<void()>& turn) {
        SendMessageA(exactRowsArea(), WM_VSCROLL, SB_TOP, 0);
        SendMessageA(box, EM_SETSEL, 0, 0);
        SendMessageA(box, EM_SCROLLCARET, 0, 0);
        ASSERT_EQ(firstLine(), 0);
        ASSERT_EQ(rowsScrolled(), atTop);
        for (int i = 0; i < 100 && firstLine() + 6 < lines; ++i) {
            const LRESULT before = firstLine();
            turn();
            ASSERT_GT(firstLine(), before);
            ASSERT_EQ(rowsScrolled(), atTop);
        }
        EXPECT_EQ(firstLine() + 6, lines);
        turn();
        EXPECT_GT(rowsScrolled(), atTop);
    };
    RECT rect{};
    GetWindowRect(box, &rect);
    const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    SetFocus(field(IDC_EXACT_NUMBER));
    throughTheBoxThenTheRows([&] {
        PostMessageA(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                     MAKELPARAM(middle.x, middle.y));
        pumpUntil([] {
            MSG message;
            return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) == FALSE;
        });
    });
    SetFocus(box);
    throughTheBoxThenTheRows([] { pressKey(VK_NEXT); });
}

// The working's box holds lines to read: Tab and Shift+Tab move on from it, as from every other
// control, and do not stay in it.
TEST_F(ExactViewTest, TabMovesOnFromTheWorkingsBox) {
    openByKey();
    SendMessageA(field(IDC_EXACT_STEPS), BM_SETCHECK, BST_CHECKED, 0);
    setField(IDC_EXACT_TO, "2,3");
    setField(IDC_EXACT_NUMBER, "0.1");
    ASSERT_TRUE(waitForAnswer());
    settle();
    ASSERT_EQ(exactRowCount(), 2);
    ASSERT_NE(exactRowControl(0, 4), nullptr);
    SetFocus(exactRowControl(0, 4));
    pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), exactRowControl(1, 1));
    SetFocus(exactRowControl(0, 4));
    pressKey(VK_TAB, true);
    EXPECT_EQ(GetFocus(), exactRowControl(0, 3));
}

TEST_F(ExactViewTest, CtrlCAndTheCopyButtonTakeTheWholeResult) {
    openByKey();
    setField(IDC_EXACT_FROM, "3");
    setField(IDC_EXACT_TO, "7");
    setField(IDC_EXACT_NUMBER, "1" + std::string(2000, '0'));
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(exactRowCount(), 1);
    HWND digits = exactRowControl(0, 1);
    const std::string whole = edit_behaviour::text(digits);
    ExactForm form;
    form.from = "3";
    form.to = "7";
    EXPECT_EQ(whole + "\t",
              baseconvLine("1" + std::string(2000, '0'), form).substr(0, whole.size() + 1));
    EXPECT_NE(windowText(digits).find("\r\n"), std::string::npos); // shown in lines

    setClipboardText("");
    SendMessageA(digits, EM_SETSEL, 0, 0);
    SendMessageA(digits, WM_CHAR, 3, 0); // Ctrl+C
    EXPECT_EQ(clipboardText(), whole);
    // A selection across a line of the box comes without the box's line break.
    const int at = edit_behaviour::LINE_LENGTH - 2;
    SendMessageA(digits, EM_SETSEL, at, at + 6); // two digits, \r\n, two digits
    SendMessageA(digits, WM_COPY, 0, 0);
    EXPECT_EQ(clipboardText(), whole.substr(at, 4));
    setClipboardText("");
    SendMessageA(exactRowControl(0, 3), BM_CLICK, 0, 0);
    EXPECT_EQ(clipboardText(), whole);
}

// The longest a single message holds the loop while a million digits are pasted, converted to
// base 7 and their 1,183,000 digits shown.
TEST_F(ExactViewTest, AMillionDigitPasteKeepsTheLoopResponsive) {
    openByKey();
    setField(IDC_EXACT_TO, "7");
    ASSERT_TRUE(waitForAnswer());
    std::string digits(1000000, '0');
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<char>('0' + (i * 7919 + 3) % 10);
    digits[0] = '9';
    setClipboardText(digits);

    double longest = 0;
    const auto start = std::chrono::steady_clock::now();
    PostMessageA(field(IDC_EXACT_NUMBER), WM_PASTE, 0, 0);
    ASSERT_TRUE(pumpUntil(
        [] {
            return exactRowCount() == 1 && !exactViewIsConverting() &&
                   GetWindowTextLengthA(exactRowControl(0, 1)) > 1000000;
        },
        &longest));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    pumpUntil([&] { return std::chrono::steady_clock::now() > until; }, &longest);
    const double total =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("a million-digit paste to base 7: longest stall of the message loop %.0f ms "
                "(of %.0f ms)\n",
                longest, total);
    RecordProperty("longest_stall_ms", static_cast<int>(longest));

    EXPECT_EQ(edit_behaviour::text(field(IDC_EXACT_NUMBER)), digits);
    const std::string result = edit_behaviour::text(exactRowControl(0, 1));
    ExactForm form;
    form.to = "7";
    EXPECT_EQ(result + "\t", baseconvLine(digits, form).substr(0, result.size() + 1));
    // A bound that only catches a conversion on the window's thread.
    EXPECT_LT(longest, 5000);
}

TEST_F(ExactViewTest, CancelStopsALongConversion) {
    openByKey();
    setField(IDC_EXACT_TO, "10");
    setField(IDC_EXACT_DIGITS, "100000000");
    ASSERT_TRUE(waitForAnswer());
    setField(IDC_EXACT_NUMBER, "1/999999937"); // some ten seconds of digits
    EXPECT_TRUE(exactViewIsConverting());
    ASSERT_TRUE(pumpUntil([] { return windowText(field(IDC_EXACT_STATUS)) == "Converting..."; }));
    EXPECT_TRUE(IsWindowEnabled(field(IDC_EXACT_CANCEL)));
    SendMessageA(field(IDC_EXACT_CANCEL), BM_CLICK, 0, 0);
    EXPECT_FALSE(exactViewIsConverting());
    EXPECT_EQ(windowText(field(IDC_EXACT_STATUS)), "Cancelled.");
    EXPECT_FALSE(IsWindowEnabled(field(IDC_EXACT_CANCEL)));

    // The next number is answered while the stopped one may still be finishing unseen.
    setField(IDC_EXACT_DIGITS, "64");
    setField(IDC_EXACT_NUMBER, "0.5");
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(exactRowCount(), 1);
    EXPECT_EQ(edit_behaviour::text(exactRowControl(0, 1)), "0.5");

    // Escape cancels too.
    setField(IDC_EXACT_DIGITS, "100000000");
    setField(IDC_EXACT_NUMBER, "1/999999937");
    PostMessageA(field(IDC_EXACT_NUMBER), WM_KEYDOWN, VK_ESCAPE, 0);
    settle();
    EXPECT_FALSE(exactViewIsConverting());
}

TEST_F(ExactViewTest, APastedNumberIsBrokenIntoLinesThatAreNoPartOfIt) {
    openByKey();
    const std::string number(250, '1');
    setClipboardText(number + "\r\n");
    SendMessageA(field(IDC_EXACT_NUMBER), WM_PASTE, 0, 0);
    settle(); // the paste goes in by posted pieces
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_NUMBER), EM_GETLINECOUNT, 0, 0), 4);
    EXPECT_EQ(edit_behaviour::text(field(IDC_EXACT_NUMBER)), number);
    SendMessageA(field(IDC_EXACT_NUMBER), WM_CHAR, '\r', 0); // Enter adds no line
    EXPECT_EQ(SendMessageA(field(IDC_EXACT_NUMBER), EM_GETLINECOUNT, 0, 0), 4);
    ASSERT_TRUE(waitForAnswer());
    ExactForm form;
    EXPECT_EQ(rowsLine(), baseconvLine(number, form));
}

} // namespace

// A cancelled conversion may still run when the tests end: the program ends at once then, as
// baseconverter.exe does, rather than destroy the engine's tables under it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    if (baseconv::app::ExactWorker::conversionsRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
