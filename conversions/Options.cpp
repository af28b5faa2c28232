#include "Options.h"

#include <baseconv/Digits.h>

#include <charconv>
#include <optional>
#include <string_view>

namespace baseconv::conversions {

const char* const USAGE =
    "usage: baseconv [-f BASE] [-t BASE[,BASE...]] [-i] [-d N] [--round down|nearest] [-g N]\n"
    "                [--lower] [--fraction] [--steps] [--] [NUMBER ...]\n"
    "       baseconv [OPTION ...] --bits W|--fixed M.N|--float F [--unsigned]\n"
    "                [--encode|--decode] [--] [NUMBER ...]\n"
    "       baseconv --classic [-f BASE] [-t BASE] [-i] [--] [NUMBER ...]\n";

const char* const HELP =
    "usage: baseconv [-f BASE] [-t BASE[,BASE...]] [-i] [-d N] [--round down|nearest] [-g N]\n"
    "                [--lower] [--fraction] [--steps] [--] [NUMBER ...]\n"
    "       baseconv [OPTION ...] --bits W|--fixed M.N|--float F [--unsigned]\n"
    "                [--encode|--decode] [--] [NUMBER ...]\n"
    "       baseconv --classic [-f BASE] [-t BASE] [-i] [--] [NUMBER ...]\n"
    "\n"
    "Converts each NUMBER from one base to another, exactly, one output line each. With no\n"
    "NUMBER, converts every line of standard input. A NUMBER may be an expression.\n"
    "\n"
    "  -f, --from BASE       base of the input, 2 to 68 (default 10)\n"
    "  -t, --to BASE,...     bases of the output, 2 to 68 (default 16); several are written\n"
    "                        in turn, separated by tabs\n"
    "  -d, --digits N        at most N fraction digits (default 64); a longer fraction is cut\n"
    "                        and followed by '...'\n"
    "      --round MODE      how a cut fraction ends: down (toward zero, the default) or\n"
    "                        nearest (ties to an even last digit)\n"
    "  -g, --group N         a space between groups of N digits, counted from the point\n"
    "      --lower           lower-case letters, in output bases up to 36\n"
    "  -i, --indicators      after each result, tabs and: terminates or repeats, the number of\n"
    "                        fraction digits before the period, the length of the period\n"
    "                        (unknown when its factors resist and it is longer than N)\n"
    "      --fraction        each result as a reduced fraction N/D (a whole number alone)\n"
    "      --steps           after each result, the working: the divisions that make the\n"
    "                        integer digits, the multiplications that make the fraction digits\n"
    "                        and where the period starts (at most 1000 steps a part);\n"
    "                        --fraction and --steps not with the machine formats below\n"
    "      --bits W          the W-bit two's complement integers, W from 1 to 65536\n"
    "      --fixed M.N       fixed point of M integer bits (the sign bit among them) and N\n"
    "                        fraction bits: 1.15 is Q15\n"
    "      --float F         an IEEE 754 binary float: binary16 (half), bfloat16, binary32\n"
    "                        (single), binary64 (double), binary128 (quad) or x87\n"
    "      --unsigned        --bits and --fixed from 0 up instead of two's complement\n"
    "      --encode          write each value's bit pattern\n"
    "      --decode          read each NUMBER as a bit pattern in the input base\n"
    "      --classic         the desktop window's converter: at most 18 decimal digits a part\n"
    "                        (63 binary), no sign, the fraction cut at a fixed length; -i then\n"
    "                        gives its indicators E or NE and S\n"
    "      --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "      --                end of the options: a NUMBER may then begin with '-'\n"
    "\n"
    "Digit values 0 to 67 are written 0-9, A-Z, [ \\ ] ^ _ ` and a-z. Spaces are ignored; in\n"
    "bases below 43 lower-case letters count as upper case. A NUMBER may have a sign and one\n"
    "point; after the point, digits in parentheses repeat forever: 0.(3) is 1/3, 0.1(6) is\n"
    "1/6. It may also be a fraction N/D, D a whole number: 1/7, -22/7, 0.(3)/2. A repeating\n"
    "fraction is written with its period in parentheses, and reads back so, grouped or not:\n"
    "0.1 in base 2 is 0.0(0011), and baseconv -f 2 -t 10 '0.0(001 1)' gives 0.1.\n"
    "\n"
    "Expressions (not with --classic): + - * / and ^ or ** (a whole exponent, -3 too), unary -\n"
    "and +, parentheses; ^ first, then unary minus, then * /, then + -, so -2^2 is -4. A number\n"
    "may name its base: 16#FF.8, 2#0.(01), #FF8800 (16), 0xff, 0o17, 0b101 (where x, o, b are\n"
    "no digits of the input base). In bases from 40, ^ is a digit: use **. Spaces, tabs,\n"
    "no-break and thin spaces are ignored, and _ between digits in bases up to 40: 1_000.\n"
    "  baseconv -f 16 'F423F.FD*100'              F423FFD\n"
    "  baseconv -f 12 -t 12 --fraction '0.4+1/3'  2/3\n"
    "  baseconv -t 10 --fraction '0.(142857)'     1/7\n"
    "  baseconv -t 10 '0xff + 2#101'              260\n"
    "Columns in messages count characters (bytes when the text is not valid UTF-8).\n"
    "\n"
    "Each line of standard input is answered as soon as it is read. A rejected number gives\n"
    "its message on standard error and an empty output line, as does a digit budget whose\n"
    "digits would not fit in memory; the exit status is then 1, as for a failed read or write\n"
    "or running out of memory. A usage error converts nothing and exits with status 2.\n"
    "\n"
    "With a format, each answer is the value the format stores, written exactly: --fixed\n"
    "and --float round to the nearest, ties to even (--round down: toward zero), and a\n"
    "float that overflows is inf or -inf; --bits takes whole numbers. A value outside the\n"
    "format's range, or a pattern wider than the format, is rejected. A pattern is written\n"
    "with all the width's digits in bases 2, 4, 8, 16, 32 and 64, as a plain number in\n"
    "others; a decoded NaN is nan, a negative zero -0. -i adds, after each answer, the\n"
    "rounding error (stored minus given) for --fixed, and for --float the sign, exponent\n"
    "and significand fields in binary, the hexadecimal float, the class and the error\n"
    "(decoding a NaN: quiet or signalling, and its payload):\n"
    "  baseconv -t 16 --bits 32 --encode -- -5             FFFFFFFB\n"
    "  baseconv -f 16 -t 10 --bits 32 --decode FFFFFFFB    -5\n"
    "  baseconv -t 16 --fixed 1.15 --encode 0.5            4000\n"
    "  baseconv -t 16 --float single --encode 0.1          3DCCCCCD\n"
    "  baseconv -t 10 --float double 0.1\n"
    "      0.1000000000000000055511151231257827021181583404541015625\n";

namespace {

std::optional<std::uint64_t> parseCount(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> parseBase(std::string_view text) {
    const std::optional<std::uint64_t> base = parseCount(text);
    if (!base || *base > MAX_BASE || !isBaseInRange(static_cast<int>(*base)))
        return std::nullopt;
    return static_cast<int>(*base);
}

std::optional<std::vector<int>> parseBaseList(std::string_view text) {
    std::vector<int> bases;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<int> base = parseBase(text.substr(0, comma));
        if (!base)
            return std::nullopt;
        bases.push_back(*base);
        if (comma == std::string_view::npos)
            return bases;
        text.remove_prefix(comma + 1);
    }
}

enum class Name { From, To, Digits, Round, Group };

struct ValueOption {
    std::string_view shortName; // empty when there is none
    std::string_view longName;
    Name name;
    std::string_view valueName; // for the message of a missing value
};

constexpr ValueOption VALUE_OPTIONS[] = {
    {"-f", "--from", Name::From, "a base"},
    {"-t", "--to", Name::To, "a base"},
    {"-d", "--digits", Name::Digits, "a number of digits"},
    {"", "--round", Name::Round, "down or nearest"},
    {"-g", "--group", Name::Group, "a group size"},
};

// The option `argument` names, and its value when attached (-f16, --from=16).
const ValueOption* findValueOption(const std::string& argument, std::optional<std::string>& value,
                                   std::string& spelled) {
    for (const ValueOption& option : VALUE_OPTIONS) {
        const std::string longPrefix = std::string(option.longName) + "=";
        if (argument == option.longName ||
            (!option.shortName.empty() && argument == option.shortName)) {
            spelled = argument;
        } else if (argument.starts_with(longPrefix)) {
            spelled = option.longName;
            value = argument.substr(longPrefix.size());
        } else if (!option.shortName.empty() && argument.starts_with(option.shortName)) {
            spelled = option.shortName;
            value = argument.substr(option.shortName.size());
        } else {
            continue;
        }
        return &option;
    }
    return nullptr;
}

// Stores the value; the problem when it is not one.
std::optional<std::string> setValue(Options& options, Name name, const std::string& value) {
    switch (name) {
    case Name::From:
        if (const std::optional<int> base = parseBase(value)) {
            options.from = *base;
            return std::nullopt;
        }
        return "base '" + value + "' is not between 2 and 68";
    case Name::To:
        if (std::optional<std::vector<int>> bases = parseBaseList(value)) {
            options.to = std::move(*bases);
            return std::nullopt;
        }
        return "bases '" + value + "' are not a list of bases between 2 and 68";
    case Name::Digits:
    case Name::Group:
        if (const std::optional<std::uint64_t> count = parseCount(value)) {
            (name == Name::Digits ? options.digits : options.grouping) = *count;
            return std::nullopt;
        }
        return "'" + value + "' is not a whole number from 0 up";
    case Name::Round:
        if (value == "down" || value == "nearest") {
            options.rounding = value == "down" ? exact::Rounding::Down : exact::Rounding::Nearest;
            return std::nullopt;
        }
        return "rounding '" + value + "' is neither down nor nearest";
    }
    return std::nullopt;
}

} // namespace

Command parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    std::string exactOnly; // the first option the window's converter does not have
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            options.numbers.insert(options.numbers.end(), arguments.begin() + i + 1,
                                   arguments.end());
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            options.numbers.push_back(argument);
            continue;
        }
        if (argument == "--help")
            return ShowHelp{};
        if (argument == "--version")
            return ShowVersion{};
        if (argument == "-i" || argument == "--indicators") {
            options.indicators = true;
            continue;
        }
        if (argument == "--classic") {
            options.classic = true;
            continue;
        }
        if (FormatArgument format = takeFormatArgument(arguments, i, options.formats);
            format.taken) {
            if (format.problem)
                return UsageError{*format.problem};
            exactOnly = exactOnly.empty() ? format.spelled : exactOnly;
            continue;
        }
        if (argument == "--lower") {
            options.lowerCase = true;
            exactOnly = exactOnly.empty() ? argument : exactOnly;
            continue;
        }
        // The exact engine's answers as fractions, and their working.
        if (argument == "--fraction" || argument == "--steps") {
            (argument == "--fraction" ? options.fraction : options.steps) = true;
            exactOnly = exactOnly.empty() ? argument : exactOnly;
            continue;
        }

        std::optional<std::string> value;
        std::string spelled;
        const ValueOption* option = findValueOption(argument, value, spelled);
        if (option == nullptr)
            return UsageError{"unknown option '" + argument + "'"};
        if (!value) {
            if (i + 1 == arguments.size())
                return UsageError{"option '" + spelled + "' needs " +
                                  std::string(option->valueName)};
            value = arguments[++i];
        }
        if (std::optional<std::string> problem = setValue(options, option->name, *value))
            return UsageError{*problem};
        if (option->name == Name::Round)
            options.formats.roundingChosen = true;
        if (option->name != Name::From && option->name != Name::To && exactOnly.empty())
            exactOnly = spelled;
    }
    if (options.classic && !exactOnly.empty())
        return UsageError{"option '" + exactOnly + "' is not one of --classic's (-f, -t, -i)"};
    if (options.classic && options.to.size() > 1)
        return UsageError{"--classic converts to one base at a time"};
    if (std::optional<std::string> problem = finishFormatChoice(options.formats))
        return UsageError{*problem};
    // A machine format writes its own answers: a pattern, or the stored value with its fields.
    if ((options.fraction || options.steps) && (options.formats.any() || options.formats.decode))
        return UsageError{std::string("option '") + (options.fraction ? "--fraction" : "--steps") +
                          "' does not go with the machine formats"};
    return options;
}

} // namespace baseconv::conversions
