// Exact addition and subtraction: the two magnitude primitives, aligned at the point and worked
// from the last digit with a carry or borrow, and the signed operators that choose between them.
#include "core/Magnitude.h"
#include "words/DigitBytes.h"
#include "words/DigitSums.h"
#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <iterator>

namespace baseconv::decimal::detail {

namespace {

// One run of digits in which each of the two operands either has all its digits or none: out =
// x + y + carry (or x - y - borrow) from the last digit; returns the carry (the borrow) out of the
// first digit. An operand without digits in the run counts as zeros. Where both have digits, the
// digit runs' kernels (words/DigitSums.h); elsewhere the carry passes through the one operand's
// digits, digit by digit until it stops and copied from there.
template <bool HasX, bool HasY>
int addRun(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y, std::size_t count,
           int carry) {
    if constexpr (HasX && HasY) {
        return addDigitRuns(out, x, y, count, carry);
    } else {
        const std::uint8_t* z = HasX ? x : y;
        std::size_t i = count;
        for (; i > 0 && carry != 0; --i) {
            const int t = (HasX || HasY ? z[i - 1] : 0) + carry;
            carry = t > 9;
            out[i - 1] = static_cast<std::uint8_t>(carry ? t - 10 : t);
        }
        if constexpr (HasX || HasY) {
            if (out != z)
                std::copy(z, z + i, out);
        } else {
            std::fill(out, out + i, std::uint8_t{0});
        }
        return carry;
    }
}

template <bool HasX, bool HasY>
int subtractRun(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y, std::size_t count,
                int borrow) {
    if constexpr (HasX && HasY) {
        return subtractDigitRuns(out, x, y, count, borrow);
    } else if constexpr (HasX) {
        std::size_t i = count;
        for (; i > 0 && borrow != 0; --i) {
            const int t = x[i - 1] - borrow;
            borrow = t < 0;
            out[i - 1] = static_cast<std::uint8_t>(borrow ? t + 10 : t);
        }
        if (out != x)
            std::copy(x, x + i, out);
        return borrow;
    } else {
        // 0 - y - borrow: each digit 9 - y (10 - y for the last that is not preceded by a
        // borrow), the ten's complement, and a borrow out unless all of it is 0.
        std::size_t i = count;
        for (; i > 0; --i) {
            const int t = -(HasY ? y[i - 1] : 0) - borrow;
            borrow = t < 0;
            out[i - 1] = static_cast<std::uint8_t>(borrow ? t + 10 : t);
        }
        return borrow;
    }
}

// The two operands aligned at the point over n + 1 positions (n the longer aligned length; the
// first position is free for a carry), each operand's digits at [begin, end).
struct Placed {
    const std::uint8_t* digits;
    std::size_t begin;
    std::size_t end;
};

struct Alignment {
    std::int32_t scale;
    std::size_t size;
    Placed x;
    Placed y;
};

Alignment align(const BigDecimal& x, const BigDecimal& y) {
    const std::int64_t common = std::max<std::int64_t>(x.scale, y.scale);
    const std::int64_t padX = common - x.scale;
    const std::int64_t padY = common - y.scale;
    const std::int64_t n = std::max(static_cast<std::int64_t>(x.digits.size()) + padX,
                                    static_cast<std::int64_t>(y.digits.size()) + padY);
    const auto size = static_cast<std::size_t>(n + 1);
    const auto place = [size](const BigDecimal& v, std::int64_t pad) {
        const std::size_t end = size - static_cast<std::size_t>(pad);
        return Placed{v.digits.data(), end - v.digits.size(), end};
    };
    return {static_cast<std::int32_t>(common), size, place(x, padX), place(y, padY)};
}

// The digit of an operand at an aligned position (0 outside its digits).
int digitAt(const Placed& v, std::size_t position) {
    return v.begin <= position && position < v.end ? v.digits[position - v.begin] : 0;
}

// Runs `Run` over the aligned positions from the last to `first`, cut where an operand's digits
// start or end, passing the carry or borrow on; writes position k to out[k - first] and returns
// the carry or borrow out of position `first`.
template <template <bool, bool> class Run>
int combine(const Alignment& at, std::size_t first, std::uint8_t* out) {
    // The cuts in order: the first operand start, then the inner two of the other three.
    const std::size_t lowBegin = std::min(at.x.begin, at.y.begin);
    const std::size_t highBegin = std::max(at.x.begin, at.y.begin);
    const std::size_t lowEnd = std::min(at.x.end, at.y.end);
    const std::size_t cuts[] = {first, std::max(first, lowBegin),
                                std::max(first, std::min(highBegin, lowEnd)),
                                std::max(first, std::max(highBegin, lowEnd))};
    int carry = 0;
    std::size_t high = at.size;
    for (std::size_t c = std::size(cuts); c-- > 0;) {
        const std::size_t low = cuts[c];
        if (low == high)
            continue;
        const bool hasX = at.x.begin <= low && high <= at.x.end;
        const bool hasY = at.y.begin <= low && high <= at.y.end;
        const std::uint8_t* x = hasX ? at.x.digits + (low - at.x.begin) : nullptr;
        const std::uint8_t* y = hasY ? at.y.digits + (low - at.y.begin) : nullptr;
        std::uint8_t* o = out + (low - first);
        const std::size_t count = high - low;
        if (hasX && hasY)
            carry = Run<true, true>::apply(o, x, y, count, carry);
        else if (hasX)
            carry = Run<true, false>::apply(o, x, y, count, carry);
        else if (hasY)
            carry = Run<false, true>::apply(o, x, y, count, carry);
        else
            carry = Run<false, false>::apply(o, x, y, count, carry);
        high = low;
    }
    return carry;
}

template <bool HasX, bool HasY> struct Sum {
    static int apply(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y,
                     std::size_t count, int carry) {
        return addRun<HasX, HasY>(out, x, y, count, carry);
    }
};

template <bool HasX, bool HasY> struct Difference {
    static int apply(std::uint8_t* out, const std::uint8_t* x, const std::uint8_t* y,
                     std::size_t count, int borrow) {
        return subtractRun<HasX, HasY>(out, x, y, count, borrow);
    }
};

// |a| + |b| with the given sign: the n + 1 digits of the aligned sum, the first dropped when 0.
// Whether it is 0 shows from the top: the first position whose two digits do not sum to 9 tells
// whether a carry comes out of it (9 passes on the carry from below), so the sum is written once,
// straight into an array of its final size.
//
// At one scale both digit arrays end at the point: the shorter one's digits meet the last of the
// longer one's, and no alignment is needed.
BigDecimal addAtOneScale(const BigDecimal& a, const BigDecimal& b, char sign) {
    const bool aLonger = a.digits.size() >= b.digits.size();
    const BigDecimal::Digits& longer = aLonger ? a.digits : b.digits;
    const BigDecimal::Digits& shorter = aLonger ? b.digits : a.digits;
    const std::size_t n = longer.size();
    const std::size_t front = n - shorter.size();
    std::size_t i = 0;
    int pairSum = 9;
    for (; i < n && pairSum == 9; ++i)
        pairSum = longer[i] + (i >= front ? shorter[i - front] : 0);
    const std::size_t carried = pairSum > 9 ? 1 : 0;

    BigDecimal sum;
    sum.sign = sign;
    sum.scale = a.scale;
    sum.digits.resizeForOverwrite(n + carried);
    std::uint8_t* out = sum.digits.data();
    if (carried != 0)
        *out++ = 1;
    const int carry =
        addRun<true, true>(out + front, longer.data() + front, shorter.data(), n - front, 0);
    addRun<true, false>(out, longer.data(), nullptr, front, carry);
    return sum;
}

BigDecimal addAcrossScales(const BigDecimal& a, const BigDecimal& b, char sign) {
    const Alignment at = align(a, b);
    std::size_t position = 1;
    int pairSum = 9;
    for (; position < at.size && pairSum == 9; ++position)
        pairSum = digitAt(at.x, position) + digitAt(at.y, position);
    const std::size_t first = pairSum > 9 ? 0 : 1;

    BigDecimal sum;
    sum.sign = sign;
    sum.scale = at.scale;
    sum.digits.resizeForOverwrite(at.size - first);
    combine<Sum>(at, first, sum.digits.data());
    return sum;
}

BigDecimal addAligned(const BigDecimal& a, const BigDecimal& b, char sign) {
    return a.scale == b.scale ? addAtOneScale(a, b, sign) : addAcrossScales(a, b, sign);
}

// |a| - |b| with the given sign: leading zeros dropped down to `scale` digits. A borrow that runs
// off the top is dropped: |a| < |b| leaves the ten's complement.
BigDecimal subtractAligned(const BigDecimal& a, const BigDecimal& b, char sign) {
    const Alignment at = align(a, b);
    BigDecimal difference;
    difference.sign = sign;
    difference.scale = at.scale;
    BigDecimal::Digits& out = difference.digits;
    out.resizeForOverwrite(at.size);
    combine<Difference>(at, 0, out.data());
    std::size_t drop = 0;
    while (drop < at.size && out[drop] == 0 &&
           static_cast<std::int64_t>(at.size - drop) != at.scale)
        ++drop;
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(drop));
    return difference;
}

// |x| > |y| by operator>, the way the signed operators order their operands.
bool absGreater(const BigDecimal& x, const BigDecimal& y) {
    if (allDigitsZero(x))
        return false;
    return allDigitsZero(y) || compareByForm(x, y) > 0;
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

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

BigDecimal BigDecimal::addMagnitudes(const BigDecimal& a, const BigDecimal& b) {
    if (a.hasMarker() || b.hasMarker())
        return detail::sumWithMarkers(a.abs(), '+', b);
    return detail::addAligned(a, b, '+');
}

BigDecimal BigDecimal::subtractMagnitudes(const BigDecimal& a, const BigDecimal& b) {
    if (a.hasMarker() || b.hasMarker()) {
        if (a.isInfinite() && b.isInfinite())
            return errorValue();
        return detail::sumWithMarkers(a.abs(), '-', b);
    }
    return detail::subtractAligned(a, b, '+');
}

BigDecimal BigDecimal::operator+(const BigDecimal& other) const {
    if (hasMarker() || other.hasMarker())
        return detail::sumWithMarkers(*this, other.sign, other);
    // Operands of one sign add up to that sign whichever is the larger: the sum of the aligned
    // magnitudes does not depend on their order.
    if (sign == other.sign)
        return detail::addAligned(*this, other, sign);
    // Opposite signs: the smaller magnitude from the larger, with the larger's sign. On equal
    // magnitudes the right operand counts as the larger.
    const bool leftLarger = detail::absGreater(*this, other);
    const BigDecimal& larger = leftLarger ? *this : other;
    const BigDecimal& smaller = leftLarger ? other : *this;
    return detail::subtractAligned(larger, smaller, larger.sign);
}

BigDecimal BigDecimal::operator-(const BigDecimal& other) const {
    if (hasMarker() || other.hasMarker())
        return detail::sumWithMarkers(*this, detail::opposite(other.sign), other);
    // Operands of opposite signs (never equal) add up to the magnitudes' sum with the left
    // operand's sign, whichever is the larger.
    if (sign != other.sign)
        return detail::addAligned(*this, other, sign);
    if (*this == other)
        return BigDecimal(0);
    // One sign: the smaller magnitude from the larger. The result takes that sign, flipped when
    // the larger is the subtrahend.
    const bool leftLarger = detail::absGreater(*this, other);
    const BigDecimal& larger = leftLarger ? *this : other;
    const BigDecimal& smaller = leftLarger ? other : *this;
    return detail::subtractAligned(larger, smaller, leftLarger ? sign : detail::opposite(sign));
}

} // namespace baseconv
