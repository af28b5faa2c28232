// The results' forms: each function's result has the sign, scale and digits that the last step of
// its series algorithm gives it, here where the true value is exact, so that the whole form is
// known. A square root is the quotient of Newton's last step, moved back by the scaling; an
// exponential the product of its squarings at the precision raised by half the integer part, or
// for a negative argument the reciprocal's quotient down to the place 10^-(p + 3); a logarithm
// or a sine or cosine a sum at p + 3 places; a common logarithm the moves plus a quotient; a
// tangent a quotient; an angle from the inverse functions the quotient 180 r / pi, complemented and
// signed.
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <string>

using namespace baseconv;

namespace {

using testing_support::formatValue;
using testing_support::parseValue;

struct Form {
    int precision;
    const char* function;
    std::string argument;
    std::string form;
};

std::string zeros(int count) {
    return std::string(static_cast<std::size_t>(count), '0');
}

BigDecimal apply(const Form& f) {
    const std::string name = f.function;
    const BigDecimal x = parseValue(f.argument);
    if (name == "squareRoot")
        return x.squareRoot();
    if (name == "exponential")
        return x.exponential();
    if (name == "naturalLog")
        return x.naturalLog();
    if (name == "commonLog")
        return x.commonLog();
    if (name == "power4")
        return BigDecimal(4).power(x);
    if (name == "sinDegrees")
        return x.sinDegrees();
    if (name == "cosDegrees")
        return x.cosDegrees();
    if (name == "tanDegrees")
        return x.tanDegrees();
    if (name == "asinDegrees")
        return x.asinDegrees();
    if (name == "acosDegrees")
        return x.acosDegrees();
    return x.atanDegrees();
}

TEST(FunctionForms, ExactValuesInTheFormsOfTheirLastSteps) {
    const Form forms[] = {
        // p + 4 places of the quotient (a + c/a) / 2 from the place of 2 sqrt(c) / 2.
        {20, "squareRoot", "+:0:2", "+:23:141421356237309504880168"},
        {20, "squareRoot", "+:0:4", "+:0:2"},
        {20, "squareRoot", "+:2:25", "+:1:5"},
        {20, "squareRoot", "+:0:10000", "+:0:100"},
        {20, "squareRoot", "+:4:0001", "+:2:01"},
        {20, "squareRoot", "+:3:000", "+:0:0"},
        {0, "squareRoot", "+:0:2", "+:3:1414"},
        // The product of the squarings at p + i/2 places; the reciprocal's quotient.
        {20, "exponential", "+:0:0", "+:0:1"},
        {20, "exponential", "-:3:000", "+:0:1"},
        {20, "exponential", "+:0:1", "+:23:271828182845904523536028"},
        {20, "exponential", "-:0:1", "+:23:36787944117144232159552"},
        {20, "exponential", "+:0:3", "+:24:20085536923187667740928529"},
        // Sums at p + 3 places; the integer 1 skips the series.
        {20, "naturalLog", "+:0:1", "+:0:0"},
        {20, "naturalLog", "+:2:100", "-:23:" + zeros(23)},
        {20, "naturalLog", "+:0:10", "+:23:230258509299404568401799"},
        {20, "naturalLog", "+:1:5", "-:23:69314718055994530941723"},
        // The moves plus the quotient of the logarithms.
        {20, "commonLog", "+:0:1000", "+:0:3"},
        {20, "commonLog", "+:3:001", "-:0:3"},
        // log10 2 = .30102999566398119521373889...: cut, not rounded, at its last place.
        {20, "commonLog", "+:0:2", "+:23:30102999566398119521373"},
        // The exponential of y ln 4.
        {20, "power4", "+:1:5", "+:23:2" + zeros(23)},
        {20, "power4", "-:1:5", "+:1:5"},
        // Sums at p + 3 places; a zero angle sums zeros, whose forms the additions give: the
        // integer zero without terms (p up to 3), no digit after one negated zero, the digit 0
        // after
        // two or more; the cosine of a zero angle is the integer 1.
        {20, "sinDegrees", "+:0:30", "+:23:5" + zeros(22)},
        {20, "sinDegrees", "+:0:150", "+:23:5" + zeros(22)},
        {20, "sinDegrees", "+:0:0", "-:0:0"},
        {3, "sinDegrees", "+:0:0", "+:0:0"},
        {5, "sinDegrees", "+:0:0", "-:0:"},
        {20, "sinDegrees", "+:0:180", "+:0:0"},
        {20, "sinDegrees", "+:0:90", "+:0:1"},
        {20, "sinDegrees", "+:0:270", "-:0:1"},
        {20, "sinDegrees", "-:0:90", "-:23:1" + zeros(23)},
        {20, "cosDegrees", "+:0:60", "+:23:5" + zeros(22)},
        {20, "cosDegrees", "+:0:0", "+:0:1"},
        {20, "cosDegrees", "+:0:90", "-:0:0"},
        {20, "cosDegrees", "+:0:180", "-:23:1" + zeros(23)},
        // Quotients; the reduced angle marked infinite where the cosine is zero.
        {20, "tanDegrees", "+:0:45", "+:0:1"},
        {20, "tanDegrees", "+:0:135", "-:0:1"},
        {20, "tanDegrees", "+:0:0", "+:0:0"},
        {20, "tanDegrees", "+:0:180", "+:0:0"},
        {20, "tanDegrees", "+:0:90", "+:-2:90"},
        {20, "tanDegrees", "-:0:90", "-:-2:90"},
        {20, "tanDegrees", "+:0:30", "+:23:57735026918962576450914"},
        // The quotient 180 r / pi, then 90 minus it for a folded argument, and the sign.
        {20, "asinDegrees", "+:1:5", "+:0:30"},
        {20, "asinDegrees", "+:0:1", "+:0:90"},
        {20, "asinDegrees", "-:0:1", "-:0:90"},
        {20, "asinDegrees", "+:0:0", "+:0:0"},
        {20, "asinDegrees", "-:0:0", "-:0:0"},
        {20, "acosDegrees", "+:1:5", "+:0:60"},
        {20, "acosDegrees", "+:0:1", "+:0:0"},
        {20, "acosDegrees", "-:0:1", "+:0:180"},
        {20, "atanDegrees", "+:0:1", "+:0:45"},
        {20, "atanDegrees", "-:0:1", "-:0:45"},
        {20, "atanDegrees", "+:0:0", "+:0:0"},
        // 180 atan(10^-50) cut at p + 3 places is zero, but the complement, 90 less about
        // 5.7e-49, keeps the quotient's places: 90 - q cut at q's last place.
        {20, "atanDegrees", "+:0:1" + zeros(50),
         "+:71:89" + std::string(48, '9') + "42704220486917679123201"},
    };
    for (const Form& f : forms) {
        setPrecision(f.precision);
        EXPECT_EQ(formatValue(apply(f)), f.form)
            << f.function << " of " << f.argument << " at precision " << f.precision;
    }
    setPrecision(20);
}

TEST(FunctionForms, ExactValuesComeOutExactAtEveryPrecision) {
    // Whatever the precision puts in the words around the last place, a true value that is a
    // cut value is the result, never the value one unit below it.
    struct Exact {
        const char* function;
        const char* argument;
        const char* value;
    };
    const Exact exact[] = {
        {"squareRoot", "+:0:2025", "45"}, {"sinDegrees", "+:0:30", ".5"},
        {"cosDegrees", "+:0:240", "-.5"}, {"tanDegrees", "-:0:45", "-1"},
        {"asinDegrees", "-:1:5", "-30"},  {"acosDegrees", "-:1:5", "120"},
        {"atanDegrees", "+:0:1", "45"},   {"power4", "+:1:5", "2"},
        {"power4", "-:1:5", ".5"},
    };
    for (int p = 0; p <= 120; ++p) {
        setPrecision(p);
        for (const Exact& e : exact) {
            const BigDecimal result = apply({p, e.function, e.argument, ""});
            EXPECT_TRUE((result - BigDecimal(e.value)).isZero())
                << e.function << " of " << e.argument << " at precision " << p << " gives "
                << result.toString();
        }
    }
    setPrecision(20);
}

TEST(FunctionForms, LargeExponentialsKeepTheirScaleAndCutTheirDigits) {
    // e^230258 has 100000 integer digits and, raised by 115129, the scale 115132; its digits
    // are right to the precision and 1000 more, and zeros below.
    setPrecision(0);
    const BigDecimal large = BigDecimal(230258).exponential();
    EXPECT_EQ(large.scale, 115132);
    ASSERT_EQ(large.digits.size(), 100000u + 115132u);
    EXPECT_EQ(large.digits[0], 6); // e^230258 = 6.0092e99999
    std::size_t lastNonZero = 0;
    for (std::size_t i = 0; i < large.digits.size(); ++i)
        if (large.digits[i] != 0)
            lastNonZero = i;
    EXPECT_LT(lastNonZero, 1000u);
    EXPECT_GT(lastNonZero, 990u);
    setPrecision(20);
}

} // namespace
