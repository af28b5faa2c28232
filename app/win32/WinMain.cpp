#include "MainWindow.h"
#include "OutOfMemory.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    baseconv::app::installOutOfMemoryHandler();
    g_instance = instance;
    registerMainWindowClass(instance);
    HWND window = createMainWindow(instance);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    return runMessageLoop();
}
