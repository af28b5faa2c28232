// What the program's edit boxes do beyond a plain EDIT control, added by subclassing the control:
// its class, styles and look stay those of the EDIT class.
#pragma once

#include <string>

#include <windows.h>

namespace edit_behaviour {

enum Flags : unsigned {
    // Ctrl+C (WM_COPY) with nothing selected copies the whole text, not nothing.
    COPY_ALL_WHEN_NOTHING_SELECTED = 1,
    // A double click selects a whole number, "FF.8" and not "FF": only spaces end a word.
    WORDS_END_AT_SPACES = 2,
    // A long text box: its text is kept as lines of LINE_LENGTH characters that the box breaks
    // itself, which are no part of the text. A paste is broken so; whatever is copied out leaves
    // those line breaks out; Enter adds no line.
    LONG_TEXT = 4,
    // A paste that would take the box beyond its text limit (EM_LIMITTEXT) is refused as a whole
    // and reported to the parent as EN_MAXTEXT, as typing beyond the limit is: nothing is cut.
    REFUSE_LONG_PASTE = 8,
};

inline constexpr int LINE_LENGTH = 80;

// Adds the behaviours to an edit control; once per control.
void add(HWND edit, unsigned flags);

// The text of a LONG_TEXT box without its own line breaks; of any other box, its text.
std::string text(HWND edit);
// Shows a text already broken into lines ("\r\n" every LINE_LENGTH characters).
void setBrokenText(HWND edit, const std::string& brokenText);

} // namespace edit_behaviour
