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
    // those line breaks out; Enter adds no line. A long text goes into the box a piece at a
    // time, one posted message for each piece, since the EDIT control lays out what it is given
    // at once (about half a microsecond a character under Wine: 0.6 s for a million): the
    // message loop runs between the pieces.
    LONG_TEXT = 4,
    // A paste or a typed character that would take the box beyond its text limit (EM_LIMITTEXT)
    // is refused as a whole and reported to the parent as EN_MAXTEXT: nothing is cut.
    REFUSE_BEYOND_LIMIT = 8,
    // A long text of lines of its own (the working) goes into the box a piece at a time, as a
    // LONG_TEXT's does, and keeps its line ends.
    BY_PIECES = 16,
    // Tab and Shift+Tab move on from a multiline box, as from any other control, where the box
    // would keep them (a read-only box has nothing to indent). A LONG_TEXT box does so too.
    TAB_MOVES_ON = 32,
};

inline constexpr int LINE_LENGTH = 80;
// The most lines of a long text that go into a box in one piece.
inline constexpr int LINES_A_PIECE = 200;

// Adds the behaviours to an edit control; once per control.
void add(HWND edit, unsigned flags);

// The text of a LONG_TEXT box without its own line breaks, all of it also while its pieces are
// still going in; of any other box, its text.
std::string text(HWND edit);
// Shows `text` in a LONG_TEXT box: `brokenText` is the same text broken into lines ("\r\n"
// every LINE_LENGTH characters), made off the window's thread.
void setLongText(HWND edit, std::string text, std::string brokenText);
// Whether the pieces of a long text are still going into the box. Its EN_CHANGE notifications
// meanwhile are of a text not yet whole; the last piece's is of the whole text.
bool isFilling(HWND edit);

// The text with each line end "\n" made "\r\n", the only line end an edit control shows.
std::string withCarriageReturns(const std::string& text);

} // namespace edit_behaviour
