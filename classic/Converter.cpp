#include <baseconv/Converter.h>

#include "FractionPart.h"
#include "IntegerPart.h"
#include "ShownValue.h"
#include <baseconv/Digits.h>

#include <algorithm>
#include <optional>

namespace baseconv {

using namespace classic::detail;

namespace {

// Every result of 24 or more characters is wider than the window's output box.
constexpr std::size_t SCROLL_LENGTH = 24;

ConversionResult message(std::string text, ConversionError::Kind kind) {
    return ConversionResult{std::move(text), "", "", ConversionError{kind, 0, '\0'}};
}

ConversionResult digitMessage(ConversionError::Kind kind, std::size_t position, char character,
                              int base) {
    const std::string_view problem =
        kind == ConversionError::Kind::DigitTooBig ? "too big" : "not valid";
    return ConversionResult{"'digit' " + std::string(1, character) + " " + std::string(problem) +
                                " for base " + std::to_string(base) + " ",
                            "", "", ConversionError{kind, position, character}};
}

// Checks the characters from left to right, passing over the spaces and raising lower-case codes
// in bases below 43 on the way, and gives the message for the first one that is no symbol of the
// base. Only the point at `point` (the last one) is passed over; an earlier point lies inside the
// integer part.
std::optional<ConversionResult> checkCharacters(std::string& text, std::size_t point, int inBase) {
    const int hiIn = highestSymbol(inBase);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point || text[i] == ' ')
            continue;
        // Bytes from 128 up count as negative codes, below every symbol.
        const int code = foldedCode(text[i], inBase);
        text[i] = static_cast<char>(code);
        if (code > hiIn)
            return digitMessage(ConversionError::Kind::DigitTooBig, i, text[i], inBase);
        if (symbolValue(text[i]) < 0)
            return digitMessage(ConversionError::Kind::DigitNotValid, i, text[i], inBase);
    }
    return std::nullopt;
}

std::string scrollIndicatorFor(const std::string& text) {
    return text.size() >= SCROLL_LENGTH ? "S" : "";
}

} // namespace

ConversionResult convertNumber(std::string text, int inBase, int outBase) {
    const int maxIn = maxDigits(inBase);

    if (std::optional<ConversionResult> rejected = checkCharacters(text, text.rfind('.'), inBase))
        return std::move(*rejected);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const std::size_t point = text.rfind('.');
    const bool hasPoint = point != std::string::npos;

    const std::size_t intLen = hasPoint ? point : text.size();
    const std::size_t fracLen = hasPoint ? text.size() - intLen - 1 : 0;
    const auto limit = static_cast<std::size_t>(maxIn);
    if (intLen > limit || fracLen > limit)
        return message("Integer or fraction too big.", ConversionError::Kind::TooManyDigits);

    ConversionResult result;
    const std::int64_t value = readIntegerValue(std::string_view(text).substr(0, intLen), inBase);
    if (!writeIntegerDigits(value, outBase, result.text))
        return message("Number too large for base " + std::to_string(outBase) + " ",
                       ConversionError::Kind::NumberTooLarge);

    if (hasPoint) {
        const std::string_view fraction = std::string_view(text).substr(point + 1);
        appendFractionDigits(result.text, fraction, inBase, outBase);
        dropTrailingZeros(result.text);
        const bool carriedIntoInteger = roundOverflowingDigit(result.text, outBase);
        dropTrailingZeros(result.text);
        // "E" when the result reads back as the input's value. The integer digits are exact, but
        // for a carry out of the fraction: that leaves a whole number above the input's value.
        const std::string_view shown =
            std::string_view(result.text).substr(result.text.rfind('.') + 1);
        result.exactnessIndicator =
            !carriedIntoInteger && showsFractionExactly(fraction, inBase, shown, outBase) ? "E"
                                                                                          : "NE";
    }
    result.scrollIndicator = scrollIndicatorFor(result.text);
    return result;
}

bool isMessage(const ConversionResult& result) {
    return result.error.kind != ConversionError::Kind::None;
}

ConversionOutcome runConversion(std::string text, int inBase, int outBase) {
    if (!isBaseInRange(inBase) || !isBaseInRange(outBase))
        return BaseOutOfRange{};
    return convertNumber(std::move(text), inBase, outBase);
}

} // namespace baseconv
