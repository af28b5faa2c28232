// baseconv's machine formats as a process: --bits, --fixed and --float with --encode, --decode,
// --unsigned, --round and -i; every error they have, with its message and exit status.
#include "Process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the built baseconv once per table row and compares its exit status, standard output and
// standard error, character for character, with what the row expects. The tables go through
// expectRuns; tests that need several input lines, very long lines or only the start of a message
// call baseconv directly. Every row is a process of its own, so no row depends on one before it.
// The expected statuses follow one scheme: 0 when every value was answered, 1 when a value was
// rejected, 2 when the command line itself was.
struct Run {
    // One string is one argument, so "1111 1111" is a single pattern with a space in it. A "--"
    // stands before values that begin with a minus sign, so that they are read as numbers and not
    // as options.
    std::vector<std::string> arguments;
    int status;
    // One line per value. A rejected value leaves an empty line, which keeps results lined up with
    // their inputs: -129 and -128 in 8 bits give "\n80\n".
    std::string out;
    std::string err;
};

// Every run in the list gets the same `input`. The checks are EXPECT, not ASSERT, so one wrong row
// does not hide the results of the rows after it.
void expectRuns(const std::vector<Run>& runs, const std::string& input = "") {
    for (const Run& r : runs) {
        const ProcessRun run = baseconv(r.arguments, input);
        // All rows fail at the same source lines below, so the arguments are what tells them
        // apart. Each is cut at 40 characters because some rows pass numbers of 16,384 digits.
        std::string what;
        for (const std::string& a : r.arguments)
            what += (a.size() > 40 ? a.substr(0, 40) + "..." : a) + " ";
        EXPECT_EQ(run.status, r.status) << what;
        EXPECT_EQ(run.out, r.out) << what;
        EXPECT_EQ(run.err, r.err) << what;
    }
}

// The double nearest to 0.1, in full. Its last set bit is worth 2^-55, hence 55 decimals. It lies
// a little above 0.1, so the error column of the -i row is this number less 0.1, and positive.
const std::string TENTH_AS_DOUBLE = "0.1000000000000000055511151231257827021181583404541015625";

