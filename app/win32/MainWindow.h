// The main window on plain Win32: its class, its creation, its window procedure and the message
// loop. WinMain is only the sequence of these steps, so that a test program can open the very same
// window and drive it.
#pragma once

#include "Controls.h"

#include <windows.h>

// The program instance, kept for creating the child controls.
extern HINSTANCE g_instance;

// Registers the class "WinProg". The result is not needed: a failure shows in the window creation.
void registerMainWindowClass(HINSTANCE instance);

// Creates the main window (class registered before); its controls are created on WM_CREATE.
HWND createMainWindow(HINSTANCE instance);

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Dispatches messages until the quit message arrives and returns its exit code.
int runMessageLoop();

// The handle of a child control of the current main window.
HWND controlHandle(baseconv::app::Control control);
