#include "EditBehaviour.h"

#include "Clipboard.h"
#include "ExactForm.h"

#include <algorithm>
#include <string>

namespace edit_behaviour {

namespace {

constexpr const char* ORIGINAL = "BaseConverter.EditProcedure";
constexpr const char* FLAGS = "BaseConverter.EditFlags";
constexpr const char* LONG_TEXT_STATE = "BaseConverter.LongText";
// Posted to a long text box for its next piece.
constexpr UINT WM_NEXT_PIECE = WM_APP + 0x40;

// A long text box's text, and what of it is still to go in.
struct LongText {
    std::string whole;    // without the box's line breaks; empty when the box has it all
    std::string pending;  // broken into lines
    std::size_t next = 0; // the first character of `pending` not yet in the box
    bool filling = false;
};

LongText* longTextOf(HWND edit) {
    return static_cast<LongText*>(GetPropA(edit, LONG_TEXT_STATE));
}

// Puts the next piece in at the caret; the last piece's EN_CHANGE comes once filling is over.
void insertNextPiece(HWND edit) {
    LongText* state = longTextOf(edit);
    if (!state || !state->filling)
        return;
    constexpr std::size_t PIECE = static_cast<std::size_t>(LINES_A_PIECE) * (LINE_LENGTH + 2);
    std::size_t length = std::min(PIECE, state->pending.size() - state->next);
    // A piece never ends between the two characters of a line end.
    if (state->next + length < state->pending.size() &&
        state->pending[state->next + length - 1] == '\r')
        ++length;
    const std::string piece = state->pending.substr(state->next, length);
    state->next += length;
    const bool last = state->next >= state->pending.size();
    if (last) {
        state->filling = false;
        state->pending.clear();
        state->pending.shrink_to_fit();
        state->next = 0;
        state->whole.clear();
        state->whole.shrink_to_fit();
    }
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
    if (!last)
        PostMessageA(edit, WM_NEXT_PIECE, 0, 0);
}

// Starts putting `broken` into the box at the caret, a piece at a time.
void startFilling(HWND edit, std::string whole, std::string broken) {
    LongText* state = longTextOf(edit);
    state->whole = std::move(whole);
    state->pending = std::move(broken);
    state->next = 0;
    state->filling = true;
    // The first piece too waits for the loop: what showed the text returns at once.
    PostMessageA(edit, WM_NEXT_PIECE, 0, 0);
}

std::string windowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void selection(HWND edit, DWORD& start, DWORD& end) {
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
}

// A word-break procedure for which only a space separates words.
int CALLBACK breakAtSpaces(LPSTR text, int current, int length, int action) {
    const auto isSpace = [&](int i) { return text[i] == ' '; };
    switch (action) {
    case WB_ISDELIMITER:
        return current >= 0 && current < length && isSpace(current);
    case WB_LEFT:
        while (current > 0 && isSpace(current - 1))
            --current;
        while (current > 0 && !isSpace(current - 1))
            --current;
        return current;
    case WB_RIGHT: // the end of the number, without the spaces after it: a double click takes it
        while (current < length && isSpace(current))
            ++current;
        while (current < length && !isSpace(current))
            ++current;
        return current;
    default:
        return 0;
    }
}

LRESULT callOriginal(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropA(edit, ORIGINAL));
    return CallWindowProcA(original, edit, message, wParam, lParam);
}

void copy(HWND edit, unsigned flags) {
    DWORD start = 0;
    DWORD end = 0;
    selection(edit, start, end);
    std::string copied;
    if (start != end) {
        copied = windowText(edit).substr(start, end - start);
        if (flags & LONG_TEXT)
            copied = baseconv::app::joinedNumber(copied);
    } else if (flags & COPY_ALL_WHEN_NOTHING_SELECTED) {
        copied = edit_behaviour::text(edit); // whole, also while its pieces go in
    } else {
        return;
    }
    clipboard::put(edit, copied);
}

// The box's text after the selection is replaced by `inserted`.
std::size_t lengthAfterReplacing(HWND edit, std::size_t inserted) {
    DWORD start = 0;
    DWORD end = 0;
    selection(edit, start, end);
    return static_cast<std::size_t>(GetWindowTextLengthA(edit)) - (end - start) + inserted;
}

// Whether replacing the selection by `inserted` characters would take the box beyond its limit;
// if so, the box's parent is told (EN_MAXTEXT), and the change is to be refused whole.
bool refusedBeyondLimit(HWND edit, std::size_t inserted) {
    const auto limit = static_cast<std::size_t>(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
    if (lengthAfterReplacing(edit, inserted) <= limit)
        return false;
    SendMessageA(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_MAXTEXT),
                 reinterpret_cast<LPARAM>(edit));
    return true;
}

// What a single-line box keeps of a paste: the text before its first line break.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

LRESULT CALLBACK editProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto flags = static_cast<unsigned>(reinterpret_cast<UINT_PTR>(GetPropA(edit, FLAGS)));
    switch (message) {
    case WM_COPY:
        if (flags & (COPY_ALL_WHEN_NOTHING_SELECTED | LONG_TEXT)) {
            copy(edit, flags);
            return 0;
        }
        break;
    case WM_PASTE:
        if (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY)
            break;
        if (flags & LONG_TEXT) {
            std::string pasted = baseconv::app::joinedNumber(clipboard::text(edit));
            std::string broken = baseconv::app::withLineBreaks(pasted, LINE_LENGTH, "\r\n");
            // The whole text is known only when the box held nothing else.
            startFilling(edit, GetWindowTextLengthA(edit) == 0 ? std::move(pasted) : std::string(),
                         std::move(broken));
            return 0;
        }
        if ((flags & REFUSE_BEYOND_LIMIT) &&
            refusedBeyondLimit(edit, firstLine(clipboard::text(edit)).size()))
            return 0;
        break;
    case WM_GETDLGCODE:
        // Tab moves on from a long text box, as from any other; it holds one number.
        if (flags & (LONG_TEXT | TAB_MOVES_ON))
            return callOriginal(edit, message, wParam, lParam) & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
        break;
    case WM_CHAR:
        // A character typed beyond the limit: refused, and said, as a paste is.
        if ((flags & REFUSE_BEYOND_LIMIT) && static_cast<unsigned char>(wParam) >= 0x20 &&
            !(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) && refusedBeyondLimit(edit, 1))
            return 0;
        if ((flags & LONG_TEXT) && (wParam == '\r' || wParam == '\n' || wParam == '\t'))
            return 0; // one number: no second line
        break;
    case WM_NEXT_PIECE:
        insertNextPiece(edit);
        return 0;
    case WM_NCDESTROY: {
        const LRESULT result = callOriginal(edit, message, wParam, lParam);
        delete longTextOf(edit);
        RemovePropA(edit, LONG_TEXT_STATE);
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropA(edit, ORIGINAL)));
        RemovePropA(edit, ORIGINAL);
        RemovePropA(edit, FLAGS);
        return result;
    }
    default:
        break;
    }
    return callOriginal(edit, message, wParam, lParam);
}

} // namespace

