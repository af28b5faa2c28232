// parseDecimal: a text read only when all of it is a number, with the first fault otherwise.
#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace baseconv {

namespace {

using Kind = DecimalParseError::Kind;

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isSign(char c) {
    return c == '+' || c == '-';
}

// The fault of the character at `i` of a part that may hold digits alone (after its sign).
DecimalParseError faultAt(char c, std::size_t i) {
    if (isSign(c))
        return {Kind::SignNotFirst, i};
    if (c == '.')
        return {Kind::SecondPoint, i};
    return {Kind::UnexpectedCharacter, i};
}

// Leading zeros would count as integer digits in the operators' comparisons, and subtraction
// orders its operands by them: without them the operators give numeric answers. A whole zero keeps
// one digit.
void dropLeadingIntegerZeros(BigDecimal& value) {
    if (value.digits.empty()) { // a zero whose point moved past all its digits (".0e1")
        value.digits.push_back(0);
        return;
    }
    const std::size_t integerDigits =
        value.digits.size() - std::min(value.digits.size(), static_cast<std::size_t>(value.scale));
    std::size_t zeros = 0;
    while (zeros < integerDigits && value.digits[zeros] == 0)
        ++zeros;
    if (zeros == value.digits.size())
        --zeros;
    value.digits.erase(value.digits.begin(),
                       value.digits.begin() + static_cast<std::ptrdiff_t>(zeros));
}

} // namespace

DecimalParseResult parseDecimal(std::string_view text) {
    // The mantissa: a sign, then digits and at most one point, up to the exponent's mark.
    std::size_t i = text.empty() || !isSign(text[0]) ? 0 : 1;
    std::size_t point = std::string_view::npos;
    bool anyDigit = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (isDigit(c))
            anyDigit = true;
        else if (c == '.' && point == std::string_view::npos)
            point = i;
        else
            return faultAt(c, i);
    }
    if (!anyDigit)
        return DecimalParseError{Kind::NoDigits, i};
    const std::size_t mantissaEnd = i;

    // The exponent: its mark, a sign, digits. Its value is taken no further than just past the
    // bound, however many digits it has.
    std::int64_t exponent = 0;
    std::size_t exponentDigits = mantissaEnd;
    if (i < text.size()) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && isSign(text[i]))
            ++i;
        exponentDigits = i;
        for (; i < text.size(); ++i) {
            if (!isDigit(text[i]))
                return faultAt(text[i], i);
            if (exponent <= DECIMAL_MAX_EXPONENT)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == exponentDigits)
            return DecimalParseError{Kind::NoExponentDigits, i};
        if (exponent > DECIMAL_MAX_EXPONENT)
            return DecimalParseError{Kind::OutOfRange, exponentDigits};
        if (negative)
            exponent = -exponent;
    }

    // The scale: the fraction digits written, and those the exponent adds.
    constexpr std::int64_t MOST_SCALE = std::numeric_limits<std::int32_t>::max();
    const std::size_t written = point == std::string_view::npos ? 0 : mantissaEnd - point - 1;
    if (written > static_cast<std::size_t>(MOST_SCALE))
        return DecimalParseError{Kind::OutOfRange,
                                 point + 1 + static_cast<std::size_t>(MOST_SCALE)};
    if (exponent < 0 && static_cast<std::int64_t>(written) - exponent > MOST_SCALE)
        return DecimalParseError{Kind::OutOfRange, exponentDigits};

    // A well-formed mantissa is read by the constructor as it is meant.
    const BigDecimal mantissa(text.substr(0, mantissaEnd));
    BigDecimal value = exponent > 0   ? mantissa.movePointRight(static_cast<std::int32_t>(exponent))
                       : exponent < 0 ? mantissa.movePointLeft(static_cast<std::int32_t>(-exponent))
                                      : mantissa;
    dropLeadingIntegerZeros(value);
    return value;
}

} // namespace baseconv
