// Exact addition and subtraction: the two magnitude primitives, aligned at the point and worked
// from the last digit with a carry or borrow, and the signed operators that choose between them.
#include "BigDecimal.h"
#include "Magnitude.h"

#include <algorithm>

namespace {

// The two operands aligned at the point into one array of n + 1 digits (n the longer aligned
// length): `out` receives the digits of `a` in place, the caller then adds or subtracts those of
// `b`, which end `bEnd` positions into `out`.
struct Alignment {
    std::int64_t scale;
    std::size_t bEnd;
};

Alignment alignFirstOperand(const BigDecimal& a, const BigDecimal& b,
                            std::vector<std::uint8_t>& out) {
    const std::int64_t common = std::max<std::int64_t>(a.scale, b.scale);
    const std::int64_t padA = common - a.scale;
    const std::int64_t padB = common - b.scale;
    const std::int64_t n = std::max(static_cast<std::int64_t>(a.digits.size()) + padA,
                                    static_cast<std::int64_t>(b.digits.size()) + padB);
    out.assign(static_cast<std::size_t>(n + 1), 0);
    const std::size_t aEnd = static_cast<std::size_t>(n + 1 - padA);
    std::copy(a.digits.begin(), a.digits.end(),
              out.begin() + static_cast<std::ptrdiff_t>(aEnd - a.digits.size()));
    return {common, static_cast<std::size_t>(n + 1 - padB)};
}

BigDecimal addAligned(const BigDecimal& a, const BigDecimal& b) {
    BigDecimal sum;
    std::vector<std::uint8_t>& out = sum.digits;
    const Alignment at = alignFirstOperand(a, b, out);
    // Plain pointers: stores through a byte pointer could otherwise alias the vectors themselves.
    std::uint8_t* o = out.data();
    const std::uint8_t* bd = b.digits.data();
    std::size_t pos = at.bEnd;
    int carry = 0;
    for (std::size_t i = b.digits.size(); i-- > 0;) {
        const int t = o[--pos] + bd[i] + carry;
        carry = t > 9;
        o[pos] = static_cast<std::uint8_t>(carry ? t - 10 : t);
    }
    while (carry) { // the top position is always free for the last carry
        const int t = o[--pos] + 1;
        carry = t > 9;
        o[pos] = static_cast<std::uint8_t>(carry ? 0 : t);
    }
    if (out.front() == 0)
        out.erase(out.begin());
    sum.scale = static_cast<std::int32_t>(at.scale);
    return sum;
}

BigDecimal subtractAligned(const BigDecimal& a, const BigDecimal& b) {
    BigDecimal difference;
    std::vector<std::uint8_t>& out = difference.digits;
    const Alignment at = alignFirstOperand(a, b, out);
    std::uint8_t* o = out.data();
    const std::uint8_t* bd = b.digits.data();
    std::size_t pos = at.bEnd;
    int borrow = 0;
    for (std::size_t i = b.digits.size(); i-- > 0;) {
        const int t = o[--pos] - bd[i] - borrow;
        borrow = t < 0;
        o[pos] = static_cast<std::uint8_t>(borrow ? t + 10 : t);
    }
    // A borrow that runs off the top is dropped: |a| < |b| leaves the ten's complement.
    while (borrow && pos > 0) {
        const int t = o[--pos] - 1;
        borrow = t < 0;
        o[pos] = static_cast<std::uint8_t>(borrow ? 9 : t);
    }
    // Leading zeros go, but never below `scale` digits.
    std::size_t drop = 0;
    while (drop < out.size() && out[drop] == 0 &&
           static_cast<std::int64_t>(out.size() - drop) != at.scale)
        ++drop;
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(drop));
    difference.scale = static_cast<std::int32_t>(at.scale);
    return difference;
}

// |x| > |y| by operator>, the way the signed operators order their operands.
bool absGreater(const BigDecimal& x, const BigDecimal& y) {
    if (x.isZero())
        return false;
    return y.isZero() || decimal::compareByForm(x, y) > 0;
}

BigDecimal withSign(BigDecimal value, char sign) {
    value.sign = sign;
    return value;
}

char opposite(char sign) {
    return sign == '+' ? '-' : '+';
}

// IEEE 754 for infinite operands of a sum x + y, where y carries its effective sign.
BigDecimal sumWithMarkers(const BigDecimal& x, char ySign, const BigDecimal& y) {
    if (x.isError() || y.isError())
        return BigDecimal::errorValue();
    if (x.isInfinite() && y.isInfinite())
        return x.sign == ySign ? BigDecimal::infinity(x.sign) : BigDecimal::errorValue();
    return x.isInfinite() ? BigDecimal::infinity(x.sign) : BigDecimal::infinity(ySign);
}

} // namespace

BigDecimal BigDecimal::addMagnitudes(BigDecimal a, BigDecimal b) {
    if (a.hasMarker() || b.hasMarker())
        return sumWithMarkers(a.abs(), '+', b);
    return addAligned(a, b);
}

BigDecimal BigDecimal::subtractMagnitudes(BigDecimal a, BigDecimal b) {
    if (a.hasMarker() || b.hasMarker()) {
        if (a.isInfinite() && b.isInfinite())
            return errorValue();
        return sumWithMarkers(a.abs(), '-', b);
    }
    return subtractAligned(a, b);
}

BigDecimal BigDecimal::operator+(BigDecimal other) const {
    if (hasMarker() || other.hasMarker())
        return sumWithMarkers(*this, other.sign, other);
    // On equal magnitudes the right operand counts as the larger.
    const bool leftLarger = absGreater(*this, other);
    const BigDecimal& larger = leftLarger ? *this : other;
    const BigDecimal& smaller = leftLarger ? other : *this;
    if (larger.sign == smaller.sign)
        return withSign(addAligned(larger, smaller), larger.sign);
    return withSign(subtractAligned(larger, smaller), larger.sign);
}

BigDecimal BigDecimal::operator-(BigDecimal other) const {
    if (hasMarker() || other.hasMarker())
        return sumWithMarkers(*this, opposite(other.sign), other);
    if (*this == other)
        return BigDecimal(0);
    const bool leftLarger = absGreater(*this, other);
    const BigDecimal& larger = leftLarger ? *this : other;
    const BigDecimal& smaller = leftLarger ? other : *this;
    // The result takes the larger operand's sign, flipped when the larger is the subtrahend.
    const char resultSign = leftLarger ? larger.sign : opposite(larger.sign);
    if (larger.sign == smaller.sign)
        return withSign(subtractAligned(larger, smaller), resultSign);
    return withSign(addAligned(larger, smaller), resultSign);
}
