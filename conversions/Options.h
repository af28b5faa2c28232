// The command line of baseconv.
#pragma once

#include <baseconv/FloatFormats.h>
#include <baseconv/IntegerFormats.h>
#include <baseconv/NumberWriter.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace baseconv::conversions {

// The machine format the values go through: --bits, --fixed or --float, and what is done with it.
struct FormatChoice {
    // None, --bits W, --fixed M.N or --float NAME.
    std::variant<std::monostate, exact::IntegerFormat, exact::FixedFormat, exact::FloatFormat>
        format;
    bool encode = false;         // --encode: write each value's pattern
    bool decode = false;         // --decode: read each number as a pattern and write its value
    bool isUnsigned = false;     // --unsigned, for --bits and --fixed
    bool roundingChosen = false; // --round given: the formats round so too, else to nearest

    bool any() const { return format.index() != 0; }
};

struct Options {
    bool classic = false; // the window's converter instead of the exact one
    int from = 10;
    std::vector<int> to = {16}; // the exact engine writes each in turn; --classic takes one
    bool indicators = false;
    // The exact engine's writing.
    std::uint64_t digits = 64;
    exact::Rounding rounding = exact::Rounding::Down;
    std::uint64_t grouping = 0;
    bool lowerCase = false;
    // The most memory, in bytes, one result's fraction digits may take: a budget whose digits
    // need more is an error for that number. baseconv sets it from the machine.
    std::uint64_t memoryLimit = ~std::uint64_t{0};
    // The exact engine's answers as fractions N/D, and the working of each answer after it.
    bool fraction = false;
    bool steps = false;
    std::vector<std::string> numbers; // none: convert standard input line by line
    FormatChoice formats;             // the exact engine's machine formats
};

struct ShowHelp {};
struct ShowVersion {};
// A command line that cannot be run: an unknown option, a missing or bad value, an option of the
// exact engine together with --classic.
struct UsageError {
    std::string problem;
};

using Command = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments after the program name. Options may stand anywhere before "--"; every
// argument after it is a NUMBER, and so is "-" alone and any argument of a '-' and then a digit or
// a point (-255, -.5), since no option begins so. An unknown option's problem names the nearest
// options when one is close (--form: did you mean '--from'?).
Command parseCommandLine(const std::vector<std::string>& arguments);

// The machine formats' options: whether arguments[i] is one, taking its value (advancing i past
// it) into `choice`; `spelled` is its name, `problem` set for a bad or missing value.
struct FormatArgument {
    bool taken = false;
    std::string spelled;
    std::optional<std::string> problem;
};
FormatArgument takeFormatArgument(const std::vector<std::string>& arguments, std::size_t& i,
                                  FormatChoice& choice);
// Once every argument is read: the problem of a combination that cannot run; --unsigned applied.
std::optional<std::string> finishFormatChoice(FormatChoice& choice);

extern const char* const USAGE;
extern const char* const HELP;

} // namespace baseconv::conversions
