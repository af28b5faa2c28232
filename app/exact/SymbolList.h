// The 68 digit symbols with their values, as the exact views list them: ten rows, the values r,
// r + 10, ... up to 67 in row r, each entry "value symbol" in columns of equal width for a fixed
// font, so that no two symbols meet.
#pragma once

#include <string>

namespace baseconv::app {

// Rows joined by `lineEnd`, no line end after the last.
std::string symbolList(const char* lineEnd);

} // namespace baseconv::app
