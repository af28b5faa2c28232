/*
 * Turns the command line's arguments into a Command: the options to convert with, a request for
 * the help or the version, or a usage error. parseCommandLine walks the arguments once, keeping
 * numbers as text and looking options up in one table. setOption stores an ordinary option's
 * value, while a machine format's option goes to takeFormatArgument, which shares the loop's index
 * and may move it. Rules that tie several options together are checked after the loop, so that the
 * order on the line does not matter. The first problem found ends the parse.
 */
#include "Options.h"

#include "NearestNames.h"
#include <baseconv/Digits.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>

namespace baseconv::conversions {

// HELP opens with these same lines, as a copy: a change here has to be made there too.
const char* const USAGE =
    "usage: baseconv [-f BASE] [-t BASE[,BASE...]] [-i] [-d N] [--round down|nearest] [-g N]\n"
    "                [--lower] [--fraction] [--steps] [--] [NUMBER ...]\n"
    "       baseconv [OPTION ...] --bits W|--fixed M.N|--float F [--unsigned]\n"
    "                [--encode|--decode] [--] [NUMBER ...]\n"
    "       baseconv --classic [-f BASE] [-t BASE] [-i] [--] [NUMBER ...]\n";

// Plain text that nothing ties to the code: a new row in OPTIONS, or a changed default or limit,
// has to be written here by hand.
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
    "  -h, --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "      --                end of the options, needed only before a NUMBER that begins with\n"
    "                        '-' and neither a digit nor a point (-FF); -255 and -.5 are\n"
    "                        numbers wherever they stand\n"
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

// A whole decimal number and nothing else: an empty text, a sign, a space or a tail as in 5x gives
// none. So does a number beyond 64 bits, which from_chars reports as an error instead of wrapping
// it.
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
    // The comparison with MAX_BASE has to come before the cast: 4294967306 is 2^32 + 10, and cut
    // to a 32-bit int it would pass as base 10.
    if (!base || *base > MAX_BASE || !isBaseInRange(static_cast<int>(*base)))
        return std::nullopt;
    return static_cast<int>(*base);
}

// Reads 2,10,16 as those three bases, in the order given and with repeats kept, since each one
// becomes an output column. One bad item refuses the whole list, and an empty item is bad: 2,,10
// and 2, both fail.
std::optional<std::vector<int>> parseBaseList(std::string_view text) {
    std::vector<int> bases;
    for (;;) {
        const std::size_t comma = text.find(',');
        // Without a comma, comma is npos and substr takes all that is left: the last base.
        const std::optional<int> base = parseBase(text.substr(0, comma));
        if (!base)
            return std::nullopt;
        bases.push_back(*base);
        if (comma == std::string_view::npos)
            return bases;
        // After a comma at the very end the text is now empty, and the next round's parseBase
        // refuses it.
        text.remove_prefix(comma + 1);
    }
}

// What an option does, apart from its spelling: -f and --from are both From, and the six machine
// format options share Format because another function tells them apart.
enum class Name {
    From,
    To,
    Digits,
    Round,
    Group,
    Lower,
    Indicators,
    Classic,
    Help,
    Version,
    Fraction,
    Steps,
    Format, // the machine formats' options, which takeFormatArgument reads, values and all
};

// Every option baseconv knows: what the parser recognises, and what the message of an unknown
// option suggests from.
struct Option {
    std::string_view shortName; // empty when there is none
    std::string_view longName;
    Name name;
    std::string_view valueName; // what its value is, for the message of a missing one; empty
                                // for an option that takes none
    bool exactOnly;             // not one of the window's converter's (--classic's)
};

// findOption takes the first row that matches, and the names suggested for an unknown option come
// in this order. The Format rows have to agree with the names takeFormatArgument knows; it has its
// own wording for a missing value, so theirs here is not shown.
constexpr Option OPTIONS[] = {
    {"-f", "--from", Name::From, "a base", false},
    {"-t", "--to", Name::To, "a base", false},
    {"-d", "--digits", Name::Digits, "a number of digits", true},
    {"", "--round", Name::Round, "down or nearest", true},
    {"-g", "--group", Name::Group, "a group size", true},
    {"", "--lower", Name::Lower, "", true},
    {"-i", "--indicators", Name::Indicators, "", false},
    {"", "--classic", Name::Classic, "", false},
    {"-h", "--help", Name::Help, "", false},
    {"", "--version", Name::Version, "", false},
    {"", "--fraction", Name::Fraction, "", true},
    {"", "--steps", Name::Steps, "", true},
    {"", "--bits", Name::Format, "a width", true},
    {"", "--fixed", Name::Format, "M.N", true},
    {"", "--float", Name::Format, "a float format", true},
    {"", "--encode", Name::Format, "", true},
    {"", "--decode", Name::Format, "", true},
    {"", "--unsigned", Name::Format, "", true},
};

