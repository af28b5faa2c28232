#include "IntegerPart.h"

#include <baseconv/Digits.h>

namespace baseconv::classic::detail {

std::int64_t readIntegerValue(std::string_view digits, int base) {
    std::int64_t value = 0;
    std::int64_t weight = 1;
    for (std::size_t i = digits.size(); i-- > 0;) {
        value += symbolValue(digits[i]) * weight;
        // The weight after the first digit could reach 2^63 (63 digits in base 2) and is never
        // used: it is only raised while another digit follows.
        if (i > 0)
            weight *= base;
    }
    return value;
}

bool writeIntegerDigits(std::int64_t value, int base, std::string& text) {
    // From the last digit up; more than maxDigits(base) of them is too large.
    const int positions = maxDigits(base);
    char reversed[64];
    int count = 0;
    for (; value != 0; value /= base) {
        if (count == positions)
            return false;
        reversed[count++] = digitSymbol(static_cast<int>(value % base));
    }
    while (count > 0)
        text += reversed[--count];
    return true;
}

} // namespace baseconv::classic::detail
