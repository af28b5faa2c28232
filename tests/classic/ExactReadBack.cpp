/*
 * Checks a conversion by value and not by its text: input and result are each folded, read by the
 * exact engine in their own base and compared as exact numbers, so .50 and .5 agree.
 */
#include "ExactReadBack.h"

#include <baseconv/Digits.h>
#include <baseconv/ExactNumber.h>

#include <optional>

namespace baseconv {

namespace testing_support {

namespace {

std::optional<exact::ExactNumber> exactValue(const std::string& text, int base) {
    std::string folded;
    bool hasDigit = false;
    for (const char c : text) {
        if (c == ' ')
            continue;
        folded += static_cast<char>(foldedCode(c, base));
        hasDigit = hasDigit || c != '.';
    }
    // The exact engine refuses a point with no digit beside it, so "." and the empty text get
    // their zero here.
    if (!hasDigit)
        return exact::ExactNumber{}; // zero
    exact::ReadResult read = exact::readNumber(folded, base);
    if (auto* number = std::get_if<exact::ExactNumber>(&read))
        return std::move(*number);
    return std::nullopt;
}

} // namespace

bool readsBackAsInput(const std::string& input, int inBase, const std::string& result,
                      int outBase) {
    const std::optional<exact::ExactNumber> in = exactValue(input, inBase);
    const std::optional<exact::ExactNumber> out = exactValue(result, outBase);
    // Both texts must read as numbers first, so two unreadable ones do not count as equal.
    return in && out && exact::sameValue(*in, *out);
}

std::string exactnessByExactEngine(const std::string& input, int inBase, const std::string& result,
                                   int outBase) {
    return readsBackAsInput(input, inBase, result, outBase) ? "E" : "NE";
}

} // namespace testing_support

} // namespace baseconv
