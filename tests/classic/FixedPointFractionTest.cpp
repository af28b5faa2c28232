// The whole-number loop of the fraction conversion against the BigDecimal operations it stands
// for, written out step by step: the same raw digits for random fractions between random bases,
// and for the extreme fractions between every pair of bases.
#include "FixedPointFraction.h" // internal: the fraction loop on its own
#include "DefaultPrecision.h"
#include <baseconv/BigDecimal.h>
#include <baseconv/Digits.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace baseconv;

namespace {

using classic::detail::appendFixedPointDigits;

// The integer part of q read from its digits: the first (digits - scale) of them.
int integerPart(const BigDecimal& q) {
    int value = 0;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(q.digits.size()) - q.scale; ++i)
        value = value * 10 + q.digits[static_cast<std::size_t>(i)];
    return value;
}

// The raw digits by the BigDecimal operations at precision maxOut + 10: the input fraction summed
// from its digits times the powers of 1 / inBase, then per output digit the integer part of
// frac / place and the remainder frac less place times that digit.
std::string decimalDigits(const std::string& fraction, int inBase, int outBase) {
    const int maxOut = maxDigits(outBase);
    setPrecision(maxOut + 10);
    BigDecimal frac(0);
    BigDecimal weight = BigDecimal(1) / BigDecimal(inBase);
    for (char c : fraction) {
        frac = frac + BigDecimal(symbolValue(c)) * weight;
        weight = weight / BigDecimal(inBase);
    }
    std::string digits;
    BigDecimal place(1);
    for (int k = 0; k <= maxOut; ++k) {
        place = place / BigDecimal(outBase);
        const int d = integerPart(frac / place);
        digits += digitSymbol(d);
        frac = BigDecimal::subtractMagnitudes(frac, place * BigDecimal(d));
    }
    return digits;
}

std::string fixedPointDigits(const std::string& fraction, int inBase, int outBase) {
    std::string digits;
    appendFixedPointDigits(digits, fraction, inBase, outBase);
    return digits;
}

using FixedPointFraction = testing_support::AtDefaultPrecision;

TEST_F(FixedPointFraction, GivesTheDigitsOfTheDecimalOperations) {
    std::mt19937 rng(5150);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    for (int i = 0; i < 1500; ++i) {
        const int inBase = pick(2, 68);
        const int outBase = pick(0, 3) == 0 ? pick(2, 4) : pick(2, 68);
        std::string fraction;
        const int length = pick(0, maxDigits(inBase));
        for (int k = 0; k < length; ++k) {
            // Runs of the highest and lowest digits reach the carries and the exact expansions.
            const int shape = pick(0, 5);
            const int value = shape == 0 ? 0 : shape == 1 ? inBase - 1 : pick(0, inBase - 1);
            fraction.push_back(digitSymbol(value));
        }
        ASSERT_EQ(fixedPointDigits(fraction, inBase, outBase),
                  decimalDigits(fraction, inBase, outBase))
            << "." << fraction << " from " << inBase << " to " << outBase;
    }
}

TEST_F(FixedPointFraction, ExtremeFractionsOfEveryPairOfBases) {
    // The longest fraction of the highest digit (the largest value, the longest sums), a single
    // lowest non-zero place (the smallest), and a one followed by zeros (an exact power).
    for (int inBase = 2; inBase <= 68; ++inBase) {
        const auto length = static_cast<std::size_t>(maxDigits(inBase));
        const std::string fractions[] = {std::string(length, digitSymbol(inBase - 1)),
                                         std::string(length - 1, '0') + "1",
                                         "1" + std::string(length - 1, '0')};
        for (int outBase = 2; outBase <= 68; ++outBase)
            for (const std::string& fraction : fractions)
                ASSERT_EQ(fixedPointDigits(fraction, inBase, outBase),
                          decimalDigits(fraction, inBase, outBase))
                    << "." << fraction << " from " << inBase << " to " << outBase;
    }
}

} // namespace
