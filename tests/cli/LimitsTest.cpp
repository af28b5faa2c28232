// baseconv at its limits, as a process, with both engines: a digit budget beyond memory, memory
// running out, lines that are endless or already rejected, a reader that goes away, results and
// messages in one file.
#include "Process.h"
#include <baseconv/Config.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// An address-space limit skews the sanitizers' own reservations.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool LIMITS_MEMORY = false;
#else
constexpr bool LIMITS_MEMORY = true;
#endif

TEST(LimitsTest, ABudgetBeyondMemoryIsAnErrorForItsNumberAlone) {
    // 2 * 10^11 binary digits of a period of 4 * 5^20: GMP could not even hold them.
    const ProcessRun arguments =
        baseconv({"-d", "200000000000", "-t", "2", "0.000000000000000000001", "0.5", "1/3"});
    EXPECT_EQ(arguments.status, 1);
    EXPECT_EQ(arguments.out, "\n0.1\n0.(01)\n");
    EXPECT_EQ(arguments.err, "baseconv: the digit budget 200000000000 does not fit in memory\n");

    // The largest budget of all: the period of 1/3 fits it, the one that resists factoring is
    // not sought beyond what could be written.
    const ProcessRun largest = baseconv(
        {"-i", "-d", "18446744073709551615", "-t", "10", "1/3",
         "1/21000000000000000000000000000000000290834000000000000000000000000000000845016573"});
    EXPECT_EQ(largest.status, 1);
    EXPECT_EQ(largest.out, "0.(3)\trepeats\t0\t1\n\n");
    EXPECT_EQ(largest.err,
              "baseconv: the digit budget 18446744073709551615 does not fit in memory\n");

    // Read from standard input, the line is named and the run goes on.
    const ProcessRun lines =
        baseconv({"-d", "200000000000", "-t", "2"}, "0.5\n0.000000000000000000001\n255\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, "0.1\n\n11111111\n");
    EXPECT_EQ(lines.err, "baseconv: line 2: the digit budget 200000000000 does not fit in "
                         "memory\n");
}

TEST(LimitsTest, ABudgetBeyondTheProcessLimitIsAnErrorToo) {
    if (!LIMITS_MEMORY)
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
    // Ten billion digits of a period of 2 * 3^24 do not fit in 400 MB.
    const ProcessRun run = shell("ulimit -v 400000; printf '0." + std::string(24, '0') +
                                 "1\\n210\\n' | \"$0\" -d 10000000000 -f 3 -t 2");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\n10101\n");
    EXPECT_EQ(run.err, "baseconv: line 1: the digit budget 10000000000 does not fit in memory\n");
}

TEST(LimitsTest, ALineThatRunsOutOfMemoryIsThatLinesErrorAlone) {
    if (!LIMITS_MEMORY)
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
    // Three short lines, then a line of 300 million spaces in 200 MB: a blank line for both
    // engines, so one that must be kept whole. It is passed over to its end, and the line
    // after it is answered.
    for (const char* engine : {"", "--classic"}) {
        const ProcessRun run =
            shell(std::string("{ printf '1\\n2\\n3\\n'; head -c 300000000 /dev/zero | tr '\\0' ' "
                              "'; printf '\\n4\\n'; } | (ulimit -v 200000; \"$0\" ") +
                  engine + ")");
        EXPECT_EQ(run.status, 1) << engine;
        EXPECT_EQ(run.out, "1\n2\n3\n\n4\n") << engine;
        EXPECT_EQ(run.err, "baseconv: line 4: out of memory\n") << engine;
    }
    // A number of 100 million digits fits as a line, but not as digits and integers beside it:
    // the memory runs out while it is converted, and what it took comes back for the next line.
    const ProcessRun converted =
        shell("{ head -c 100000000 /dev/zero | tr '\\0' 7; printf '\\n0.5\\n'; } | "
              "(ulimit -v 250000; \"$0\" -t 3)");
    EXPECT_EQ(converted.status, 1);
    EXPECT_EQ(converted.out, "\n0.(1)\n");
    EXPECT_EQ(converted.err, "baseconv: line 1: out of memory\n");
}

TEST(LimitsTest, TheLargestBudgetTheMemoryCheckAdmitsIsConverted) {
    if (!LIMITS_MEMORY)
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
#if defined(BASECONV_BIGINT_BOOST)
    GTEST_SKIP() << "the peaks are GMP's, and cpp_int's long division takes minutes for the "
                    "tens of millions of digits that fit";
#endif
    // A period that never ends within the budget, in 150 MB: from 12 bytes a digit down, the
    // budgets grow by a tenth until the check admits one. That one, at most a tenth below the
    // check's own bound, is converted whole, not begun and then run out of memory; and the line
    // after it is answered either way.
    const double memory = 150000.0 * 1024;
    for (const char* base : {"2", "3", "10", "16", "47", "64", "68"}) {
        bool admitted = false;
        for (double bytesPerDigit = 12; !admitted && bytesPerDigit > 1; bytesPerDigit /= 1.1) {
            const auto budget = static_cast<std::uint64_t>(memory / bytesPerDigit);
            const ProcessRun run =
                shell("printf '1/1000000000000000000000000000057\\n0.5\\n' | "
                      "(ulimit -v 150000; \"$0\" -i -t " +
                      std::string(base) + " -d " + std::to_string(budget) + ") | cut -c1-2");
            admitted = run.err.empty();
            if (!admitted) {
                EXPECT_EQ(run.err, "baseconv: line 1: the digit budget " + std::to_string(budget) +
                                       " does not fit in memory\n")
                    << "base " << base;
            }
            EXPECT_EQ(run.out, admitted ? "0.\n0.\n" : "\n0.\n") << "base " << base;
        }
        EXPECT_TRUE(admitted) << "base " << base;
    }
}

TEST(LimitsTest, SevenHundredMillionBinaryDigitsFitInTwoGigabytes) {
    if (!LIMITS_MEMORY)
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
    // Admitted, and made: about 2 bytes a digit, where the check once counted 2.5 and then ran
    // out at 3.
    const ProcessRun run = shell("(ulimit -v 2048000; printf '1/1000000000000000000000000000057"
                                 "\\n0.5\\n' | \"$0\" -t 2 -d 700000000) | tail -c 14");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.substr(run.out.find('\n') - 3), "...\n0.1\n");
}

