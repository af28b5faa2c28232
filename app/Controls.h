// The main window's layout: the window constants and the table of its 20 child controls in
// creation order. Both front ends build their window from this table and nothing else, so the two
// cannot drift apart.
//
// Styles are written with the bit values of the Windows controls they describe, under names of
// our own, so that this header needs no toolkit and no platform header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace baseconv::app {

// Window style bits.
inline constexpr std::uint32_t STYLE_CHILD = 0x40000000;
inline constexpr std::uint32_t STYLE_VISIBLE = 0x10000000;
inline constexpr std::uint32_t STYLE_CAPTION = 0x00C00000;
inline constexpr std::uint32_t STYLE_BORDER = 0x00800000;
inline constexpr std::uint32_t STYLE_SYSMENU = 0x00080000;
inline constexpr std::uint32_t STYLE_MINIMIZEBOX = 0x00020000;
// Button kinds: the low four bits of a "BUTTON" style.
inline constexpr std::uint32_t STYLE_PUSHBUTTON = 0x0;
inline constexpr std::uint32_t STYLE_RADIOBUTTON = 0x4;
inline constexpr std::uint32_t STYLE_GROUPBOX = 0x7;
inline constexpr std::uint32_t STYLE_BUTTON_KIND_MASK = 0xF;
// Edit box bits.
inline constexpr std::uint32_t STYLE_EDIT_RIGHT = 0x2;
inline constexpr std::uint32_t STYLE_EDIT_AUTOHSCROLL = 0x80;
inline constexpr std::uint32_t STYLE_EDIT_READONLY = 0x800;
inline constexpr std::uint32_t STYLE_EDIT_NUMBER = 0x2000;
// Static box bits.
inline constexpr std::uint32_t STYLE_STATIC_RIGHT = 0x2;

// The notification codes of a command: a button was clicked, an edit box's text changed.
inline constexpr int NOTIFY_CLICKED = 0x0;
inline constexpr int NOTIFY_CHANGE = 0x300;
// An edit box refused text beyond its limit (typed, or a paste it could not hold whole).
inline constexpr int NOTIFY_MAX_TEXT = 0x501;

// Control ids. Both group boxes bear ID_GROUP, and the exactness box bears 14 like the input
// other-base box; none of those three sends commands, so id 14 in a command always means the
// edit box. Address controls by `Control`, never by id.
inline constexpr int ID_SYMBOL_TABLE = 1;
inline constexpr int ID_INSTRUCTIONS = 2;
inline constexpr int ID_GROUP = 3;
inline constexpr int ID_IN_BINARY = 4;
inline constexpr int ID_IN_OCTAL = 5;
inline constexpr int ID_IN_DECIMAL = 6;
inline constexpr int ID_IN_HEXADECIMAL = 7;
inline constexpr int ID_IN_OTHER = 8;
inline constexpr int ID_INPUT_BOX = 11;
inline constexpr int ID_OUTPUT_BOX = 12;
inline constexpr int ID_SCROLL_BUTTON = 13;
inline constexpr int ID_IN_OTHER_BASE = 14;
inline constexpr int ID_OUT_OTHER_BASE = 15;
inline constexpr int ID_EXACTNESS_BOX = 14;
inline constexpr int ID_OUT_BINARY = 24;
inline constexpr int ID_OUT_OCTAL = 25;
inline constexpr int ID_OUT_DECIMAL = 26;
inline constexpr int ID_OUT_HEXADECIMAL = 27;
inline constexpr int ID_OUT_OTHER = 28;

// The 20 controls, one per table row, numbered in creation order (the value is the row index).
enum class Control : int {
    symbolTableButton,
    instructionsButton,
    inputGroup,
    inBinary,
    inOctal,
    inDecimal,
    inHexadecimal,
    inOther,
    inOtherBaseBox,
    outputGroup,
    outBinary,
    outOctal,
    outDecimal,
    outHexadecimal,
    outOther,
    outOtherBaseBox,
    inputBox,
    outputBox,
    scrollButton,
    exactnessBox,
};
inline constexpr std::size_t CONTROL_COUNT = 20;

// One row of the control table. `style` is complete: STYLE_CHILD | STYLE_VISIBLE and the bits of
// the control's kind. Coordinates are client coordinates in pixels.
struct ControlSpec {
    Control control;
    const char* className; // "BUTTON", "EDIT" or "STATIC"
    const char* text;
    std::uint32_t style;
    int x;
    int y;
    int width;
    int height;
    int id;
    const char* name; // the handle name, for the toolkit's object names and for tests
};

namespace detail {
inline constexpr std::uint32_t CHILD = STYLE_CHILD | STYLE_VISIBLE;
} // namespace detail

