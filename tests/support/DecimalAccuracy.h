// Test helpers for results that approximate a known value.
#pragma once

#include "BigDecimal.h"

#include <gtest/gtest.h>

namespace testing_support {

// The same value without zeros in front of the point: a leading integer zero makes the
// comparisons, and so the subtraction, take a value for a larger one.
inline BigDecimal withoutLeadingZeros(BigDecimal v) {
    while (v.digits.size() > static_cast<std::size_t>(v.scale) && !v.digits.empty() &&
           v.digits.front() == 0)
        v.digits.erase(v.digits.begin());
    return v;
}

// value lies within ten to the -places of the reference (given as text, to more digits than any
// precision under test).
inline ::testing::AssertionResult isWithin(const BigDecimal& value, const char* reference,
                                           int places) {
    if (value.isError() || value.isInfinite())
        return ::testing::AssertionFailure() << value.toString() << " is no number";
    const BigDecimal difference = withoutLeadingZeros(value) - BigDecimal(reference);
    if (BigDecimal(1).movePointLeft(places).magnitudeAtLeast(difference))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << value.toString() << " differs from " << reference << " by " << difference.toString()
           << ", beyond 1e-" << places;
}

// The two have the same value, whatever their forms.
inline bool sameValue(const BigDecimal& a, const BigDecimal& b) {
    return (withoutLeadingZeros(a) - withoutLeadingZeros(b)).isZero();
}

} // namespace testing_support
