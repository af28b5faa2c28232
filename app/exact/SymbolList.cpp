/*
 * Lays the digit symbols out as a text table, written row by row although the values run down the
 * columns.
 */
#include "SymbolList.h"

#include <baseconv/Digits.h>

namespace baseconv::app {

std::string symbolList(const char* lineEnd) {
    constexpr int ROWS = 10;
    std::string list;
    for (int row = 0; row < ROWS; ++row) {
        if (row > 0)
            list += lineEnd;
        // Row 7 runs 7, 17, ... 67, while row 8 stops at 58.
        for (int value = row; value < SYMBOL_COUNT; value += ROWS) {
            if (value > row)
                list += "   ";
            list += value < 10 ? " " : "";
            list += std::to_string(value);
            list += ' ';
            list += digitSymbol(value);
        }
    }
    return list;
}

} // namespace baseconv::app
