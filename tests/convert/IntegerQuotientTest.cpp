// The quick integer part of a quotient against the integer part of BigDecimal's own cut-off
// division, which the fraction conversion would otherwise read.
#include "IntegerQuotient.h"
#include "BigDecimal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The integer part of q read from its digits.
int integerPartOf(const BigDecimal& q) {
    int value = 0;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(q.digits.size()) - q.scale; ++i)
        value = value * 10 + q.digits[static_cast<std::size_t>(i)];
    return value;
}

BigDecimal randomValue(std::mt19937& generator, int maxDigits, int maxScale) {
    std::uniform_int_distribution<int> digitCount(1, maxDigits), scale(0, maxScale), digit(0, 9),
        leadingZeros(0, 3);
    BigDecimal v;
    v.sign = '+';
    v.digits.assign(static_cast<std::size_t>(leadingZeros(generator)), 0);
    for (int i = digitCount(generator); i > 0; --i)
        v.digits.push_back(static_cast<std::uint8_t>(digit(generator)));
    v.scale = std::min(scale(generator), static_cast<int>(v.digits.size()) + 30);
    return v;
}

TEST(IntegerQuotientTest, MatchesTheIntegerPartOfTheCutOffDivision) {
    std::mt19937 generator(20240601);
    std::uniform_int_distribution<int> small(0, 99);
    int compared = 0;
    for (int i = 0; i < 30000; ++i) {
        // The precisions of output bases 68, 16 and 2: at the lower ones the operands are longer
        // than the division's places.
        setPrecision(i % 3 == 0 ? 20 : i % 3 == 1 ? 25 : 73);
        const BigDecimal b = randomValue(generator, 90, 100);
        if (b.isZero())
            continue;
        // a near k * b, often exactly on it, to test the edges of every integer part.
        BigDecimal a = b * BigDecimal(small(generator));
        const int shape = (i / 3) % 3;
        if (shape == 1)
            a = a + randomValue(generator, 40, 120);
        if (shape == 2)
            a = BigDecimal::subtractMagnitudes(a, randomValue(generator, 10, 120)).abs();
        if (a.isNegative())
            continue;
        const int quick = convert_detail::integerQuotient(a, b);
        if (quick < 0)
            continue;
        ++compared;
        ASSERT_EQ(quick, integerPartOf(a / b)) << a.toString() << " / " << b.toString();
    }
    EXPECT_GT(compared, 15000);
    EXPECT_EQ(convert_detail::integerQuotient(BigDecimal(0), BigDecimal(7)), 0);
    EXPECT_EQ(convert_detail::integerQuotient(BigDecimal(100), BigDecimal(1)), -1);
    EXPECT_EQ(convert_detail::integerQuotient(BigDecimal(99), BigDecimal(1)), 99);
    EXPECT_EQ(convert_detail::integerQuotient(BigDecimal("0.5"), BigDecimal("0.5")), 1);
}

} // namespace
