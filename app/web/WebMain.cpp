// baseconverter in the browser: the window's controls as elements of the page, their events as
// commands to the same command handling as on the desktop.
#include "Commands.h"
#include "DomPanel.h"
#include "OutOfMemory.h"
#include "PageWindow.h"

#include <emscripten/emscripten.h>

using namespace baseconv::app;

namespace {

Commands& commands() {
    static DomPanel panel;
    static Commands commands(panel);
    return commands;
}

} // namespace

// The page calls this for every click on a button and every change of an edit box's text, with
// the control's id, the notification code and the control's row in the table.
extern "C" EMSCRIPTEN_KEEPALIVE void baseconverterCommand(int id, int notification, int control) {
    if (control < 0 || control >= static_cast<int>(CONTROL_COUNT))
        return;
    commands().command(id, notification, static_cast<Control>(control));
}

// Draws the window and sets the start state; the runtime stays when main returns, and the page's
// events call in from then on.
int main() {
    baseconv::app::installOutOfMemoryHandler();
    createPageWindow();
    commands().start();
    return 0;
}