// An argument of a '-' and then a digit or a point is a negative number (-255, -.5), never an
// option: so that one need not write "--" in front of it.
constexpr bool isNegativeNumber(std::string_view argument) {
    // Only the character after the '-' is looked at, so -5F and -1/3 are numbers too, while -FF is
    // not. The length test comes first because a lone '-' has no second character.
    return argument.size() >= 2 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.');
}

// parseCommandLine tests for a negative number before it looks for an option, so a row named -0
// would be read as a number. An empty short name passes, being too short for the test.
static_assert(std::none_of(std::begin(OPTIONS), std::end(OPTIONS),
                           [](const Option& option) {
                               return isNegativeNumber(option.shortName) ||
                                      isNegativeNumber(option.longName);
                           }),
              "an option spelled like a negative number could never be given");

// The option `argument` names, and its value when attached (-f16, --from=16; --lower=x gives
// the value x, which --lower then refuses).
const Option* findOption(const std::string& argument, std::optional<std::string>& value,
                         std::string& spelled) {
    // Each row is tried in three spellings: the bare name, the long name with '=', and the short
    // name with the value right behind it. value is set only for the last two, which is how the
    // caller knows whether to take the next argument. spelled is the name without its value, for
    // messages.
    for (const Option& option : OPTIONS) {
        // With the '=' in the prefix, a longer word such as --fromage does not pass for --from.
        const std::string longPrefix = std::string(option.longName) + "=";
        // Text right behind a short name counts only where the option takes a value: -g3 is a
        // group of 3, but -ih is an unknown option, not -i and -h together.
        const bool takesValue = !option.valueName.empty();
        if (argument == option.longName ||
            (!option.shortName.empty() && argument == option.shortName)) {
            spelled = argument;
        } else if (argument.starts_with(longPrefix)) {
            spelled = option.longName;
            value = argument.substr(longPrefix.size());
        } else if (takesValue && !option.shortName.empty() &&
                   argument.starts_with(option.shortName)) {
            spelled = option.shortName;
            // All that follows the two characters is the value: -f16 gives 16, but -f=16 gives
            // =16, which is no base.
            value = argument.substr(option.shortName.size());
        } else {
            continue;
        }
        // Points into the constant table, so it stays valid and nobody has to free it.
        return &option;
    }
    return nullptr;
}

// The problem of an argument that names no option; it has two characters or more.
std::string unknownOption(const std::string& argument) {
    // Long names only: a wrong letter, as in -x, is one slip from every short name, and the
    // message would list them all.
    std::vector<std::string_view> names;
    for (const Option& option : OPTIONS)
        names.push_back(option.longName);
    // A value attached to a misspelt name (--form=16) belongs to no name.
    const std::string_view given = std::string_view(argument).substr(0, argument.find('='));
    // --form=16 is looked up as --form, one swap of neighbours from --from.
    const std::vector<std::string_view> nearest = nearestNames(given, names);
    std::string message = "unknown option '" + argument + "'";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        // The first name is tested before the last, so a single one is not preceded by "or". --fr
        // is the start of two names and gives: did you mean '--from' or '--fraction'?
        message += i == 0 ? "; did you mean '" : i + 1 == nearest.size() ? " or '" : ", '";
        message += std::string(nearest[i]) + "'";
    }
    if (!nearest.empty())
        return message + "?";
    // One '-' and a letter may well be a negative number of a base with letters.
    if (argument[1] != '-')
        message += " (a NUMBER such as " + argument + " goes after '--')";
    return message;
}

// Stores what the option sets: its value, or for one without a value the choice itself. The
// problem when the value is not one.
std::optional<std::string> setOption(Options& options, Name name, const std::string& value) {
    // For an option without a value, value is empty and not looked at. An option given twice
    // simply overwrites what the first one stored.
    switch (name) {
    case Name::Lower:
        options.lowerCase = true;
        return std::nullopt;
    case Name::Indicators:
        options.indicators = true;
        return std::nullopt;
    case Name::Classic:
        options.classic = true;
        return std::nullopt;
    // The exact engine's answers as fractions, and their working.
    case Name::Fraction:
        options.fraction = true;
        return std::nullopt;
    case Name::Steps:
        options.steps = true;
        return std::nullopt;
    case Name::Help:
    case Name::Version:
    case Name::Format:
        return std::nullopt; // answered or read by the parser itself
    case Name::From:
        if (const std::optional<int> base = parseBase(value)) {
            options.from = *base;
            return std::nullopt;
        }
        return "base '" + value + "' is not between 2 and 68";
    case Name::To:
        if (std::optional<std::vector<int>> bases = parseBaseList(value)) {
            // The list replaces the one before, the default included: -t 2 -t 10 writes base 10
            // alone.
            options.to = std::move(*bases);
            return std::nullopt;
        }
        return "bases '" + value + "' are not a list of bases between 2 and 68";
    case Name::Digits:
    case Name::Group:
        // 0 is accepted for both options, and there is no upper limit here: a digit budget too
        // large for memory is rejected only when a result is written.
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
    // Reached by no Name above, as every case returns.
    return std::nullopt;
}

} // namespace