// A negative value v in n bits is stored as 2^n + v: -5 in 32 bits is 4294967296 - 5, or FFFFFFFB.
// The pattern is then written as an unsigned number in each output base, so -1 in 8 bits is 255
// everywhere: 377 in base 8, 7V in base 32 (7 * 32 + 31), 100110 in base 3 (243 + 9 + 3).
TEST(FormatsTest, TwosComplementPatternsInEveryBase) {
    // Decoding takes 2^n off again when the top bit is set, unless --unsigned is given. At 65536
    // bits, 8 and 16,383 zeros in base 16 is 2^65535, which becomes -2^65535: the same digits with
    // a minus sign.
    expectRuns({
        {{"-t", "16", "--bits", "32", "--encode", "--", "-5"}, 0, "FFFFFFFB\n", ""},
        {{"-t", "2", "--bits", "8", "--encode", "--", "-1"}, 0, "11111111\n", ""},
        {{"-t", "16", "--bits", "12", "--encode", "5"}, 0, "005\n", ""},
        {{"-t", "10", "--bits", "8", "--encode", "--", "-1"}, 0, "255\n", ""},
        {{"-f", "16", "-t", "10", "--bits", "32", "--decode", "FFFFFFFB"}, 0, "-5\n", ""},
        {{"-t", "2,8,10,16,32,3", "--bits", "8", "--encode", "--", "-1"},
         0,
         "11111111\t377\t255\tFF\t7V\t100110\n",
         ""},
        {{"-t", "2", "-g", "4", "--bits=8", "--encode", "5"}, 0, "0000 0101\n", ""},
        {{"-t", "16", "--lower", "--bits", "16", "--encode", "--", "-2"}, 0, "fffe\n", ""},
        {{"--bits", "8", "--unsigned", "--encode", "-t", "16", "255", "0"}, 0, "FF\n00\n", ""},
        {{"-f", "2", "-t", "10", "--bits", "8", "--unsigned", "--decode", "1111 1111"},
         0,
         "255\n",
         ""},
        // Without --encode or --decode: the value itself, once it is in range.
        {{"-t", "16", "--bits", "8", "--", "-128"}, 0, "-80\n", ""},
        // The widths' ends: 1 bit holds -1 and 0; 64; 65,536.
        {{"-t", "2", "--bits", "1", "--encode", "--", "-1", "0"}, 0, "1\n0\n", ""},
        {{"-f", "2", "-t", "10", "--bits", "1", "--decode", "1"}, 0, "-1\n", ""},
        {{"-t", "16", "--bits", "64", "--encode", "--", "-9223372036854775808"},
         0,
         "8000000000000000\n",
         ""},
        {{"-t", "16", "--bits", "65536", "--encode", "--", "-1"},
         0,
         std::string(16'384, 'F') + "\n",
         ""},
        {{"-f", "16", "-t", "16", "--bits", "65536", "--decode", "8" + std::string(16'383, '0')},
         0,
         "-8" + std::string(16'383, '0') + "\n",
         ""},
    });
}

TEST(FormatsTest, FixedPointRoundsToItsUnit) {
    // Decoding divides by 2^N: FFFF in 1.15 is -1 unit, -1/32768, and in unsigned 8.8 it is
    // 65535/256. A format without integer bits, such as 0.4, works only with --unsigned, since a
    // signed one needs a bit for its sign.
    expectRuns({
        {{"-t", "16", "--fixed", "1.15", "--encode", "0.5", "--", "-1"}, 0, "4000\n8000\n", ""},
        {{"-t", "10", "--fixed", "1.15", "--encode", "-i", "0.1"},
         0,
         "3277\t0.000006103515625\n",
         ""},
        {{"-t", "10", "--fixed", "1.15", "--round", "down", "-i", "0.1"},
         0,
         "0.0999755859375\t-0.0000244140625\n",
         ""},
        // Ties go to the even unit: 0.25 and 0.75 in units of 0.5.
        {{"-t", "10", "--fixed", "8.1", "0.25", "0.75", "--", "-0.75"}, 0, "0\n1\n-1\n", ""},
        {{"-f", "16", "-t", "10", "--fixed", "1.15", "--decode", "8000", "7FFF", "FFFF"},
         0,
         "-1\n0.999969482421875\n-0.000030517578125\n",
         ""},
        {{"-f", "16", "-t", "10", "--fixed", "8.8", "--unsigned", "--decode", "FFFF"},
         0,
         "255.99609375\n",
         ""},
        {{"-t", "2", "--fixed", "0.4", "--unsigned", "--encode", "0.5"}, 0, "1000\n", ""},
    });
}

// The value is rounded to the format first; then that stored value is written exactly, or its bit
// pattern with --encode. The columns of -i are the result, sign, exponent bits, fraction bits,
// hexadecimal form, class, and the stored value less the given one in the output base. Rounding
// shows in the last digits: 0.1 as a single ends in CCCD, rounded up, while bfloat16 with --round
// down cuts it to 3DCC.
TEST(FormatsTest, FloatsStoreTheirValueExactly) {
    // Half's largest finite number is 65504 and the next step would be 65536. Their midpoint,
    // 65520, is a tie that goes to infinity, while 65519 still rounds to 65504. Patterns in bases
    // 2 and 16 are padded to the full width, but in base 3 they are plain numbers: 1 as a half is
    // 3C00, 15360, written 210001220 with no leading zeros.
    expectRuns({
        {{"-t", "10", "--float", "double", "0.1"}, 0, TENTH_AS_DOUBLE + "\n", ""},
        {{"-t", "16", "--float", "single", "--encode", "0.1"}, 0, "3DCCCCCD\n", ""},
        {{"-t", "2", "--float", "single", "--encode", "0.1"},
         0,
         "00111101110011001100110011001101\n",
         ""},
        {{"-t", "10", "-i", "--float", "binary64", "0.1"},
         0,
         TENTH_AS_DOUBLE + "\t0\t01111111011\t1001100110011001100110011001100110011001100110011010"
                           "\t0x1.999999999999ap-4\tnormal\t0."
                           "0000000000000000055511151231257827021181583404541015625\n",
         ""},
        // In base 3 its fraction repeats; the period is far beyond the budget.
        {{"-t", "3", "-d", "10", "--float", "double", "0.1"}, 0, "0.0022002200...\n", ""},
        {{"-t", "16", "-i", "--float", "half", "--encode", "0.1"},
         0,
         "2E66\t0\t01011\t1001100110\t0x1.998p-4\tnormal\t-0.0001(9)\n",
         ""},
        {{"-t", "16", "--float", "x87", "--encode", "1"}, 0, "3FFF8000000000000000\n", ""},
        {{"-t", "16", "--float", "quad", "--encode", "0.1"},
         0,
         "3FFB999999999999999999999999999A\n",
         ""},
        {{"-t", "16", "--float", "bfloat16", "--encode", "--round", "down", "0.1"},
         0,
         "3DCC\n",
         ""},
        {{"-t", "3", "--float", "half", "--encode", "1"}, 0, "210001220\n", ""},
        // Overflow: to infinity to the nearest, to the largest finite number toward zero.
        {{"-t", "10", "--float", "half", "65519", "65520", "--", "-1000000"},
         0,
         "65504\ninf\n-inf\n",
         ""},
        {{"-t", "10", "--float", "half", "--round", "down", "1000000"}, 0, "65504\n", ""},
        {{"-t", "10", "-i", "--float", "half", "70000"},
         0,
         "inf\t0\t11111\t0000000000\tinf\tinfinite\tinf\n",
         ""},
        // Zeros keep the sign they are written with, and a value too small for the format's
        // least subnormal number becomes a zero of its sign.
        {{"-t", "16", "--float", "half", "--encode", "--", "-0", "0", "-0.00", "-0.00000001"},
         0,
         "8000\n0000\n8000\n8000\n",
         ""},
        {{"-t", "10", "--float", "single", "--", "-1/1" + std::string(46, '0')}, 0, "-0\n", ""},
        // The least subnormal number, 2^-149, in full.
        {{"-t", "10", "-d", "200", "--float", "single",
          "1/713623846352979940529142984724747568191373312"},
         0,
         "0." + std::string(44, '0') +
             "140129846432481707092372958328991613128026194187651577175706828388979108268586060148"
             "663818836212158203125\n",
         ""},
    });
}

// Decoding never rounds to the format, but without -d the written result stops after 64 places and
// ends in "...": the least single has 44 zeros and then 20 digits. The sign of a NaN appears only
// in its own column; the value is "nan" either way.
TEST(FormatsTest, DecodesEveryClassOfFloatPattern) {
    // With the exponent all ones and a fraction that is not zero, the fraction's top bit decides:
    // set in 7FC00001, so quiet with payload 1; clear in FF800003, so signalling with payload 3. A
    // double keeps 51 bits below that bit, hence 13 digits of payload in base 16.
    expectRuns({
        {{"-f", "16", "-t", "10", "--float", "single", "--decode", "3F800000", "80000000",
          "7F800000", "FF800000", "7FC00000", "00000001"},
         0,
         "1\n-0\ninf\n-inf\nnan\n0." + std::string(44, '0') + "14012984643248170709...\n",
         ""},
        {{"-f", "16", "-t", "10", "-i", "--float", "single", "--decode", "7FC00001", "FF800003",
          "807FFFFF"},
         0,
         "nan\t0\t11111111\t10000000000000000000001\tnan\tNaN\tquiet\t1\n"
         "nan\t1\t11111111\t00000000000000000000011\tnan\tNaN\tsignalling\t3\n"
         "-0." +
             std::string(37, '0') +
             "117549421069244107548702944...\t1\t00000000"
             "\t11111111111111111111111\t-0x0.fffffep-126\tsubnormal\n",
         ""},
        // The payload is a pattern of the fraction bits below the quiet bit: padded in base 16.
        {{"-f", "16", "-t", "16", "-i", "--float", "double", "--decode", "7FF8000000000001"},
         0,
         "nan\t0\t11111111111\t1000000000000000000000000000000000000000000000000001\tnan\tNaN"
         "\tquiet\t0000000000001\n",
         ""},
        // x87: its integer bit's own classes, which the 80387 answers with a NaN but for the
        // pseudo-subnormal.
        {{"-f", "16", "-t", "16", "-i", "--float", "x87", "--decode", "3FFF0000000000000000",
          "7FFF0000000000000000", "00008000000000000000", "3FFF8000000000000000"},
         0,
         "nan\t0\t011111111111111\t0000000000000000000000000000000000000000000000000000000000000000"
         "\tnan\tunnormal\n"
         "nan\t0\t111111111111111\t0000000000000000000000000000000000000000000000000000000000000000"
         "\tnan\tpseudo-infinite\n"
         "0." +
             std::string(64, '0') +
             "...\t0"
             "\t000000000000000\t1000000000000000000000000000000000000000000000000000000000000000"
             "\t0x1p-16382\tpseudo-subnormal\n"
             "1\t0\t011111111111111\t10000000000000000000000000000000000000000000000000000000000000"
             "00"
             "\t0x1p+0\tnormal\n",
         ""},
    });
}

// The range is checked after rounding. 0.99999 is 32767.67 units of 1.15 and rounds to 32768, one
// more than the largest, so the message gives the rounded value too. A value that is itself a
// multiple of the unit, such as 1, is only called outside.
TEST(FormatsTest, AValueOutsideTheFormatNamesTheRange) {
    // Exponents in a range are written in the input base as well: 2^FFFF is 2^65535 in base 16,
    // and 2^-120 is 2^-15 in base 3. The widths named in the options and in the messages stay
    // decimal.
    expectRuns({
        {{"--bits", "8", "--encode", "--", "-129", "-128"},
         1,
         "\n80\n",
         "baseconv: -129 is outside the 8-bit range -128 to 127\n"},
        {{"--bits", "8", "-t", "10", "128", "0.5"},
         1,
         "\n\n",
         "baseconv: 128 is outside the 8-bit range -128 to 127\n"
         "baseconv: 0.5 is not a whole number of the 8-bit range -128 to 127\n"},
        {{"--bits", "8", "--unsigned", "--encode", "--", "-1", "256"},
         1,
         "\n\n",
         "baseconv: -1 is outside the 8-bit unsigned range 0 to 255\n"
         "baseconv: 256 is outside the 8-bit unsigned range 0 to 255\n"},
        // Values and ranges in the input base; ends too long to write as powers of two.
        {{"-f", "16", "--bits", "8", "--encode", "100"},
         1,
         "\n",
         "baseconv: 100 is outside the 8-bit range -80 to 7F\n"},
        {{"-f", "16", "--bits", "65536", "--encode", "8" + std::string(16'383, '0')},
         1,
         "\n",
         "baseconv: 8000000000000000000000000000000000000... is outside the 65536-bit range "
         "-2^FFFF to 2^FFFF - 1\n"},
        {{"--fixed", "1.15", "--encode", "1", "0.99999", "--", "-1.00002"},
         1,
         "\n\n\n",
         "baseconv: 1 is outside the 1.15 fixed-point range -1 to 0.999969482421875\n"
         "baseconv: 0.99999 rounds to 1, outside the 1.15 fixed-point range -1 to "
         "0.999969482421875\n"
         "baseconv: -1.00002 rounds to -1.000030517578125, outside the 1.15 fixed-point range -1 "
         "to 0.999969482421875\n"},
        {{"--fixed", "8.8", "--unsigned", "256"},
         1,
         "\n",
         "baseconv: 256 is outside the unsigned 8.8 fixed-point range 0 to 255.99609375\n"},
        // In base 3 the top of Q15 does not end: its power of two instead.
        {{"-f", "3", "--fixed", "1.15", "--encode", "1"},
         1,
         "\n",
         "baseconv: 1 is outside the 1.15 fixed-point range -1 to 1 - 2^-120\n"},
    });
}

// A pattern may be shorter than the width but not longer, and it takes no sign, point or prefix,
// even after "--". The limit in the message is the largest pattern, in the input base.
TEST(FormatsTest, APatternMustBeDigitsOfTheWidth) {
    expectRuns({
        {{"-f", "16", "--bits", "8", "--decode", "1FF", "FF"},
         1,
         "\n-1\n",
         "baseconv: 1FF has more than 8 bits: the 8-bit patterns are 0 to FF\n"},
        {{"-f", "16", "--fixed", "1.15", "--decode", "10000"},
         1,
         "\n",
         "baseconv: 10000 has more than 16 bits: the 1.15 fixed-point patterns are 0 to FFFF\n"},
        {{"-f", "16", "--float", "single", "--decode", "100000000"},
         1,
         "\n",
         "baseconv: 100000000 has more than 32 bits: the binary32 patterns are 0 to FFFFFFFF\n"},
        {{"-f", "16", "--bits", "8", "--decode", "--", "-1", "1.0", "0x1"},
         1,
         "\n\n\n",
         "baseconv: '-' at column 1 is not a digit of base 16 (a pattern is digits only)\n"
         "baseconv: '.' at column 2 is not a digit of base 16 (a pattern is digits only)\n"
         "baseconv: 'x' at column 2 is not a digit of base 16 (a pattern is digits only)\n"},
    });
    // Lines of standard input: each message names its line; a blank line stays blank.
    const ProcessRun run =
        baseconv({"-f", "2", "-t", "16", "--bits", "4", "--decode"}, "1111\n\n10000\n0111\n");
    EXPECT_EQ(run.status, 1);
    // The two empty lines have different causes: the second input line was blank, the third was
    // rejected. 1111 fills all 4 bits and so is -1.
    EXPECT_EQ(run.out, "-1\n\n\n7\n");
    EXPECT_EQ(run.err, "baseconv: line 3: 10000 has more than 4 bits: the 4-bit patterns are 0 "
                       "to 1111\n");
}

// A pattern line longer than what is kept whole is checked as it arrives: the first character
// that is no digit is named, and the rest passed over.
TEST(FormatsTest, ALongPatternLineIsCheckedAsItArrives) {
    // The ten leading digits are already more than 8 bits, yet the expected message is about the 2
    // at column 11: a character that is no digit takes precedence over the width.
    const std::string longLine = std::string(10, '1') + "2" + std::string(200'000, '1');
    const ProcessRun run =
        baseconv({"-f", "2", "-t", "16", "--bits", "8", "--decode"}, longLine + "\n11\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\n3\n");
    EXPECT_EQ(run.err, "baseconv: line 1: '2' at column 11 is not a digit of base 2 (a pattern is "
                       "digits only)\n");
    // At the widest format a long line can be right: 65,536 digits just fit, and one more is too
    // many.
    const ProcessRun wide =
        baseconv({"-f", "2", "-t", "16", "--bits", "65536", "--decode"},
                 "1" + std::string(65'535, '0') + "\n1" + std::string(65'536, '0') + "\n");
    EXPECT_EQ(wide.status, 1);
    // 2^65535 is 8 and 16,383 zeros in base 16, because 4 * 16,383 + 3 = 65,535.
    EXPECT_EQ(wide.out, "-8" + std::string(16'383, '0') + "\n\n");
    // The exponent 65536 is written in base 2 here, as 1 and 16 zeros.
    EXPECT_EQ(wide.err, "baseconv: line 2: 1000000000000000000000000000000000000... has more "
                        "than 65536 bits: the 65536-bit patterns are 0 to 2^10000000000000000 - "
                        "1\n");
}

TEST(FormatsTest, UsageErrorsOfTheFormatOptions) {
    // Each pair is the arguments and the message without its "baseconv: " prefix. 65536.1 fails by
    // its sum, 65537 bits. 0.16 has an allowed sum but no bit for the sign, so it has a message of
    // its own. --classic refuses the format options whether it comes before or after them.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bits", "0"}, "width '0' is not a whole number from 1 to 65536"},
        {{"--bits", "65537"}, "width '65537' is not a whole number from 1 to 65536"},
        {{"--bits=8x"}, "width '8x' is not a whole number from 1 to 65536"},
        {{"--bits"}, "option '--bits' needs a width"},
        {{"--fixed", "15"},
         "'15' is not M.N, M integer bits and N fraction bits, together 1 "
         "to 65536"},
        {{"--fixed", "0.0"},
         "'0.0' is not M.N, M integer bits and N fraction bits, together 1 "
         "to 65536"},
        {{"--fixed", "65536.1"},
         "'65536.1' is not M.N, M integer bits and N fraction bits, "
         "together 1 to 65536"},
        {{"--fixed", "0.16"},
         "--fixed 0.16 has no integer bit for the sign: give M >= 1, or "
         "--unsigned"},
        {{"--float", "binary80"},
         "'binary80' is not a float format: binary16 (half), bfloat16, "
         "binary32 (single), binary64 (double), binary128 (quad) or "
         "x87"},
        {{"--bits", "8", "--float", "half"},
         "--bits and --float cannot go together: one format "
         "at a time"},
        {{"--fixed=1.15", "--bits=16"},
         "--fixed and --bits cannot go together: one format at a "
         "time"},
        {{"--encode", "1"}, "--encode needs a format: --bits, --fixed or --float"},
        {{"--decode"}, "--decode needs a format: --bits, --fixed or --float"},
        {{"--unsigned"}, "--unsigned needs a format: --bits, --fixed or --float"},
        {{"--bits", "8", "--encode", "--decode"}, "--encode and --decode cannot go together"},
        {{"--float", "half", "--unsigned"},
         "--unsigned is for --bits and --fixed: a float has a "
         "sign bit of its own"},
        {{"--classic", "--float", "half"},
         "option '--float' is not one of --classic's (-f, -t, "
         "-i)"},
        {{"--encode", "--classic"}, "option '--encode' is not one of --classic's (-f, -t, -i)"},
    };
    for (const auto& [arguments, problem] : cases) {
        // The input is a number that could be converted, so the empty output expected below shows
        // that the options are refused before anything is answered.
        const ProcessRun run = baseconv(arguments, "1\n");
        EXPECT_EQ(run.status, 2) << problem;
        EXPECT_EQ(run.out, "") << problem;
        // Only the start is compared, up to "usage: baseconv ", so the usage text can change
        // without touching this table.
        EXPECT_TRUE(run.err.starts_with("baseconv: " + problem + "\nusage: baseconv ")) << run.err;
    }
    // The same format twice: the last one counts.
    expectRuns(
        {{{"--bits", "4", "--bits", "8", "--encode", "-t", "16", "--", "-1"}, 0, "FF\n", ""}});
}

} // namespace
