#include <baseconv/Digits.h>

namespace baseconv {

char digitSymbol(int value) {
    // The seven codes between '9' and 'A' are skipped: from 10 on the symbols run on from 'A'.
    return static_cast<char>(value < 10 ? value + 48 : value + 55);
}

int symbolValue(char symbol) {
    const int code = static_cast<signed char>(symbol);
    if (code >= '0' && code <= '9')
        return code - 48;
    if (code >= 65)
        return code - 55;
    return -1;
}

int highestSymbol(int base) {
    return static_cast<unsigned char>(digitSymbol(base - 1));
}

} // namespace baseconv
