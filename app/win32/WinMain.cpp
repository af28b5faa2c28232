#include "MainWindow.h"
#include "OutOfMemory.h"
#include "Views.h"

#include <sstream>
#include <string>

#include <windows.h>

namespace {

// baseconverter.exe --exact opens the exact view first.
bool asksForExactView(const char* commandLine) {
    std::istringstream words(commandLine ? commandLine : "");
    std::string word;
    while (words >> word)
        if (word == "--exact" || word == "/exact")
            return true;
    return false;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    baseconv::app::installOutOfMemoryHandler();
    g_instance = instance;
    registerMainWindowClass(instance);
    HWND window = createMainWindow(instance);
    if (asksForExactView(commandLine)) {
        showExactView();
    } else {
        ShowWindow(window, showCommand);
        UpdateWindow(window);
    }
    return runMessageLoop();
}
