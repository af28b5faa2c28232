// Runs the built baseconv as a process: both engines, every option, messages, read and write
// failures and exit statuses.
#include "Process.h"
#include <baseconv/Config.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// One call that must succeed: its arguments and the exact standard output.
struct Case {
    std::vector<std::string> arguments;
    std::string out;
};

// Compares status and standard output; standard error is printed only when the status is wrong.
// The argument list must not be empty, because back() labels the failures.
void expectOutputs(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const ProcessRun run = baseconv(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments.back();
    }
}

// An empty argument gives an empty line, -- lets negative numbers follow, and minus zero loses its
// sign. With five digits, 1/7 = 0.142857... becomes 0.14285 when cut and 0.14286 to nearest; the
// dots mark digits left out.
TEST(BaseconvTest, ExactByDefaultWithEveryWritingOption) {
    // The indicator columns are the kind of expansion, the digits before the period and the
    // period's length: 0.0(0011) gives 1 and 4. The long case is 3^-60 in base 2, whose period is
    // 2 * 3^59 digits, so the length is worked out without writing the digits.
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

// This engine writes no zero before the point, and a plain 0 gives an empty line. With -i two
// columns follow: E or NE for fractions, then S where the result needs scrolling. Both stay empty
// for an integer such as 7.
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
    // May be empty; the numbers then come from input.
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

// Unlike expectOutputs, this also compares the whole of standard error and allows any status.
void expectRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        const ProcessRun run = baseconv(r.arguments, r.input);
        // back() on an empty list is undefined, so runs without arguments are labelled by their
        // input.
        const std::string what = r.arguments.empty() ? r.input : r.arguments.back();
        EXPECT_EQ(run.status, r.status) << what;
        EXPECT_EQ(run.out, r.out) << what;
        EXPECT_EQ(run.err, r.err) << what;
    }
}

// A refused argument leaves an empty output line in its place, the rest still convert, and the run
// ends with status 1. Messages show the character as this converter folds it: g becomes G and {
// becomes [. In the last run 63 ones in base 2 are 2^63 - 1, which has 19 decimal digits and is
// refused.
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
        // A tab is a space; a non-ASCII character of valid UTF-8 is named by its code point.
        {{"12g4", "5", "1.2.3", "5-", ".", "+", "1\t2", "\x7f", "1 2 \xc3\xa9", "z"},
         "",
         1,
         "\n5\n\n\n\n\nC\n\n\n\n",
         "baseconv: 'g' at column 3 is not a digit of base 10\n"
         "baseconv: '.' at column 4 is a second point\n"
         "baseconv: '-' at column 2 is not followed by an operand\n"
         "baseconv: '.' at column 1 has no digit on either side\n"
         "baseconv: '+' at column 1 is not followed by an operand\n"
         "baseconv: '\\x7F' at column 1 is not a digit of base 10\n"
         "baseconv: U+00E9 '\xc3\xa9' at column 5 is not a digit of base 10\n"
         "baseconv: 'z' at column 1 is not a digit of base 10\n"},
    });
}

// A period or quotient is read as an exact value, so 0.(9) is 1 and 0.(3)/2 is 1/6. Both sides of
// the slash use the input base: FF/10 in base 16 is 255/16 = 15.9375. With three digits to
// nearest, 22/7 rounds to 3.143..., but 2/3 stays 0.(6), since its period fits and nothing has to
// be cut.
TEST(BaseconvTest, ExactReadsItsOwnPeriodsAndFractions) {
    expectOutputs({
        {{"-f", "2", "-t", "10", "0.0(0011)"}, "0.1\n"},
        {{"-f", "2", "-t", "10", "0.0(001 1)"}, "0.1\n"}, // a grouped result pasted back
        {{"-t", "3", "0.(3)"}, "0.1\n"},
        {{"-t", "10", "0.1(6)", ".(9)", "0.(9)"}, "0.1(6)\n1\n1\n"},
        {{"-t", "10", "--", "-12.34(567)", "-22/7"}, "-12.34(567)\n-3.(142857)\n"},
        {{"-f", "16", "-t", "10", "FF/10"}, "15.9375\n"},
        {{"-f", "10", "-t", "2", "1/10", "0.(3)/2"}, "0.0(0011)\n0.0(01)\n"},
        {{"-i", "-t", "10", "0.(9)", "1/7", "1/12"},
         "1\tterminates\t0\t0\n0.(142857)\trepeats\t0\t6\n0.08(3)\trepeats\t2\t1\n"},
        // Every writing option applies to what was read.
        {{"-t", "10", "-d", "3", "--round", "nearest", "22/7", "2/3"}, "3.143...\n0.(6)\n"},
        {{"-t", "2", "-g", "4", "255.(5)/5"}, "11 0011.(0001 11)\n"}, // 51 1/9
        {{"-t", "16", "--lower", "2989/1000"}, "2.f(d2f1a9fbe76c8b4395810624d)\n"},
        // Two 40-digit primes: the period's factors resist, and its length stays unknown.
        {{"-i", "-t", "10",
          "1/21000000000000000000000000000000000290834000000000000000000000000000000845016573"},
         "0." + std::string(64, '0') + "...\trepeats\t0\tunknown\n"},
    });
}

