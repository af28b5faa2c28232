// The remainder of the integer parts of two values and rounding to a number of fraction digits;
// both work on the digit arrays rather than through series.
#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace baseconv::decimal::detail {

namespace {

// Drops the fraction digits without rounding. A value with fewer digits than its scale has no
// integer digit left. Precondition: no marker.
BigDecimal integerPart(BigDecimal v) {
    const std::size_t fraction = std::min(static_cast<std::size_t>(v.scale), v.digits.size());
    v.digits.resize(v.digits.size() - fraction);
    v.scale = 0;
    return v;
}

using Digits = std::vector<std::uint8_t>;

Digits withoutLeadingZeros(const Digits& digits) {
    return Digits(std::find_if(digits.begin(), digits.end(), [](std::uint8_t d) { return d != 0; }),
                  digits.end());
}

// -1, 0 or 1 for whole numbers written without leading zeros.
int compareWhole(const Digits& a, const Digits& b) {
    if (a.size() != b.size())
        return a.size() > b.size() ? 1 : -1;
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin());
    return ia == a.end() ? 0 : (*ia > *ib ? 1 : -1);
}

// r -= b for whole numbers without leading zeros, r >= b; the result keeps no leading zero.
void subtractInPlace(Digits& r, const Digits& b) {
    int borrow = 0;
    std::size_t i = r.size();
    std::size_t j = b.size();
    while (i > 0) {
        --i;
        int t = r[i] - borrow - (j > 0 ? b[--j] : 0);
        borrow = t < 0;
        r[i] = static_cast<std::uint8_t>(borrow ? t + 10 : t);
    }
    r = withoutLeadingZeros(r);
}

Digits subtractWhole(Digits a, const Digits& b) {
    subtractInPlace(a, b);
    return a;
}

Digits addWhole(const Digits& a, const Digits& b) {
    Digits sum(std::max(a.size(), b.size()) + 1, 0);
    int carry = 0;
    for (std::size_t k = 0; k < sum.size(); ++k) {
        const int t = carry + (k < a.size() ? a[a.size() - 1 - k] : 0) +
                      (k < b.size() ? b[b.size() - 1 - k] : 0);
        carry = t > 9;
        sum[sum.size() - 1 - k] = static_cast<std::uint8_t>(carry ? t - 10 : t);
    }
    return withoutLeadingZeros(sum);
}

Digits tenToThe(std::size_t n) {
    Digits power(n + 1, 0);
    power[0] = 1;
    return power;
}

// The remainder of two whole numbers given by their digits (leading zeros allowed, divisor not
// zero): schoolbook long division, one digit brought down at a time, so that each digit costs at
// most nine subtractions however large the quotient is. Zero has no digits.
Digits wholeRemainder(const Digits& dividend, const Digits& divisor) {
    const Digits b = withoutLeadingZeros(divisor);
    Digits r;
    r.reserve(b.size() + 1);
    for (std::uint8_t d : dividend) {
        if (!r.empty() || d != 0)
            r.push_back(d);
        while (compareWhole(r, b) >= 0)
            subtractInPlace(r, b);
    }
    return r;
}

// The running remainder of the long division as written digit by digit: `zeros` 0 digits in front
// of `value`, a whole number without leading zeros (no digits for zero). Its form is what the
// comparisons and the subtraction of the written division look at: the zeros in front count as
// integer digits there.
struct RunningRemainder {
    std::size_t zeros = 0;
    Digits value;

    std::size_t size() const { return zeros + value.size(); }
    bool sameForm(const RunningRemainder& other) const {
        return zeros == other.zeros && value == other.value;
    }
    void bringDown(std::uint8_t digit) {
        if (!value.empty())
            value.push_back(digit);
        else if (digit == 0)
            ++zeros;
        else
            value.assign(1, digit);
    }
};

// r >= b as operator>= decides on the forms: equal forms, or r not zero and ahead by its count of
// digits, then by the first differing digit (a zero in front being behind any other digit).
bool atLeastByForm(const RunningRemainder& r, const RunningRemainder& b) {
    if (r.sameForm(b))
        return true;
    if (r.value.empty())
        return false;
    if (r.size() != b.size())
        return r.size() > b.size();
    if (r.zeros != b.zeros)
        return r.zeros < b.zeros;
    return compareWhole(r.value, b.value) > 0;
}

