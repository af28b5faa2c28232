// The titles and texts of the three message boxes.
#pragma once

#include <string>

namespace baseconv::app {

inline constexpr const char* SYMBOL_TABLE_TITLE = "Symbol Table";
inline constexpr const char* INSTRUCTIONS_TITLE = "Instructions Kaz Version 2.0 9/2004";
inline constexpr const char* FULL_RESULT_TITLE = "Full Result";

// Every digit value with its symbol, ten lines of "value-symbol" entries joined by tabs: line r
// holds r, r + 10, r + 20, ... up to 67. No line feed after the last line.
std::string symbolTableText();

// The 31 lines of the instructions, joined by line feeds, no line feed after the last.
std::string instructionsText();

} // namespace baseconv::app