void add(HWND edit, unsigned flags) {
    SetPropA(edit, FLAGS, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(flags)));
    const LONG_PTR original =
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure));
    SetPropA(edit, ORIGINAL, reinterpret_cast<HANDLE>(original));
    if (flags & WORDS_END_AT_SPACES)
        SendMessageA(edit, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(breakAtSpaces));
    if (flags & (LONG_TEXT | BY_PIECES)) {
        SetPropA(edit, LONG_TEXT_STATE, new LongText);
        SendMessageA(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    }
}

std::string text(HWND edit) {
    const LongText* state = longTextOf(edit);
    if (state && state->filling && !state->whole.empty())
        return state->whole;
    std::string shown = windowText(edit);
    const auto flags = static_cast<unsigned>(reinterpret_cast<UINT_PTR>(GetPropA(edit, FLAGS)));
    return (flags & LONG_TEXT) ? baseconv::app::joinedNumber(shown) : shown;
}

void setLongText(HWND edit, std::string text, std::string brokenText) {
    SetWindowTextA(edit, "");
    startFilling(edit, std::move(text), std::move(brokenText));
}

std::string withCarriageReturns(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

bool isFilling(HWND edit) {
    const LongText* state = longTextOf(edit);
    return state && state->filling;
}

} // namespace edit_behaviour
