// baseconv as a process with expressions: arithmetic in any base, literals naming their base,
// the pasted forms, every message of a rejected expression, --fraction and --steps.
#include "Process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

void expectRuns(const std::vector<Expected>& runs) {
    for (const Expected& r : runs) {
        const ProcessRun run = baseconv(r.arguments, r.input);
        const std::string what = r.arguments.empty() ? r.input : r.arguments.back();
        EXPECT_EQ(run.status, r.status) << what;
        EXPECT_EQ(run.out, r.out) << what;
        EXPECT_EQ(run.err, r.err) << what;
    }
}

TEST(ExpressionProcessTest, ComputesInAnyBase) {
    expectRuns({
        {{"-f", "16", "F423F.FD*100", "ff+1", "FF/10"}, "", 0, "F423FFD\n100\nF.F\n", ""},
        {{"-t", "10", "--", "-2^2", "2^-3", "2**3**2", "1/-3", "0.(3)/0.5", "-22/7", "(1+2)*3"},
         "",
         0,
         "-4\n0.125\n512\n-0.(3)\n0.(6)\n-3.(142857)\n9\n",
         ""},
        // A period as an operand; a fraction in base 12.
        {{"-t", "10", "0.(142857)*7", "0.1(6)-1/6"}, "", 0, "1\n0\n", ""},
        {{"-f", "12", "-t", "12", "0.4+1/3", "B/10+1/3"}, "", 0, "0.8\n1.3\n", ""},
        // Literals naming their base: prefixes where their letter is no digit, '#', B#.
        {{"-t", "10", "0xff8800", "#FF8800", "0o17+0b101", "16#FF.8", "2#0.(01)", "68#zz"},
         "",
         0,
         "16746496\n16746496\n20\n255.5\n0.(3)\n4623\n",
         ""},
        {{"-f", "16", "0xff8800", "#FF8800"}, "", 0, "FF8800\nFF8800\n", ""},
        {{"-f", "36", "-t", "10", "0x10", "16#10"}, "", 0, "42804\n16\n", ""},
        {{"-f", "2", "-t", "2", "16#F+1"}, "", 0, "10000\n", ""},
        // The machine formats take the value of an expression.
        {{"-t", "16", "--bits", "8", "--encode", "--", "-2^2", "0x40+0b11"}, "", 0, "FC\n43\n", ""},
        // In base 40 and above '^' is a digit: ** is the power.
        {{"-f", "40", "-t", "10", "5^2", "5**2"}, "", 0, "9562\n25\n", ""},
        // Pasted forms: separators, tabs, no-break and thin spaces.
        {{"1_000_000", "1\t000", "1\u00a0000", "1\u202f000", "1\u2009000", "16#FF_FF"},
         "",
         0,
         "F4240\n3E8\n3E8\n3E8\n3E8\nFFFF\n",
         ""},
        // A line of spaces of any kind is blank.
        {{}, "\t\u00a0 \n1+1\n", 0, "\n2\n", ""},
    });
}

