// compareValues: the order of the values, where the operators compare stored forms.
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace baseconv;

namespace {

TEST(CompareValues, FormsOfOneValueAreEqual) {
    const struct {
        BigDecimal a, b;
        int order;
    } cases[] = {
        {"1.0", "1", 0},
        {"1", "1.000", 0},
        {"007", "7", 0},
        {"0.5", ".50", 0},
        {"-0", "0", 0},
        {"-0.000", BigDecimal(), 0},
        {BigDecimal(), BigDecimal(0), 0},
        {BigDecimal(1).setScale(5), "0.00001", 0}, // fewer digits than the scale
        {BigDecimal("-12").setScale(1), "-1.2", 0},
        // Where the stored form misleads the operators.
        {"0.5", ".7", -1},
        {"1.30", "1.3", 0},
        {"-0", "-5", 1},
        {"10", "9.99", 1},
        {"1.31", "1.3", 1},
        {"-1.31", "-1.3", -1},
        {"0.001", "-1000", 1},
        {"000000000000000000000000000000000000000000000000000000000001", ".9", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareValues(c.a, c.b), c.order) << c.a.toString() << " : " << c.b.toString();
        EXPECT_EQ(compareValues(c.b, c.a), -c.order) << c.b.toString() << " : " << c.a.toString();
    }
    // The operators keep comparing the stored form.
    EXPECT_TRUE(BigDecimal("1.0") < BigDecimal("1"));
}

// The sign of the exact difference decides, whatever the zeros around the digits. The difference
// is taken of the values without zeros in front, where subtraction orders its operands rightly.
TEST(CompareValues, AgreesWithTheSignOfTheDifference) {
    std::mt19937 random(1234);
    // A number's text, and the same with zeros in front and behind.
    auto randomTexts = [&random] {
        const std::string sign = random() % 2 ? "-" : "";
        std::string integer = std::string(1, static_cast<char>('1' + random() % 3));
        for (std::size_t n = random() % 5; n > 0; --n)
            integer += static_cast<char>('0' + random() % 4); // few digits: many ties
        if (random() % 4 == 0)
            integer.clear();
        std::string fraction;
        for (std::size_t n = random() % 6; n > 0; --n)
            fraction += static_cast<char>('0' + random() % 4);
        const std::string point = fraction.empty() && random() % 2 ? "" : ".";
        const std::string plain = sign + integer + point + fraction;
        const std::string padded = sign + std::string(random() % 3, '0') + integer + point +
                                   fraction + (point.empty() ? "" : std::string(random() % 3, '0'));
        return std::pair{plain, padded};
    };
    for (int trial = 0; trial < 5000; ++trial) {
        const auto [plainA, paddedA] = randomTexts();
        const auto [plainB, paddedB] = randomTexts();
        const BigDecimal difference = BigDecimal(plainA) - BigDecimal(plainB);
        const int expected = difference.isZero() ? 0 : difference.isNegative() ? -1 : 1;
        ASSERT_EQ(compareValues(BigDecimal(paddedA), BigDecimal(paddedB)), expected)
            << paddedA << " : " << paddedB;
    }
}

TEST(CompareValues, TheMarkersHavePlacesOfTheirOwn) {
    BigDecimal negativeError = BigDecimal::errorValue();
    negativeError.negate();
    // In ascending order; the values of one row are equal.
    const std::vector<std::vector<BigDecimal>> rows = {
        {BigDecimal::infinity('-')},
        {BigDecimal("-1" + std::string(100, '0'))},
        {"-1", "-1.0"},
        {"-0", BigDecimal(), "0.00"},
        {".5"},
        {BigDecimal("1" + std::string(100, '0'))},
        {BigDecimal::infinity('+')},
        {BigDecimal::errorValue(), negativeError},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows.size(); ++j)
            for (const BigDecimal& a : rows[i])
                for (const BigDecimal& b : rows[j])
                    EXPECT_EQ(compareValues(a, b), i < j   ? -1
                                                   : i > j ? 1
                                                           : 0)
                        << a.toString() << " : " << b.toString();
}

} // namespace
