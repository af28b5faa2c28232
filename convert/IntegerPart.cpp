#include "IntegerPart.h"

#include "Digits.h"

namespace convert_detail {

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
    const int positions = maxDigits(base);
    std::int64_t power = 1;
    for (int i = 1; i < positions; ++i)
        power *= base;

    std::string digits;
    bool started = false;
    for (int i = 0; i < positions; ++i) {
        const std::int64_t q = value / power;
        const std::int64_t r = value % power;
        if (q != 0)
            started = true;
        if (started) {
            // Only the first position can overflow: the value is base^positions or more.
            if (q > base - 1)
                return false;
            digits += digitSymbol(static_cast<int>(q));
        }
        value = r;
        power /= base;
    }
    text += digits;
    return true;
}

} // namespace convert_detail