TEST(BaseconvTest, ExactMessagesForPeriodsAndFractions) {
    expectRuns({
        // A '(' that opens no period groups, and a '/' divides by any operand.
        {{"0.()", "0.(3)(4)", "0.(3)4", "(3)", "0.(3", "0.3)", "1/0", "1/", "/3", "1/2/3", "1/2.5",
          "1(3)"},
         "",
         1,
         "\n\n\n3\n\n\n\n\n\n0.2(A)\n0.(6)\n\n",
         "baseconv: ')' at column 4 closes an empty period\n"
         "baseconv: '(' at column 6 opens a second period\n"
         "baseconv: '4' at column 6 is a digit after the period\n"
         "baseconv: '(' at column 3 opens a period that is not closed\n"
         "baseconv: ')' at column 4 closes no parenthesis\n"
         "baseconv: '/' at column 2 divides by zero\n"
         "baseconv: '/' at column 2 is not followed by an operand\n"
         "baseconv: '/' at column 1 has no operand before it\n"
         "baseconv: '(' at column 2 opens a period before the point\n"},
        // The window's converter keeps its rules: no period, no quotient.
        {{"--classic", "0.(3)", "1/3"},
         "",
         1,
         "\n\n",
         "baseconv: 'digit' ( not valid for base 10 at column 3\n"
         "baseconv: 'digit' / not valid for base 10 at column 2\n"},
    });
}

