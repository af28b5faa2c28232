#include "EditBehaviour.h"

#include "ExactForm.h"

#include <algorithm>
#include <string>

namespace edit_behaviour {

namespace {

constexpr const char* ORIGINAL = "BaseConverter.EditProcedure";
constexpr const char* FLAGS = "BaseConverter.EditFlags";

std::string windowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string clipboardText(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = bytes;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void putOnClipboard(HWND owner, const std::string& text) {
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        CopyMemory(GlobalLock(data), text.c_str(), text.size() + 1);
        GlobalUnlock(data);
        SetClipboardData(CF_TEXT, data);
    }
    CloseClipboard();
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
    case WB_RIGHT:
        while (current < length && !isSpace(current))
            ++current;
        while (current < length && isSpace(current))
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
    std::string text = windowText(edit);
    if (start != end)
        text = text.substr(start, end - start);
    else if (!(flags & COPY_ALL_WHEN_NOTHING_SELECTED))
        return;
    if (flags & LONG_TEXT)
        text = baseconv::app::joinedNumber(text);
    putOnClipboard(edit, text);
}

// The box's text after the selection is replaced by `inserted`.
std::size_t lengthAfterReplacing(HWND edit, std::size_t inserted) {
    DWORD start = 0;
    DWORD end = 0;
    selection(edit, start, end);
    return static_cast<std::size_t>(GetWindowTextLengthA(edit)) - (end - start) + inserted;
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
            const std::string pasted = baseconv::app::joinedNumber(clipboardText(edit));
            const std::string broken = baseconv::app::withLineBreaks(pasted, LINE_LENGTH, "\r\n");
            SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(broken.c_str()));
            return 0;
        }
        if (flags & REFUSE_LONG_PASTE) {
            const std::size_t limit =
                static_cast<std::size_t>(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
            if (lengthAfterReplacing(edit, firstLine(clipboardText(edit)).size()) > limit) {
                SendMessageA(GetParent(edit), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(edit), EN_MAXTEXT),
                             reinterpret_cast<LPARAM>(edit));
                return 0;
            }
        }
        break;
    case WM_GETDLGCODE:
        // Tab moves on from a long text box, as from any other; it holds one number.
        if (flags & LONG_TEXT)
            return callOriginal(edit, message, wParam, lParam) & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
        break;
    case WM_CHAR:
        if ((flags & LONG_TEXT) && (wParam == '\r' || wParam == '\n' || wParam == '\t'))
            return 0; // one number: no second line
        break;
    case WM_NCDESTROY: {
        const LRESULT result = callOriginal(edit, message, wParam, lParam);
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
}

std::string text(HWND edit) {
    const auto flags = static_cast<unsigned>(reinterpret_cast<UINT_PTR>(GetPropA(edit, FLAGS)));
    std::string shown = windowText(edit);
    return (flags & LONG_TEXT) ? baseconv::app::joinedNumber(shown) : shown;
}

void setBrokenText(HWND edit, const std::string& brokenText) {
    SetWindowTextA(edit, brokenText.c_str());
}

} // namespace edit_behaviour
