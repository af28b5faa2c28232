// A host's own namespace-scope values built from the library's constants during static
// initialisation. The objects below are initialised dynamically, in this unit's turn, which the
// linker may put before the library's own units: they see the constants' values only because
// those are constant-initialised, ready before any dynamic initialisation runs.
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <string>

using namespace baseconv;

namespace {

const BigDecimal twoPi = g_pi * BigDecimal(2);
const BigDecimal piCopy = g_pi;
const std::string piText = g_pi.toString();
const std::size_t piDigits = g_pi.digits.size();

TEST(StaticInitialisation, SeesPiAndComputesWithIt) {
    EXPECT_EQ(piText, "3.1415926535897932384626433832795028841971693993751058209");
    EXPECT_EQ(piDigits, 56u);
    EXPECT_TRUE(piCopy == g_pi);
    // At the default precision of 20 a product keeps 23 fraction digits.
    EXPECT_EQ(twoPi.toString(), "6.28318530717958647692528");
    EXPECT_TRUE(twoPi == g_pi * BigDecimal(2));
}

} // namespace
