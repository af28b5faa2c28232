// operator* and operator/ against plain models of the step-by-step algorithms they stand for:
// multiplication as repeated addition, division as repeated trial subtraction, digit for digit on
// seeded random operands of varied shapes.
#include "BigDecimal.h"
#include "DecimalForms.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using testing_support::formatValue;

int modelPrecision() {
    return g_precision < 0 ? 0 : g_precision;
}

BigDecimal modelLimitScale(BigDecimal v) {
    while (v.scale > modelPrecision() + 3) {
        v.digits.pop_back();
        --v.scale;
    }
    return v;
}

BigDecimal modelMultiply(const BigDecimal& x, const BigDecimal& y) {
    BigDecimal a = x;
    BigDecimal b = y;
    int negatives = 0;
    if (a.sign == '-') {
        ++negatives;
        a.negate();
    }
    if (b.sign == '-') {
        ++negatives;
        b.negate();
    }
    BigDecimal product(0);
    for (std::size_t i = b.digits.size(); i-- > 0;) {
        BigDecimal partial(0);
        for (int k = 0; k < b.digits[i]; ++k)
            partial = partial + a;
        product = product + partial;
        a.multiplyByTen();
    }
    product.scale = x.scale + y.scale;
    while (static_cast<std::int64_t>(product.digits.size()) < product.scale)
        product.digits.insert(product.digits.begin(), 0);
    if (negatives == 1)
        product.negate();
    return modelLimitScale(product);
}

void dropLeadingZeros(BigDecimal& v) {
    while (!v.digits.empty() && v.digits.front() == 0)
        v.digits.erase(v.digits.begin());
}

BigDecimal modelDivide(const BigDecimal& x, const BigDecimal& y) {
    BigDecimal n = x;
    BigDecimal d = y;
    int negatives = 0;
    if (n.sign == '-') {
        ++negatives;
        n.negate();
    }
    if (d.sign == '-') {
        ++negatives;
        d.negate();
    }
    dropLeadingZeros(d);
    if (n.isZero())
        return BigDecimal(0);
    dropLeadingZeros(n);
    const std::int64_t nN = static_cast<std::int64_t>(n.digits.size());
    const std::int64_t nD = static_cast<std::int64_t>(d.digits.size());
    const std::int64_t sN = n.scale;
    const std::int64_t sD = d.scale;

    BigDecimal r = n;
    r.resizeDigits(static_cast<std::int32_t>(nD));
    r.scale = 0;
    d.scale = 0;
    const int places = modelPrecision() + 4;
    BigDecimal q;
    for (int i = 0; i < places; ++i) {
        std::uint8_t counter = 0;
        while (r.magnitudeAtLeast(d)) {
            r = r - d;
            ++counter;
        }
        q.digits.push_back(counter);
        const std::int64_t next = nD + i;
        r.digits.push_back(next < nN ? n.digits[static_cast<std::size_t>(next)] : 0);
    }
    std::int64_t scale = nD - nN - 1 + sN + places - sD;
    if (scale < 0) { // the first place lies above the last computed one: zeros to the units
        q.digits.insert(q.digits.end(), static_cast<std::size_t>(-scale), 0);
        scale = 0;
    }
    q.scale = static_cast<std::int32_t>(scale);
    while (static_cast<std::int64_t>(q.digits.size()) < q.scale)
        q.digits.insert(q.digits.begin(), 0);
    while (q.scale > 0 && q.digits.back() == 0) {
        q.digits.pop_back();
        --q.scale;
    }
    if (q.digits.front() == 0 && static_cast<std::int64_t>(q.digits.size()) > q.scale)
        q.digits.erase(q.digits.begin());
    if (negatives == 1)
        q.negate();
    return q;
}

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

} // namespace
