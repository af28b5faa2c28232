// Runs the built baseconv as a process: both engines, every option, messages, read and write
// failures and exit statuses.
#include <baseconv/Config.h>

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

// Runs `program` with `argv`; standard input from `inPath`, standard output to `outPath` when
// given, else both captured.
ProcessRun spawn(const char* program, std::vector<std::string> argv, const std::string& inPath,
                 const std::string& outPath = "") {
    const std::string base = testing::TempDir() + "baseconv-" + std::to_string(getpid());
    const std::string capturedOut = base + ".out", errPath = base + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                     (outPath.empty() ? capturedOut : outPath).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);

    ProcessRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << program;
    int wstatus = 0;
    if (spawned == 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        run.status = WEXITSTATUS(wstatus);
    if (outPath.empty())
        run.out = readFile(capturedOut);
    run.err = readFile(errPath);
    std::remove(capturedOut.c_str());
    std::remove(errPath.c_str());
    return run;
}

// Runs baseconv with `arguments`, standard input read from a file holding `input`.
ProcessRun baseconv(const std::vector<std::string>& arguments, const std::string& input = "") {
    const std::string inPath = testing::TempDir() + "baseconv-" + std::to_string(getpid()) + ".in";
    std::ofstream(inPath, std::ios::binary) << input;
    std::vector<std::string> argv = {BASECONV_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ProcessRun run = spawn(BASECONV_BINARY, argv, inPath);
    std::remove(inPath.c_str());
    return run;
}

// Runs a shell command line in which $0 is baseconv.
ProcessRun shell(const std::string& command) {
    return spawn("/bin/sh", {"sh", "-c", command, BASECONV_BINARY}, "/dev/null");
}

struct Case {
    std::vector<std::string> arguments;
    std::string out;
};

void expectOutputs(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const ProcessRun run = baseconv(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments.back();
    }
}

TEST(BaseconvTest, ExactByDefaultWithEveryWritingOption) {
    expectOutputs({
        {{"255", "0", "0.5", ""}, "FF\n0\n0.8\n\n"},
        {{"--", "-255", "-0.0", "+.5"}, "-FF\n0\n0.8\n"},
        {{"123456789012345678901234567890"}, "18EE90FF6C373E0EE4E3F0AD2\n"},
        {{"-t", "2", "0.1"}, "0.0(0011)\n"},
        {{"-t3", ".1"}, "0.(0022)\n"},
        {{"-f", "16", "-t", "10", "ff.8"}, "255.5\n"},
        {{"--from=3", "--to=12", ".2"}, "0.8\n"},
        {{"-t", "2,8,16", "255.5"}, "11111111.1\t377.4\tFF.8\n"},
        {{"-d", "5", "-t", "10", "-f", "7", "0.1"}, "0.14285...\n"},
        {{"--digits=5", "--round", "nearest", "-f7", "-t10", "0.1"}, "0.14286...\n"},
        {{"--round=down", "-d0", "-t10", "12.7"}, "12...\n"},
        {{"-t", "2", "-g", "4", "255.5"}, "1111 1111.1\n"},
        {{"--group=3", "-t10", "1234567.25"}, "1 234 567.25\n"},
        {{"--lower", "-t", "16,62", "255.75"}, "ff.c\t47.eV\n"}, // 62 keeps its letters
        {{"-i", "255", "0.1"}, "FF\tterminates\t0\t0\n0.1(9)\trepeats\t1\t1\n"},
        {{"-i", "-t", "2,3", "0.1"}, "0.0(0011)\trepeats\t1\t4\t0.(0022)\trepeats\t0\t4\n"},
        // A period far too long to write: its length in full.
        {{"-i", "-f", "3", "-t", "2", "0." + std::string(59, '0') + "1"},
         "0." + std::string(64, '0') + "...\trepeats\t0\t28260772183477469009529622134\n"},
        {{"-t", "68", "-f", "10", "67", "68"}, "z\n10\n"},
    });
}

TEST(BaseconvTest, ClassicKeepsTheWindowsConverter) {
    expectOutputs({
        {{"--classic", "255", "0.5", "0.1", "", "0"}, "FF\n.8\n.1999999999999999\n\n\n"},
        {{"--classic", "-t", "2", "255.5"}, "11111111.1\n"},
        {{"-f16", "--classic", "-t10", "FF"}, "255\n"},
        {{"--classic", "--from=3", "--to=12", ".2"}, ".8\n"},
        {{"--classic", "-i", "0.1", "7", "0.5"}, ".1999999999999999\tNE\t\n7\t\t\n.8\tE\t\n"},
        {{"--classic", "--indicators", "-t", "2", "0.1"},
         ".0001100110011001100110011001100110011001100110011001100110011001\tNE\tS\n"},
        // The raw digits end in zeros, but the fraction repeats: not exact.
        {{"--classic", "-i", "-t", "2", "4429.721854"},
         "1000101001101.101110001100101101101100011110100111110010011101111000000101\tNE\tS\n"},
        // Beyond the window's 79 characters: the spaces go, the digits stay.
        {{"--classic", std::string(100, ' ') + "1 0" + std::string(100, ' ')}, "A\n"},
    });
}

// A whole run: its exit status, standard output and standard error.
struct Run {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

void expectRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        const ProcessRun run = baseconv(r.arguments, r.input);
        const std::string what = r.arguments.empty() ? r.input : r.arguments.back();
        EXPECT_EQ(run.status, r.status) << what;
        EXPECT_EQ(run.out, r.out) << what;
        EXPECT_EQ(run.err, r.err) << what;
    }
}

