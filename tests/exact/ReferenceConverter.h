// A plain reference for the exact converter, made of the simplest steps: the value as a reduced
// fraction read one digit at a time, the integer digits by repeated division, the fraction by
// long division one digit at a time, the period found by a table of the remainders seen.
#pragma once

#include <baseconv/BigInt.h>
#include <baseconv/NumberWriter.h>

#include <cstdint>
#include <optional>
#include <string>

namespace reference {

struct Fraction {
    bool negative = false;
    baseconv::exact::BigInt numerator; // reduced, >= 0
    baseconv::exact::BigInt denominator;
};

// Reads a valid number text (spaces, a sign, digits and at most one point).
Fraction read(const std::string& text, int base);

struct Written {
    std::string text;
    // m and L, when the long division found them within its step limit.
    std::optional<std::uint64_t> prePeriod;
    std::optional<std::uint64_t> period;
};

// Writes the value in `base` with the budget and rounding of `options` (no grouping, upper-case
// letters). The long division stops looking for the period after `stepLimit` digits; a stepLimit
// above options.digits still decides every text.
Written write(const Fraction& value, const baseconv::exact::WriteOptions& options,
              std::uint64_t stepLimit);

} // namespace reference
