#include "ExactForm.h"

#include <algorithm>

namespace baseconv::app {

std::vector<std::string> exactArguments(const ExactForm& form) {
    std::vector<std::string> arguments = {
        "-i",        "-f",         form.from,
        "-t",        form.to,      "-d",
        form.digits, "--round",    form.roundNearest ? "nearest" : "down",
        "-g",        form.grouping};
    if (form.lowerCase)
        arguments.emplace_back("--lower");
    return arguments;
}

std::string joinedNumber(std::string_view text) {
    std::string number(text);
    std::erase_if(number, [](char c) { return c == '\n' || c == '\r'; });
    return number;
}

std::string withLineBreaks(std::string_view text, std::size_t width, std::string_view lineEnd) {
    if (width == 0 || text.size() <= width)
        return std::string(text);
    std::string broken;
    broken.reserve(text.size() + (text.size() / width) * lineEnd.size());
    for (std::size_t start = 0; start < text.size(); start += width) {
        if (start != 0)
            broken += lineEnd;
        broken += text.substr(start, width);
    }
    return broken;
}

} // namespace baseconv::app