// r - b as operator- gives it for r >= b by form: the integer zero (one digit 0) for equal forms;
// otherwise the digits subtracted over one place more than r's, which for a smaller value leaves
// the ten's complement, and every leading zero removed.
RunningRemainder subtractByForm(const RunningRemainder& r, const RunningRemainder& b) {
    if (r.sameForm(b))
        return {1, {}};
    if (compareWhole(r.value, b.value) >= 0)
        return {0, subtractWhole(r.value, b.value)};
    return {0, subtractWhole(tenToThe(r.size() + 1), subtractWhole(b.value, r.value))};
}

// `while (r >= b) r = r - b`. After the first subtraction r has no zero in front, and the loop is
// arithmetic: with b in its plain form it runs down to r mod b, the last step giving the integer
// zero when b fits exactly; with zeros in front of b (which count as its digits) it runs while r
// has as many digits as b's form, down to below 10^(digits of b - 1).
void subtractWhileAtLeast(RunningRemainder& r, const RunningRemainder& b) {
    if (!atLeastByForm(r, b))
        return;
    r = subtractByForm(r, b);
    if (r.zeros != 0 || r.value.empty())
        return;
    if (b.zeros == 0) {
        if (compareWhole(r.value, b.value) < 0)
            return;
        const Digits rest = wholeRemainder(r.value, b.value);
        r = rest.empty() ? RunningRemainder{1, {}} : RunningRemainder{0, rest};
        return;
    }
    const Digits threshold = tenToThe(b.size() - 1);
    if (compareWhole(r.value, threshold) < 0)
        return;
    const Digits rest = wholeRemainder(subtractWhole(r.value, threshold), b.value);
    r = {0, addWhole(subtractWhole(threshold, b.value), rest)};
}

// The remainder as the long division written digit by digit leaves it, for a dividend `a` that is
// at least the divisor `b` by form (b not zero): the first digits of a as many as b's form has,
// then at each further digit the subtractions and the digit brought down, and at the end the
// leading zeros dropped down to one digit. Where a remainder falls to a single 0 in front of a
// digit smaller than the divisor, the comparisons take it for the larger and the subtraction
// borrows through: the value can go wrong there.
RunningRemainder writtenRemainder(const Digits& a, const Digits& b) {
    const std::size_t bZeros = b.size() - withoutLeadingZeros(b).size();
    const RunningRemainder divisor{bZeros, withoutLeadingZeros(b)};
    const Digits head(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(b.size()));
    const Digits headValue = withoutLeadingZeros(head);
    RunningRemainder r{head.size() - headValue.size(), headValue};
    for (std::size_t i = b.size();; ++i) {
        subtractWhileAtLeast(r, divisor);
        if (i == a.size())
            break;
        r.bringDown(a[i]);
    }
    r.zeros = r.value.empty() ? std::min<std::size_t>(r.zeros, 1) : 0;
    return r;
}

// Both operands non-negative whole numbers. A divisor greater by the comparison (which counts
// leading zeros as integer digits) leaves the dividend as it is; an equal one leaves zero.
// Otherwise the written long division's remainder where its value is right, so that a zero
// remainder keeps the form it gets there (no digit at all, or the one 0 of the integer zero), and
// the true remainder, without leading zeros, where the written steps go wrong.
BigDecimal remainderOfMagnitudes(const BigDecimal& a, const BigDecimal& b) {
    if (b.isZero())
        return BigDecimal::errorValue();
    if (b > a)
        return a;
    if (b == a)
        return BigDecimal(0);
    const Digits exact = wholeRemainder(a.digits, b.digits);
    const RunningRemainder written = writtenRemainder(a.digits, b.digits);
    BigDecimal r;
    if (written.value == exact) {
        r.digits.assign(written.zeros, 0);
        r.digits.insert(r.digits.end(), exact.begin(), exact.end());
    } else {
        r.digits = exact.empty() ? Digits{0} : exact;
    }
    return r;
}

} // namespace

} // namespace baseconv::decimal::detail

namespace baseconv {

namespace detail = decimal::detail;

// Like % on C++ integers: the remainder of the magnitudes' integer parts, with the dividend's
// sign. A divisor whose integer part is zero, and any marker operand, give the error value.
BigDecimal BigDecimal::operator%(BigDecimal other) const {
    if (hasMarker() || other.hasMarker())
        return errorValue();
    const BigDecimal b = detail::integerPart(other.abs());
    const BigDecimal a = detail::integerPart(abs());
    BigDecimal r = detail::remainderOfMagnitudes(a, b);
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

} // namespace baseconv
