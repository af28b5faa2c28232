// The command line of baseconv.
#pragma once

#include <baseconv/NumberWriter.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace baseconv::conversions {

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
    std::vector<std::string> numbers; // none: convert standard input line by line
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

extern const char* const USAGE;
extern const char* const HELP;

} // namespace baseconv::conversions
