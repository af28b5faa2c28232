// The fraction writer and the working: N/D in any base, grouped, reading back; the steps of
// 1/7 in bases 10 and 12, of 0.1 in base 2, of a 60-digit period, each digit of the working the
// answer's, and the bounds on steps and on the numbers' lengths.
#include <baseconv/Expression.h>
#include <baseconv/FractionWriter.h>
#include <baseconv/Working.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace baseconv;

namespace {

using exact::ExactNumber;
using Lines = std::vector<std::string>;

// A text that does not evaluate makes std::get throw std::bad_variant_access, so a mistyped case
// ends its test instead of comparing some default number. `base` is the one the text is read in,
// not the one a result is written in.
ExactNumber value(const std::string& text, int base = 10) {
    return std::get<ExactNumber>(exact::evaluate(text, base));
}

// Every case is checked twice: the text must match exactly, and evaluated as an expression it must
// give the value back, so the "/" is read as a division.
TEST(FractionWriterTest, WritesTheReducedFractionThatReadsBack) {
    struct Case {
        const char* value; // an expression in base 10
        // The base the fraction is written in, and the one its text is read back in; `value`
        // itself is read in base 10.
        int base;
        std::uint64_t grouping;
        bool lowerCase;
        const char* text;
    };
    // Digits above 35 follow the 68-symbol alphabet, where six signs stand between Z and a. In
    // base 62, 3000 = 48 * 62 + 24 is therefore "gO", and in base 68, 4623 = 67 * 68 + 67 is "zz".
    // Grouping counts from the right end of the numerator and of the denominator separately, as in
    // "1111 1111/1 0000".
    const Case cases[] = {
        {"0.(142857)", 10, 0, false, "1/7"},
        {"1/7", 12, 0, false, "1/7"},
        {"0.1", 2, 0, false, "1/1010"},
        {"2#0.0(0011)", 2, 0, false, "1/1010"},
        {"-22/7", 10, 0, false, "-22/7"},
        {"-6/4", 10, 0, false, "-3/2"},
        {"255", 16, 0, false, "FF"}, // a whole number has no "/1"
        {"-255", 16, 0, false, "-FF"},
        {"0", 10, 0, false, "0"},
        {"-0", 10, 0, false, "0"},
        {"1234567/1000", 10, 3, false, "1 234 567/1 000"},
        {"255/16", 2, 4, false, "1111 1111/1 0000"},
        {"255/16", 16, 0, true, "ff/10"},
        {"3000/7", 62, 0, true, "gO/7"}, // lower case only up to base 36
        {"1/3", 3, 0, false, "1/10"},
        {"4623/68", 68, 0, false, "zz/10"},
    };
    for (const Case& c : cases) {
        exact::WriteOptions options;
        options.base = c.base;
        options.grouping = c.grouping;
        options.lowerCase = c.lowerCase;
        const ExactNumber x = value(c.value);
        const std::string text = exact::writeFraction(x, options);
        EXPECT_EQ(text, c.text) << c.value;
        // Reading in c.base matters: "1/1010" is a tenth in base 2 but 1/1010 in base 10. The
        // spaces of grouping and the lower-case letters have to be accepted here too.
        EXPECT_TRUE(exact::sameValue(value(text, c.base), x)) << c.value;
    }
}

// The text is read in base 10 whatever `base` is; `base` is that of the working alone. The limits
// on steps and lengths keep their defaults, so tests of other limits call workingOf directly.
Lines working(const std::string& text, int base, std::uint64_t digits = 64,
              exact::Rounding rounding = exact::Rounding::Down) {
    exact::WorkingOptions options;
    options.base = base;
    options.digits = digits;
    options.rounding = rounding;
    return exact::workingOf(value(text), options);
}

TEST(WorkingTest, OneSeventhInBasesTenAndTwelve) {
    // The remainders run 1, 3, 2, 6, 4, 5 and then 1 again. A remainder determines all the digits
    // after it, so the first one to come back closes the period, here at the very start.
    EXPECT_EQ(working("1/7", 10), (Lines{
                                      "integer part 0: no division, its digit is 0",
                                      "fraction part 1/7, times 10 (base 10): each whole part "
                                      "is the next digit",
                                      "  1: 1/7 * 10 = 1 + 3/7",
                                      "  2: 3/7 * 10 = 4 + 2/7",
                                      "  3: 2/7 * 10 = 2 + 6/7",
                                      "  4: 6/7 * 10 = 8 + 4/7",
                                      "  5: 4/7 * 10 = 5 + 5/7",
                                      "  6: 5/7 * 10 = 7 + 1/7",
                                      "  1/7 again, as at the start: digits 1 to 6 repeat",
                                  }));
    // The "10" in each step is the base written in itself, so it means twelve here. Step 4 is 6 *
    // 12 = 72 = 10 * 7 + 2, which gives the digit A and the remainder 2.
    EXPECT_EQ(working("1/7", 12), (Lines{
                                      "integer part 0: no division, its digit is 0",
                                      "fraction part 1/7, times 10 (base 12): each whole part "
                                      "is the next digit",
                                      "  1: 1/7 * 10 = 1 + 5/7",
                                      "  2: 5/7 * 10 = 8 + 4/7",
                                      "  3: 4/7 * 10 = 6 + 6/7",
                                      "  4: 6/7 * 10 = A + 2/7",
                                      "  5: 2/7 * 10 = 3 + 3/7",
                                      "  6: 3/7 * 10 = 5 + 1/7",
                                      "  1/7 again, as at the start: digits 1 to 6 repeat",
                                  }));
}

TEST(WorkingTest, ATenthInBaseTwoAndTheIntegerPart) {
    // The remainders over ten are 1, 2, 4, 8, 6 and 2 again. The 2 was first left by digit 1, so
    // that digit stays outside the period: 0.0(0011). Remainders are not reduced (10/1010, not
    // 1/101), which keeps one denominator through the steps.
    EXPECT_EQ(working("0.1", 2), (Lines{
                                     "integer part 0: no division, its digit is 0",
                                     "fraction part 1/1010, times 10 (base 2): each whole part "
                                     "is the next digit",
                                     "  1: 1/1010 * 10 = 0 + 10/1010",
                                     "  2: 10/1010 * 10 = 0 + 100/1010",
                                     "  3: 100/1010 * 10 = 0 + 1000/1010",
                                     "  4: 1000/1010 * 10 = 1 + 110/1010",
                                     "  5: 110/1010 * 10 = 1 + 10/1010",
                                     "  10/1010 again, as after digit 1: digits 2 to 5 repeat",
                                 }));
    // 3/4 * 16 is exactly 12, so the step shows the digit C with no "+ remainder" and the fraction
    // ends there.
    EXPECT_EQ(working("-255.75", 16), (Lines{
                                          "negative: the working of its magnitude, a '-' in front",
                                          "integer part FF, divided by 10 (base 16): the "
                                          "remainders are its digits, last first",
                                          "  FF / 10 = F remainder F",
                                          "  F / 10 = 0 remainder F",
                                          "fraction part 3/4, times 10 (base 16): each whole part "
                                          "is the next digit",
                                          "  1: 3/4 * 10 = C",
                                          "  the remainder is 0: the fraction ends after 1 digit",
                                      }));
    // The remainders over twelve are 1, 10, 4, 4, for 0.08(3). A period of one digit has its own
    // wording, "digit 3 repeats", which ItsDigitsAreTheAnswers also has to look for.
    EXPECT_EQ(working("1/12", 10).back(), "  4/12 again, as after digit 2: digit 3 repeats");
}

TEST(WorkingTest, StopsAtTheDigitBudget) {
    // Three digits are fewer than the period of six, so no remainder comes back and the last line
    // names the budget instead of a repeat.
    EXPECT_EQ(working("1/7", 10, 3), (Lines{
                                         "integer part 0: no division, its digit is 0",
                                         "fraction part 1/7, times 10 (base 10): each whole part "
                                         "is the next digit",
                                         "  1: 1/7 * 10 = 1 + 3/7",
                                         "  2: 3/7 * 10 = 4 + 2/7",
                                         "  3: 2/7 * 10 = 2 + 6/7",
                                         "  the budget of 3 digits ends here",
                                     }));
    // 2/7 is 0.2857..., so two digits rounded to nearest are 0.29 although the second
    // multiplication yields 8; the closing line accounts for that difference.
    EXPECT_EQ(working("2/7", 10, 2, exact::Rounding::Nearest).back(),
              "  the budget of 2 digits ends here; the last digit is rounded to the nearest");
    EXPECT_EQ(working("1/3", 10, 0).back(), "  the budget of 0 digits ends here");
}

// The digits the working makes are the answer's: the integer part's remainders read from the
// last, the fraction's whole parts in order, and the period marked where the answer opens it.
TEST(WorkingTest, ItsDigitsAreTheAnswers) {
    // The cases cover endings, periods from the first digit or later, a negative value, whole
    // numbers, and 0.(9), which equals 1 and so leaves no fraction digits.
    const std::pair<const char*, int> cases[] = {
        {"1/61", 10},   {"255.5", 2},       {"1/7", 12},       {"22/7", 16},
        {"1/1009", 10}, {"12345.6789", 36}, {"1/3 + 2^20", 3}, {"0.(9)", 10},
        {"-1/97", 68},  {"7/12", 5},        {"100/3", 7},      {"#FF8800", 10},
    };
    for (const auto& [text, base] : cases) {
        const ExactNumber x = value(text);
        exact::WriteOptions write;
        write.base = base;
        // More than any of these fractions needs (1/1009 repeats within 1008 digits), so the
        // answer is not cut and no "..." gets into the comparison.
        write.digits = 2000;
        const std::string answer = exact::writeNumber(x, write).text;
        std::string integerDigits;
        std::string fractionDigits;
        std::string repeat;
        for (const std::string& line : working(text, base, 2000)) {
            // The remainder is the line's last character, and the divisions give the lowest digit
            // first, so each one goes in at the front. In a multiplication the digit follows " *
            // 10 = ", which is 8 characters long; one character is enough because the whole part
            // is below the base.
            if (line.find(" / 10 = ") != std::string::npos)
                integerDigits.insert(integerDigits.begin(), line.back());
            else if (const std::size_t eq = line.find(" * 10 = "); eq != std::string::npos)
                fractionDigits += line[eq + 8];
            else if (line.find(" again, as ") != std::string::npos)
                repeat = line;
        }
        // An integer part of 0 has no division lines, while the answer still writes its "0".
        std::string expected = integerDigits.empty() ? "0" : integerDigits;
        if (!fractionDigits.empty())
            expected += "." + fractionDigits;
        // The working is of the magnitude and marks the period in words, so the sign and the
        // parentheses are taken out before the digits are compared.
        std::string plain = answer;
        std::erase(plain, '(');
        std::erase(plain, ')');
        std::erase(plain, '-');
        EXPECT_EQ(plain, expected) << text << " in base " << base;
        const std::size_t open = answer.find('(');
        if (open != std::string::npos) {
            // In "0.0(0011)" the point is at index 1 and the parenthesis at 3, so the period
            // starts at digit 2.
            const std::string first = std::to_string(open - answer.find('.')); // 1-based
            // The " to " after the number keeps "digits 1" from matching "digits 12". Only the
            // start is looked for; the end is held by the digit comparison above, since the steps
            // stop after one period.
            const bool marked = repeat.find("digits " + first + " to ") != std::string::npos ||
                                repeat.find("digit " + first + " repeats") != std::string::npos;
            EXPECT_TRUE(marked) << text << ": " << repeat;
        }
    }
}

TEST(WorkingTest, ASixtyDigitPeriod) {
    const Lines lines = working("1/61", 10);
    ASSERT_EQ(lines.size(), 63u); // two headers, 60 steps, the repeat
    EXPECT_EQ(lines[2], "  1: 1/61 * 10 = 0 + 10/61");
    // With two headers in front, step k is at index k + 1. Here 55 * 10 = 550 = 9 * 61 + 1, and
    // the remainder 1 is the one the division started with.
    EXPECT_EQ(lines[61], "  60: 55/61 * 10 = 9 + 1/61");
    EXPECT_EQ(lines[62], "  1/61 again, as at the start: digits 1 to 60 repeat");
}

TEST(WorkingTest, BoundedInStepsAndInTheNumbersLengths) {
    // 1/1019 has a period of 1018 digits: 1000 steps are written.
    const Lines period = working("1/1019", 10, 5000);
    // Two headers, the 1000 steps, the line counting the steps left out, and the closing line. The
    // period is still named in full, to digit 1018, though its last 18 steps are not written.
    ASSERT_EQ(period.size(), 2u + 1000u + 2u);
    EXPECT_EQ(period[1001], "  1000: 889/1019 * 10 = 8 + 738/1019");
    EXPECT_EQ(period[1002], "  ... 18 more steps, to digit 1018");
    EXPECT_EQ(period[1003], "  1/1019 again, as at the start: digits 1 to 1018 repeat");
    // A budget of ten million digits of a period of 2038074742 is not stepped through.
    const Lines budget = working("1/2038074743", 10, 10'000'000);
    ASSERT_EQ(budget.size(), 2u + 1000u + 2u);
    EXPECT_EQ(budget[1002], "  ... 9999000 more steps, to digit 10000000");
    EXPECT_EQ(budget[1003], "  the budget of 10000000 digits ends here");

    // A number of more than 1000 digits is named by its size alone.
    EXPECT_EQ(working("10^1000", 10),
              (Lines{"integer part of more than 1000 digits: its divisions are not written"}));
    // 10^999 has exactly 1000 digits, so it is still within the limit: one header and a division
    // for each digit, with no fraction lines for a whole number. 10^1000 has one digit more and is
    // refused.
    EXPECT_EQ(working("10^999", 10).size(), 1u + 1000u);
    exact::WorkingOptions narrow;
    narrow.base = 10;
    narrow.maxDigits = 3;
    narrow.maxSteps = 2;
    // Both 1234 and the denominator 1000 have four digits, one above maxDigits, and each part is
    // refused on its own line.
    EXPECT_EQ(
        exact::workingOf(value("1234 + 1/1000"), narrow),
        (Lines{"integer part of more than 3 digits: its divisions are not written",
               "fraction part over more than 3 digits: its multiplications are not written"}));
    // 123 has three digits, just within maxDigits, but needs three divisions, so maxSteps = 2
    // leaves one out.
    EXPECT_EQ(exact::workingOf(value("123"), narrow),
              (Lines{"integer part 123, divided by 10 (base 10): the remainders are its digits, "
                     "last first",
                     "  123 / 10 = 12 remainder 3", "  12 / 10 = 1 remainder 2",
                     "  ... 1 more division"}));
}

TEST(WorkingTest, OfTheFractionsTwoNumbers) {
    exact::WorkingOptions options;
    options.base = 16;
    options.fraction = true;
    // With `fraction` set, numerator and denominator are both converted as whole numbers by
    // division, with no multiplications: 255 = 15 * 16 + 15 gives FF, and 7 is below 16, so one
    // division ends it. The sign is stated once, ahead of both.
    EXPECT_EQ(exact::workingOf(value("-255/7"), options),
              (Lines{
                  "negative: the working of its magnitude, a '-' in front",
                  "numerator FF, divided by 10 (base 16): the remainders are its digits, last "
                  "first",
                  "  FF / 10 = F remainder F",
                  "  F / 10 = 0 remainder F",
                  "denominator 7, divided by 10 (base 16): the remainders are its digits, last "
                  "first",
                  "  7 / 10 = 0 remainder 7",
              }));
}

} // namespace
