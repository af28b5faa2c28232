// operator* and operator/ against the plain models of repeated addition and repeated trial
// subtraction, digit for digit on seeded random operands of varied shapes.
#include "BigDecimal.h"
#include "DecimalForms.h"
#include "ReferenceModels.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using testing_support::formatValue;
using testing_support::modelDivide;
using testing_support::modelMultiply;

// Operands of varied shapes: empty digit arrays, leading and trailing zeros, zeros of either sign,
// long runs of nines, scales below, at and above the digit count.
class OperandGenerator {
public:
    explicit OperandGenerator(unsigned seed) : rng_(seed) {}

    BigDecimal next() {
        BigDecimal v;
        v.sign = pick(3) == 0 ? '-' : '+';
        const int shape = pick(10);
        const int length = shape == 0 ? 0 : pick(shape < 8 ? 12 : 45) + 1;
        const int leading = pick(4) == 0 ? pick(3) + 1 : 0;
        for (int i = 0; i < leading; ++i)
            v.digits.push_back(0);
        for (int i = 0; i < length; ++i) {
            int digit = pick(10);
            if (shape == 9)
                digit = pick(5) == 0 ? digit : 9;
            if (shape == 1)
                digit = 0;
            v.digits.push_back(static_cast<std::uint8_t>(digit));
        }
        const int trailing = pick(4) == 0 ? pick(4) : 0;
        for (int i = 0; i < trailing; ++i)
            v.digits.push_back(0);
        const int count = static_cast<int>(v.digits.size());
        v.scale = pick(6) == 0 ? count + pick(3) : pick(count + 1);
        return v;
    }

    int precision() { return pick(5) == 0 ? pick(81) : pick(30); }

    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }

private:
    std::mt19937 rng_;
};

BigDecimal steppedPointRight(BigDecimal v, int n) {
    for (int step = 0; step < n; ++step) {
        if (v.scale > 0)
            --v.scale;
        else
            v.digits.push_back(0);
        if (!v.digits.empty() && v.digits.front() == 0)
            v.digits.erase(v.digits.begin());
    }
    return v;
}

BigDecimal steppedPointLeft(BigDecimal v, int n) {
    for (int step = 0; step < n; ++step) {
        if (static_cast<std::int64_t>(v.digits.size()) <= v.scale)
            v.digits.insert(v.digits.begin(), 0);
        ++v.scale;
    }
    return v;
}

class ReferenceModel : public testing::Test {
protected:
    void TearDown() override { setPrecision(20); }
};

TEST_F(ReferenceModel, MultiplicationMatchesRepeatedAddition) {
    OperandGenerator gen(20261222);
    for (int i = 0; i < 3000; ++i) {
        setPrecision(gen.precision());
        const BigDecimal x = gen.next();
        const BigDecimal y = gen.next();
        ASSERT_EQ(formatValue(x * y), formatValue(modelMultiply(x, y)))
            << formatValue(x) << " * " << formatValue(y) << " at precision " << g_precision;
    }
}

TEST_F(ReferenceModel, DivisionMatchesRepeatedTrialSubtraction) {
    OperandGenerator gen(7041);
    int divisions = 0;
    while (divisions < 3000) {
        setPrecision(gen.precision());
        const BigDecimal x = gen.next();
        const BigDecimal y = gen.next();
        if (y.isZero())
            continue;
        ++divisions;
        ASSERT_EQ(formatValue(x / y), formatValue(modelDivide(x, y)))
            << formatValue(x) << " / " << formatValue(y) << " at precision " << g_precision;
    }
}

TEST_F(ReferenceModel, DivisionOfManyDigitOperandsMatches) {
    // Long divisors exercise the multi-word long division, its rare add-back step included
    // (divisors with a top word just above half the word base, dividends just below a multiple).
    OperandGenerator gen(99);
    for (int i = 0; i < 300; ++i) {
        setPrecision(gen.pick(81));
        BigDecimal x, y;
        const int lx = 20 + gen.pick(80);
        const int ly = 10 + gen.pick(70);
        for (int k = 0; k < lx; ++k)
            x.digits.push_back(static_cast<std::uint8_t>(k < 3 ? 9 : gen.pick(10)));
        y.digits.push_back(5);
        for (int k = 1; k < ly; ++k)
            y.digits.push_back(static_cast<std::uint8_t>(gen.pick(3) == 0 ? gen.pick(10) : 0));
        x.scale = gen.pick(lx);
        y.scale = gen.pick(ly);
        ASSERT_EQ(formatValue(x / y), formatValue(modelDivide(x, y)))
            << formatValue(x) << " / " << formatValue(y) << " at precision " << g_precision;
    }
}

TEST_F(ReferenceModel, PointMovesMatchTheirSteps) {
    OperandGenerator gen(4242);
    for (int i = 0; i < 2000; ++i) {
        BigDecimal v = gen.next();
        if (gen.pick(8) == 0)
            v.scale = -1 - gen.pick(2); // the markers are counts here too
        const int n = gen.pick(5) == 0 ? -gen.pick(3) : gen.pick(60);
        ASSERT_EQ(formatValue(v.movePointRight(n)), formatValue(steppedPointRight(v, n)))
            << formatValue(v) << " right " << n;
        ASSERT_EQ(formatValue(v.movePointLeft(n)), formatValue(steppedPointLeft(v, n)))
            << formatValue(v) << " left " << n;
    }
}

TEST_F(ReferenceModel, PointMovesByHugeCountsAnswerAtOnce) {
    EXPECT_EQ(BigDecimal("1.5").movePointLeft(2000000).digits.size(), 2000001u);
    EXPECT_EQ(BigDecimal("1.5").movePointRight(2000000).digits.size(), 2000001u);
}

} // namespace