TEST(BaseconvTest, ClassicMessagesNameTheCharacterAndItsColumn) {
    expectRuns({
        {{"--classic", "g", "5", "1234567890123456789", "1.2.3", "x\xe9", "{", "--", "-5"},
         "",
         1,
         "\n5\n\n\n\n\n\n",
         "baseconv: 'digit' G too big for base 10 at column 1\n"
         "baseconv: Integer or fraction too big.\n"
         "baseconv: 'digit' . not valid for base 10 at column 2\n"
         "baseconv: 'digit' X too big for base 10 at column 1\n"
         "baseconv: 'digit' [ too big for base 10 at column 1\n"
         "baseconv: 'digit' - not valid for base 10 at column 1\n"},
        {{"--classic", "1\xe9"},
         "",
         1,
         "\n",
         "baseconv: 'digit' \\xE9 not valid for base 10 at column 2\n"},
        {{"--classic", "-f", "2", "-t", "10", std::string(63, '1')},
         "",
         1,
         "\n",
         "baseconv: Number too large for base 10 \n"},
    });
}

TEST(BaseconvTest, ExactMessagesNameTheCharacterAndItsColumn) {
    expectRuns({
        {{"12g4", "5", "1.2.3", "5-", ".", "+", "1\t2", "\x7f", "1 2 \xc3\xa9", "z"},
         "",
         1,
         "\n5\n\n\n\n\n\n\n\n\n",
         "baseconv: 'g' at column 3 is not a digit of base 10\n"
         "baseconv: '.' at column 4 is a second point\n"
         "baseconv: '-' at column 2 is a sign that does not come first\n"
         "baseconv: '.' at column 1 has no digit on either side\n"
         "baseconv: '+' at column 1 is not followed by a digit\n"
         "baseconv: '\\x09' at column 2 is not a digit of base 10\n"
         "baseconv: '\\x7F' at column 1 is not a digit of base 10\n"
         "baseconv: '\\xC3' at column 5 is not a digit of base 10\n"
         "baseconv: 'z' at column 1 is not a digit of base 10\n"},
    });
}

