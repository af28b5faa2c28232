// The remainder of the integer parts of two values and rounding to a number of fraction digits;
// both work on the digit arrays rather than through series.
#include "BigDecimal.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Drops the fraction digits without rounding. A value with fewer digits than its scale has no
// integer digit left. Precondition: no marker.
BigDecimal integerPart(BigDecimal v) {
    const std::size_t fraction = std::min(static_cast<std::size_t>(v.scale), v.digits.size());
    v.digits.resize(v.digits.size() - fraction);
    v.scale = 0;
    return v;
}

// r >= b for digit strings without leading zeros.
bool atLeast(const std::vector<std::uint8_t>& r, const std::vector<std::uint8_t>& b) {
    if (r.size() != b.size())
        return r.size() > b.size();
    return !std::lexicographical_compare(r.begin(), r.end(), b.begin(), b.end());
}

// r -= b for digit strings without leading zeros, r >= b; the result keeps no leading zero.
void subtractInPlace(std::vector<std::uint8_t>& r, const std::vector<std::uint8_t>& b) {
    int borrow = 0;
    std::size_t i = r.size();
    std::size_t j = b.size();
    while (i > 0) {
        --i;
        int t = r[i] - borrow - (j > 0 ? b[--j] : 0);
        borrow = t < 0;
        r[i] = static_cast<std::uint8_t>(borrow ? t + 10 : t);
    }
    const auto firstNonZero =
        std::find_if(r.begin(), r.end(), [](std::uint8_t d) { return d != 0; });
    r.erase(r.begin(), firstNonZero);
}

// The remainder of two whole numbers given by their digits (leading zeros allowed, divisor not
// zero): schoolbook long division, one digit brought down at a time, so that each digit costs at
// most nine subtractions however large the quotient is. Zero is the single digit 0.
std::vector<std::uint8_t> remainderDigits(const std::vector<std::uint8_t>& dividend,
                                          std::vector<std::uint8_t> divisor) {
    divisor.erase(divisor.begin(), std::find_if(divisor.begin(), divisor.end(),
                                                [](std::uint8_t d) { return d != 0; }));
    std::vector<std::uint8_t> r;
    r.reserve(divisor.size() + 1);
    for (std::uint8_t d : dividend) {
        if (!r.empty() || d != 0)
            r.push_back(d);
        while (atLeast(r, divisor))
            subtractInPlace(r, divisor);
    }
    if (r.empty())
        r.push_back(0);
    return r;
}

// Both operands non-negative whole numbers. A divisor greater by the comparison (which counts
// leading zeros as integer digits) leaves the dividend as it is; an equal one leaves zero.
BigDecimal remainderOfMagnitudes(const BigDecimal& a, const BigDecimal& b) {
    if (b.isZero())
        return BigDecimal::errorValue();
    if (b > a)
        return a;
    if (b == a)
        return BigDecimal(0);
    BigDecimal r;
    r.digits = remainderDigits(a.digits, b.digits);
    return r;
}

} // namespace

// Like % on C++ integers: the remainder of the magnitudes' integer parts, with the dividend's
// sign. A divisor whose integer part is zero, and any marker operand, give the error value.
BigDecimal BigDecimal::operator%(BigDecimal other) const {
    if (hasMarker() || other.hasMarker())
        return errorValue();
    const BigDecimal b = integerPart(other.abs());
    const BigDecimal a = integerPart(abs());
    BigDecimal r = remainderOfMagnitudes(a, b);
    if (!r.isError())
        r.sign = sign;
    return r;
}

// Cuts to n + 1 fraction digits, moves one unit of the n-th place away from zero when the last
// digit is above 5, drops that digit and the trailing fraction zeros. Where the digits run out
// before the scale does, the missing digits are the zeros in front that the value implies. A value
// carrying a marker becomes the error value: neither an error nor an infinity has places to round.
BigDecimal BigDecimal::roundToPlaces(std::int32_t n) {
    if (hasMarker())
        return *this = errorValue();
    if (n < 0 || scale <= n)
        return *this;
    const auto dropLastDigit = [this] {
        if (!digits.empty())
            digits.pop_back();
        --scale;
    };
    while (scale > n + 1)
        dropLastDigit();
    const int roundingDigit = digits.empty() ? 0 : digits.back();
    if (roundingDigit > 5) {
        const BigDecimal unit = BigDecimal(1).movePointLeft(n);
        *this = sign == '+' ? *this + unit : *this - unit;
    }
    dropLastDigit();
    while (scale > 0 && (digits.empty() || digits.back() == 0))
        dropLastDigit();
    return *this;
}
