// operator* and operator/ against the plain models of repeated addition and repeated trial
// subtraction, digit for digit on seeded random operands of varied shapes.
#include "DecimalForms.h"
#include "DefaultPrecision.h"
#include "ReferenceModels.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>

using namespace baseconv;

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

using ReferenceModel = testing_support::AtDefaultPrecision;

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

// A long operand of `length` digits after `leading` zeros: random digits, runs of nines (carries
// through whole words), or sparse digits in a sea of zeros, with a random scale.
BigDecimal longOperand(OperandGenerator& gen, int length) {
    BigDecimal v;
    v.sign = gen.pick(2) == 0 ? '-' : '+';
    const int shape = gen.pick(3);
    v.digits.assign(static_cast<std::size_t>(gen.pick(4) == 0 ? gen.pick(20) : 0), 0);
    for (int i = 0; i < length; ++i) {
        int digit = gen.pick(10);
        if (shape == 1 && gen.pick(50) != 0)
            digit = 9;
        if (shape == 2 && gen.pick(30) != 0)
            digit = 0;
        v.digits.push_back(static_cast<std::uint8_t>(digit));
    }
    v.scale = gen.pick(static_cast<int>(v.digits.size()) + 5);
    return v;
}

// An operand close to x: the same digits with a trailing zero or a leading one, the last digit
// changed, or the sign flipped, so that equal and nearly equal magnitudes come up often.
BigDecimal neighbour(OperandGenerator& gen, BigDecimal v) {
    switch (gen.pick(4)) {
    case 0:
        v.digits.push_back(0);
        ++v.scale;
        break;
    case 1:
        v.digits.insert(v.digits.begin(), 0);
        break;
    case 2:
        if (!v.digits.empty())
            v.digits.back() = static_cast<std::uint8_t>(gen.pick(10));
        break;
    default:
        v.sign = v.sign == '+' ? '-' : '+';
    }
    return v;
}

TEST_F(ReferenceModel, SumsDifferencesAndOrderMatchTheDigitModels) {
    using testing_support::modelAdd;
    using testing_support::modelAddMagnitudes;
    using testing_support::modelGreater;
    using testing_support::modelMagnitudeAtLeast;
    using testing_support::modelSubtract;
    using testing_support::modelSubtractMagnitudes;
    OperandGenerator gen(8128);
    for (int i = 0; i < 4000; ++i) {
        // Now and then past the length that is built on the stack.
        const BigDecimal x = i % 16 == 0 ? longOperand(gen, 240 + gen.pick(100)) : gen.next();
        const BigDecimal y = gen.pick(3) == 0 ? neighbour(gen, x)
                             : i % 16 == 8    ? longOperand(gen, 240 + gen.pick(100))
                                              : gen.next();
        const std::string pair = formatValue(x) + " and " + formatValue(y);
        ASSERT_EQ(formatValue(x + y), formatValue(modelAdd(x, y))) << pair;
        ASSERT_EQ(formatValue(x - y), formatValue(modelSubtract(x, y))) << pair;
        ASSERT_EQ(formatValue(BigDecimal::addMagnitudes(x, y)),
                  formatValue(modelAddMagnitudes(x, y)))
            << pair;
        ASSERT_EQ(formatValue(BigDecimal::subtractMagnitudes(x, y)),
                  formatValue(modelSubtractMagnitudes(x, y)))
            << pair;
        ASSERT_EQ(formatValue(BigDecimal::subtractMagnitudes(y, x)),
                  formatValue(modelSubtractMagnitudes(y, x)))
            << pair;
        const bool equal = x.sign == y.sign && x.scale == y.scale && x.digits == y.digits;
        ASSERT_EQ(x == y, equal) << pair;
        ASSERT_EQ(x > y, modelGreater(x, y)) << pair;
        ASSERT_EQ(x < y, !modelGreater(x, y) && !equal) << pair;
        ASSERT_EQ(x >= y, equal || modelGreater(x, y)) << pair;
        ASSERT_EQ(x.magnitudeAtLeast(y), modelMagnitudeAtLeast(x, y)) << pair;
        ASSERT_EQ(x.isZero(), std::all_of(x.digits.begin(), x.digits.end(),
                                          [](std::uint8_t d) { return d == 0; }))
            << pair;
    }
}

TEST_F(ReferenceModel, SumsAtOneScaleMatchTheDigitModels) {
    // Operands of one scale and different lengths, mostly nines, so that carries run out of the
    // shorter one and out of the top; either order, and signs that add or subtract the magnitudes.
    using testing_support::modelAdd;
    using testing_support::modelSubtract;
    OperandGenerator gen(496);
    const auto nines = [&](int length, int scale) {
        BigDecimal v;
        v.sign = gen.pick(2) == 0 ? '-' : '+';
        for (int i = 0; i < length; ++i)
            v.digits.push_back(static_cast<std::uint8_t>(gen.pick(6) == 0 ? gen.pick(10) : 9));
        v.scale = scale;
        return v;
    };
    for (int i = 0; i < 3000; ++i) {
        const int scale = gen.pick(4) == 0 ? 0 : gen.pick(30);
        const BigDecimal x = nines(gen.pick(40) + 1, scale);
        const BigDecimal y = nines(gen.pick(40) + 1, scale);
        const std::string pair = formatValue(x) + " and " + formatValue(y);
        ASSERT_EQ(formatValue(x + y), formatValue(modelAdd(x, y))) << pair;
        ASSERT_EQ(formatValue(y + x), formatValue(modelAdd(y, x))) << pair;
        ASSERT_EQ(formatValue(x - y), formatValue(modelSubtract(x, y))) << pair;
    }
}

