// Numbers without a point: normalisation, the integer digits, the limits and the messages.
#include <baseconv/BigDecimal.h>
#include <baseconv/Converter.h>
#include <baseconv/Digits.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace baseconv;

namespace {

struct Case {
    const char* text;
    int inBase;
    int outBase;
    std::string expected;
};

// Serves results and messages alike. A message leaves both indicators empty, although its text is
// longer than the 23 characters a number may have before "S" is set.
void expectConverts(const Case& c, const std::string& scroll = "") {
    const ConversionResult r = convertNumber(c.text, c.inBase, c.outBase);
    EXPECT_EQ(r.text, c.expected) << "'" << c.text << "' " << c.inBase << " -> " << c.outBase;
    EXPECT_EQ(r.scrollIndicator, scroll) << c.text;
    EXPECT_EQ(r.exactnessIndicator, "") << c.text;
}

// Below base 43 a code from 'a' up is lowered by 32 before it is valued: "{" (123) becomes "["
// (91), digit 36. From base 43 on 'a' is itself digit 42, so folding it would change the number.
TEST(IntegerConversionTest, NormalisesSpacesLetterCaseAndLeadingZeros) {
    const Case cases[] = {
        {"", 10, 16, ""},       {"0", 10, 16, ""},          {"000", 10, 16, ""},
        {"   ", 10, 16, ""},    {"007", 10, 16, "7"},       {" 1 0 ", 10, 16, "A"},
        {"ff", 16, 10, "255"},  {"FF", 16, 10, "255"},      {"a", 43, 10, "42"},
        {"A", 43, 10, "10"},    {"{", 40, 10, "36"},        {"|", 42, 10, "37"},
        {"\x7f", 42, 10, "40"}, {"255", 10, 2, "11111111"}, {"42", 10, 43, "a"},
        {"67", 10, 68, "z"},    {"68", 10, 68, "10"},
    };
    for (const Case& c : cases)
        expectConverts(c);
}

// The last two inputs are 2^63 - 1, which base 2 can still read, but which takes 19 decimal or 16
// hexadecimal digits where the output holds 18 or 15.
TEST(IntegerConversionTest, MessagesNameTheCharacterAndTheBaseWithATrailingSpace) {
    const Case cases[] = {
        {"2", 2, 10, "'digit' 2 too big for base 2 "},
        {"[", 36, 10, "'digit' [ too big for base 36 "},
        {"g", 16, 10, "'digit' G too big for base 16 "}, // named as raised
        {"~", 36, 10, "'digit' ^ too big for base 36 "},
        {"1g2h", 16, 10, "'digit' G too big for base 16 "}, // only the first one
        {"{", 43, 10, "'digit' { too big for base 43 "},    // no lowering from base 43 on
        {"1234567890123456789", 10, 16, "Integer or fraction too big."},
        {"9g234567890123456789", 10, 16, "'digit' G too big for base 10 "}, // before the length
        {"111111111111111111111111111111111111111111111111111111111111111", 2, 10,
         "Number too large for base 10 "},
        {"111111111111111111111111111111111111111111111111111111111111111", 2, 16,
         "Number too large for base 16 "},
    };
    for (const Case& c : cases)
        expectConverts(c);
}

// The indicator changes between 23 and 24 characters: 8388607 is 2^23 - 1, 23 ones, and 8388608 is
// 2^23, a one and 23 zeros.
TEST(IntegerConversionTest, LongResultsSetTheScrollIndicator) {
    expectConverts({"111111111111111111111111111111111111111111111111111111111111111", 2, 8,
                    std::string(21, '7')});
    expectConverts({"999999999999999999", 10, 16, "DE0B6B3A763FFFF"});
    const ConversionResult binary = convertNumber("999999999999999999", 10, 2);
    EXPECT_EQ(binary.text.size(), 60u);
    EXPECT_EQ(binary.scrollIndicator, "S");
    expectConverts({"8388608", 10, 2, "1" + std::string(23, '0')}, "S");
    expectConverts({"8388607", 10, 2, std::string(23, '1')});
}

// Puts each remainder in front of the earlier ones, so the highest bit comes first: 6 gives "110".
// Zero gives an empty text.
std::string binary(std::uint64_t value) {
    std::string text;
    for (; value > 0; value /= 2)
        text.insert(text.begin(), static_cast<char>('0' + value % 2));
    return text;
}

// The limits of every base: maxDigits digits of the input are read, one more is refused; the
// output holds values below base^maxDigits and refuses base^maxDigits itself.
TEST(IntegerConversionTest, EveryBaseReadsAndWritesExactlyItsDigitLimit) {
    for (int base = 2; base <= 68; ++base) {
        SCOPED_TRACE("base " + std::to_string(base));
        const auto n = static_cast<std::size_t>(maxDigits(base));
        const std::string highest(n, digitSymbol(base - 1));
        EXPECT_EQ(convertNumber(highest, base, base).text, highest);
        EXPECT_EQ(convertNumber(highest + "0", base, base).text, "Integer or fraction too big.");
        // Integer and fraction digits have the same limit. Only acceptance is checked here,
        // because a fraction this long need not come back digit for digit.
        EXPECT_NE(convertNumber("." + highest, base, base).text, "Integer or fraction too big.");
        EXPECT_EQ(convertNumber("." + highest + "0", base, base).text,
                  "Integer or fraction too big.");

        // base^n, the first value that needs n + 1 digits: 10^18 for base 10. It has to fit 64
        // bits for the checks below to mean anything.
        std::uint64_t power = 1;
        for (std::size_t i = 0; i < n; ++i)
            power *= static_cast<std::uint64_t>(base);
        EXPECT_EQ(convertNumber(binary(power - 1), 2, base).text, highest);
        // Base 2 gives 2^63, whose 64 binary digits are one more than the input may have. It would
        // be refused as too long before its size mattered, so such powers are left out.
        if (power < (std::uint64_t{1} << 63)) {
            EXPECT_EQ(convertNumber(binary(power), 2, base).text,
                      "Number too large for base " + std::to_string(base) + " ");
        }
    }
}

// Converting a fraction sets the precision to maxDigits(outBase) + 10, 25 for base 16. A precision
// still at 33 therefore shows that no fraction was started.
TEST(IntegerConversionTest, LeavesThePrecisionAlone) {
    setPrecision(33);
    convertNumber("12345", 10, 2);
    EXPECT_EQ(getPrecision(), 33);
    // Each message ends the conversion before the fraction.
    convertNumber("2.5", 2, 16);
    // Twenty integer digits, over the 18 that base 10 reads.
    convertNumber("1" + std::string(19, '0') + ".5", 10, 16);
    convertNumber(std::string(63, '1') + ".1", 2, 10);
    EXPECT_EQ(getPrecision(), 33);
}

TEST(RunConversionTest, RefusesBasesOutsideTwoTo68AndConvertsOtherwise) {
    const std::pair<int, int> outOfRange[] = {{1, 16}, {10, 69}, {99, 10}, {0, 0}, {-5, 2}, {2, 1}};
    for (const auto& [in, out] : outOfRange) {
        // The bases are checked apart from the text, and a bad one on either side is enough. The
        // assertion on the alternative comes first because std::get throws on the wrong one.
        const ConversionOutcome outcome = runConversion("12", in, out);
        ASSERT_TRUE(std::holds_alternative<BaseOutOfRange>(outcome)) << in << " " << out;
        EXPECT_EQ(std::get<BaseOutOfRange>(outcome).text, "Out of range base.");
    }
    // With both bases in range, a bad digit is still a ConversionResult that carries a message,
    // not a BaseOutOfRange.
    const ConversionOutcome outcome = runConversion("0.5", 2, 68);
    ASSERT_TRUE(std::holds_alternative<ConversionResult>(outcome));
    EXPECT_EQ(std::get<ConversionResult>(outcome).text, "'digit' 5 too big for base 2 ");
    // One half is 34/68, and digit 34 is Y.
    EXPECT_EQ(std::get<ConversionResult>(runConversion("0.1", 2, 68)).text, ".Y");
}

} // namespace

