#include "Digits.h"

#include <cstdint>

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

int maxDigits(int base) {
    // The largest n with base^n <= 2^63, counted exactly in unsigned arithmetic: it equals
    // floor(63 ln 2 / ln base) for every base from 2 to 68, without relying on rounding of logs.
    constexpr std::uint64_t twoTo63 = std::uint64_t{1} << 63;
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t power = 1;
    int n = 0;
    while (power <= twoTo63 / b) {
        power *= b;
        ++n;
    }
    return n;
}
