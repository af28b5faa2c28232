// The whole-number loop of the fraction conversion against the BigDecimal operations it stands
// for: the same raw digits for random fractions between random bases.
#include "FixedPointFraction.h"
#include "BigDecimal.h"
#include "Digits.h"
#include "FractionPart.h"
#include "PlaceValues.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace convert_detail;

TEST(FixedPointFraction, GivesTheDigitsOfTheDecimalOperations) {
    std::mt19937 rng(5150);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    int compared = 0;
    for (int i = 0; i < 1500; ++i) {
        const int inBase = pick(2, 68);
        const int outBase = pick(0, 3) == 0 ? pick(2, 4) : pick(2, 68);
        const int maxOut = maxDigits(outBase);
        std::string fraction;
        const int length = pick(0, maxDigits(inBase));
        for (int k = 0; k < length; ++k) {
            // Runs of the highest and lowest digits reach the carries and the exact expansions.
            const int shape = pick(0, 5);
            const int value = shape == 0 ? 0 : shape == 1 ? inBase - 1 : pick(0, inBase - 1);
            fraction.push_back(digitSymbol(value));
        }
        setPrecision(maxOut + 10);
        const auto& weights = placeValues(inBase, maxOut);
        const auto& places = placeValues(outBase, maxOut);
        std::string fast;
        std::string plain;
        ASSERT_TRUE(appendFixedPointDigits(fast, fraction, weights, places, maxOut + 1))
            << fraction << " " << inBase << " -> " << outBase;
        appendDecimalDigits(plain, fraction, weights, places, maxOut + 1);
        ASSERT_EQ(fast, plain) << "." << fraction << " from " << inBase << " to " << outBase;
        ++compared;
    }
    EXPECT_EQ(compared, 1500);
    setPrecision(20);
}

} // namespace
