// The value of a number literal from its digit values: shared by readNumber and the expression
// evaluator, so that a literal has the same value in both.
#pragma once

#include <baseconv/ExactNumber.h>

#include <cstddef>
#include <cstdint>

namespace baseconv::exact::detail {

// The value of `count` digit values of `base`, most significant first: the last periodDigits of
// them repeat forever, and fractionDigits of the others come after the point. When
// denominatorCount is not 0, the value is divided by the integer of those digits (not zero).
// In lowest terms; zero is not negative.
ExactNumber literalValue(const std::uint8_t* digits, std::size_t count,
                         std::uint64_t fractionDigits, std::uint64_t periodDigits, int base,
                         bool negative, const std::uint8_t* denominatorDigits = nullptr,
                         std::size_t denominatorCount = 0);

} // namespace baseconv::exact::detail
