// Fuzzes the web page's exact view as the page calls it: its form's values, any bytes (newlines
// and every control character among them), become baseconv's arguments as a list, and the number
// is converted for each target base in turn. The first byte picks the lower-case box and whether
// the values are the form's or any list of arguments; the rest, cut at each NUL byte, gives the
// values and the number.
// - The form's values: each reaches its own option whole, so that the options read are those
//   each value gives alone ("-t" and the value of "To bases" alone give the bases, and so on),
//   whatever the other values hold; the number's message is the one baseconv gives it; and the
//   answers of the targets, joined, are baseconv's line for all of them.
// - Any list: a usage problem exactly where baseconv's command line has one, or where the list
//   asks for what the page does not do (a NUMBER argument, --classic, --help, too many bases);
//   a number refused before any target with the message baseconv gives it.
#include "ExactRequest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace baseconv::conversions;

namespace {

// Budgets above this are given no memory, so that each input takes well under a millisecond:
// their fractions are refused, as too large, and integers still written. The others are given
// what the program sets aside and enough for their digits, which bounds an expression's numbers
// to a quarter of it in bits: a few thousand in the fuzzing build, which sets aside 1 KiB. Enough
// means for baseconv's line of all the compared targets, which holds the results before each one
// (1,000 digits grouped by one in base 36 take about 10 KiB to write, and then 4 KiB each
// held): the line would otherwise refuse a budget that each target's answer takes.
constexpr std::uint64_t LONGEST_WRITTEN = 1000;
constexpr std::uint64_t MEMORY = PROGRAM_RESERVE + (32 << 10);
// When fuzzing, the answers of more target bases than this are compared with baseconv's line on
// the first ones alone, a smaller instance of the same request: each target is converted twice,
// and 68 of them would take 136 conversions for one input. Their options are still checked in
// full, and the replay of the corpus compares every target.
#if defined(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
constexpr std::size_t MOST_COMPARED = 4;
#else
constexpr std::size_t MOST_COMPARED = 68;
#endif
constexpr std::size_t LONGEST_INPUT = 512;

[[noreturn]] void fail(const char* what, const std::vector<std::string>& arguments,
                       const std::string& number) {
    std::string all;
    for (const std::string& argument : arguments)
        all += "[" + argument + "] ";
    std::fprintf(stderr, "web arguments fuzzer: %s (arguments %s number '%s')\n", what, all.c_str(),
                 number.c_str());
    std::abort();
}

std::vector<std::string> piecesOf(std::string_view input) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = input.find('\0');
        pieces.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        input.remove_prefix(end + 1);
    }
}

// The options one option and its value give alone, as baseconv reads them.
const Options* alone(const std::string& option, const std::string& value, Command& command) {
    command = parseCommandLine({option, value});
    return std::get_if<Options>(&command);
}

