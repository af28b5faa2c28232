// WideInteger against BigDecimal's exact integer arithmetic: construction with a shift, the fused
// multiple-and-add steps with their carries and borrows through whole words, the cut division
// by powers of ten, the comparison and the estimate.
#include "WideInteger.h" // internal: the converter's fixed-width integer
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

using namespace baseconv;
using baseconv::classic::detail::WideInteger;

namespace {

WideInteger wide(const std::string& digits) {
    return WideInteger(BigDecimal(digits), 0);
}

bool same(const WideInteger& a, const WideInteger& b) {
    return compare(a, b) == 0;
}

// An integer without leading zeros (zero has no digits), so that the comparisons and the signed
// operators of BigDecimal order it by value.
BigDecimal stripped(BigDecimal v) {
    v.digits.erase(v.digits.begin(), std::find_if(v.digits.begin(), v.digits.end(),
                                                  [](std::uint8_t d) { return d != 0; }));
    return v;
}

std::string digitText(const BigDecimal& v) {
    std::string s;
    for (std::uint8_t d : v.digits)
        s += static_cast<char>('0' + d);
    return s;
}

TEST(WideInteger, ReadsTheDigitsShiftedEitherWay) {
    struct Case {
        const char* value;
        int shift;
        std::string digits;
    };
    const Case cases[] = {
        {"00123", 2, "12300"},       // leading zeros do not count
        {"-1.25", 0, "125"},         // nor do the sign and the scale
        {"123456789", -3, "123456"}, // cut toward zero
        {"123", -3, "0"},
        {"999", -5, "0"},
        {"", 4, "0"},
        {"7", 79, "7" + std::string(79, '0')}, // all eighty digits
    };
    for (const auto& c : cases) {
        const WideInteger v(BigDecimal(c.value), c.shift);
        EXPECT_TRUE(same(v, wide(c.digits))) << c.value << " shifted " << c.shift;
        EXPECT_EQ(v.isZero(), c.digits == "0") << c.value;
    }
    EXPECT_EQ(WideInteger(BigDecimal("18446744073709551615"), 0).toUint64(), UINT64_MAX);
}

// Random integers of up to 70 digits without leading zeros, with runs of nines that carry through
// whole words.
BigDecimal randomInteger(std::mt19937& rng) {
    std::uniform_int_distribution<int> length(1, 70), digit(0, 9), shape(0, 3);
    std::string s;
    const int n = length(rng);
    const bool nines = shape(rng) == 0;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('0' + (nines && digit(rng) != 0 ? 9 : digit(rng)));
    return stripped(BigDecimal(s));
}

TEST(WideInteger, StepsMatchExactIntegerArithmetic) {
    std::mt19937 rng(1729);
    std::uniform_int_distribution<WideInteger::Word> word(0, WideInteger::WORD_BASE - 1);
    std::uniform_int_distribution<int> small(0, 3), places(0, 85);
    setPrecision(200);
    for (int i = 0; i < 3000; ++i) {
        const BigDecimal a = randomInteger(rng);
        const BigDecimal q = randomInteger(rng);
        // Factors and addends: zero, one, the largest, a digit, anything below the word base.
        const auto pickWord = [&] {
            switch (small(rng)) {
            case 0:
                return WideInteger::Word{small(rng) == 0 ? 0u : 1u};
            case 1:
                return WideInteger::WORD_BASE - 1;
            case 2:
                return static_cast<WideInteger::Word>(word(rng) % 70);
            default:
                return word(rng);
            }
        };
        const WideInteger::Word factor = pickWord();
        const WideInteger::Word addend = pickWord();
        const BigDecimal multiple =
            stripped(q * BigDecimal(std::to_string(factor)) + BigDecimal(std::to_string(addend)));
        const std::string what = digitText(a) + ", " + digitText(q) + " * " +
                                 std::to_string(factor) + " + " + std::to_string(addend);

        WideInteger sum(a, 0);
        sum.addMultiple(WideInteger(q, 0), factor, addend);
        ASSERT_TRUE(same(sum, WideInteger(a + multiple, 0))) << what;

        WideInteger difference(a, 0);
        const bool fits = !(multiple > a);
        ASSERT_EQ(difference.subtractMultiple(WideInteger(q, 0), factor, addend), fits) << what;
        ASSERT_TRUE(same(difference, fits ? WideInteger(a - multiple, 0) : WideInteger(a, 0)))
            << what;

        const int n = places(rng);
        ASSERT_TRUE(same(WideInteger(a, 0).dividedByPowerOfTen(static_cast<std::size_t>(n)),
                         WideInteger(a, -n)))
            << digitText(a) << " / 10^" << n;

        const int order = a > q ? 1 : a == q ? 0 : -1;
        ASSERT_EQ(compare(WideInteger(a, 0), WideInteger(q, 0)), order) << what;

        const double exact = std::strtod(digitText(a).c_str(), nullptr);
        ASSERT_NEAR(WideInteger(a, 0).approximate(), exact, exact * 1e-15) << digitText(a);
    }
    setPrecision(20);
}

} // namespace
