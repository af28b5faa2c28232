/*
 * Splits the magnitude with one division, spared for whole numbers; the sign is left to the
 * caller.
 */
#include "SplitNumber.h"

#include "BigIntOps.h"

namespace baseconv::exact::detail {

SplitNumber split(const ExactNumber& x) {
    SplitNumber s;
    if (x.denominator == 1)
        s.integerPart = x.numerator;
    else
        divideWithRemainder(x.numerator, x.denominator, s.integerPart, s.fraction);
    return s;
}

} // namespace baseconv::exact::detail
