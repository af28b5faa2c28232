// Numbers of 100,000 decimal digits, against the big-integer library's own writer and reader
// (GMP's in every base it has, 2 to 62; Boost's in bases 8, 10 and 16), and long fractions.
#include "BigIntOps.h" // internal: the engine's big-integer helpers
#include <baseconv/NumberWriter.h>

#include <gtest/gtest.h>

#include <random>

using namespace baseconv;

namespace {

using exact::BigInt;
using exact::ExactNumber;

constexpr int DECIMAL_DIGITS = 100'000;

// A number of exactly DECIMAL_DIGITS decimal digits, the same on every run.
const BigInt& largeNumber() {
    static const BigInt x = []() -> BigInt {
        std::mt19937_64 random(7);
        BigInt bits = 0;
        for (int i = 0; i < DECIMAL_DIGITS * 332 / 100 / 64 + 2; ++i) {
            bits <<= 64;
            bits += exact::fromWord(random());
        }
        const BigInt low = exact::power(10, DECIMAL_DIGITS - 1);
        return low + bits % (9 * low);
    }();
    return x;
}

std::string ourText(const BigInt& x, int base) {
    exact::WriteOptions options;
    options.base = base;
    return exact::writeNumber(ExactNumber{false, x, 1}, options).text;
}

#if defined(BASECONV_BIGINT_BOOST)

// Boost writes bases 8, 10 and 16, the last with upper-case letters on request.
std::vector<std::pair<int, std::string>> libraryTexts(const BigInt& x) {
    return {{8, x.str(0, std::ios_base::oct)},
            {10, x.str()},
            {16, x.str(0, std::ios_base::hex | std::ios_base::uppercase)}};
}

#else

// GMP writes bases 2 to 62 with the symbols 0-9, A-Z, a-z (upper case below 37 when asked):
// the same values as ours up to 35, then other characters.
std::vector<std::pair<int, std::string>> libraryTexts(const BigInt& x) {
    const std::string gmpSymbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const std::string ourSymbols =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz";
    std::vector<std::pair<int, std::string>> texts;
    for (int base = 2; base <= 62; ++base) {
        std::string text = x.get_str(base <= 36 ? -base : base);
        for (char& c : text)
            c = ourSymbols[gmpSymbols.find(c)];
        texts.emplace_back(base, std::move(text));
    }
    return texts;
}

#endif

TEST(LargeNumberTest, IntegersAgreeWithTheLibraryBothWays) {
    const BigInt& x = largeNumber();
    for (const auto& [base, expected] : libraryTexts(x)) {
        EXPECT_EQ(ourText(x, base), expected) << "base " << base;
        const exact::ReadResult back = exact::readNumber(expected, base);
        ASSERT_TRUE(std::holds_alternative<ExactNumber>(back));
        EXPECT_TRUE(std::get<ExactNumber>(back).numerator == x) << "base " << base;
    }
}

TEST(LargeNumberTest, BasesBeyondTheLibraryRoundTrip) {
    const BigInt& x = largeNumber();
    for (int base : {3, 37, 63, 67, 68}) {
        const std::string text = ourText(x, base);
        const exact::ReadResult back = exact::readNumber(text, base);
        ASSERT_TRUE(std::holds_alternative<ExactNumber>(back));
        EXPECT_TRUE(std::get<ExactNumber>(back).numerator == x) << "base " << base;
    }
}

TEST(LargeNumberTest, LongFractionsKeepEveryDigit) {
    // 0.d1 d2 ... of 100,000 random decimal digits ending in 7: written again in base 10 it
    // terminates after all of them; in base 5 after as many (the 2s need none of base 5's).
    std::mt19937 random(11);
    std::string text = "0.";
    for (int i = 1; i < DECIMAL_DIGITS; ++i)
        text += static_cast<char>('0' + random() % 10);
    text += '7';
    const ExactNumber x = std::get<ExactNumber>(exact::readNumber(text, 10));
    exact::WriteOptions options;
    options.digits = DECIMAL_DIGITS;
    const exact::WrittenNumber decimal = exact::writeNumber(x, options);
    EXPECT_EQ(decimal.text, text);
    EXPECT_TRUE(decimal.expansion.terminates());

    options.base = 5;
    options.digits = 64;
    const exact::WrittenNumber quinary = exact::writeNumber(x, options);
    EXPECT_EQ(quinary.expansion.prePeriod, static_cast<std::uint64_t>(DECIMAL_DIGITS));
    EXPECT_EQ(quinary.expansion.period.value(), exact::power(2, DECIMAL_DIGITS - 2));
}

} // namespace
