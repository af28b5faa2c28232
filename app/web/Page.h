// The page's side of the window, written in JavaScript (Page.js): it draws the elements the
// C++ side asks for, reports their events as commands through `baseconverterCommand` and moves
// texts in and out. Texts cross as bytes of the 8-bit character set: byte b is the character of
// code b on the page, and a character beyond code 255 is read as '?'. No conversion happens on
// that side.
#pragma once

#include <cstddef>

// How a control of the table is drawn.
enum class ElementKind : int {
    pushButton,
    radioButton,
    groupBox,
    editBox,
    staticBox,
};

// Bits of an element's look and behaviour.
inline constexpr int ELEMENT_BORDER = 0x1;
inline constexpr int ELEMENT_RIGHT = 0x2;
inline constexpr int ELEMENT_READONLY = 0x4;
inline constexpr int ELEMENT_DIGITS_ONLY = 0x8;

extern "C" {

// Titles the page and draws the window: a caption with the icon and the title above a client area
// of the remaining room, in the background colour. Message boxes open beside it.
void pageCreateWindow(const char* title, std::size_t titleLength, int outerWidth, int outerHeight,
                      int red, int green, int blue);

// Draws control `index` (its row in the control table) at (x, y) of the client area. Its element
// carries `data-control` = name. Buttons report clicks and edit boxes every change of their text
// as commands (id, code, index). `maxChars` above 0 limits what the user can enter. `group` is the
// row of the group box whose panel holds the control, or -1: the element is then drawn inside
// that group box's element, still at (x, y) of the client area. A group box comes before the
// controls of its panel.
void pageCreateControl(int index, ElementKind kind, int bits, const char* text,
                       std::size_t textLength, const char* name, std::size_t nameLength, int x,
                       int y, int width, int height, int id, int maxChars, int group);

// Gives a radio button the name that its panel's buttons share, so that the arrow keys move
// within the panel.
void pageNameRadioGroup(int index, const char* name, std::size_t nameLength);

// The accessible name of a box that shows no caption of its own. An indicator's name is this
// followed by what it shows.
void pageLabelControl(int index, const char* label, std::size_t labelLength);

// Writes at most `maxChars` bytes of the control's text to `buffer`; returns how many it wrote.
int pageText(int index, char* buffer, int maxChars);

void pageSetText(int index, const char* text, std::size_t length);

void pageSetChecked(int index, bool checked);

// Puts the keyboard's focus in the control's element.
void pageFocus(int index);

// Below the window, while `offered`: a link that opens the exact view on `text`, to be converted
// from base `from` to base `to`; without, no link.
void pageOfferExactView(bool offered, int from, int to, const char* text, std::size_t length);

// Opens a message box beside the window: a non-modal <dialog> with `data-title` = title and an
// OK button that closes it. A box of that title already open takes the text and comes first
// instead of a second one. Returns at once.
void pageShowMessage(const char* title, std::size_t titleLength, const char* text,
                     std::size_t textLength);

} // extern "C"