TEST(BaseconvTest, StandardInputLineByLineNamingTheLineInMessages) {
    // With --classic -i a refused line and a blank line differ: the first gives a wholly empty
    // line, the second keeps its two tabs.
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
    // The digits after the first run 9, 8, 7 down to 0 and start again. The leading 9 matters, as
    // a leading zero would not survive the way back. The product stays within int: 199,999 * 7919
    // is about 1.58 billion.
    for (int i = 1; i < 200'000; ++i)
        digits += static_cast<char>('0' + (i * 7919) % 10);
    const ProcessRun hex = baseconv({}, digits + "\n");
    // Without a first result there is nothing to convert back, so the test stops here.
    ASSERT_EQ(hex.status, 0);
    // The first run's output, newline included, is the second run's input.
    const ProcessRun back = baseconv({"-f", "16", "-t", "10"}, hex.out);
    EXPECT_EQ(back.status, 0);
    // EXPECT_TRUE with a short excerpt, because EXPECT_EQ would print both 200,000-digit texts on
    // failure.
    EXPECT_TRUE(back.out == digits + "\n") << back.out.substr(0, 80);
}

// A line longer than 64 KiB is checked while it arrives; here the "\r" of its "\r\n" ends one read
// and the "\n" comes with the next, so the check must not take the "\r" for part of the number.
// The pause lets baseconv read the first line's bytes before the rest is written.
TEST(BaseconvTest, ALongLineWhoseCarriageReturnEndsARead) {
    const struct {
        const char* engine;
        const char* line; // printf's format and argument: 70,000 characters ending in 7, "\r"
    } cases[] = {
        {"", "'%070000d\\r' 7"},
        // The window's converter takes no 70,000 digits, but passes over spaces.
        {"--classic", "'%69999s7\\r' ''"},
    };
    for (const auto& c : cases) {
        const ProcessRun run =
            shell(std::string("(printf ") + c.line +
                  "; sleep 0.5; printf '\\n12\\r\\n') | \"$0\" -t 16 " + c.engine);
        EXPECT_EQ(run.status, 0) << c.engine << ": " << run.err;
        EXPECT_EQ(run.out, "7\nC\n") << c.engine;
        EXPECT_EQ(run.err, "") << c.engine;
    }
}

// Inputs whose periods once took from seconds to minutes: each is answered (the time each takes is
// measured in exact_bounds_bench; the test's own time limit catches only a run without end).
TEST(BaseconvTest, HostileDenominatorsAreAnswered) {
    // Two primes near 2^32: the orders of eight bases, as Python's sympy.n_order gives them.
    const ProcessRun semiprime =
        baseconv({"-t", "2,3,7,10,16,36,60,68", "-i", "-d", "0", "1/9221277714680668423"});
    EXPECT_EQ(semiprime.status, 0);
    std::string expected;
    for (const char* order : {"2305319427059801272", "4610638854119602544", "2305319427059801272",
                              "4610638854119602544", "576329856764950318", "2305319427059801272",
                              "27774932856142184", "1152659713529900636"})
        expected += std::string(expected.empty() ? "" : "\t") + "0...\trepeats\t0\t" + order;
    EXPECT_EQ(semiprime.out, expected + "\n");

    // 1/(10^19999 + 7) in base 2: 20,000 zeros, a period beyond them; in base 3 the same.
    const std::string huge = "1/1" + std::string(19'998, '0') + "7\n";
    for (const char* base : {"2", "3"}) {
        const ProcessRun run = baseconv({"-t", base, "-i", "-d", "20000"}, huge);
        EXPECT_EQ(run.status, 0) << base;
        EXPECT_EQ(run.out, "0." + std::string(20'000, '0') + "...\trepeats\t0\tunknown\n") << base;
    }

    // The line fuzzer's slowest input, into every base: a result and its shape for each.
    std::string every;
    for (int base = 2; base <= 68; ++base)
        every += (base == 2 ? "" : ",") + std::to_string(base);
    const ProcessRun slow =
        baseconv({"-f", "42", "-t", every, "-i", "111110.0(0MMMMMMMMMMMMMM022)"});
    EXPECT_EQ(slow.status, 0);
    EXPECT_EQ(std::count(slow.out.begin(), slow.out.end(), '\t'), 67 * 4 - 1);
}

TEST(BaseconvTest, UsageErrorsConvertNothingAndGiveStatusTwo) {
    const std::vector<std::string> cases[] = {
        {"-q5"},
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
    // Help that was asked for goes to standard output with status 0, while a usage error prints
    // its usage to standard error with status 2.
    const ProcessRun help = baseconv({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: baseconv", 0), 0u);
    for (const char* option : {"--indicators", "--digits", "--round", "--group", "--lower",
                               "--classic", "--from", "--to", "0.(3)", "1/7", "unknown"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ProcessRun version = baseconv({"--version"});
    EXPECT_EQ(version.status, 0);
    // The macro is a string literal, joined to its neighbours at compile time, so the program must
    // report the version this test was built with.
    EXPECT_EQ(version.out, "baseconv " BASECONV_VERSION_STRING "\n");
}

TEST(BaseconvTest, AFailedWriteStopsTheRunWithStatusOne) {
    // An endless input into a full device: the first failed write ends it.
    for (const char* engine : {"", "--classic"}) {
        // yes never stops by itself, so the test ends only if baseconv gives up after the failed
        // write. A pipeline's status is that of its last command, here baseconv. Writes to
        // /dev/full fail with the error named below.
        const ProcessRun endless = shell(std::string("yes 1 | \"$0\" ") + engine + " >/dev/full");
        EXPECT_EQ(endless.status, 1) << engine;
        EXPECT_EQ(endless.err, "baseconv: write error: No space left on device\n") << engine;
    }
    // Output this short may fail only when it is flushed, so the status has to take the flush into
    // account, for help and version as well as for results.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"255"}, {"--help"}, {"--version"}}) {
        // The program's own path comes first, as argv[0], and the real arguments follow.
        std::vector<std::string> argv = {BASECONV_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const ProcessRun run = spawn(BASECONV_BINARY, argv, "/dev/null", "/dev/full");
        EXPECT_EQ(run.status, 1) << arguments.back();
        EXPECT_EQ(run.err, "baseconv: write error: No space left on device\n");
    }
}

TEST(BaseconvTest, AFailedReadIsReportedWithStatusOne) {
    // A directory opens for reading, but reading it fails.
    const ProcessRun run = spawn(BASECONV_BINARY, {BASECONV_BINARY}, "/");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "baseconv: read error: Is a directory\n");
}

} // namespace
