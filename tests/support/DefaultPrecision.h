// A fixture for the decimal tests: each test starts at the default precision of 20 and leaves
// it there, whatever precision it sets on the way.
#pragma once

#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

namespace baseconv {

namespace testing_support {

class AtDefaultPrecision : public ::testing::Test {
protected:
    void SetUp() override { setPrecision(20); }
    void TearDown() override { setPrecision(20); }
};

// The value with the other sign (negate works in place).
inline BigDecimal negated(BigDecimal x) {
    return x.negate();
}

} // namespace testing_support

} // namespace baseconv
