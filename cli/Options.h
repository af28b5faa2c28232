// The command line of baseconv.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace baseconv {

struct Options {
    int from = 10;
    int to = 16;
    bool indicators = false;
    std::vector<std::string> numbers; // none: convert standard input line by line
};

struct ShowHelp {};
struct ShowVersion {};
// A command line that cannot be run: an unknown option, a missing value, a base out of range.
struct UsageError {
    std::string problem;
};

using Command = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments after the program name. Options may stand anywhere before "--"; every
// argument after it is a NUMBER, and so is "-" alone.
Command parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const USAGE;
extern const char* const HELP;

} // namespace baseconv