// Options and numbers may be mixed freely, and the numbers keep their order. --help and --version
// answer at once: what follows them is not looked at, but a fault before them is reported instead.
Command parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    // Kept apart from options because --classic may come later on the line; it holds the spelling
    // to name in the message, and empty means none was given.
    std::string exactOnly; // the first option the window's converter does not have
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // What follows is taken as numbers unread, even -f or a second --.
        if (argument == "--") {
            options.numbers.insert(options.numbers.end(), arguments.begin() + i + 1,
                                   arguments.end());
            break;
        }
        // An empty argument and a lone '-' go to the numbers as well. What passes this line
        // therefore has a '-' and a second character, which unknownOption relies on.
        if (argument.size() < 2 || argument[0] != '-' || isNegativeNumber(argument)) {
            options.numbers.push_back(argument);
            continue;
        }

        std::optional<std::string> value;
        std::string spelled;
        const Option* option = findOption(argument, value, spelled);
        if (option == nullptr)
            return UsageError{unknownOption(argument)};
        // This has to come before the checks of value below: takeFormatArgument reads the argument
        // afresh, takes its value itself and moves i past it.
        if (option->name == Name::Format) {
            const FormatArgument format = takeFormatArgument(arguments, i, options.formats);
            if (!format.taken) // a value given to --encode, --decode or --unsigned
                return UsageError{"option '" + spelled + "' takes no value"};
            if (format.problem)
                return UsageError{*format.problem};
            // Every machine format option counts as one --classic lacks, and the first one given
            // stays the one named.
            exactOnly = exactOnly.empty() ? format.spelled : exactOnly;
            continue;
        }
        if (option->valueName.empty()) {
            // An attached value, as in --lower=x, would otherwise be dropped without a word.
            if (value)
                return UsageError{"option '" + spelled + "' takes no value"};
            if (option->name == Name::Help)
                return ShowHelp{};
            if (option->name == Name::Version)
                return ShowVersion{};
        } else if (!value) {
            if (i + 1 == arguments.size())
                return UsageError{"option '" + spelled + "' needs " +
                                  std::string(option->valueName)};
            // The next argument is the value even when it looks like an option or a number: -f -t
            // 2 fails on the base '-t'.
            value = arguments[++i];
        }
        if (std::optional<std::string> problem =
                setOption(options, option->name, value.value_or("")))
            return UsageError{*problem};
        // options.rounding alone cannot tell whether --round was given, and formatRounding needs
        // to know: without --round a machine format rounds to the nearest, whatever
        // options.rounding holds.
        if (option->name == Name::Round)
            options.formats.roundingChosen = true;
        if (option->exactOnly && exactOnly.empty())
            exactOnly = spelled;
    }
    // Tested only now, so that -d 5 --classic and --classic -d 5 are refused alike, both naming
    // -d.
    if (options.classic && !exactOnly.empty())
        return UsageError{"option '" + exactOnly + "' is not one of --classic's (-f, -t, -i)"};
    if (options.classic && options.to.size() > 1)
        return UsageError{"--classic converts to one base at a time"};
    // Has to wait for the last argument too: besides checking, it passes --unsigned on to the
    // chosen format. As it runs before the test below, --fraction --decode without a format is
    // told that --decode needs one.
    if (std::optional<std::string> problem = finishFormatChoice(options.formats))
        return UsageError{*problem};
    // A machine format writes its own answers: a pattern, or the stored value with its fields.
    if ((options.fraction || options.steps) && (options.formats.any() || options.formats.decode))
        return UsageError{std::string("option '") + (options.fraction ? "--fraction" : "--steps") +
                          "' does not go with the machine formats"};
    // The numbers are still the text given: none has been read or checked, and there may be none
    // at all.
    return options;
}

} // namespace baseconv::conversions
