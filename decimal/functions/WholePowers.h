// Powers with a whole exponent of any size, shared by integerPower and power. Not part of the
// public interface.
#pragma once

#include <baseconv/BigDecimal.h>

#include <cstdint>
#include <vector>

namespace baseconv::decimal::detail {

// A whole exponent: an int, or the integer part of a value with scale 0 however long.
class WholeExponent {
public:
    explicit WholeExponent(std::int32_t n);
    // Precondition: n has scale 0 and carries no marker.
    explicit WholeExponent(const BigDecimal& n);

    bool isZero() const { return magnitude_.empty(); }
    bool isOne() const { return magnitude_.size() == 1 && magnitude_[0] == 1; }
    bool isNegative() const { return negative_ && !isZero(); }
    bool isOdd() const { return !isZero() && magnitude_.back() % 2 == 1; }
    // Within the int range, where integerPower has always given its digits.
    bool fitsInt() const { return fitsInt_; }
    // The decimal digits of |n| without leading zeros; empty for zero.
    const std::vector<std::uint8_t>& magnitude() const { return magnitude_; }
    // The binary digits of |n|, most significant first.
    std::vector<bool> bits() const;
    // The first `count` of them (all when there are no more), and how many follow: from the
    // quotient of |n| by a power of two, in time quasi-linear in n's length, where bits() takes
    // time quadratic in it.
    struct LeadingBits {
        std::vector<bool> bits;
        std::uint64_t following = 0;
    };
    LeadingBits leadingBits(std::size_t count) const;

private:
    bool negative_;
    bool fitsInt_;
    std::vector<std::uint8_t> magnitude_;
};

// x to the power n by halving the exponent: n = 0 gives 1, n = 1 a copy of x, n >= 2 the square of
// the power n / 2, times x first when n is odd; a negative n the reciprocal of the power |n|, with
// the error value for a power that is zero. A result with more integer digits than the bound is
// the infinity marker with the result's sign, found from the sizes before the work is done where
// they tell; the reciprocal of such a power is the integer zero. Beyond the int range a result
// below the last place the precision keeps is the integer zero too.
// Precondition: x carries no marker.
BigDecimal wholePower(const BigDecimal& x, const WholeExponent& n);

} // namespace baseconv::decimal::detail