TEST_F(ReferenceModel, LongProductsMatchRepeatedAddition) {
    // Lengths on both sides of the lengths where the product changes method (words to limbs at
    // 128 digits, the limb schoolbook to Karatsuba at 512, Karatsuba to the transforms at 6144
    // in the shorter operand), balanced and unbalanced; precisions that cut and that keep every
    // digit.
    OperandGenerator gen(31337);
    const std::pair<int, int> lengths[] = {{120, 130},   {129, 129},   {300, 300},  {2000, 310},
                                           {505, 515},   {513, 520},   {1200, 900}, {1600, 1600},
                                           {810, 1700},  {1700, 810},  {4000, 850}, {850, 4000},
                                           {6100, 6100}, {6200, 6150}, {7000, 200}};
    for (const auto& [la, lb] : lengths) {
        const BigDecimal x = longOperand(gen, la);
        const BigDecimal y = longOperand(gen, lb);
        setPrecision(gen.pick(2) == 0 ? gen.pick(81) : 4000);
        ASSERT_EQ(formatValue(x * y), formatValue(modelMultiply(x, y)))
            << la << " by " << lb << " digits at precision " << g_precision;
    }
}

TEST_F(ReferenceModel, SquaresMatchRepeatedAddition) {
    // x * x of one operand takes the square's own paths: lengths on both sides of the changes of
    // method, odd and even word counts, cut and uncut.
    OperandGenerator gen(1089);
    for (const int length : {1, 9, 17, 127, 129, 300, 511, 513, 809, 1600, 1611, 3300, 6200}) {
        const BigDecimal x = length < 40 ? gen.next() : longOperand(gen, length);
        for (const int precision : {gen.pick(81), 7000}) {
            setPrecision(precision);
            const BigDecimal copy = x;
            ASSERT_EQ(formatValue(x * x), formatValue(modelMultiply(x, copy)))
                << length << " digits at precision " << precision;
            ASSERT_EQ(formatValue(x * x), formatValue(x * copy));
        }
    }
}

TEST_F(ReferenceModel, VeryLongProductsDivideBack) {
    // Past what the model can check in good time: p = a * b exactly, so p / b at a precision that
    // reaches the units place of a gives a back (the trailing zeros of the quotient dropped).
    OperandGenerator gen(2718);
    for (const auto& [la, lb] : {std::pair{9000, 7000}, {20000, 3000}, {6000, 6000}}) {
        BigDecimal a = longOperand(gen, la);
        BigDecimal b = longOperand(gen, lb);
        for (BigDecimal* v : {&a, &b}) {
            v->digits.erase(v->digits.begin(), v->digits.end() - (v == &a ? la : lb));
            v->digits.front() = 3;
            v->digits.back() = 7; // no trailing zeros: the quotient keeps its form
            v->scale = 0;
        }
        setPrecision(la + lb);
        ASSERT_EQ(formatValue(a * b / b), formatValue(a)) << la << " by " << lb << " digits";
    }
}

TEST_F(ReferenceModel, LongQuotientsAreCutBetweenTheirBrackets) {
    // Quotients too long for the model, through Newton's reciprocal or long division by long
    // divisors: the cut quotient q of x / y and its last computed place u must leave
    // q y <= x < (q + u) y, checked with exact products. Both operands are below one with a
    // first digit that is not 0, so the quotient's first place is the units and u = 10^-(p+3).
    OperandGenerator gen(8128);
    for (const auto& [lx, ly, precision] : {std::tuple{2000, 1000, 1000},
                                            {20000, 10000, 10000},
                                            {1500, 1400, 1200},
                                            {6000, 300, 5000},
                                            {3000, 2900, 40},
                                            {90000, 45000, 44000}}) {
        BigDecimal x = longOperand(gen, lx);
        BigDecimal y = longOperand(gen, ly);
        for (BigDecimal* v : {&x, &y}) {
            v->digits.front() = static_cast<std::uint8_t>(1 + gen.pick(9));
            v->sign = '+';
            v->scale = static_cast<std::int32_t>(v->digits.size());
        }
        setPrecision(precision);
        const BigDecimal q = x / y;
        const BigDecimal unit = BigDecimal(1).movePointLeft(precision + 3);
        setPrecision(1'000'000); // exact products
        EXPECT_TRUE(x.magnitudeAtLeast(q * y)) << lx << " / " << ly << " digits";
        EXPECT_FALSE(x.magnitudeAtLeast((q + unit) * y)) << lx << " / " << ly << " digits";
    }
}

TEST_F(ReferenceModel, SquareOfAllNinesCarriesThroughEveryWord) {
    // (10^n - 1)^2 = 10^2n - 2 10^n + 1: n - 1 nines, an 8, n - 1 zeros and a 1.
    setPrecision(0);
    for (const int n : {289, 1000, 4321, 30000}) {
        const BigDecimal nines(std::string(static_cast<std::size_t>(n), '9'));
        const std::string expected = std::string(static_cast<std::size_t>(n - 1), '9') + "8" +
                                     std::string(static_cast<std::size_t>(n - 1), '0') + "1";
        ASSERT_EQ(formatValue(nines * nines), "+:0:" + expected) << n;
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
