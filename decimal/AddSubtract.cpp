// Exact addition and subtraction: the two magnitude primitives, aligned at the point and worked
// from the last digit with a carry or borrow, and the signed operators that choose between them.
#include "BigDecimal.h"
#include "Magnitude.h"

#include <algorithm>

namespace {

// The digits of `value` as if aligned to `scale` (zeros appended), read from the last one:
// position k counts from the end of the aligned array.
class AlignedDigits {
public:
    AlignedDigits(const BigDecimal& value, std::int64_t scale)
        : digits_(value.digits), padding_(scale - value.scale) {}
    std::int64_t size() const { return static_cast<std::int64_t>(digits_.size()) + padding_; }
    int fromEnd(std::int64_t k) const {
        std::int64_t index = static_cast<std::int64_t>(digits_.size()) - 1 - (k - padding_);
        return k < padding_ || index < 0 ? 0 : digits_[static_cast<std::size_t>(index)];
    }

private:
    const std::vector<std::uint8_t>& digits_;
    std::int64_t padding_;
};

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

bool hasMarker(const BigDecimal& x) {
    return x.isError() || x.isInfinite();
}

} // namespace

BigDecimal BigDecimal::addMagnitudes(BigDecimal a, BigDecimal b) {
    if (hasMarker(a) || hasMarker(b))
        return sumWithMarkers(a.abs(), '+', b);
    const std::int64_t common = std::max<std::int64_t>(a.scale, b.scale);
    const AlignedDigits x(a, common);
    const AlignedDigits y(b, common);
    const std::int64_t n = std::max(x.size(), y.size());

    BigDecimal sum;
    sum.scale = static_cast<std::int32_t>(common);
    sum.digits.resize(static_cast<std::size_t>(n + 1));
    int carry = 0;
    for (std::int64_t k = 0; k <= n; ++k) {
        int t = carry + x.fromEnd(k) + y.fromEnd(k);
        carry = t > 9;
        sum.digits[static_cast<std::size_t>(n - k)] = static_cast<std::uint8_t>(carry ? t - 10 : t);
    }
    if (sum.digits.front() == 0)
        sum.digits.erase(sum.digits.begin());
    return sum;
}

BigDecimal BigDecimal::subtractMagnitudes(BigDecimal a, BigDecimal b) {
    if (hasMarker(a) || hasMarker(b)) {
        if (a.isInfinite() && b.isInfinite())
            return errorValue();
        return sumWithMarkers(a.abs(), '-', b);
    }
    const std::int64_t common = std::max<std::int64_t>(a.scale, b.scale);
    const AlignedDigits x(a, common);
    const AlignedDigits y(b, common);
    const std::int64_t n = std::max(x.size(), y.size());

    BigDecimal difference;
    difference.scale = static_cast<std::int32_t>(common);
    std::vector<std::uint8_t>& out = difference.digits;
    out.resize(static_cast<std::size_t>(n + 1));
    int borrow = 0;
    for (std::int64_t k = 0; k <= n; ++k) {
        int t = x.fromEnd(k) - y.fromEnd(k) - borrow;
        borrow = t < 0;
        out[static_cast<std::size_t>(n - k)] = static_cast<std::uint8_t>(borrow ? t + 10 : t);
    }
    // Leading zeros go, but never below `scale` digits.
    std::size_t drop = 0;
    while (drop < out.size() && out[drop] == 0 &&
           static_cast<std::int64_t>(out.size() - drop) != common)
        ++drop;
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(drop));
    return difference;
}

BigDecimal BigDecimal::operator+(BigDecimal other) const {
    if (hasMarker(*this) || hasMarker(other))
        return sumWithMarkers(*this, other.sign, other);
    // On equal magnitudes the right operand counts as the larger.
    const bool leftLarger = absGreater(*this, other);
    const BigDecimal& larger = leftLarger ? *this : other;
    const BigDecimal& smaller = leftLarger ? other : *this;
    if (larger.sign == smaller.sign)
        return withSign(addMagnitudes(larger, smaller), larger.sign);
    return withSign(subtractMagnitudes(larger, smaller), larger.sign);
}

BigDecimal BigDecimal::operator-(BigDecimal other) const {
    if (hasMarker(*this) || hasMarker(other))
        return sumWithMarkers(*this, opposite(other.sign), other);
    if (*this == other)
        return BigDecimal(0);
    const bool leftLarger = absGreater(*this, other);
    const BigDecimal& larger = leftLarger ? *this : other;
    const BigDecimal& smaller = leftLarger ? other : *this;
    // The result takes the larger operand's sign, flipped when the larger is the subtrahend.
    const char resultSign = leftLarger ? larger.sign : opposite(larger.sign);
    if (larger.sign == smaller.sign)
        return withSign(subtractMagnitudes(larger, smaller), resultSign);
    return withSign(addMagnitudes(larger, smaller), resultSign);
}