TEST(ExpressionProcessTest, EveryFaultIsNamedWithItsColumn) {
    expectRuns({
        {{"1+", "*2", "(1+2", "1+2)", "()", "(1)(2)", "70#1", "1.5#3", "1/0", "1/(2-2)", "16#G",
          "0x1g", "12g4", "2^0.5", "0^-1", "2^(10^15)", "10^10^10", "1__0"},
         "",
         1,
         std::string(18, '\n'),
         "baseconv: '+' at column 2 is not followed by an operand\n"
         "baseconv: '*' at column 1 has no operand before it\n"
         "baseconv: '(' at column 1 opens a parenthesis that is not closed\n"
         "baseconv: ')' at column 4 closes no parenthesis\n"
         "baseconv: '(' at column 1 is not followed by an operand\n"
         "baseconv: '(' at column 4 has no operator before it\n"
         "baseconv: '#' at column 3 follows a base outside 2 to 68\n"
         "baseconv: '#' at column 4 does not follow a base in decimal digits\n"
         "baseconv: '/' at column 2 divides by zero\n"
         "baseconv: '/' at column 2 divides by zero\n"
         "baseconv: 'G' at column 4 is not a digit of base 16\n"
         "baseconv: 'g' at column 4 is not a digit of base 16\n"
         "baseconv: 'g' at column 3 is not a digit of base 10\n"
         "baseconv: '^' at column 2: exponent is not a whole number\n"
         "baseconv: '^' at column 2 raises zero to a negative power\n"
         "baseconv: '^' at column 2: the power would not fit in memory\n"
         "baseconv: '^' at column 3: the power would not fit in memory\n"
         "baseconv: '_' at column 2 is not between two digits\n"},
        {{"--", "2**0.5", "-"},
         "",
         1,
         "\n\n",
         "baseconv: '**' at column 2: exponent is not a whole number\n"
         "baseconv: '-' at column 1 is not followed by an operand\n"},
        // Columns count characters in valid UTF-8, bytes otherwise; a character is named by its
        // code point, or by its byte.
        {{"1\u00a0000\u00e9", "1\u00a0000\xe9", "1\u00a0/0", "x\u20ac", "1\u202e2"},
         "",
         1,
         "\n\n\n\n\n",
         "baseconv: U+00E9 '\u00e9' at column 6 is not a digit of base 10\n"
         "baseconv: '\\xE9' at column 7 is not a digit of base 10\n"
         "baseconv: '/' at column 3 divides by zero\n"
         "baseconv: 'x' at column 1 is not a digit of base 10\n"
         "baseconv: U+202E at column 2 is not a digit of base 10\n"}, // a control is not shown
        // Read from standard input, each line is named.
        {{"-t", "10"},
         "1/3*3\n(2\n2*(3+4)\n",
         1,
         "1\n\n14\n",
         "baseconv: line 2: '(' at column 1 opens a parenthesis that is not closed\n"},
        // The window's converter keeps its rules.
        {{"--classic", "1+1"},
         "",
         1,
         "\n",
         "baseconv: 'digit' + not valid for base 10 at column 2\n"},
    });
}

TEST(ExpressionProcessTest, FractionsInTheOutputBase) {
    expectRuns({
        {{"-t", "10", "--fraction", "0.(142857)", "1/7", "255", "0", "--", "-0.75"},
         "",
         0,
         "1/7\n1/7\n255\n0\n-3/4\n",
         ""},
        {{"-t", "12", "--fraction", "1/7", "0.5"}, "", 0, "1/7\n1/2\n", ""},
        {{"-f", "2", "-t", "2", "--fraction", "0.0(0011)"}, "", 0, "1/1010\n", ""},
        {{"-t", "10", "--fraction", "-g", "3", "1234567/1000"}, "", 0, "1 234 567/1 000\n", ""},
        {{"-t", "16", "--lower", "--fraction", "255/16"}, "", 0, "ff/10\n", ""},
        // Each target so, with its indicators.
        {{"-t", "10,16", "-i", "--fraction", "1/12"},
         "",
         0,
         "1/12\trepeats\t2\t1\t1/C\trepeats\t1\t1\n",
         ""},
    });
    // What --fraction writes reads back as the same value.
    const ProcessRun fraction = baseconv({"-t", "7", "--fraction", "-g", "2", "355/113+2^70"});
    ASSERT_EQ(fraction.status, 0);
    const ProcessRun back = baseconv({"-f", "7", "-t", "10", "--fraction"}, fraction.out);
    EXPECT_EQ(back.out, "133406853141067477287267/113\n");
}

