// Text output, plain and grouped, every digit of any value, and the integer part read back from
// the text.
#include <baseconv/BigDecimal.h>

namespace baseconv::decimal::detail {

namespace {

std::string plainText(const BigDecimal& value, std::size_t& pointPosition) {
    const std::size_t count = value.digits.size();
    const std::size_t signWidth = value.sign == '-' ? 1 : 0;
    // The point stands in front of digit n - scale when scale is between 1 and n.
    const bool hasPoint = value.scale >= 1 && static_cast<std::size_t>(value.scale) <= count;
    const std::size_t integerDigits =
        hasPoint ? count - static_cast<std::size_t>(value.scale) : count;
    std::string text(signWidth + count + (hasPoint ? 1 : 0), '.');
    if (signWidth != 0)
        text[0] = '-';
    const auto write = [&](std::size_t from, std::size_t to, std::size_t at) {
        for (std::size_t i = from; i < to; ++i)
            text[at++] = static_cast<char>('0' + value.digits[i]);
    };
    write(0, integerDigits, signWidth);
    pointPosition = signWidth + integerDigits;
    if (hasPoint)
        write(integerDigits, count, pointPosition + 1);
    return text;
}

// Groups are counted from the point outwards; no separator next to the sign, the point or the
// ends of the text.
std::string groupedText(const std::string& plain, std::size_t point, int groupSize,
                        char integerSeparator) {
    std::string text;
    text.reserve(plain.size() * 2);
    const std::size_t g = static_cast<std::size_t>(groupSize);
    for (std::size_t i = 0; i < point; ++i) {
        bool afterSign = i == 1 && plain[0] == '-';
        if (i >= 1 && (point - i) % g == 0 && !afterSign)
            text.push_back(integerSeparator);
        text.push_back(plain[i]);
    }
    if (point < plain.size()) {
        text.push_back('.');
        for (std::size_t k = 0; point + 1 + k < plain.size(); ++k) {
            if (k > 0 && k % g == 0)
                text.push_back(' ');
            text.push_back(plain[point + 1 + k]);
        }
    }
    return text;
}

} // namespace

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

std::string BigDecimal::toString(int grouping) const {
    if (scale == SCALE_ERROR)
        return "ERROR";
    if (scale == SCALE_INFINITY)
        return "Infinity";
    std::size_t point = 0;
    std::string plain = detail::plainText(*this, point);
    if (grouping > 0)
        return detail::groupedText(plain, point, grouping, ' ');
    if (grouping == -1)
        return detail::groupedText(plain, point, 3, ',');
    return plain;
}

std::int32_t BigDecimal::toInt() const {
    // The longer values once printed as a word; their integer part still reads as 0.
    if (digits.size() > static_cast<std::size_t>(DECIMAL_TEXT_MAX_DIGITS))
        return 0;
    const std::string text = toString();
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Wraps modulo 2^32 like the 32-bit accumulation it stands for.
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

} // namespace baseconv
