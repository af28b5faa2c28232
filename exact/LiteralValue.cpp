#include "LiteralValue.h"

#include "BigIntOps.h"
#include "DigitConversion.h"
#include "LowestTerms.h"

namespace baseconv::exact::detail {

ExactNumber literalValueWithPeriod(const std::uint8_t* digits, std::size_t count,
                                   std::uint64_t fractionDigits, std::uint64_t periodDigits,
                                   int base, bool negative, const std::uint8_t* denominatorDigits,
                                   std::size_t denominatorCount) {
    ExactNumber x;
    x.negative = negative;
    const std::size_t fixed = count - periodDigits;
    x.numerator = integerFromDigits(digits, fixed, base);
    // With a period of p digits P after the fixed digits A, f of them after the point:
    // A / b^f + P / (b^f (b^p - 1)) = (A (b^p - 1) + P) / (b^f (b^p - 1)).
    x.denominator = power(static_cast<std::uint64_t>(base), fractionDigits);
    if (periodDigits != 0) {
        const BigInt repeat = power(static_cast<std::uint64_t>(base), periodDigits) - 1;
        x.numerator *= repeat;
        x.numerator += integerFromDigits(digits + fixed, periodDigits, base);
        x.denominator *= repeat;
    }
    if (denominatorCount != 0)
        x.denominator *= integerFromDigits(denominatorDigits, denominatorCount, base);
    reduce(x);
    return x;
}

} // namespace baseconv::exact::detail
