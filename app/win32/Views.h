// The program's two views: the window (the default) and the exact converter, one shown at a
// time. F2 switches between them, and so does "Exact converter" in the window's system menu and
// "Window view" in the exact view; the exact view is made when it is first asked for.
#pragma once

#include <windows.h>

// The system menu command of the window that opens the exact view.
inline constexpr UINT SC_EXACT_VIEW = 0x0110;

void showExactView();
void showWindowView();
// Ends the program from whichever view is shown: the window is destroyed, and its WM_DESTROY
// ends the message loop.
void endProgram();

// F2 in either view switches to the other, and the exact view's own keys. True when the message
// was handled and is not to be dispatched.
bool handleViewMessage(MSG& message);
