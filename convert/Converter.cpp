#include <baseconv/Converter.h>

#include "FractionPart.h"
#include "IntegerPart.h"
#include <baseconv/Digits.h>

#include <algorithm>
#include <optional>

namespace baseconv {

using namespace convert_detail;

namespace {

// Every result of 24 or more characters is wider than the window's output box.
constexpr std::size_t SCROLL_LENGTH = 24;

ConversionResult message(std::string text) {
    return ConversionResult{std::move(text), "", ""};
}

std::string digitMessage(char character, std::string_view problem, int base) {
    return "'digit' " + std::string(1, character) + " " + std::string(problem) + " for base " +
           std::to_string(base) + " ";
}

// Checks the characters from left to right, raising lower-case codes in bases below 43 on the
// way, and gives the message for the first one that is no symbol of the base. Only the point at
// `point` (the last one) is passed over; an earlier point lies inside the integer part.
std::optional<std::string> checkCharacters(std::string& text, std::size_t point, int inBase) {
    const int hiIn = highestSymbol(inBase);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        // Bytes from 128 up count as negative codes, below every symbol.
        const int code = foldedCode(text[i], inBase);
        text[i] = static_cast<char>(code);
        if (code > hiIn)
            return digitMessage(text[i], "too big", inBase);
        if (symbolValue(text[i]) < 0)
            return digitMessage(text[i], "not valid", inBase);
    }
    return std::nullopt;
}

std::string scrollIndicatorFor(const std::string& text) {
    return text.size() >= SCROLL_LENGTH ? "S" : "";
}

} // namespace

ConversionResult convertNumber(std::string text, int inBase, int outBase) {
    const int maxIn = maxDigits(inBase);
    const int maxOut = maxDigits(outBase);

    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const std::size_t point = text.rfind('.');
    const bool hasPoint = point != std::string::npos;

    if (std::optional<std::string> problem = checkCharacters(text, point, inBase))
        return message(std::move(*problem));

    const std::size_t intLen = hasPoint ? point : text.size();
    const std::size_t fracLen = hasPoint ? text.size() - intLen - 1 : 0;
    const auto limit = static_cast<std::size_t>(maxIn);
    if (intLen > limit || fracLen > limit)
        return message("Integer or fraction too big.");

    ConversionResult result;
    const std::int64_t value = readIntegerValue(std::string_view(text).substr(0, intLen), inBase);
    if (!writeIntegerDigits(value, outBase, result.text))
        return message("Number too large for base " + std::to_string(outBase) + " ");

    if (hasPoint) {
        appendFractionDigits(result.text, std::string_view(text).substr(point + 1), inBase,
                             outBase);
        dropTrailingZeros(result.text);
        roundOverflowingDigit(result.text, outBase);
        dropTrailingZeros(result.text);
        // Taken as exact when at least the last three raw digits came out zero.
        const std::size_t fractionDigits = result.text.size() - result.text.rfind('.') - 1;
        result.exactnessIndicator =
            fractionDigits + 1 < static_cast<std::size_t>(maxOut) ? "E" : "NE";
    }
    result.scrollIndicator = scrollIndicatorFor(result.text);
    return result;
}

bool isMessage(const ConversionResult& result) {
    return result.text.find(' ') != std::string::npos;
}

ConversionOutcome runConversion(std::string text, int inBase, int outBase) {
    if (!isBaseInRange(inBase) || !isBaseInRange(outBase))
        return BaseOutOfRange{};
    return convertNumber(std::move(text), inBase, outBase);
}

} // namespace baseconv
