// An exact number taken apart into its integer part and its fraction.
#pragma once

#include <baseconv/ExactNumber.h>

namespace baseconv::exact::detail {

// |x| = integerPart + fraction / denominator, with 0 <= fraction < denominator = base^k.
struct SplitNumber {
    BigInt integerPart;
    BigInt fraction;
    BigInt denominator;
};

BigInt denominatorOf(const ExactNumber& x);
SplitNumber split(const ExactNumber& x);

} // namespace baseconv::exact::detail
