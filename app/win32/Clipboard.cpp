/*
 * Each function opens the clipboard, moves one zero-terminated text through global memory and
 * closes it again.
 */
#include "Clipboard.h"

namespace clipboard {

std::string text(HWND owner) {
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

void put(HWND owner, const std::string& text) {
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        CopyMemory(GlobalLock(data), text.c_str(), text.size() + 1);
        GlobalUnlock(data);
        // The system owns the block once this succeeds, so it is not freed here.
        SetClipboardData(CF_TEXT, data);
    }
    CloseClipboard();
}

} // namespace clipboard
