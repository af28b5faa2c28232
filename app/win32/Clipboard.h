// The clipboard's text, as the program's edit boxes read and write it (CF_TEXT).
#pragma once

#include <string>

#include <windows.h>

namespace clipboard {

// The clipboard's text, or an empty text if it holds none or cannot be opened.
std::string text(HWND owner);
// Puts `text` on the clipboard in place of what it held; nothing if it cannot be opened.
void put(HWND owner, const std::string& text);

} // namespace clipboard
