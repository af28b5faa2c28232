// The window's message boxes on Win32: a dialog of our own in place of MessageBoxA, with no owner
// window, a title, the text and an OK button, returning when it is closed. The main window stays
// enabled meanwhile, its commands arriving through the box's message loop, and further boxes may
// open beside it, as with a message box.
//
// Not MessageBoxA, because a message box wraps every line wider than a width of its own choosing
// (under Wine about 300 pixels: the symbol table's last column then breaks under the first), and
// its text can be neither selected with the mouse nor, under Wine, copied. Here the text stands in
// a read-only edit control sized so that no line wraps (as far as the screen allows): the mouse
// selects in it, and Ctrl+C anywhere in the box copies the selection, or the whole text when
// nothing is selected. Enter and Escape close the box.
#pragma once

#include <string>

void showInformationBox(const std::string& title, const std::string& text);
