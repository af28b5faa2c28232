// The exact view's form as the user filled it in, and the baseconv command line it stands for.
// The view converts through baseconv's own option parser and line conversion, so a new option of
// baseconv reaches the view as one more field here and one more argument below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baseconv::app {

// Each field holds the text of its box, unchecked: baseconv's parser judges it, and its message
// is the view's.
struct ExactForm {
    std::string from = "10";
    std::string to = "16"; // one base or several, separated by commas
    std::string digits = "64";
    // How a cut fraction and a machine format round: as baseconv does when --round is not given
    // (a cut fraction down, the formats to the nearest), or as asked for both.
    enum class Rounding { Default, Down, Nearest };
    Rounding rounding = Rounding::Default;
    std::string grouping = "0";
    bool lowerCase = false;
    bool fraction = false; // --fraction: each answer as a reduced fraction N/D
    bool steps = false;    // --steps: the working of each answer after it

    // The machine format the values go through (--bits, --fixed, --float), its size or name,
    // and what is done with it (--encode, --decode, --unsigned).
    enum class Format { None, Bits, Fixed, Float };
    enum class Direction { Value, Encode, Decode };
    Format format = Format::None;
    std::string formatSize; // W for --bits, M.N for --fixed, the float's name for --float
    Direction direction = Direction::Value;
    bool isUnsigned = false;
};

// What the size box holds when a format is first chosen: "32", "1.15", "binary64".
std::string defaultFormatSize(ExactForm::Format format);

// Whether a size box holding `size` was left as it came: empty, or some format's default. Such a
// size gives way to the default of a format chosen next; a size the user wrote stays.
bool isLeftAsDefault(std::string_view size);

// baseconv's arguments for the form, -i among them (each result's shape, or its format's fields,
// is shown): the same command line the web page's exact view hands to the same parser. With no
// format, the direction and --unsigned are left out.
std::vector<std::string> exactArguments(const ExactForm& form);

// The number as the engine reads it: the view's number box breaks a long number into lines of
// its own, and line breaks (\n, \r) count for nothing, as spaces do.
std::string joinedNumber(std::string_view text);

// A long text with `lineEnd` after every `width` characters, so that a text view lays it out
// as many short lines instead of one line of a million characters. The last line has none.
std::string withLineBreaks(std::string_view text, std::size_t width, std::string_view lineEnd);

} // namespace baseconv::app
