// Runs the built baseconv as a process: arguments, standard input, messages and exit statuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct ProcessRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs baseconv with `arguments`, standard input read from a file holding `input`.
ProcessRun baseconv(const std::vector<std::string>& arguments, const std::string& input = "") {
    const std::string base = testing::TempDir() + "baseconv-" + std::to_string(getpid());
    const std::string inPath = base + ".in", outPath = base + ".out", errPath = base + ".err";
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv = {BASECONV_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);

    ProcessRun run;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, BASECONV_BINARY, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << BASECONV_BINARY;
    int wstatus = 0;
    if (spawned == 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        run.status = WEXITSTATUS(wstatus);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

TEST(BaseconvTest, ConvertsEachArgumentOnItsOwnLine) {
    const ProcessRun run = baseconv({"255", "0.5", "0.1", ""});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "FF\n.8\n.1999999999999999\n\n");
    EXPECT_EQ(run.err, "");
}

TEST(BaseconvTest, TakesTheBasesInEveryOptionForm) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"-t", "2", "255.5"}, "11111111.1\n"},
        {{"-f", "16", "-t", "10", "ff"}, "255\n"},
        {{"-f16", "-t10", "FF"}, "255\n"},
        {{"--from=3", "--to=12", ".2"}, ".8\n"},
        {{"--from", "43", "--to", "10", "a", "A"}, "42\n10\n"},
        {{"255", "-t", "2"}, "11111111\n"}, // options may follow the numbers
        {{"-t", "68", "-f", "10", "67"}, "z\n"},
    };
    for (const auto& [arguments, expected] : cases) {
        const ProcessRun run = baseconv(arguments);
        EXPECT_EQ(run.status, 0) << arguments.back();
        EXPECT_EQ(run.out, expected) << arguments.back();
    }
}

TEST(BaseconvTest, IndicatorsFollowTheTextAfterTabs) {
    const ProcessRun run = baseconv({"-i", "0.1", "7", "0.5"});
    EXPECT_EQ(run.out, ".1999999999999999\tNE\t\n7\t\t\n.8\tE\t\n");
    EXPECT_EQ(baseconv({"--indicators", "-t", "2", "0.1"}).out,
              ".0001100110011001100110011001100110011001100110011001100110011001\tNE\tS\n");
}

TEST(BaseconvTest, RejectedNumberGivesItsMessageAnEmptyLineAndStatusOne) {
    const ProcessRun run = baseconv({"g", "5", "1234567890123456789"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\n5\n\n");
    EXPECT_EQ(run.err, "baseconv: 'digit' G too big for base 10 \n"
                       "baseconv: Integer or fraction too big.\n");
    const ProcessRun large = baseconv({"-f", "2", "-t", "10", std::string(63, '1')});
    EXPECT_EQ(large.status, 1);
    EXPECT_EQ(large.err, "baseconv: Number too large for base 10 \n");
}

TEST(BaseconvTest, DoubleDashLetsANumberBeginWithAMinusSign) {
    const ProcessRun run = baseconv({"-t", "2", "--", "-5", "-t"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\n\n");
    EXPECT_EQ(run.err, "baseconv: 'digit' - not valid for base 10 \n"
                       "baseconv: 'digit' - not valid for base 10 \n");
}

TEST(BaseconvTest, UsageErrorsConvertNothingAndGiveStatusTwo) {
    const std::vector<std::string> cases[] = {
        {"-5"},         {"1", "-x"},       {"--frobnicate"}, {"-f", "69", "1"},  {"-t", "1", "1"},
        {"--to=abc"},   {"-f", "1x", "1"}, {"-t"},           {"1", "--from"},    {"-f", "", "1"},
        {"--to=", "1"}, {"-f", "-3", "1"}, {"-i", "-f"},     {"--from=99", "5"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const ProcessRun run = baseconv(arguments);
        EXPECT_EQ(run.status, 2) << arguments.back();
        EXPECT_EQ(run.out, "") << arguments.back();
        EXPECT_EQ(run.err.rfind("baseconv: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("usage: baseconv"), std::string::npos) << run.err;
    }
}

TEST(BaseconvTest, HelpAndVersion) {
    const ProcessRun help = baseconv({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: baseconv", 0), 0u);
    EXPECT_NE(help.out.find("--indicators"), std::string::npos);
    const ProcessRun version = baseconv({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "baseconv " BASECONV_VERSION "\n");
}

TEST(BaseconvTest, ConvertsEveryLineOfStandardInputNamingTheLineInMessages) {
    const ProcessRun run = baseconv({}, "255\r\n0.1\ng\n\n 1 0 \n2.g\n7");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "FF\n.1999999999999999\n\n\nA\n\n7\n");
    EXPECT_EQ(run.err, "baseconv: line 3: 'digit' G too big for base 10 \n"
                       "baseconv: line 6: 'digit' G too big for base 10 \n");

    const ProcessRun indicators = baseconv({"-i", "-f", "3", "-t", "2"}, "0.1\n");
    EXPECT_EQ(indicators.status, 0);
    std::string thirds;
    for (int i = 0; i < 32; ++i)
        thirds += "01";
    EXPECT_EQ(indicators.out, "." + thirds + "\tNE\tS\n");

    const ProcessRun empty = baseconv({}, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST(BaseconvTest, CutsNothing) {
    // Beyond the window's 79 characters: the spaces go, the digits stay.
    const std::string spaced = std::string(100, ' ') + "1 0" + std::string(100, ' ');
    EXPECT_EQ(baseconv({spaced}).out, "A\n");
    EXPECT_EQ(baseconv({}, spaced + "\n" + spaced + "\n").out, "A\nA\n");
    // The converter's own limits still hold.
    const ProcessRun run = baseconv({}, std::string(200, '1') + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "baseconv: line 1: Integer or fraction too big.\n");
}

} // namespace
