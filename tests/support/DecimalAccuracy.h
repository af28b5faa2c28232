// Test helpers for results that approximate a known value.
#pragma once

#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace baseconv {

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

// A known value of a function of one argument, to be met within ten to the -(p - slack) at
// precision p.
struct KnownValue {
    BigDecimal (BigDecimal::*function)() const;
    const char* argument;
    const char* reference;
    int slack;
};

// At each precision every known value within its places, and the precision left as it was.
inline void expectKnownValues(std::initializer_list<int> precisions,
                              const std::vector<KnownValue>& values) {
    for (int p : precisions) {
        setPrecision(p);
        for (const KnownValue& v : values) {
            EXPECT_TRUE(isWithin((BigDecimal(v.argument).*v.function)(), v.reference, p - v.slack))
                << "argument " << v.argument << " at precision " << p;
            EXPECT_EQ(getPrecision(), p) << "argument " << v.argument;
        }
    }
}

} // namespace testing_support

} // namespace baseconv
