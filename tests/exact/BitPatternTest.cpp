// Bit patterns as texts: padded in the bases that are powers of two, grouped, in lower case;
// read back with spaces, refused with the first character that is no digit, piece by piece as
// well as whole.
#include "FormatTesting.h"

#include <baseconv/BitPattern.h>

#include <gtest/gtest.h>

#include <string>

using namespace baseconv;
using namespace testing_formats;

namespace {

// A grouping of 0 writes the digits unbroken; otherwise it is the number of digits in each
// space-separated group.
exact::WriteOptions in(int base, std::uint64_t grouping = 0, bool lowerCase = false) {
    exact::WriteOptions o;
    o.base = base;
    o.grouping = grouping;
    o.lowerCase = lowerCase;
    return o;
}

TEST(BitPattern, PadsToTheWidthInBasesThatArePowersOfTwo) {
    struct Row {
        std::uint64_t bits;
        int base;
        std::uint64_t digits;
    };
    // The width is the bits divided by the bits per digit, rounded up: 8 bits in octal take 3
    // digits, and 65,536 bits at 6 per digit take 10,923. A base that is no power of two gives 0,
    // meaning no padding.
    for (const Row& r :
         {Row{12, 16, 3}, Row{8, 8, 3}, Row{8, 2, 8}, Row{8, 32, 2}, Row{1, 16, 1}, Row{80, 16, 20},
          Row{65'536, 64, 10'923}, Row{8, 10, 0}, Row{32, 3, 0}, Row{64, 68, 0}})
        EXPECT_EQ(exact::paddedDigits(r.bits, r.base), r.digits) << r.bits << " " << r.base;
}

TEST(BitPattern, WritesEveryBit) {
    EXPECT_EQ(exact::writePattern(BigInt(5), 12, in(16)), "005");
    EXPECT_EQ(exact::writePattern(BigInt(0), 32, in(16)), "00000000");
    EXPECT_EQ(exact::writePattern(BigInt(255), 8, in(8)), "377");
    EXPECT_EQ(exact::writePattern(BigInt(255), 8, in(10)), "255");
    // Base 10 has no padded width, yet zero must still come out as one digit, not as an empty
    // text.
    EXPECT_EQ(exact::writePattern(BigInt(0), 8, in(10)), "0");
    EXPECT_EQ(exact::writePattern(BigInt(0xFFFB), 16, in(2, 4)), "1111 1111 1111 1011");
    EXPECT_EQ(exact::writePattern(BigInt(0x3DCCCCCD), 32, in(16, 0, true)), "3dcccccd");
    // Groups are counted from the right, so the short one leads.
    EXPECT_EQ(exact::writePattern(BigInt(1), 5, in(2, 4)), "0 0001");
    // Ten digits of 6 bits cover 60 of the 64, which leaves the top four bits, 1000, for the
    // leading digit 8.
    EXPECT_EQ(exact::writePattern(hexPattern("8000000000000000"), 64, in(64)),
              "8" + std::string(10, '0'));
}

TEST(BitPattern, ReadsDigitsAndSpacesOnly) {
    EXPECT_EQ(std::get<BigInt>(exact::readPattern("FF FB", 16)), BigInt(0xFFFB));
    EXPECT_EQ(std::get<BigInt>(exact::readPattern("ff", 16)), BigInt(255));
    EXPECT_EQ(std::get<BigInt>(exact::readPattern("0000 0001", 2)), BigInt(1));
    EXPECT_EQ(std::get<BigInt>(exact::readPattern(" 377 ", 8)), BigInt(255));
    EXPECT_EQ(std::get<BigInt>(exact::readPattern("zz", 68)), BigInt(67 * 68 + 67));
    struct Row {
        const char* text;
        int base;
        std::size_t column;
        char character;
    };
    // Columns count from 1 and include spaces. Column 0 with a null character means that no digit
    // was found at all. A tab is refused although a space is skipped, and in "0x1F" the 0 passes
    // as a digit, so the fault is the x.
    for (const Row& r : {Row{"-1", 10, 1, '-'}, Row{"1.0", 10, 2, '.'}, Row{"1A", 10, 2, 'A'},
                         Row{"12", 2, 2, '2'}, Row{"0x1F", 16, 2, 'x'}, Row{"1/2", 10, 2, '/'},
                         Row{"FF\t", 16, 3, '\t'}, Row{"", 16, 0, '\0'}, Row{"   ", 2, 0, '\0'}}) {
        const auto read = exact::readPattern(r.text, r.base);
        ASSERT_TRUE(std::holds_alternative<exact::PatternError>(read)) << r.text;
        EXPECT_EQ(std::get<exact::PatternError>(read).column, r.column) << r.text;
        EXPECT_EQ(std::get<exact::PatternError>(read).character, r.character) << r.text;
    }
}

TEST(BitPattern, TheCheckerFindsTheReadersFaultPieceByPiece) {
    const std::string text = "0101 0110 2";
    // Both ends are included, so either piece may be empty. The column must stay 11 wherever the
    // cut falls, which requires the checker to carry its count from one piece to the next.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        exact::PatternChecker checker(2);
        const bool first = checker.add(std::string_view(text).substr(0, cut));
        const bool second = checker.add(std::string_view(text).substr(cut));
        // Which call meets the 2 depends on the cut: only at 11 is it in the first piece.
        EXPECT_FALSE(first && second);
        ASSERT_TRUE(checker.fault().has_value());
        EXPECT_EQ(checker.fault()->column, 11U);
        EXPECT_EQ(checker.fault()->character, '2');
    }
    exact::PatternChecker fine(16);
    EXPECT_TRUE(fine.add("DEAD "));
    EXPECT_TRUE(fine.add("beef"));
    EXPECT_FALSE(fine.fault().has_value());
}

} // namespace
