// The table of true values of the elementary functions (tests/data/decimal-functions-reference.txt,
// written by scripts/make-function-table) and the bound every result must meet.
#pragma once

#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace baseconv {

namespace testing_support {

struct ReferenceCase {
    int lineNumber = 0;
    std::string function;
    int precision = 0;
    std::string argument; // SIGN:SCALE:DIGITS
    std::string exponent; // power only
    BigDecimal value;     // the true value cut ten places or more below the result's last place
    bool exact = false;   // the true value itself
};

std::vector<ReferenceCase> readFunctionReference(const std::string& path);

// A value written in scientific notation (1.25e-3, -7.5e+1, 2.5, 0).
BigDecimal parseScientific(const std::string& text);

// The function of the case applied to its arguments at its precision.
BigDecimal evaluate(const ReferenceCase& c);

// result lies within one unit of 10^-precision of the true value, relative to the true value where
// its magnitude is above 1.
::testing::AssertionResult withinOneUnit(const BigDecimal& result, const BigDecimal& truth,
                                         int precision);

// result lies within one unit of its own last place of the true value, where the table's digits
// reach that place (true values known to `precision` + 10 significant digits): the result is the
// true value cut there, and no more than that unit off.
::testing::AssertionResult withinItsLastPlace(const BigDecimal& result, const BigDecimal& truth,
                                              int precision);

// result is the true value cut toward zero at its last place, with no tolerance: the table's
// value (the true value cut ten places or more below any last place the form can have) cut again
// at the result's last place, or at the finest place the form always reaches where the result
// ends before it (its zeros dropped), is the result's value. The last place of an exponential's
// result whose digits pass precision + 1000 significant ones is that digit's, the zeros below it
// standing for places not computed.
::testing::AssertionResult exactlyCut(const ReferenceCase& c, const BigDecimal& result);

// The cases by function, precision and arguments, for the vector lines of the same functions.
using ReferenceKey = std::tuple<std::string, int, std::string, std::string>;
std::map<ReferenceKey, BigDecimal> referenceByKey(const std::vector<ReferenceCase>& cases);

} // namespace testing_support

} // namespace baseconv