TEST(ExpressionProcessTest, TheWorkingAfterEachAnswer) {
    expectRuns({
        {{"-t", "2", "--steps", "0.1"},
         "",
         0,
         "0.0(0011)\n"
         "integer part 0: no division, its digit is 0\n"
         "fraction part 1/1010, times 10 (base 2): each whole part is the next digit\n"
         "  1: 1/1010 * 10 = 0 + 10/1010\n"
         "  2: 10/1010 * 10 = 0 + 100/1010\n"
         "  3: 100/1010 * 10 = 0 + 1000/1010\n"
         "  4: 1000/1010 * 10 = 1 + 110/1010\n"
         "  5: 110/1010 * 10 = 1 + 10/1010\n"
         "  10/1010 again, as after digit 1: digits 2 to 5 repeat\n",
         ""},
        // Several targets: a line names each base; a rejected line has no working.
        {{"-t", "10,16", "--steps"},
         "2+\n15\n",
         1,
         "\n"
         "15\tF\n"
         "in base 10:\n"
         "integer part 15, divided by 10 (base 10): the remainders are its digits, last first\n"
         "  15 / 10 = 1 remainder 5\n"
         "  1 / 10 = 0 remainder 1\n"
         "in base 16:\n"
         "integer part F, divided by 10 (base 16): the remainders are its digits, last first\n"
         "  F / 10 = 0 remainder F\n",
         "baseconv: line 1: '+' at column 2 is not followed by an operand\n"},
        {{"-t", "10", "-d", "2", "--steps", "--fraction", "3/2"},
         "",
         0,
         "3/2\n"
         "numerator 3, divided by 10 (base 10): the remainders are its digits, last first\n"
         "  3 / 10 = 0 remainder 3\n"
         "denominator 2, divided by 10 (base 10): the remainders are its digits, last first\n"
         "  2 / 10 = 0 remainder 2\n",
         ""},
    });
    // At most 1000 steps a part, then how many more.
    const ProcessRun long_ = baseconv({"-t", "10", "-d", "5000", "--steps", "1/1019"});
    EXPECT_EQ(long_.status, 0);
    EXPECT_NE(long_.out.find("\n  ... 18 more steps, to digit 1018\n"
                             "  1/1019 again, as at the start: digits 1 to 1018 repeat\n"),
              std::string::npos);
}

TEST(ExpressionProcessTest, UsageAndHelp) {
    // Neither with the window's converter, nor with a machine format, which writes its own answers.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--classic", "--fraction", "1"},
          {"--steps", "--classic", "1"},
          {"--float", "double", "--fraction", "1"},
          {"--bits", "8", "--decode", "--steps", "1"}}) {
        const ProcessRun run = baseconv(arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_EQ(run.err.rfind("baseconv: option '--", 0), 0u) << run.err;
    }
    const ProcessRun help = baseconv({"--help"});
    for (const char* mention : {"--fraction", "--steps", "16#FF.8", "0xff", "**", "1_000"})
        EXPECT_NE(help.out.find(mention), std::string::npos) << mention;
}

// The numbers an expression makes are bounded by the memory the process may take: two that
// fit, but not their product.
TEST(ExpressionProcessTest, AResultBeyondMemoryIsThatLinesError) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
#endif
    const ProcessRun run =
        shell("ulimit -v 400000; printf '2^(2^26)*2^(2^26)\\n2^(2^26)/2^(2^26-1)\\n' | \"$0\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\n2\n");
    EXPECT_EQ(run.err, "baseconv: line 1: '*' at column 9: the product would not fit in memory\n");

    // Three million parentheses deep: the line's error, and the run goes on.
    const ProcessRun deep =
        shell("ulimit -v 400000; { head -c 3000000 /dev/zero | tr '\\0' '('; printf 1; "
              "head -c 3000000 /dev/zero | tr '\\0' ')'; printf '\\n7\\n'; } | \"$0\"");
    EXPECT_EQ(deep.status, 1);
    EXPECT_EQ(deep.out, "\n7\n");
    EXPECT_EQ(deep.err.rfind("baseconv: line 1: '(' at column ", 0), 0u) << deep.err;
    EXPECT_NE(deep.err.find(": the expression nests too deeply for memory\n"), std::string::npos);
}

// A long line is answered whole, through the evaluator; one whose fault is early is passed over.
TEST(ExpressionProcessTest, LongLines) {
    std::string sum;
    for (int i = 0; i < 100'000; ++i)
        sum += "1+";
    sum += "1";
    const ProcessRun run = baseconv({}, sum + "\n" + sum + "*\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "186A1\n\n");
    EXPECT_EQ(run.err, "baseconv: line 2: '*' at column 200002 is not followed by an operand\n");
}

} // namespace
