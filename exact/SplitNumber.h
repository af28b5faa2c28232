// An exact number taken apart into its integer part and its fraction.
#pragma once

#include <baseconv/ExactNumber.h>

namespace baseconv::exact::detail {

// |x| = integerPart + fraction / x.denominator, with 0 <= fraction < x.denominator.
struct SplitNumber {
    BigInt integerPart;
    BigInt fraction;
};

SplitNumber split(const ExactNumber& x);

} // namespace baseconv::exact::detail
