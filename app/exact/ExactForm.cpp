/*
 * Builds the baseconv argument list from a form, and holds the small text rules a view needs
 * around it. Texts go into the list unchecked, so an empty or malformed box still takes its place
 * after its option. The functions keep no state between calls; each works from its parameters
 * alone.
 */
#include "ExactForm.h"

#include <algorithm>
#include <initializer_list>

namespace baseconv::app {

std::vector<std::string> exactArguments(const ExactForm& form) {
    std::vector<std::string> arguments = {"-i", "-f",        form.from, "-t",         form.to,
                                          "-d", form.digits, "-g",      form.grouping};
    if (form.rounding != ExactForm::Rounding::Default) {
        arguments.emplace_back("--round");
        arguments.emplace_back(form.rounding == ExactForm::Rounding::Nearest ? "nearest" : "down");
    }
    if (form.lowerCase)
        arguments.emplace_back("--lower");
    if (form.fraction)
        arguments.emplace_back("--fraction");
    if (form.steps)
        arguments.emplace_back("--steps");
    using Format = ExactForm::Format;
    using Direction = ExactForm::Direction;
    // A size, direction or unsigned flag still set from an earlier format has no effect once the
    // format is None.
    if (form.format == Format::None)
        return arguments;
    arguments.emplace_back(form.format == Format::Bits    ? "--bits"
                           : form.format == Format::Fixed ? "--fixed"
                                                          : "--float");
    arguments.push_back(form.formatSize);
    if (form.direction == Direction::Encode)
        arguments.emplace_back("--encode");
    else if (form.direction == Direction::Decode)
        arguments.emplace_back("--decode");
    // The flag may still be set in the form when the format is Float, so it is dropped here.
    if (form.isUnsigned && form.format != Format::Float)
        arguments.emplace_back("--unsigned");
    return arguments;
}

std::string defaultFormatSize(ExactForm::Format format) {
    switch (format) {
    case ExactForm::Format::Bits:
        return "32";
    case ExactForm::Format::Fixed:
        return "1.15";
    case ExactForm::Format::Float:
        return "binary64";
    case ExactForm::Format::None:
        break;
    }
    return "";
}

bool isLeftAsDefault(std::string_view size) {
    if (size.empty())
        return true;
    // The size may be the default of the format chosen before, so it is compared with all three.
    for (const auto format :
         {ExactForm::Format::Bits, ExactForm::Format::Fixed, ExactForm::Format::Float})
        if (size == defaultFormatSize(format))
            return true;
    return false;
}

std::string joinedNumber(std::string_view text) {
    std::string number(text);
    std::erase_if(number, [](char c) { return c == '\n' || c == '\r'; });
    return number;
}

std::string withLineBreaks(std::string_view text, std::size_t width, std::string_view lineEnd) {
    // A width of 0 would never move the loop below forward, so such a text comes back whole.
    if (width == 0 || text.size() <= width)
        return std::string(text);
    std::string broken;
    // An upper bound: 8 characters at width 4 with "\n" reserve 10 and use 9.
    broken.reserve(text.size() + (text.size() / width) * lineEnd.size());
    for (std::size_t start = 0; start < text.size(); start += width) {
        if (start != 0)
            broken += lineEnd;
        broken += text.substr(start, width);
    }
    return broken;
}

} // namespace baseconv::app
