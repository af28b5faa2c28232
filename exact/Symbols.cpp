/*
 * Maps bytes to digit values and back through tables built together on first use. The pointers
 * handed out lead into that one static object and need no freeing.
 */
#include "Symbols.h"

#include <baseconv/Digits.h>

#include <array>

namespace baseconv::exact::detail {

namespace {

struct Tables {
    std::array<std::int8_t, 256> values{};
    std::array<std::int8_t, 256> foldedValues{};
    std::array<char, SYMBOL_COUNT> upper{};
    std::array<char, SYMBOL_COUNT> lower{};

    Tables() {
        values.fill(-1);
        for (int v = 0; v < SYMBOL_COUNT; ++v) {
            const char symbol = digitSymbol(v);
            // The cast matters where char is signed: a negative index would miss the table.
            values[static_cast<unsigned char>(symbol)] = static_cast<std::int8_t>(v);
            upper[v] = symbol;
            lower[v] =
                symbol >= 'A' && symbol <= 'Z' ? static_cast<char>(symbol - 'A' + 'a') : symbol;
        }
        // Copied only once values is filled; then a to z take over the values of A to Z, so 'f'
        // reads as 15 like 'F'.
        foldedValues = values;
        for (char c = 'a'; c <= 'z'; ++c)
            foldedValues[static_cast<unsigned char>(c)] =
                values[static_cast<unsigned char>(c - 'a' + 'A')];
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

const std::int8_t* symbolValues(int base) {
    return base < FIRST_BASE_WITH_LOWER_CASE ? tables().foldedValues.data()
                                             : tables().values.data();
}

const char* digitSymbols(bool lowerCase) {
    return lowerCase ? tables().lower.data() : tables().upper.data();
}

} // namespace baseconv::exact::detail