// clang-format off
inline constexpr std::array<ControlSpec, CONTROL_COUNT> CONTROL_TABLE = {{
    {Control::symbolTableButton,  "BUTTON", "Symbol Table", detail::CHILD | STYLE_PUSHBUTTON,   45, 185, 100,  20, ID_SYMBOL_TABLE,    "symbolTableButton"},
    {Control::instructionsButton, "BUTTON", "Instructions", detail::CHILD | STYLE_PUSHBUTTON,  300, 185, 100,  20, ID_INSTRUCTIONS,    "instructionsButton"},
    {Control::inputGroup,         "BUTTON", "Input",        detail::CHILD | STYLE_GROUPBOX,      5,   5, 215, 170, ID_GROUP,           "inputGroup"},
    {Control::inBinary,           "BUTTON", "Binary",       detail::CHILD | STYLE_RADIOBUTTON,  10,  30, 200,  20, ID_IN_BINARY,       "inBinary"},
    {Control::inOctal,            "BUTTON", "Octal",        detail::CHILD | STYLE_RADIOBUTTON,  10,  50, 200,  20, ID_IN_OCTAL,        "inOctal"},
    {Control::inDecimal,          "BUTTON", "Decimal",      detail::CHILD | STYLE_RADIOBUTTON,  10,  70, 200,  20, ID_IN_DECIMAL,      "inDecimal"},
    {Control::inHexadecimal,      "BUTTON", "Hexadecimal",  detail::CHILD | STYLE_RADIOBUTTON,  10,  90, 200,  20, ID_IN_HEXADECIMAL,  "inHexadecimal"},
    {Control::inOther,            "BUTTON", "Other",        detail::CHILD | STYLE_RADIOBUTTON,  10, 110,  60,  20, ID_IN_OTHER,        "inOther"},
    {Control::inOtherBaseBox,     "EDIT",   "32",           detail::CHILD | STYLE_BORDER | STYLE_EDIT_NUMBER | STYLE_EDIT_RIGHT,  70, 110,  20,  20, ID_IN_OTHER_BASE,  "inOtherBaseBox"},
    {Control::outputGroup,        "BUTTON", "Output",       detail::CHILD | STYLE_GROUPBOX,    225,   5, 215, 170, ID_GROUP,           "outputGroup"},
    {Control::outBinary,          "BUTTON", "Binary",       detail::CHILD | STYLE_RADIOBUTTON, 230,  30, 200,  20, ID_OUT_BINARY,      "outBinary"},
    {Control::outOctal,           "BUTTON", "Octal",        detail::CHILD | STYLE_RADIOBUTTON, 230,  50, 200,  20, ID_OUT_OCTAL,       "outOctal"},
    {Control::outDecimal,         "BUTTON", "Decimal",      detail::CHILD | STYLE_RADIOBUTTON, 230,  70, 200,  20, ID_OUT_DECIMAL,     "outDecimal"},
    {Control::outHexadecimal,     "BUTTON", "Hexadecimal",  detail::CHILD | STYLE_RADIOBUTTON, 230,  90, 200,  20, ID_OUT_HEXADECIMAL, "outHexadecimal"},
    {Control::outOther,           "BUTTON", "Other",        detail::CHILD | STYLE_RADIOBUTTON, 230, 110,  60,  20, ID_OUT_OTHER,       "outOther"},
    {Control::outOtherBaseBox,    "EDIT",   "64",           detail::CHILD | STYLE_BORDER | STYLE_EDIT_NUMBER | STYLE_EDIT_RIGHT, 290, 110,  20,  20, ID_OUT_OTHER_BASE, "outOtherBaseBox"},
    {Control::inputBox,           "EDIT",   "",             detail::CHILD | STYLE_BORDER | STYLE_EDIT_AUTOHSCROLL | STYLE_EDIT_RIGHT,  10, 140, 200,  20, ID_INPUT_BOX,  "inputBox"},
    {Control::outputBox,          "EDIT",   "",             detail::CHILD | STYLE_BORDER | STYLE_EDIT_READONLY | STYLE_EDIT_AUTOHSCROLL | STYLE_EDIT_RIGHT, 230, 140, 195, 20, ID_OUTPUT_BOX, "outputBox"},
    {Control::scrollButton,       "BUTTON", "",             detail::CHILD | STYLE_PUSHBUTTON,  405, 115,  20,  20, ID_SCROLL_BUTTON,   "scrollButton"},
    {Control::exactnessBox,       "STATIC", "",             detail::CHILD | STYLE_BORDER | STYLE_STATIC_RIGHT, 380, 115, 20, 20, ID_EXACTNESS_BOX, "exactnessBox"},
}};
// clang-format on

// The most characters the input box takes, so that a conversion always reads all it shows.
inline constexpr int INPUT_BOX_MAX_CHARS = 79;
// Shown in the output box when typing or a paste would take the input box beyond that.
inline constexpr const char* INPUT_TOO_LONG_TEXT =
    "At most 79 characters; use baseconv or the exact view for longer numbers.";

// The row of a control.
constexpr const ControlSpec& controlSpec(Control control) {
    return CONTROL_TABLE[static_cast<std::size_t>(control)];
}

// The main window.
inline constexpr const char* WINDOW_CLASS_NAME = "WinProg";
inline constexpr const char* WINDOW_TITLE = "Vantor's Base Converter 2.0";
inline constexpr std::uint32_t WINDOW_STYLE = STYLE_CAPTION | STYLE_SYSMENU | STYLE_MINIMIZEBOX;
// Outer size: frame and caption included.
inline constexpr int WINDOW_WIDTH = 455;
inline constexpr int WINDOW_HEIGHT = 250;
// The program icon's resource number (one 32 x 32 image in 16 colours).
inline constexpr int ICON_RESOURCE_ID = 101;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};
// Pale yellow.
inline constexpr Rgb WINDOW_BACKGROUND = {255, 255, 198};

struct WindowPosition {
    int x;
    int y;
};
// Where the window's outer top-left corner goes. Not clamped: a screen narrower than 600 pixels
// gives a negative x.
constexpr WindowPosition windowPosition(int screenWidth, int screenHeight) {
    return {screenWidth / 2 - 300, screenHeight / 4};
}

// The bases and marked radio buttons after start. The other-base boxes show 32 and 64 then, but
// are not read until their "Other" is chosen.
inline constexpr int INITIAL_INPUT_BASE = 10;
inline constexpr int INITIAL_OUTPUT_BASE = 16;
inline constexpr Control INITIAL_INPUT_BUTTON = Control::inDecimal;
inline constexpr Control INITIAL_OUTPUT_BUTTON = Control::outHexadecimal;

} // namespace baseconv::app
