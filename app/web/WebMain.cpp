// baseconverter in the browser: the window's controls as elements of the page, their events as
// commands to the same command handling as on the desktop.
#include "Commands.h"
#include "DomPanel.h"
#include "OutOfMemory.h"
#include "Page.h"
#include "PageWindow.h"

#include <emscripten/emscripten.h>

#include <string>

using namespace baseconv::app;

namespace {

struct Window {
    DomPanel panel;
    Commands commands{panel};
};

Window& window() {
    static Window w;
    return w;
}

// A number the window cannot take or write for its size alone: the exact view converts it,
// whatever its length.
bool beyondTheWindow(const baseconv::ConversionError& error) {
    using Kind = baseconv::ConversionError::Kind;
    return error.kind == Kind::TooManyDigits || error.kind == Kind::NumberTooLarge;
}

// The link to the exact view below the window, carrying the number and both bases, while the
// output box says that the number is beyond the window.
void offerExactView() {
    Window& w = window();
    const bool offered = beyondTheWindow(w.commands.shownError());
    const std::string text =
        offered ? w.panel.text(Control::inputBox, INPUT_BOX_MAX_CHARS) : std::string();
    pageOfferExactView(offered, w.commands.inputBase(), w.commands.outputBase(), text.data(),
                       text.size());
}

} // namespace

// The page calls this for every click on a button and every change of an edit box's text, with
// the control's id, the notification code and the control's row in the table.
extern "C" EMSCRIPTEN_KEEPALIVE void baseconverterCommand(int id, int notification, int control) {
    if (control < 0 || control >= static_cast<int>(CONTROL_COUNT))
        return;
    window().commands.command(id, notification, static_cast<Control>(control));
    offerExactView();
}

// Draws the window and sets the start state, with the keyboard's focus in the input box; the
// runtime stays when main returns, and the page's events call in from then on.
int main() {
    baseconv::app::installOutOfMemoryHandler();
    createPageWindow();
    window().commands.start();
    pageFocus(static_cast<int>(Control::inputBox));
    return 0;
}
