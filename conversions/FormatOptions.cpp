// The machine formats' options: --bits W, --fixed M.N, --float NAME, --encode, --decode and
// --unsigned.
#include "Options.h"

#include <baseconv/BitPattern.h>

#include <charconv>
#include <string_view>

namespace baseconv::conversions {

namespace {

// The whole text must be decimal digits: from_chars takes no leading space or plus sign, an
// unsigned target takes no minus, and stop != end refuses a tail as in 8x. 0 passes, since either
// part of M.N may be 0; setFormat refuses it for --bits.
std::optional<std::uint64_t> parseBits(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value > exact::MAX_PATTERN_BITS)
        return std::nullopt;
    return value;
}

// Splits at the first point, so 1.15 gives 1 and 15, while in 1.2.3 the second part is 2.3 and
// fails. An empty part, as in .5, fails too: a 0 has to be written out.
std::optional<exact::FixedFormat> parseFixed(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint64_t> m = parseBits(text.substr(0, point));
    const std::optional<std::uint64_t> n = parseBits(text.substr(point + 1));
    // Each part is already at most MAX_PATTERN_BITS, so the sum cannot wrap around.
    if (!m || !n || *m + *n == 0 || *m + *n > exact::MAX_PATTERN_BITS)
        return std::nullopt;
    // Signed for now: --unsigned may still come later on the line, and finishFormatChoice sets the
    // flag.
    return exact::FixedFormat{*m, *n, false};
}

std::string floatNames() {
    std::string names;
    const std::size_t count = std::size(exact::FLOAT_FORMATS);
    for (std::size_t i = 0; i < count; ++i) {
        const exact::FloatFormat& f = exact::FLOAT_FORMATS[i];
        names += i == 0 ? "" : i + 1 == count ? " or " : ", ";
        names += f.name;
        if (!f.alias.empty())
            names += " (" + std::string(f.alias) + ")";
    }
    return names;
}

// The option's name and the kind of format it sets; none for an argument of no format option.
struct FormatOption {
    std::string_view name;
    std::size_t kind; // the index in FormatChoice::format
    std::string_view valueName;
};

// The kinds have to follow the order of the alternatives in FormatChoice::format, because
// setFormat compares them with its index(). The names have to be in the OPTIONS table of
// Options.cpp as well, or the parser refuses them before they get here.
constexpr FormatOption FORMAT_OPTIONS[] = {
    {"--bits", 1, "a width"},
    {"--fixed", 2, "M.N"},
    {"--float", 3, "a float format"},
};

std::string_view formatName(std::size_t kind) {
    for (const FormatOption& option : FORMAT_OPTIONS)
        if (option.kind == kind)
            return option.name;
    return "";
}

// Stores the format `value` names; the problem when it names none.
std::optional<std::string> setFormat(FormatChoice& choice, std::size_t kind,
                                     const std::string& value) {
    // The same option may be given again, and the last one wins: --bits 8 --bits 16 leaves 16
    // bits.
    if (choice.any() && choice.format.index() != kind)
        return std::string(formatName(choice.format.index())) + " and " +
               std::string(formatName(kind)) + " cannot go together: one format at a time";
    switch (kind) {
    case 1:
        // The messages spell the limit out, while the checks use MAX_PATTERN_BITS: the two have to
        // change together.
        if (const std::optional<std::uint64_t> bits = parseBits(value); bits && *bits != 0) {
            choice.format = exact::IntegerFormat{*bits, false};
            return std::nullopt;
        }
        return "width '" + value + "' is not a whole number from 1 to 65536";
    case 2:
        if (const std::optional<exact::FixedFormat> fixed = parseFixed(value)) {
            choice.format = *fixed;
            return std::nullopt;
        }
        return "'" + value +
               "' is not M.N, M integer bits and N fraction bits, together 1 to 65536";
    default:
        if (const exact::FloatFormat* f = exact::findFloatFormat(value)) {
            choice.format = *f;
            return std::nullopt;
        }
        return "'" + value + "' is not a float format: " + floatNames();
    }
}

} // namespace

// Reads the format option at arguments[i]. i moves on only when the value is the next argument,
// and then stops on that value, so that the caller's own ++i steps past it.
FormatArgument takeFormatArgument(const std::vector<std::string>& arguments, std::size_t& i,
                                  FormatChoice& choice) {
    const std::string& argument = arguments[i];
    FormatArgument taken{true, argument, std::nullopt};
    if (argument == "--encode" || argument == "--decode" || argument == "--unsigned") {
        (argument == "--encode"   ? choice.encode
         : argument == "--decode" ? choice.decode
                                  : choice.isUnsigned) = true;
        return taken;
    }
    for (const FormatOption& option : FORMAT_OPTIONS) {
        const std::string attached = std::string(option.name) + "=";
        std::string value;
        if (argument == option.name) {
            if (i + 1 == arguments.size()) {
                taken.problem = "option '" + argument + "' needs " + std::string(option.valueName);
                return taken;
            }
            // The next argument is the value whatever it looks like: --bits --encode fails on the
            // width '--encode'.
            value = arguments[++i];
        } else if (argument.starts_with(attached)) {
            value = argument.substr(attached.size());
            taken.spelled = option.name;
        } else {
            continue;
        }
        taken.problem = setFormat(choice, option.kind, value);
        return taken;
    }
    return {};
}

// Runs once, after the last argument, so --unsigned --bits 8 and --bits 8 --unsigned come to the
// same format.
std::optional<std::string> finishFormatChoice(FormatChoice& choice) {
    if (choice.encode && choice.decode)
        return "--encode and --decode cannot go together";
    if (!choice.any()) {
        for (const auto& [given, name] :
             {std::pair{choice.encode, "--encode"}, std::pair{choice.decode, "--decode"},
              std::pair{choice.isUnsigned, "--unsigned"}})
            if (given)
                return std::string(name) + " needs a format: --bits, --fixed or --float";
        return std::nullopt;
    }
    if (auto* bits = std::get_if<exact::IntegerFormat>(&choice.format))
        bits->isUnsigned = choice.isUnsigned;
    if (auto* fixed = std::get_if<exact::FixedFormat>(&choice.format)) {
        fixed->isUnsigned = choice.isUnsigned;
        // In two's complement the sign takes one of the M bits: 0.16 is refused, while 1.15, or
        // 0.16 with --unsigned, passes.
        if (!fixed->isUnsigned && fixed->integerBits == 0)
            return "--fixed 0." + std::to_string(fixed->fractionBits) +
                   " has no integer bit for the sign: give M >= 1, or --unsigned";
    }
    if (choice.isUnsigned && std::holds_alternative<exact::FloatFormat>(choice.format))
        return "--unsigned is for --bits and --fixed: a float has a sign bit of its own";
    return std::nullopt;
}

} // namespace baseconv::conversions
