#include "ExactWorker.h"
#include "MainWindow.h"
#include "OutOfMemory.h"
#include "Views.h"

#include <cstdio>
#include <cstdlib>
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
    const int status = runMessageLoop();
    // A conversion left running (cancelled, or under way at the close) is not waited for.
    if (baseconv::app::ExactWorker::conversionsRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