TEST(IntegerConversionTest, EachMessageCarriesItsKindPositionAndCharacter) {
    using Kind = ConversionError::Kind;
    struct ErrorCase {
        const char* text;
        int inBase;
        Kind kind;
        std::size_t position;
        char character;
    };
    // Positions count from zero in the text as given, before spaces are dropped: in " 1 2 g" the g
    // is at 5. An error that concerns the whole number has position 0 and a null character.
    const ErrorCase cases[] = {
        {"12g4", 10, Kind::DigitTooBig, 2, 'G'},    // named as raised
        {" 1 2 g", 16, Kind::DigitTooBig, 5, 'G'},  // spaces counted
        {"1-2", 10, Kind::DigitNotValid, 1, '-'},   // below the highest symbol
        {"1.2.3", 10, Kind::DigitNotValid, 1, '.'}, // a point before the last one
        {"\x80", 10, Kind::DigitNotValid, 0, '\x80'},
        {"1234567890123456789", 10, Kind::TooManyDigits, 0, '\0'},
        {"1.5", 10, Kind::None, 0, '\0'},
    };
    for (const ErrorCase& c : cases) {
        const ConversionResult r = convertNumber(c.text, c.inBase, 16);
        EXPECT_EQ(r.error.kind, c.kind) << c.text;
        EXPECT_EQ(r.error.position, c.position) << c.text;
        EXPECT_EQ(r.error.character, c.character) << c.text;
        EXPECT_EQ(isMessage(r), c.kind != Kind::None) << c.text;
    }
    // Here the input is within its limit and the error comes from the output base alone.
    const ConversionResult tooLarge = convertNumber(std::string(63, '1'), 2, 10);
    EXPECT_EQ(tooLarge.error.kind, Kind::NumberTooLarge);
    EXPECT_EQ(tooLarge.text, "Number too large for base 10 ");
}
