// Expressions: precedence and associativity, literals naming their base, the pasted forms, the
// first fault with its column in characters or bytes, the checker piece by piece, and the size
// limit that refuses a result before it is made.
#include <baseconv/Expression.h>

#include "ExpressionEvaluation.h" // internal: the expression scan without the plain path

#include <gtest/gtest.h>

#include <string>

using namespace baseconv;

namespace {

using exact::ExactNumber;
using exact::ExpressionError;
using Kind = exact::ExpressionError::Kind;

ExactNumber valueOf(const char* text, int base) {
    return std::get<ExactNumber>(exact::readNumber(text, base));
}

struct Accepted {
    const char* text;
    int base;
    const char* value; // as readNumber reads it
    int valueBase;
};

const Accepted ACCEPTED[] = {
    // Precedence: ^ over unary minus over * / over + -; ^ to the right, the others to the left.
    {"1+2", 10, "3", 10},
    {"2+3*4", 10, "14", 10},
    {"(2+3)*4", 10, "20", 10},
    {"10-4-3", 10, "3", 10},
    {"64/4/2", 10, "8", 10},
    {"1/2/3", 10, "1/6", 10},
    {"-2^2", 10, "-4", 10},
    {"(-2)^2", 10, "4", 10},
    {"-2**2", 10, "-4", 10},
    {"2^-3", 10, "1/8", 10},
    {"2^3^2", 10, "512", 10},
    {"2**3**2", 10, "512", 10},
    {"2^-3^2", 10, "1/512", 10},
    {"2*3^2", 10, "18", 10},
    {"-2*3", 10, "-6", 10},
    {"2*-3", 10, "-6", 10},
    {"1--2", 10, "3", 10},
    {"--5", 10, "5", 10},
    {"-+-5", 10, "5", 10},
    {"1/-3", 10, "-1/3", 10},
    {"-22/7", 10, "-22/7", 10},
    {"0.(3)/0.5", 10, "2/3", 10},
    {"0.(142857)*7", 10, "1", 10},
    {"(1/2)^-2", 10, "4", 10},
    {"(-2/3)^3", 10, "-8/27", 10},
    {"4^(6/3)", 10, "16", 10}, // an exponent that is whole once evaluated
    {"0^0", 10, "1", 10},
    {"0^5", 10, "0", 10},
    {"(-1)^(10^30)", 10, "1", 10}, // +-1 to any power, however large
    {"(-1)^(10^30+1)", 10, "-1", 10},
    {"1^(2^200)", 10, "1", 10},
    {"1-1", 10, "0", 10},
    {"-0*5", 10, "0", 10},
    {"F423F.FD*100", 16, "F423FFD", 16},
    {"ff+1", 16, "100", 16},
    // Literals naming their base; the base holds for that literal alone.
    {"0xff", 10, "255", 10},
    {"0XFF", 10, "255", 10},
    {"0o17", 10, "15", 10},
    {"0b101", 10, "5", 10},
    {"0x1F + 0b11", 10, "34", 10},
    {"0x.8", 10, "0.5", 10},
    {"0x10", 36, "0X10", 36}, // x is a digit of base 36
    {"0b1", 12, "0B1", 12},
    {"0X10", 43, "0X10", 43}, // X is a digit of base 43, x is not
    {"0x10", 43, "16", 10},
    {"0xff8800", 16, "FF8800", 16},
    {"#FF8800", 16, "FF8800", 16},
    {"#ff8800", 10, "16746496", 10},
    {"16#FF.8", 10, "255.5", 10},
    {"2#0.(01)", 10, "1/3", 10},
    {"68#zz", 10, "4623", 10},
    {"16#FF", 2, "11111111", 2}, // the base in decimal, though 6 is no digit of base 2
    {"10#9", 2, "1001", 2},
    {"016#F", 10, "15", 10},
    {"16#ff", 50, "255", 10}, // lower case reads as upper case in a literal of base 16
    {"42#a", 10, "10", 10},
    {"43#a", 10, "42", 10},
    {"-16#10+1", 10, "-15", 10},
    {"3#12*10#3", 2, "1111", 2},
    // In bases from 40, '^' is the digit 39: there only ** is the power, but after a ')'.
    {"5^2", 40, "9562", 10},
    {"5**2", 40, "25", 10},
    {"5 ^2", 50, "14452", 10},
    {"(5)^2", 40, "25", 10},
    {"5^2", 39, "25", 10},
    // Separators and spaces.
    {"1_000_000", 10, "1000000", 10},
    {"16#FF_FF", 10, "65535", 10},
    {"0.000_1", 10, "0.0001", 10},
    {"0.(142_857)", 10, "1/7", 10},
    {"1_0", 40, "40", 10},   // '_' is no digit of base 40
    {"1_0", 41, "3321", 10}, // but the digit 40 of base 41
    {"1 000", 10, "1000", 10},
    {"1\t000", 10, "1000", 10},
    {"1\u00a0000", 10, "1000", 10},
    {"1\u2009000", 10, "1000", 10},
    {"1\u202f000.5", 10, "1000.5", 10},
    {" 2 * ( 3 + 4 ) ", 10, "14", 10},
    {"\t2\u00a0*\u2009(3+4)\u202f", 10, "14", 10},
    {"0.0(001 1)", 2, "1/10", 10},
    {"0.1 (6)", 10, "1/6", 10},
    {"1 6#F", 10, "15", 10},
    {"ff", 16, "255", 10},
    {"a", 43, "42", 10},
};

TEST(ExpressionTest, EvaluatesWithPrecedenceAndEveryLiteralForm) {
    for (const Accepted& c : ACCEPTED) {
        const exact::ExpressionResult r = exact::evaluate(c.text, c.base);
        ASSERT_TRUE(std::holds_alternative<ExactNumber>(r))
            << c.text << ": " << std::get<ExpressionError>(r).column;
        EXPECT_TRUE(exact::sameValue(std::get<ExactNumber>(r), valueOf(c.value, c.valueBase)))
            << c.text << " in base " << c.base;
    }
}

// Every form readNumber takes has the same value as an expression, so that every line that read
// before keeps its value: evaluate takes readNumber's path for them, the scan of expressions
// must agree.
TEST(ExpressionTest, EveryPlainNumberHasItsValueAsAnExpression) {
    const std::pair<const char*, int> plain[] = {
        {"0", 10},
        {"-0.0", 10},
        {"-0/7", 10},
        {"+12", 10},
        {".5", 10},
        {"5.", 10},
        {" - 1 2 . 3 4 ", 10},
        {"007.100", 10},
        {"FF.8", 16},
        {"[\\]^_`", 42},
        {"z", 68},
        {"0.(3)", 10},
        {"-12.34(567)", 10},
        {".(9)", 10},
        {"0.0 (0 01 1)", 2},
        {"1.(z)", 68},
        {"0.(000)", 10},
        {"-22/7", 10},
        {"FF/10", 16},
        {"0.(3)/2", 10},
        {"5./2", 10},
        {"- 1 0 / 0 0 4", 10},
        {"1/a", 16},
        {"0x10", 36},
        {"^^", 40},
        {"_1", 41},
        {"-.(9)/9", 10},
        {"12345678901234567890123", 10},
    };
    for (const auto& [text, base] : plain) {
        const exact::ExpressionResult r = exact::detail::evaluateExpression(text, base);
        ASSERT_TRUE(std::holds_alternative<ExactNumber>(r)) << text;
        EXPECT_TRUE(exact::sameValue(std::get<ExactNumber>(r), valueOf(text, base))) << text;
    }
}

struct Rejected {
    const char* text;
    int base;
    Kind kind;
    std::size_t column;
    const char* character;
    bool onlyAtEnd = false; // a fault that only the text's end shows
};

const Rejected REJECTED[] = {
    // Characters that are nothing here, named in the base of the literal they would be in.
    {"12g4", 10, Kind::NotADigit, 3, "g"},
    {"2", 2, Kind::NotADigit, 1, "2", true}, // a decimal digit: a base, if a '#' followed
    {"13+1", 2, Kind::NotADigit, 2, "3"},    // a decimal digit, unless a '#' had followed
    {"1 3 + 1", 2, Kind::NotADigit, 3, "3"},
    {"13", 2, Kind::NotADigit, 2, "3", true},
    {"16#g", 10, Kind::NotADigit, 4, "g"},
    {"0x1g", 10, Kind::NotADigit, 4, "g"},
    {"50#z", 10, Kind::NotADigit, 4, "z"},
    {"1,5", 10, Kind::NotADigit, 2, ","},
    {"(1)x", 10, Kind::NotADigit, 4, "x"},
    {"1+@", 10, Kind::NotADigit, 3, "@"},
    // Literals.
    {"1.2.3", 10, Kind::SecondPoint, 4, "."},
    {"0.(3).", 10, Kind::SecondPoint, 6, "."},
    {".", 10, Kind::NoDigits, 1, ".", true},
    {"1+.", 10, Kind::NoDigits, 3, ".", true},
    {".+1", 10, Kind::NoDigits, 1, "."},
    {"0x", 10, Kind::NoDigits, 2, "x", true},
    {"0x+1", 10, Kind::NoDigits, 2, "x"},
    {"#", 10, Kind::NoDigits, 1, "#", true},
    {"16#+1", 10, Kind::NoDigits, 3, "#"},
    {"#(1)", 10, Kind::NoDigits, 1, "#"},
    {"", 10, Kind::NoDigits, 0, "", true},
    {"  \t\u00a0 ", 10, Kind::NoDigits, 0, "", true},
    {"1(3)", 10, Kind::PeriodBeforePoint, 2, "("},
    {"0.(3)(4)", 10, Kind::SecondPeriod, 6, "("},
    {"0.((3))", 10, Kind::SecondPeriod, 4, "("},
    {"0.(3)4", 10, Kind::DigitAfterPeriod, 6, "4"},
    {"0.(3) 4", 10, Kind::DigitAfterPeriod, 7, "4"},
    {"0.()", 10, Kind::EmptyPeriod, 4, ")"},
    {"0.(3", 10, Kind::UnclosedPeriod, 3, "(", true},
    {"0.(3+1)", 10, Kind::UnclosedPeriod, 3, "("},
    {"0.(3x)", 10, Kind::NotADigit, 5, "x"}, // the character comes before the period's end
    // Parentheses and operators.
    {")", 10, Kind::CloseWithoutOpen, 1, ")"},
    {"1)", 10, Kind::CloseWithoutOpen, 2, ")"},
    {"(1))", 10, Kind::CloseWithoutOpen, 4, ")"},
    {"*2", 10, Kind::MissingOperandBefore, 1, "*"},
    {"1+*2", 10, Kind::MissingOperandBefore, 3, "*"},
    {"^2", 10, Kind::MissingOperandBefore, 1, "^"},
    {"/3", 10, Kind::MissingOperandBefore, 1, "/"},
    {"2* *3", 10, Kind::MissingOperandBefore, 4, "*"}, // ** is one operator, without a space
    {"1+", 10, Kind::MissingOperandAfter, 2, "+", true},
    {"-", 10, Kind::MissingOperandAfter, 1, "-", true},
    {"2*", 10, Kind::MissingOperandAfter, 2, "*", true},
    {"2**", 10, Kind::MissingOperandAfter, 2, "**", true},
    {"()", 10, Kind::MissingOperandAfter, 1, "("},
    {"(1+)", 10, Kind::MissingOperandAfter, 3, "+"},
    {"1/0+)", 10, Kind::MissingOperandAfter, 4, "+"}, // a fault of syntax before the value's
    {"(1)(2)", 10, Kind::MissingOperator, 4, "("},
    {"(1)2", 10, Kind::MissingOperator, 4, "2"},
    {"(1).5", 10, Kind::MissingOperator, 4, "."},
    {"(1)#F", 10, Kind::MissingOperator, 4, "#"},
    {"(1+2", 10, Kind::UnclosedParenthesis, 1, "(", true},
    {"((1)+(2", 10, Kind::UnclosedParenthesis, 1, "(", true},
    {"1+(2*(3)", 10, Kind::UnclosedParenthesis, 3, "(", true},
    // Base marks and separators.
    {"70#1", 10, Kind::BaseOutOfRange, 3, "#"},
    {"1#1", 10, Kind::BaseOutOfRange, 2, "#"},
    {"1000000#1", 10, Kind::BaseOutOfRange, 8, "#"},
    {"1.5#3", 10, Kind::MisplacedBaseMark, 4, "#"},
    {"FF#1", 16, Kind::MisplacedBaseMark, 3, "#"},
    {"16#1#2", 10, Kind::MisplacedBaseMark, 5, "#"},
    {"0x1#2", 10, Kind::MisplacedBaseMark, 4, "#"},
    {"1__0", 10, Kind::MisplacedSeparator, 2, "_"},
    {"_1", 10, Kind::MisplacedSeparator, 1, "_"},
    {"1_", 10, Kind::MisplacedSeparator, 2, "_", true},
    {"1_.5", 10, Kind::MisplacedSeparator, 2, "_"},
    {"1 _0", 10, Kind::MisplacedSeparator, 3, "_"},
    {"1_ 0", 10, Kind::MisplacedSeparator, 2, "_"},
    {"0x_F", 10, Kind::MisplacedSeparator, 3, "_"},
    {"1_x", 10, Kind::MisplacedSeparator, 2, "_"},
    // Columns in characters in valid UTF-8, in bytes otherwise; characters named whole or by a
    // byte.
    {"1\u00e9", 10, Kind::NotADigit, 2, "\u00e9"},
    {"1\u00a01\u00e9", 10, Kind::NotADigit, 4, "\u00e9"},
    {"1\u20ac", 10, Kind::NotADigit, 2, "\u20ac"},
    {"1+\U0001F600", 10, Kind::NotADigit, 3, "\U0001F600"},
    {"\xe9", 10, Kind::NotADigit, 1, "\xe9", true}, // the start of a sequence cut short
    {"1\u00a01\xe9", 10, Kind::NotADigit, 5, "\xe9", true},
    {"1\u00a01\xe9+", 10, Kind::NotADigit, 5, "\xe9"},
    {"\u00e9\xff", 10, Kind::NotADigit, 1, "\xc3"},
    {"\xc3", 10, Kind::NotADigit, 1, "\xc3", true},
    {"\xc3+", 10, Kind::NotADigit, 1, "\xc3"},
    {"\xed\xa0\x80", 10, Kind::NotADigit, 1, "\xed"}, // a surrogate
    {"\xc0\xaf", 10, Kind::NotADigit, 1, "\xc0"},     // an overlong form
    {"\x80", 10, Kind::NotADigit, 1, "\x80"},
    {"1\u00a0/0", 10, Kind::DivisionByZero, 3, "/"},
    {"1\u00a0/0\xff", 10, Kind::NotADigit, 6, "\xff"},
    // The evaluation, in its order: the operator is named.
    {"1/0", 10, Kind::DivisionByZero, 2, "/"},
    {"1/(2-2)", 10, Kind::DivisionByZero, 2, "/"},
    {"1/0 + 2^0.5", 10, Kind::DivisionByZero, 2, "/"},
    {"2^0.5 + 1/0", 10, Kind::ExponentNotWhole, 2, "^"},
    {"0^-1", 10, Kind::ZeroToNegativePower, 2, "^"},
    {"2^(1/2)", 10, Kind::ExponentNotWhole, 2, "^"},
    {"2**0.5", 10, Kind::ExponentNotWhole, 2, "**"},
    {"2^(10^15)", 10, Kind::TooLarge, 2, "^"},
    {"10^10^10", 10, Kind::TooLarge, 3, "^"},
    {"2^(2^64)", 10, Kind::TooLarge, 2, "^"},
    {"(-3)^-(2^70)", 10, Kind::TooLarge, 5, "^"},
};

bool isEvaluation(Kind kind) {
    return kind == Kind::DivisionByZero || kind == Kind::ZeroToNegativePower ||
           kind == Kind::ExponentNotWhole || kind == Kind::TooLarge || kind == Kind::TooDeep;
}

void expectFault(const ExpressionError& e, const Rejected& c) {
    EXPECT_EQ(e.kind, c.kind) << c.text;
    EXPECT_EQ(e.column, c.column) << c.text;
    EXPECT_EQ(e.character, c.character) << c.text;
}

TEST(ExpressionTest, RejectsTheFirstFaultNamingItsColumn) {
    for (const Rejected& c : REJECTED) {
        const exact::ExpressionResult r = exact::evaluate(c.text, c.base);
        ASSERT_TRUE(std::holds_alternative<ExpressionError>(r)) << c.text;
        expectFault(std::get<ExpressionError>(r), c);
    }
}

TEST(ExpressionTest, AFaultGivesItsBaseOffsetAndCodePoint) {
    const auto error = [](const char* text, int base) {
        return std::get<ExpressionError>(exact::evaluate(text, base));
    };
    EXPECT_EQ(error("16#g", 10).base, 16);
    EXPECT_EQ(error("1g", 10).base, 10);
    EXPECT_EQ(error("(1)@", 36).base, 36);
    const ExpressionError e = error("1\u00a01\u00e9", 10);
    EXPECT_EQ(e.offset, 4u);
    EXPECT_EQ(e.codePoint, U'\u00e9');
    const ExpressionError b = error("1\u00a01\xe9", 10);
    EXPECT_EQ(b.offset, 4u);
    EXPECT_EQ(b.codePoint, ExpressionError::NO_CODE_POINT);
    EXPECT_EQ(error("1\U0001F600", 10).codePoint, U'\U0001F600');
}

// Fed a byte at a time, the checker names what evaluate names, as soon as the bytes before the
// fault settle it; the faults only the end shows, and those of the evaluation, it leaves open.
TEST(ExpressionTest, CheckerFindsTheSameFaultPieceByPiece) {
    for (const Rejected& c : REJECTED) {
        exact::ExpressionChecker checker(c.base);
        const std::string_view text = c.text;
        for (std::size_t i = 0; i < text.size(); ++i)
            checker.add(text.substr(i, 1));
        if (c.onlyAtEnd || isEvaluation(c.kind)) {
            EXPECT_FALSE(checker.fault()) << c.text;
            continue;
        }
        ASSERT_TRUE(checker.fault()) << c.text;
        expectFault(*checker.fault(), c);
        // Nothing after the fault changes it.
        EXPECT_FALSE(checker.add("123")) << c.text;
        expectFault(*checker.fault(), c);
    }
}

// At the text's end the checker names every fault of syntax evaluate names, those only the end
// shows among them, and none for a text whose faults are its evaluation's.
TEST(ExpressionTest, CheckerFinishesWithTheSyntaxFault) {
    for (const Rejected& c : REJECTED) {
        exact::ExpressionChecker checker(c.base);
        const std::string_view text = c.text;
        for (std::size_t i = 0; i < text.size(); i += 3)
            checker.add(text.substr(i, 3));
        const std::optional<ExpressionError> fault = checker.finish();
        if (isEvaluation(c.kind)) {
            EXPECT_FALSE(fault) << c.text;
            continue;
        }
        ASSERT_TRUE(fault) << c.text;
        expectFault(*fault, c);
    }
}

TEST(ExpressionTest, CheckerAcceptsWhatEvaluates) {
    for (const Accepted& c : ACCEPTED) {
        exact::ExpressionChecker checker(c.base);
        const std::string_view text = c.text;
        for (std::size_t i = 0; i < text.size(); i += 2)
            EXPECT_TRUE(checker.add(text.substr(i, 2))) << c.text;
        EXPECT_FALSE(checker.fault()) << c.text;
        EXPECT_FALSE(checker.finish()) << c.text;
    }
}

// Nesting costs no stack: the operators wait in a stack of their own.
TEST(ExpressionTest, DeepNestingEvaluates) {
    constexpr std::size_t DEPTH = 200'000;
    const std::string nested = std::string(DEPTH, '(') + "7" + std::string(DEPTH, ')');
    EXPECT_TRUE(
        exact::sameValue(std::get<ExactNumber>(exact::evaluate(nested, 10)), valueOf("7", 10)));
    const std::string signs = std::string(DEPTH, '-') + "7";
    EXPECT_TRUE(
        exact::sameValue(std::get<ExactNumber>(exact::evaluate(signs, 10)), valueOf("7", 10)));
    std::string tower = "2";
    for (std::size_t i = 0; i < DEPTH; ++i)
        tower += "^1";
    EXPECT_TRUE(
        exact::sameValue(std::get<ExactNumber>(exact::evaluate(tower, 10)), valueOf("2", 10)));
}

// What waits for its evaluation is bounded too: parentheses and powers nested beyond the memory
// allowed are refused at the one that would go beyond.
TEST(ExpressionTest, NestingBeyondTheLimitIsRefused) {
    exact::EvaluationLimits limits;
    limits.maxWaitingBytes = 4096;
    for (const std::string& text :
         {std::string(1000, '(') + "1" + std::string(1000, ')'), std::string(1000, '-') + "1"}) {
        const exact::ExpressionResult r = exact::evaluate(text, 10, limits);
        ASSERT_TRUE(std::holds_alternative<ExpressionError>(r));
        const ExpressionError& e = std::get<ExpressionError>(r);
        EXPECT_EQ(e.kind, Kind::TooDeep);
        EXPECT_EQ(e.character, text.substr(0, 1));
        EXPECT_GT(e.column, 10u);
        EXPECT_LT(e.column, 1000u);
    }
    std::string tower = "2";
    for (int i = 0; i < 1000; ++i)
        tower += "^1";
    const exact::ExpressionResult r = exact::evaluate(tower, 10, limits);
    ASSERT_TRUE(std::holds_alternative<ExpressionError>(r));
    EXPECT_EQ(std::get<ExpressionError>(r).character, "^");
    // A long sum waits for nothing.
    std::string sum = "1";
    for (int i = 0; i < 100'000; ++i)
        sum += "+1";
    EXPECT_TRUE(std::holds_alternative<ExactNumber>(exact::evaluate(sum, 10, limits)));
}

// A result beyond the limit is refused at its operator, before it is made; a product's size is
// bounded by its factors' together.
TEST(ExpressionTest, TheSizeLimitNamesTheOperation) {
    const exact::EvaluationLimits limits{64};
    struct Case {
        const char* text;
        bool fits;
        std::size_t column;
    };
    const Case cases[] = {
        {"2^63", true, 0},       {"2^64", false, 2},         {"(1/2)^63", true, 0},
        {"(1/2)^64", false, 6},  {"3^40", true, 0},          {"3^41", false, 2},
        {"2^32*2^30", true, 0},  {"2^32*2^32", false, 5},    {"2^62+2^62", true, 0},
        {"2^63+2^63", false, 5}, {"2^63-(-2^63)", false, 5}, {"1/2^63/2", false, 7},
        {"2^63/3+1", false, 7},  {"(-1)^(2^62)", true, 0},   {"0^(2^62)", true, 0},
    };
    for (const Case& c : cases) {
        const exact::ExpressionResult r = exact::evaluate(c.text, 10, limits);
        if (c.fits) {
            EXPECT_TRUE(std::holds_alternative<ExactNumber>(r)) << c.text;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ExpressionError>(r)) << c.text;
        EXPECT_EQ(std::get<ExpressionError>(r).kind, Kind::TooLarge) << c.text;
        EXPECT_EQ(std::get<ExpressionError>(r).column, c.column) << c.text;
    }
}

} // namespace
