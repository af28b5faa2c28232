/*
 * Does decimal arithmetic the slow way, on digit lists with a scale that counts the fraction
 * digits. Signed addition and subtraction put the larger magnitude first, pass both operands to
 * the magnitude primitives and set the sign afterwards. Multiplication and division take the signs
 * off, work through BigDecimal's own + and - and place the decimal point last. Both read
 * g_precision during the call, so it must be set beforehand.
 */
#include "ReferenceModels.h"

#include <algorithm>

namespace baseconv {

namespace testing_support {

namespace {

int modelPrecision() {
    return g_precision < 0 ? 0 : g_precision;
}

// Cuts toward zero without rounding: at precision 2, a value with scale 6 loses its last digit and
// keeps scale 5.
BigDecimal modelLimitScale(BigDecimal v) {
    while (v.scale > modelPrecision() + 3) {
        v.digits.pop_back();
        --v.scale;
    }
    return v;
}

void alignScales(BigDecimal& a, BigDecimal& b) {
    while (a.scale < b.scale) {
        a.digits.push_back(0);
        ++a.scale;
    }
    while (b.scale < a.scale) {
        b.digits.push_back(0);
        ++b.scale;
    }
}

int digitFromEnd(const BigDecimal& v, std::size_t k) {
    return k < v.digits.size() ? v.digits[v.digits.size() - 1 - k] : 0;
}

BigDecimal withSign(BigDecimal v, char sign) {
    v.sign = sign;
    return v;
}

char opposite(char sign) {
    return sign == '+' ? '-' : '+';
}

// The n + 1 steps of the two magnitude primitives over the aligned digits, from the last: each
// step turns the two digits and the carry or borrow into the step's digit, placed in front.
template <typename Step> BigDecimal alignedSteps(BigDecimal a, BigDecimal b, Step step) {
    alignScales(a, b);
    const std::size_t n = std::max(a.digits.size(), b.digits.size());
    BigDecimal result;
    result.scale = a.scale;
    int carry = 0;
    // Step n lies in front of both numbers and only takes up the last carry: for 0.5 + 0.5 it
    // supplies the 1 of 1.0.
    for (std::size_t k = 0; k <= n; ++k)
        result.digits.insert(
            result.digits.begin(),
            static_cast<std::uint8_t>(step(digitFromEnd(a, k), digitFromEnd(b, k), carry)));
    return result;
}

} // namespace

BigDecimal modelAddMagnitudes(BigDecimal a, BigDecimal b) {
    BigDecimal sum = alignedSteps(a, b, [](int x, int y, int& carry) {
        const int t = carry + x + y;
        carry = t > 9;
        return t > 9 ? t - 10 : t;
    });
    if (sum.digits.front() == 0)
        sum.digits.erase(sum.digits.begin());
    return sum;
}

// Needs a to be at least b in magnitude, since a borrow out of the last step is dropped.
BigDecimal modelSubtractMagnitudes(BigDecimal a, BigDecimal b) {
    BigDecimal difference = alignedSteps(a, b, [](int x, int y, int& borrow) {
        const int t = x - y - borrow;
        borrow = t < 0;
        return t < 0 ? t + 10 : t;
    });
    // Leading zeros go only until the digit count equals the scale: 1.00 - 0.95 gives 0 0 0 5 with
    // scale 2 and ends as 0 5.
    while (!difference.digits.empty() && difference.digits.front() == 0 &&
           static_cast<std::int64_t>(difference.digits.size()) != difference.scale)
        difference.digits.erase(difference.digits.begin());
    return difference;
}

bool modelGreater(const BigDecimal& x, const BigDecimal& y) {
    if (x.sign == '+' && y.sign == '-')
        return true;
    if (x.sign == '-' && y.sign == '+')
        return false;
    const bool negativePair = x.sign == '-';
    if (x.isZero())
        return negativePair && !y.isZero();
    if (y.isZero())
        return !negativePair;
    // The count of digits before the point decides first, which relies on numbers without spare
    // leading zeros: 12.5 has 3 - 1 = 2 and beats 9.75 with 3 - 2 = 1. For two negatives the
    // answer is reversed.
    const std::int64_t integerDigits = static_cast<std::int64_t>(x.digits.size()) - x.scale;
    const std::int64_t otherIntegerDigits = static_cast<std::int64_t>(y.digits.size()) - y.scale;
    if (integerDigits != otherIntegerDigits)
        return (integerDigits > otherIntegerDigits) != negativePair;
    const std::size_t longer = std::max(x.digits.size(), y.digits.size());
    for (std::size_t i = 0; i < longer; ++i) {
        if (i < x.digits.size() && i < y.digits.size()) {
            if (x.digits[i] != y.digits[i])
                return (x.digits[i] > y.digits[i]) != negativePair;
        } else if (i < x.digits.size() && x.digits[i] != 0) {
            return !negativePair;
        } else if (i < y.digits.size() && y.digits[i] != 0) {
            return negativePair;
        }
    }
    return false;
}

bool modelMagnitudeAtLeast(BigDecimal x, BigDecimal y) {
    if (x == y)
        return true;
    alignScales(x, y);
    int borrow = 0;
    // Runs the subtraction for its borrows alone; one left at the end means x has the smaller
    // magnitude.
    for (std::size_t k = 0; k < std::max(x.digits.size(), y.digits.size()); ++k)
        borrow = digitFromEnd(x, k) - digitFromEnd(y, k) - borrow < 0;
    return borrow == 0;
}

BigDecimal modelAdd(const BigDecimal& x, const BigDecimal& y) {
    // The larger magnitude goes first, as the subtraction below requires, and gives the sign: 3 +
    // -5 takes 3 from 5 and ends as -2.
    const bool leftLarger = modelGreater(x.abs(), y.abs());
    const BigDecimal& larger = leftLarger ? x : y;
    const BigDecimal& smaller = leftLarger ? y : x;
    if (larger.sign == smaller.sign)
        return withSign(modelAddMagnitudes(larger, smaller), larger.sign);
    return withSign(modelSubtractMagnitudes(larger, smaller), larger.sign);
}

BigDecimal modelSubtract(const BigDecimal& x, const BigDecimal& y) {
    if (x.sign == y.sign && x.scale == y.scale && x.digits == y.digits)
        return BigDecimal(0);
    const bool leftLarger = modelGreater(x.abs(), y.abs());
    const BigDecimal& larger = leftLarger ? x : y;
    const BigDecimal& smaller = leftLarger ? y : x;
    // When y is larger, x - y has the opposite of y's sign: 3 - 5 gives -2, and 3 - -5 adds up to
    // +8.
    const char sign = leftLarger ? larger.sign : opposite(larger.sign);
    if (larger.sign == smaller.sign)
        return withSign(modelSubtractMagnitudes(larger, smaller), sign);
    return withSign(modelAddMagnitudes(larger, smaller), sign);
}

// Makes both values non-negative; true when exactly one of them was negative.
static bool dropSigns(BigDecimal& a, BigDecimal& b) {
    int negatives = 0;
    for (BigDecimal* v : {&a, &b}) {
        if (v->sign == '-') {
            ++negatives;
            v->negate();
        }
    }
    return negatives == 1;
}

BigDecimal modelMultiply(const BigDecimal& x, const BigDecimal& y) {
    BigDecimal a = x;
    BigDecimal b = y;
    const bool negative = dropSigns(a, b);
    BigDecimal product(0);
    for (std::size_t i = b.digits.size(); i-- > 0;) {
        BigDecimal partial(0);
        for (int k = 0; k < b.digits[i]; ++k)
            partial = partial + a;
        product = product + partial;
        a.multiplyByTen();
    }
    // The scales of the factors add up, and zeros in front fill the fraction: digits 2 5 with
    // scale 3 become 0 2 5, that is 0.025.
    product.scale = x.scale + y.scale;
    while (static_cast<std::int64_t>(product.digits.size()) < product.scale)
        product.digits.insert(product.digits.begin(), 0);
    if (negative)
        product.negate();
    return modelLimitScale(product);
}

static void dropLeadingZeros(BigDecimal& v) {
    while (!v.digits.empty() && v.digits.front() == 0)
        v.digits.erase(v.digits.begin());
}

BigDecimal modelDivide(const BigDecimal& x, const BigDecimal& y) {
    BigDecimal n = x;
    BigDecimal d = y;
    const bool negative = dropSigns(n, d);
    // Leading zeros go so that nD and nN count significant digits. A nonzero first digit in d also
    // keeps r below ten times d, so no counter passes 9.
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
    // With precision 0 there are four places: 1 / 8 computes 0 1 2 5 with scale 1 - 1 - 1 + 0 + 4
    // - 0 = 3, giving 0.125. For 100000 / 1 the scale is 1 - 6 - 1 + 0 + 4 - 0 = -2, so two zeros
    // follow 1 0 0 0.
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
    // One erase is enough: a 0 in the first place means r was below d, and with one more digit it
    // reaches d.
    if (q.digits.front() == 0 && static_cast<std::int64_t>(q.digits.size()) > q.scale)
        q.digits.erase(q.digits.begin());
    if (negative)
        q.negate();
    return q;
}

} // namespace testing_support

} // namespace baseconv
