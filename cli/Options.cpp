/*
 * Turns the argument list into one Command and holds the usage and help texts. parseCommandLine
 * walks the arguments from left to right, filling a local Options, and returns early at the first
 * help or version request or the first error. Base options share one path: their spelling is
 * matched first, then the value is found, and parseBase checks it before it is stored.
 */
#include "Options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace baseconv {

// The extern declarations in Options.h give this const pointer and the next external linkage;
// without that include both would be local to this source file.
const char* const USAGE =
    "usage: baseconv [-f|--from BASE] [-t|--to BASE] [-i|--indicators] [--] [NUMBER ...]\n";

// The defaults and the range given here repeat those in Options and parseBase, so they have to
// change together.
const char* const HELP =
    "usage: baseconv [-f|--from BASE] [-t|--to BASE] [-i|--indicators] [--] [NUMBER ...]\n"
    "\n"
    "Converts each NUMBER from one base to another, one output line each. With no NUMBER,\n"
    "converts every line of standard input.\n"
    "\n"
    "  -f, --from BASE    base of the input, 2 to 68 (default 10)\n"
    "  -t, --to BASE      base of the output, 2 to 68 (default 16)\n"
    "  -i, --indicators   after the result, a tab, the exactness indicator (E or NE), a tab\n"
    "                     and the scroll indicator (S for 24 or more characters)\n"
    "      --help         show this help and exit\n"
    "      --version      show the version and exit\n"
    "      --             end of the options: a NUMBER may then begin with '-'\n"
    "\n"
    "Digit values 0 to 67 are written 0-9, A-Z, [ \\ ] ^ _ ` and a-z. Spaces are ignored; in\n"
    "bases below 43 lower-case letters count as upper case. The last point starts the fraction.\n"
    "\n"
    "A rejected number gives its message on standard error and an empty output line; the exit\n"
    "status is then 1. A usage error converts nothing and exits with status 2.\n";

namespace {

// The whole text must be a decimal number: "16x" fails because parsing stops before its end, "+16"
// because from_chars takes no plus sign, and a value too large for int because of the error it
// returns.
std::optional<int> parseBase(std::string_view text) {
    int base = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, base);
    if (text.empty() || error != std::errc() || stop != end || base < 2 || base > 68)
        return std::nullopt;
    return base;
}

} // namespace

Command parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            // Copied unread, so even "--help" is a NUMBER here. A "--" in last place adds nothing.
            options.numbers.insert(options.numbers.end(), arguments.begin() + i + 1,
                                   arguments.end());
            break;
        }
        // An empty argument and "-" count as numbers, while "-5" goes on to the option checks and
        // ends as an unknown option.
        if (argument.size() < 2 || argument[0] != '-') {
            options.numbers.push_back(argument);
            continue;
        }
        // Wins over whatever follows it, but an error in an earlier argument has already returned.
        if (argument == "--help")
            return ShowHelp{};
        if (argument == "--version")
            return ShowVersion{};
        if (argument == "-i" || argument == "--indicators") {
            options.indicators = true;
            continue;
        }

        // A base option, its value attached (-f16, --from=16) or in the next argument.
        struct BaseOption {
            std::string_view shortName;
            std::string_view longName;
            int* target;
        };
        const BaseOption baseOptions[] = {{"-f", "--from", &options.from},
                                          {"-t", "--to", &options.to}};
        int* base = nullptr;
        std::string name;
        std::optional<std::string> value;
        for (const BaseOption& option : baseOptions) {
            const std::string longPrefix = std::string(option.longName) + "=";
            if (argument == option.shortName || argument == option.longName) {
                name = argument;
            } else if (argument.starts_with(longPrefix)) {
                name = option.longName;
                // "--from=" gives an empty value, not a missing one, so the next argument is left
                // alone and parseBase rejects the empty text.
                value = argument.substr(longPrefix.size());
            } else if (argument.starts_with(option.shortName)) {
                name = option.shortName;
                value = argument.substr(option.shortName.size());
            } else {
                continue;
            }
            base = option.target;
            break;
        }
        if (base == nullptr)
            return UsageError{"unknown option '" + argument + "'"};
        if (!value) {
            if (i + 1 == arguments.size())
                return UsageError{"option '" + name + "' needs a base"};
            // Advancing i keeps the loop from reading the value again as a NUMBER. The value is
            // taken whatever it looks like: "-f --help" is a base error.
            value = arguments[++i];
        }
        const std::optional<int> parsed = parseBase(*value);
        if (!parsed)
            return UsageError{"base '" + *value + "' is not between 2 and 68"};
        *base = *parsed;
    }
    return options;
}

} // namespace baseconv
