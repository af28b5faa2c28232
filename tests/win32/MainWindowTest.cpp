// The window as WinMain builds it: the class, the main window, the 20 controls and the state after
// start, checked on the real windows. A CBT hook records the arguments of every CreateWindowExA
// call of the thread, so the test sees exactly what the program asked for.
#include "MainWindow.h" // internal: the window under test
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

namespace {

using namespace baseconv::app;
using namespace win32_testing;

struct CreatedWindow {
    HWND handle;
    std::string className;
    std::string text;
    DWORD exStyle;
    LONG style;
    int x, y, width, height;
    HWND parent;
    HMENU menu;
};

std::vector<CreatedWindow> g_created;

LRESULT CALLBACK recordCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA& cs = *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        const std::string className = IS_INTRESOURCE(cs.lpszClass) ? "" : cs.lpszClass;
        // Only the main window and its children: the system adds windows of its own to the
        // thread (an input method window, a COM helper window).
        const bool ours =
            g_created.empty() ? className == "WinProg" : cs.hwndParent == g_created.front().handle;
        if (ours)
            g_created.push_back({reinterpret_cast<HWND>(wParam), className,
                                 cs.lpszName ? cs.lpszName : "", cs.dwExStyle, cs.style, cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Opens the main window once with the hook in place.
class CreationTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        registerClassOnce();
        g_created.clear();
        HHOOK hook = SetWindowsHookExA(WH_CBT, recordCreation, nullptr, GetCurrentThreadId());
        session_ = new MainWindowSession;
        UnhookWindowsHookEx(hook);
    }
    static void TearDownTestSuite() {
        delete session_;
        session_ = nullptr;
    }
    static MainWindowSession* session_;
};
MainWindowSession* CreationTest::session_ = nullptr;

TEST_F(CreationTest, ClassIsPaleYellowWithArrowAndIcon101) {
    WNDCLASSA windowClass{};
    ASSERT_TRUE(GetClassInfoA(g_instance, "WinProg", &windowClass));
    EXPECT_EQ(windowClass.style, 0u);
    EXPECT_EQ(windowClass.lpfnWndProc, &MainWndProc);
    EXPECT_EQ(windowClass.cbClsExtra, 0);
    EXPECT_EQ(windowClass.cbWndExtra, 0);
    EXPECT_EQ(windowClass.lpszMenuName, nullptr);
    EXPECT_EQ(windowClass.hCursor, LoadCursorA(nullptr, IDC_ARROW));

    LOGBRUSH brush{};
    ASSERT_EQ(GetObjectA(windowClass.hbrBackground, sizeof brush, &brush), int(sizeof brush));
    EXPECT_EQ(brush.lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(brush.lbColor, RGB(255, 255, 198));

    // The icon comes from the program's resource 101.
    ASSERT_NE(windowClass.hIcon, nullptr);
    EXPECT_NE(FindResourceA(g_instance, MAKEINTRESOURCEA(101), RT_GROUP_ICON), nullptr);
    ICONINFO icon{};
    ASSERT_TRUE(GetIconInfo(windowClass.hIcon, &icon));
    BITMAP mask{};
    GetObjectA(icon.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, 32);
    DeleteObject(icon.hbmMask);
    if (icon.hbmColor)
        DeleteObject(icon.hbmColor);
}

TEST_F(CreationTest, MainWindowIsFixedSizeWithTitleAtItsPlace) {
    ASSERT_EQ(g_created.size(), 1u + CONTROL_COUNT);
    const CreatedWindow& main = g_created.front();
    EXPECT_EQ(main.handle, session_->window());
    EXPECT_EQ(main.className, "WinProg");
    EXPECT_EQ(main.text, "Vantor's Base Converter 2.0");
    // The system adds the raised edge of every captioned window before the hook sees it.
    EXPECT_EQ(main.exStyle & ~DWORD(WS_EX_WINDOWEDGE), 0u);
    EXPECT_EQ(DWORD(main.style), DWORD(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_EQ(main.x, GetSystemMetrics(SM_CXSCREEN) / 2 - 300);
    EXPECT_EQ(main.y, GetSystemMetrics(SM_CYSCREEN) / 4);
    EXPECT_EQ(main.width, 455);
    EXPECT_EQ(main.height, 250);
    EXPECT_EQ(main.parent, nullptr);
    EXPECT_EQ(main.menu, nullptr);

    // The window itself: outer rectangle as asked, neither sizing border nor maximise box.
    RECT outer{};
    GetWindowRect(session_->window(), &outer);
    EXPECT_EQ(outer.left, main.x);
    EXPECT_EQ(outer.top, main.y);
    EXPECT_EQ(outer.right - outer.left, 455);
    EXPECT_EQ(outer.bottom - outer.top, 250);
    const LONG style = GetWindowLongA(session_->window(), GWL_STYLE);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
    EXPECT_EQ(style & WS_MINIMIZEBOX, WS_MINIMIZEBOX);
}

TEST_F(CreationTest, ControlsAreCreatedFromTheTableInOrder) {
    ASSERT_EQ(g_created.size(), 1u + CONTROL_COUNT);
    for (std::size_t i = 0; i < CONTROL_COUNT; ++i) {
        const ControlSpec& row = CONTROL_TABLE[i];
        const CreatedWindow& created = g_created[i + 1];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(created.handle, controlHandle(row.control));
        EXPECT_EQ(created.className, row.className);
        EXPECT_EQ(created.text, row.text);
        EXPECT_EQ(created.exStyle, 0u);
        EXPECT_EQ(DWORD(created.style), row.style);
        EXPECT_EQ(DWORD(created.style) & (WS_CHILD | WS_VISIBLE), DWORD(WS_CHILD | WS_VISIBLE));
        EXPECT_EQ(created.x, row.x);
        EXPECT_EQ(created.y, row.y);
        EXPECT_EQ(created.width, row.width);
        EXPECT_EQ(created.height, row.height);
        EXPECT_EQ(created.parent, session_->window());
        EXPECT_EQ(reinterpret_cast<INT_PTR>(created.menu), row.id);

        // And the live control: its id, parent and place in the client area.
        HWND handle = controlHandle(row.control);
        EXPECT_EQ(GetDlgCtrlID(handle), row.id);
        EXPECT_EQ(GetParent(handle), session_->window());
        RECT rect{};
        GetWindowRect(handle, &rect);
        MapWindowPoints(nullptr, session_->window(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, row.x);
        EXPECT_EQ(rect.top, row.y);
        EXPECT_EQ(rect.right - rect.left, row.width);
        EXPECT_EQ(rect.bottom - rect.top, row.height);
    }
}

// A few rows written out, as the window design gives them, so that a slip in the shared table
// shows here too: the shared ids, the static box, the read-only output box.
TEST_F(CreationTest, SharedIdsAndSmallBoxesAreWhereTheDesignPutsThem) {
    struct Row {
        Control control;
        const char* className;
        DWORD style;
        int x, y, width, height, id;
    };
    const Row rows[] = {
        {Control::inputGroup, "BUTTON", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 5, 5, 215, 170, 3},
        {Control::outputGroup, "BUTTON", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 225, 5, 215, 170, 3},
        {Control::inOther, "BUTTON", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, 10, 110, 60, 20, 8},
        {Control::inOtherBaseBox, "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_NUMBER | ES_RIGHT,
         70, 110, 20, 20, 14},
        {Control::outputBox, "EDIT",
         WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL | ES_RIGHT, 230, 140, 195,
         20, 12},
        {Control::scrollButton, "BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 405, 115, 20, 20,
         13},
        {Control::exactnessBox, "STATIC", WS_CHILD | WS_VISIBLE | WS_BORDER | SS_RIGHT, 380, 115,
         20, 20, 14},
    };
    for (const Row& row : rows) {
        const CreatedWindow& created = g_created.at(static_cast<std::size_t>(row.control) + 1);
        SCOPED_TRACE(controlSpec(row.control).name);
        EXPECT_EQ(created.className, row.className);
        EXPECT_EQ(DWORD(created.style), row.style);
        EXPECT_EQ(created.x, row.x);
        EXPECT_EQ(created.y, row.y);
        EXPECT_EQ(created.width, row.width);
        EXPECT_EQ(created.height, row.height);
        EXPECT_EQ(reinterpret_cast<INT_PTR>(created.menu), row.id);
    }
}

TEST_F(CreationTest, StartsWithDecimalAndHexadecimalMarkedAndEmptyBoxes) {
    const Control radios[] = {Control::inBinary,      Control::inOctal,    Control::inDecimal,
                              Control::inHexadecimal, Control::inOther,    Control::outBinary,
                              Control::outOctal,      Control::outDecimal, Control::outHexadecimal,
                              Control::outOther};
    for (Control radio : radios) {
        SCOPED_TRACE(controlSpec(radio).name);
        EXPECT_EQ(isChecked(radio),
                  radio == Control::inDecimal || radio == Control::outHexadecimal);
    }
    EXPECT_EQ(textOf(Control::inOtherBaseBox), "32");
    EXPECT_EQ(textOf(Control::outOtherBaseBox), "64");
    EXPECT_EQ(textOf(Control::inputBox), "");
    EXPECT_EQ(textOf(Control::outputBox), "");
    EXPECT_EQ(textOf(Control::scrollButton), "");
    EXPECT_EQ(textOf(Control::exactnessBox), "");
}

// Closing the window ends the message loop with exit code 0, as WinMain returns it.
TEST(MessageLoopTest, ClosingTheWindowEndsTheLoopWithZero) {
    registerClassOnce();
    HWND window = createMainWindow(g_instance);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(runMessageLoop(), 0);
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
