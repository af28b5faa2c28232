/*
 * Splits a number's magnitude with one division by base^k; the sign stays with the caller.
 */
#include "SplitNumber.h"

#include "BigIntOps.h"

namespace baseconv::exact::detail {

BigInt denominatorOf(const ExactNumber& x) {
    return power(static_cast<std::uint64_t>(x.base), x.fractionDigits);
}

SplitNumber split(const ExactNumber& x) {
    SplitNumber s;
    s.denominator = denominatorOf(x);
    // Without fraction digits the denominator is 1, so no division is needed and fraction stays 0.
    if (x.fractionDigits == 0)
        s.integerPart = x.numerator;
    else
        divideWithRemainder(x.numerator, s.denominator, s.integerPart, s.fraction);
    return s;
}

} // namespace baseconv::exact::detail
