#include <baseconv/ExactNumber.h>

#include "DigitConversion.h"
#include "SplitNumber.h"
#include "Symbols.h"

#include <vector>

namespace baseconv::exact {

ReadResult readNumber(std::string_view text, int base) {
    const std::int8_t* values = detail::symbolValues(base);
    ExactNumber number;
    number.base = base;
    // The digit values, integer and fraction digits together: the numerator's digits.
    std::vector<std::uint8_t> digits(text.size());
    std::size_t count = 0;
    std::size_t countAtPoint = 0;
    std::size_t signColumn = 0;
    std::size_t pointColumn = 0;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Digits first: they are nearly all of a long text.
        const int value = values[static_cast<unsigned char>(c)];
        if (static_cast<unsigned>(value) < static_cast<unsigned>(base)) {
            digits[count++] = static_cast<std::uint8_t>(value);
            continue;
        }
        const std::size_t column = i + 1;
        if (c == ' ')
            continue;
        if (c == '+' || c == '-') {
            if (signColumn != 0 || pointColumn != 0 || count != 0)
                return ReadError{ReadError::Kind::SignNotFirst, column, c};
            signColumn = column;
            number.negative = c == '-';
        } else if (c == '.') {
            if (pointColumn != 0)
                return ReadError{ReadError::Kind::SecondPoint, column, c};
            pointColumn = column;
            countAtPoint = count;
        } else {
            return ReadError{ReadError::Kind::NotADigit, column, c};
        }
    }
    if (count == 0) {
        if (pointColumn != 0)
            return ReadError{ReadError::Kind::NoDigits, pointColumn, '.'};
        if (signColumn != 0)
            return ReadError{ReadError::Kind::NoDigits, signColumn, text[signColumn - 1]};
        return ReadError{ReadError::Kind::NoDigits, 0, '\0'};
    }
    if (pointColumn != 0)
        number.fractionDigits = count - countAtPoint;
    number.numerator = detail::integerFromDigits(digits.data(), count, base);
    return number;
}

bool sameValue(const ExactNumber& a, const ExactNumber& b) {
    if (a.numerator == 0 || b.numerator == 0)
        return a.numerator == b.numerator;
    if (a.negative != b.negative)
        return false;
    // a.n / a.d == b.n / b.d exactly when a.n * b.d == b.n * a.d.
    return a.numerator * detail::denominatorOf(b) == b.numerator * detail::denominatorOf(a);
}

} // namespace baseconv::exact