TEST(LimitsTest, ALineKnownToBeRejectedIsPassedOverInConstantMemory) {
    if (!LIMITS_MEMORY)
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
    struct Case {
        std::string engine;
        std::string line; // shell commands that write one line, its "\n" excepted
        std::string err;
    };
    // Lines longer than the memory the run is given.
    const std::string zeros = "head -c 120000000 /dev/zero";
    const std::string digits = zeros + " | tr '\\0' 1";
    const Case cases[] = {
        // A fault at the first byte, and a fault after 5 MB of digits.
        {"", zeros, "'\\x00' at column 1 is not a digit of base 10"},
        {"--classic", zeros, "'digit' \\x00 not valid for base 10 at column 1"},
        {"", "head -c 5000000 /dev/zero | tr '\\0' 1; printf 'g'; " + digits,
         "'g' at column 5000001 is not a digit of base 10"},
        {"", "printf '0.(3)'; " + digits, "'1' at column 6 is a digit after the period"},
        // Expressions: an operator without its operand, an operand without its operator.
        {"", "printf '1+*'; " + digits, "'*' at column 3 has no operand before it"},
        {"", "printf '(1)'; " + digits, "'1' at column 4 has no operator before it"},
        // The window's converter: too many digits for sure, but which message depends on the
        // points to come: a second one, at the very end, makes the first one the fault.
        {"--classic", "printf '1.'; " + digits, "Integer or fraction too big."},
        {"--classic", "printf '1.'; " + digits + "; printf '.'",
         "'digit' . not valid for base 10 at column 2"},
        {"--classic", digits + "; printf 'g'", "'digit' G too big for base 10 at column 120000001"},
        // A "\r" before the "\n" stays out of the line.
        {"--classic", "printf '1.'; " + digits + "; printf '\\r'", "Integer or fraction too big."},
    };
    for (const Case& c : cases) {
        const ProcessRun run = shell("{ " + c.line +
                                     "; printf '\\n255\\n'; } | (ulimit -v 80000; "
                                     "\"$0\" " +
                                     c.engine + ")");
        EXPECT_EQ(run.status, 1) << c.line;
        EXPECT_EQ(run.out, "\nFF\n") << c.line;
        EXPECT_EQ(run.err, "baseconv: line 1: " + c.err + "\n") << c.line;
    }
}

TEST(LimitsTest, ResultsAndMessagesKeepTheirOrderInOneFile) {
    for (const char* engine : {"", "--classic"}) {
        const ProcessRun run =
            shell(std::string("printf '1\\ng\\n2\\n\\n3' | \"$0\" ") + engine + " 2>&1");
        EXPECT_EQ(run.status, 1) << engine;
        const std::string message = *engine == '\0' ? "'g' at column 1 is not a digit of base 10"
                                                    : "'digit' G too big for base 10 at column 1";
        EXPECT_EQ(run.out, "1\nbaseconv: line 2: " + message + "\n\n2\n\n3\n") << engine;
    }
}

// A reader that takes one line and goes: baseconv converts at most one more line. Its input is
// written only once its output is closed, so that what it does after is not a race.
TEST(LimitsTest, AReaderThatGoesAwayStopsTheRunAtOnce) {
    std::signal(SIGPIPE, SIG_IGN); // this test's own writes into a finished baseconv
    for (const char* engine : {"", "--classic"}) {
        int input[2];
        int output[2];
        ASSERT_EQ(pipe(input), 0);
        ASSERT_EQ(pipe(output), 0);
        const std::string errPath = temporaryPath("lost-reader");
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            std::signal(SIGPIPE, SIG_DFL);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            std::freopen(errPath.c_str(), "w", stderr);
            for (int fd : {input[0], input[1], output[0], output[1]})
                close(fd);
            execl(BASECONV_BINARY, BASECONV_BINARY, *engine == '\0' ? nullptr : engine, nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        ASSERT_EQ(write(input[1], "y\n", 2), 2);
        char first = 0;
        ASSERT_EQ(read(output[0], &first, 1), 1); // the empty line of the rejected "y"
        EXPECT_EQ(first, '\n');
        close(output[0]);
        std::string yes;
        for (int i = 0; i < 100'000; ++i)
            yes += "y\n";
        for (std::size_t sent = 0; sent < yes.size();) {
            const ssize_t count = write(input[1], yes.data() + sent, yes.size() - sent);
            if (count <= 0)
                break; // baseconv has stopped
            sent += static_cast<std::size_t>(count);
        }
        close(input[1]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << engine;
        const std::string messages = readFile(errPath);
        std::remove(errPath.c_str());
        // The first line's message, and the second's, whose empty line is the write that fails.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 2) << engine << messages;
    }
    std::signal(SIGPIPE, SIG_DFL);
}

} // namespace
