// baseconv's command line as a process: negative numbers without "--", -h, the suggestion for a
// misspelt option, and the help and the man page naming the same options.
#include "Process.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Run {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
};

void expectRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        const ProcessRun run = baseconv(r.arguments);
        std::string what;
        for (const std::string& a : r.arguments)
            what += a + " ";
        EXPECT_EQ(run.status, r.status) << what;
        EXPECT_EQ(run.out, r.out) << what;
        EXPECT_EQ(run.err, r.err) << what;
    }
}

// The first line of a usage error's message.
std::string problem(const std::vector<std::string>& arguments) {
    const ProcessRun run = baseconv(arguments, "1\n");
    EXPECT_EQ(run.status, 2) << arguments.front();
    EXPECT_EQ(run.out, "") << arguments.front();
    return run.err.substr(0, run.err.find('\n'));
}

TEST(CommandLineTest, ADashAndADigitOrAPointIsANumber) {
    expectRuns({
        {{"-255"}, 0, "-FF\n", ""},
        {{"-.5", "-0.25", "-1/7", "-0.(3)"}, 0, "-0.8\n-0.4\n-0.(249)\n-0.(5)\n", ""},
        // Anywhere among the options, and beside "--".
        {{"-255", "-t", "2", "-1", "--", "-3"}, 0, "-11111111\n-1\n-11\n", ""},
        {{"-f", "16", "-t", "10", "-.8", "-10"}, 0, "-0.5\n-16\n", ""},
        {{"-t", "16", "--bits", "8", "--encode", "-1", "-128"}, 0, "FF\n80\n", ""},
        // The window's converter takes no sign: a number it rejects, not a usage error.
        {{"--classic", "-5"}, 1, "\n", "baseconv: 'digit' - not valid for base 10 at column 1\n"},
    });
    // An option's value is its value, whatever it looks like.
    EXPECT_EQ(problem({"-d", "-1", "1"}), "baseconv: '-1' is not a whole number from 0 up");
    EXPECT_EQ(problem({"-f", "-16", "1"}), "baseconv: base '-16' is not between 2 and 68");
    EXPECT_EQ(problem({"--bits", "-8", "1"}),
              "baseconv: width '-8' is not a whole number from 1 to 65536");
}

TEST(CommandLineTest, HIsHelp) {
    const ProcessRun help = baseconv({"--help"});
    const ProcessRun h = baseconv({"-h"});
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.err, "");
    EXPECT_EQ(h.out, help.out);
    EXPECT_NE(help.out.find("-h, --help"), std::string::npos);
}

TEST(CommandLineTest, AnUnknownOptionNamesTheNearest) {
    const struct {
        std::string argument;
        std::string problem;
    } cases[] = {
        {"--form", "unknown option '--form'; did you mean '--from'?"},
        {"--form=16", "unknown option '--form=16'; did you mean '--from'?"},
        {"--ot", "unknown option '--ot'; did you mean '--to'?"},
        {"--too", "unknown option '--too'; did you mean '--to'?"},
        {"--lowr", "unknown option '--lowr'; did you mean '--lower'?"},
        {"--indicatros", "unknown option '--indicatros'; did you mean '--indicators'?"},
        {"--clasic", "unknown option '--clasic'; did you mean '--classic'?"},
        {"--verison", "unknown option '--verison'; did you mean '--version'?"},
        {"--hlep", "unknown option '--hlep'; did you mean '--help'?"},
        {"--bist=8", "unknown option '--bist=8'; did you mean '--bits'?"},
        {"--unsinged", "unknown option '--unsinged'; did you mean '--unsigned'?"},
        // Two as near: both.
        {"--ecode", "unknown option '--ecode'; did you mean '--encode' or '--decode'?"},
        // The start of a name, and a long name with one dash.
        {"--ind", "unknown option '--ind'; did you mean '--indicators'?"},
        {"--ver", "unknown option '--ver'; did you mean '--version'?"},
        {"-lower", "unknown option '-lower'; did you mean '--lower'?"},
        // Nothing close: no guess.
        {"--frobnicate", "unknown option '--frobnicate'"},
        {"--x", "unknown option '--x'"},
        {"--" + std::string(100'000, 'f'), "unknown option '--" + std::string(100'000, 'f') + "'"},
        // One dash and a letter may be a number of a base with letters.
        {"-FF", "unknown option '-FF' (a NUMBER such as -FF goes after '--')"},
        {"-x", "unknown option '-x' (a NUMBER such as -x goes after '--')"},
        // A known name with a value it does not take.
        {"--lower=1", "option '--lower' takes no value"},
        {"--help=x", "option '--help' takes no value"},
        {"--encode=1", "option '--encode' takes no value"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problem({c.argument}), "baseconv: " + c.problem);
}

// The long options --help lists, as the parser knows them.
std::set<std::string> helpOptions() {
    const std::string help = baseconv({"--help"}).out;
    std::set<std::string> names;
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

// Every option of the help is suggested for a slip of it (two of its letters swapped), so that a
// new option's name is suggested as soon as it is one of the parser's.
TEST(CommandLineTest, EveryOptionOfTheHelpIsSuggestedForASlip) {
    const std::set<std::string> names = helpOptions();
    ASSERT_GT(names.size(), 8u);
    for (const std::string& name : names) {
        std::string slip = name;
        std::size_t i = 2;
        while (i + 1 < slip.size() && slip[i] == slip[i + 1])
            ++i;
        ASSERT_LT(i + 1, slip.size()) << name;
        std::swap(slip[i], slip[i + 1]);
        const std::string message = problem({slip});
        EXPECT_TRUE(message.starts_with("baseconv: unknown option '" + slip + "'; did you mean "))
            << message;
        EXPECT_NE(message.find("'" + name + "'"), std::string::npos) << message;
    }
}

// The heads of the man page's items (each line after a .TP), with troff's "\-" read as '-'.
std::string manPageItemHeads() {
    const std::string page = readFile(BASECONV_MAN_PAGE);
    std::string heads;
    for (std::size_t tp = page.find(".TP\n"); tp != std::string::npos;
         tp = page.find(".TP\n", tp + 1)) {
        const std::size_t begin = tp + 4;
        heads += std::regex_replace(page.substr(begin, page.find('\n', begin) - begin),
                                    std::regex(R"(\\-)"), "-") +
                 "\n";
    }
    return heads;
}

TEST(CommandLineTest, TheManPageDescribesEveryOptionOfTheHelp) {
    const std::string heads = manPageItemHeads();
    ASSERT_NE(heads.find(".BR -f \", \" --from"), std::string::npos) << heads;
    for (const std::string& name : helpOptions())
        EXPECT_TRUE(std::regex_search(heads, std::regex(name + "([^a-z-]|$)"))) << name;
    EXPECT_NE(heads.find(".BR -h \", \" --help"), std::string::npos) << heads;
}

} // namespace