TEST(BaseconvTest, StandardInputLineByLineNamingTheLineInMessages) {
    expectRuns({
        {{},
         "255\r\n0.1\ng\n\n   \n 1 0 \n2.g\n7",
         1,
         "FF\n0.1(9)\n\n\n\nA\n\n7\n",
         "baseconv: line 3: 'g' at column 1 is not a digit of base 10\n"
         "baseconv: line 7: 'g' at column 3 is not a digit of base 10\n"},
        // The window's converter gives a blank line an empty text and empty indicators.
        {{"--classic", "-i"},
         "0.1\ng\n\n",
         1,
         ".1999999999999999\tNE\t\n\n\t\t\n",
         "baseconv: line 2: 'digit' G too big for base 10 at column 1\n"},
        {{}, "", 0, "", ""},
    });
}

TEST(BaseconvTest, ALongLineConvertsWhole) {
    // 200,000 digits to base 16 and back.
    std::string digits = "9";
    for (int i = 1; i < 200'000; ++i)
        digits += static_cast<char>('0' + (i * 7919) % 10);
    const ProcessRun hex = baseconv({}, digits + "\n");
    ASSERT_EQ(hex.status, 0);
    const ProcessRun back = baseconv({"-f", "16", "-t", "10"}, hex.out);
    EXPECT_EQ(back.status, 0);
    EXPECT_TRUE(back.out == digits + "\n") << back.out.substr(0, 80);
}

TEST(BaseconvTest, UsageErrorsConvertNothingAndGiveStatusTwo) {
    const std::vector<std::string> cases[] = {
        {"-5"},
        {"1", "-x"},
        {"--frobnicate"},
        {"-f", "69", "1"},
        {"-t", "1", "1"},
        {"--to=abc"},
        {"-f", "1x", "1"},
        {"-t"},
        {"1", "--from"},
        {"-f", "", "1"},
        {"--to=", "1"},
        {"-f", "-3", "1"},
        {"-i", "-f"},
        {"--from=99", "5"},
        {"-t", "2,,3", "1"},
        {"-t", "2,69", "1"},
        {"-t", "2,", "1"},
        {"-d", "-1", "1"},
        {"-d", "x", "1"},
        {"--digits", "18446744073709551616", "1"},
        {"-g", "1.5", "1"},
        {"--round", "up", "1"},
        {"--round"},
        // The exact engine's options are not the window converter's.
        {"--classic", "-d", "5", "1"},
        {"-d5", "--classic", "1"},
        {"--classic", "--round=nearest", "1"},
        {"--classic", "-g", "4", "1"},
        {"--classic", "--lower", "1"},
        {"--classic", "-t", "2,8", "1"},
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
    for (const char* option : {"--indicators", "--digits", "--round", "--group", "--lower",
                               "--classic", "--from", "--to"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ProcessRun version = baseconv({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "baseconv " BASECONV_VERSION_STRING "\n");
}

TEST(BaseconvTest, AFailedWriteStopsTheRunWithStatusOne) {
    // An endless input into a full device: the first failed write ends it.
    for (const char* engine : {"", "--classic"}) {
        const ProcessRun endless = shell(std::string("yes 1 | \"$0\" ") + engine + " >/dev/full");
        EXPECT_EQ(endless.status, 1) << engine;
        EXPECT_EQ(endless.err, "baseconv: write error: No space left on device\n") << engine;
    }
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"255"}, {"--help"}, {"--version"}}) {
        std::vector<std::string> argv = {BASECONV_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const ProcessRun run = spawn(BASECONV_BINARY, argv, "/dev/null", "/dev/full");
        EXPECT_EQ(run.status, 1) << arguments.back();
        EXPECT_EQ(run.err, "baseconv: write error: No space left on device\n");
    }
}

TEST(BaseconvTest, RunningOutOfMemoryEndsWithStatusOne) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
#endif
    // Ten billion digits of a period of 2 * 3^24 do not fit in 400 MB.
    const ProcessRun run =
        shell("ulimit -v 400000; \"$0\" -d 10000000000 -f 3 -t 2 0." + std::string(24, '0') + "1");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "out of memory\n");
}

TEST(BaseconvTest, AFailedReadIsReportedWithStatusOne) {
    // A directory opens for reading, but reading it fails.
    const ProcessRun run = spawn(BASECONV_BINARY, {BASECONV_BINARY}, "/");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "baseconv: read error: Is a directory\n");
}

} // namespace