void checkTheForm(const std::vector<std::string>& values, bool lowerCase) {
    const std::string& from = values[0];
    const std::string& to = values[1];
    const std::string& digits = values[2];
    const std::string& rounding = values[3];
    const std::string& group = values[4];
    const std::string& number = values[5];
    std::vector<std::string> arguments = {"-i",   "-f",      from,     "-t", to,   "-d",
                                          digits, "--round", rounding, "-g", group};
    if (lowerCase)
        arguments.emplace_back("--lower");
    ExactRequest request = prepareExactRequest(arguments, number);

    Command commands[5];
    const Options* each[] = {alone("-f", from, commands[0]), alone("-t", to, commands[1]),
                             alone("-d", digits, commands[2]),
                             alone("--round", rounding, commands[3]),
                             alone("-g", group, commands[4])};
    const bool allRead = std::all_of(std::begin(each), std::end(each),
                                     [](const Options* o) { return o != nullptr; });
    if (!allRead || each[1]->to.size() > 68) {
        if (request.kind != ExactRequest::Kind::Usage)
            fail("a value that is no option's is taken", arguments, number);
        return;
    }
    if (request.kind == ExactRequest::Kind::Usage)
        fail("values that are the options' are refused", arguments, number);
    const Options& o = request.options;
    if (o.from != each[0]->from || o.to != each[1]->to || o.digits != each[2]->digits ||
        o.rounding != each[3]->rounding || o.grouping != each[4]->grouping ||
        o.lowerCase != lowerCase || !o.indicators || o.classic || !o.numbers.empty())
        fail("the options read are not those the values give", arguments, number);

    // baseconv's own line for the number, with the same options.
    if (request.options.to.size() > MOST_COMPARED)
        request.options.to.resize(MOST_COMPARED);
    Options line = request.options;
    line.memoryLimit = o.digits > LONGEST_WRITTEN ? 0 : MEMORY;
    request.options.memoryLimit = line.memoryLimit;
    Options check = line;
    check.digits = 0;
    const Converted read = convertText(number, check);
    if (request.kind == ExactRequest::Kind::Rejected) {
        if (read.accepted || read.message != request.message)
            fail("the number's message is not baseconv's", arguments, number);
        return;
    }
    // A text of good syntax may still fail in its evaluation (a division by zero, a result
    // beyond the memory given): every row then has that message.
    const auto value = readExact(number, check);
    const bool failsInEvaluation = std::holds_alternative<Converted>(value) &&
                                   !std::get<Converted>(value).accepted &&
                                   std::get<Converted>(value).message == read.message;
    if (!read.accepted && read.message.find("budget") == std::string::npos &&
        read.message != "out of memory" && !failsInEvaluation)
        fail("a number baseconv rejects is taken", arguments, number);
    const Converted whole = convertText(number, line);
    // A blank line (spaces, tabs, pasted spaces), answered by an empty line: no row at all.
    if (whole.accepted && whole.line.empty()) {
        for (std::size_t i = 0; i < o.to.size(); ++i)
            if (!convertForTarget(number, request, i).line.empty())
                fail("a blank number has a result", arguments, number);
        return;
    }
    std::string joined;
    bool allAccepted = true;
    for (std::size_t i = 0; i < o.to.size(); ++i) {
        const Converted one = convertForTarget(number, request, i);
        allAccepted = allAccepted && one.accepted;
        joined += (i == 0 ? "" : "\t") + one.line;
    }
    // The line holds the results before each target, so that a long one (thousands of integer
    // digits, grouped) may leave a later budget no memory where that target alone has enough.
    const bool lineOutOfMemory =
        !whole.accepted && whole.message.find("does not fit in memory") != std::string::npos;
    if (allAccepted && !lineOutOfMemory && (!whole.accepted || joined != whole.line))
        fail("the targets' answers are not baseconv's line", arguments, number);
}

void checkAnyList(const std::vector<std::string>& arguments, const std::string& number) {
    const ExactRequest request = prepareExactRequest(arguments, number, MEMORY);
    const Command command = parseCommandLine(arguments);
    const auto* options = std::get_if<Options>(&command);
    const bool refused = options == nullptr || options->classic || !options->numbers.empty() ||
                         options->to.size() > 68;
    if (refused != (request.kind == ExactRequest::Kind::Usage))
        fail("a usage problem where baseconv has none, or none where it has one", arguments,
             number);
    if (const auto* usage = std::get_if<UsageError>(&command);
        usage != nullptr && usage->problem != request.message)
        fail("another usage problem than baseconv's", arguments, number);
    // A number refused before any target is refused by baseconv so, whatever the options
    // (--decode reads a pattern): at its reading, or through a machine format at its value,
    // before any fraction digit is written, within the same memory.
    if (request.kind == ExactRequest::Kind::Rejected) {
        Options one = request.options;
        one.to = {one.to.front()};
        one.digits = 0;
        one.memoryLimit = MEMORY;
        const Converted converted = convertText(number, one);
        if (converted.accepted || converted.message != request.message)
            fail("the number's message is not baseconv's", arguments, number);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1,
                                 std::min<std::size_t>(size - 1, LONGEST_INPUT));
    std::vector<std::string> pieces = piecesOf(input);
    if ((data[0] & 2) == 0) {
        pieces.resize(6); // missing values are empty, as in an emptied field
        checkTheForm(pieces, (data[0] & 1) != 0);
        return 0;
    }
    const std::string number = pieces.back();
    pieces.pop_back();
    checkAnyList(pieces, number);
    return 0;
}
