// The value of a number literal from its digit values: shared by readNumber and the expression
// evaluator, so that a literal has the same value in both.
#pragma once

#include <baseconv/ExactNumber.h>

#include "DigitConversion.h"
#include "LowestTerms.h"

#include <cstddef>
#include <cstdint>

namespace baseconv::exact::detail {

// The value of `count` digit values of `base`, most significant first: the last periodDigits of
// them repeat forever, and fractionDigits of the others come after the point. When
// denominatorCount is not 0, the value is divided by the integer of those digits (not zero).
// In lowest terms; zero is not negative.
ExactNumber literalValueWithPeriod(const std::uint8_t* digits, std::size_t count,
                                   std::uint64_t fractionDigits, std::uint64_t periodDigits,
                                   int base, bool negative, const std::uint8_t* denominatorDigits,
                                   std::size_t denominatorCount);

inline ExactNumber literalValue(const std::uint8_t* digits, std::size_t count,
                                std::uint64_t fractionDigits, std::uint64_t periodDigits, int base,
                                bool negative, const std::uint8_t* denominatorDigits = nullptr,
                                std::size_t denominatorCount = 0) {
    if (periodDigits != 0 || denominatorCount != 0)
        return literalValueWithPeriod(digits, count, fractionDigits, periodDigits, base, negative,
                                      denominatorDigits, denominatorCount);
    // Only the base's primes can cancel against base^fractionDigits.
    ExactNumber x;
    x.negative = negative;
    x.numerator = integerFromDigits(digits, count, base);
    reduceOverPowerOf(x, base, fractionDigits);
    return x;
}

} // namespace baseconv::exact::detail
