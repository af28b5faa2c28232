#include "FunctionReference.h"

#include "DataLines.h"
#include "DecimalAccuracy.h"
#include "DecimalForms.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace baseconv {

namespace testing_support {

std::vector<ReferenceCase> readFunctionReference(const std::string& path) {
    std::vector<ReferenceCase> cases;
    for (const DataLine& line : readDataLines(path)) {
        std::istringstream fields(line.text);
        ReferenceCase c;
        c.lineNumber = line.number;
        fields >> c.function >> c.precision >> c.argument;
        std::string last;
        fields >> last;
        if (c.function == "power") {
            c.exponent = last;
            fields >> last;
        }
        c.exact = !last.empty() && last.back() == '=';
        if (c.exact)
            last.pop_back();
        c.value = parseScientific(last);
        cases.push_back(c);
    }
    return cases;
}

BigDecimal parseScientific(const std::string& text) {
    const std::size_t e = text.find('e');
    // Without an 'e', find returns npos and substr takes the whole text, with exponent 0.
    // "1.25e-3" splits into 1.25 and -3, so the point moves three places left, to 0.00125.
    const std::string mantissa = text.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    BigDecimal v(mantissa.c_str());
    // mantissa * 10^exponent, written without a negative scale.
    if (exponent >= 0)
        v = v.movePointRight(exponent);
    else
        v = v.movePointLeft(-exponent);
    return withoutLeadingZeros(v);
}

BigDecimal evaluate(const ReferenceCase& c) {
    // Set before the function runs, as it is the precision under test.
    setPrecision(c.precision);
    const BigDecimal x = parseValue(c.argument);
    if (c.function == "squareRoot")
        return x.squareRoot();
    if (c.function == "exponential")
        return x.exponential();
    if (c.function == "naturalLog")
        return x.naturalLog();
    if (c.function == "commonLog")
        return x.commonLog();
    if (c.function == "power")
        return x.power(parseValue(c.exponent));
    if (c.function == "sinDegrees")
        return x.sinDegrees();
    if (c.function == "cosDegrees")
        return x.cosDegrees();
    if (c.function == "tanDegrees")
        return x.tanDegrees();
    if (c.function == "asinDegrees")
        return x.asinDegrees();
    if (c.function == "acosDegrees")
        return x.acosDegrees();
    if (c.function == "atanDegrees")
        return x.atanDegrees();
    throw std::invalid_argument("unknown function " + c.function);
}

::testing::AssertionResult withinOneUnit(const BigDecimal& result, const BigDecimal& truth,
                                         int precision) {
    if (result.hasMarker())
        return ::testing::AssertionFailure() << result.toString() << " is no number";
    const BigDecimal difference = withoutLeadingZeros(result) - truth;
    // The tolerance is absolute up to a magnitude of 1 and relative above it. At precision 20 a
    // truth of 0.5 allows 1e-20, while a truth of 250 allows 250e-20.
    const bool aboveOne = !BigDecimal(1).magnitudeAtLeast(truth);
    const BigDecimal unit = (aboveOne ? truth : BigDecimal(1)).movePointLeft(precision);
    if (unit.magnitudeAtLeast(difference))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << formatValue(result) << " differs from the true value by " << difference.toString()
           << ", beyond one unit of 1e-" << precision << (aboveOne ? " relative" : "");
}

::testing::AssertionResult withinItsLastPlace(const BigDecimal& result, const BigDecimal& truth,
                                              int precision) {
    // A marker is not judged here; withinOneUnit is the check that fails it. A zero truth has no
    // first non-zero digit, so no order can be derived from it.
    if (result.hasMarker() || truth.isZero())
        return ::testing::AssertionSuccess();
    // The true value's digits end at 10^(order - precision - 10), its order counted from its
    // first non-zero digit.
    const BigDecimal t = withoutLeadingZeros(truth);
    std::int64_t zeros = 0;
    while (zeros < static_cast<std::int64_t>(t.digits.size()) && t.digits[zeros] == 0)
        ++zeros;
    // Signed arithmetic, because the order can be negative. 123.45 has 5 digits and scale 2, so
    // order 3; 0.00125 held as 00125 with scale 5 has two zeros, so 5 - 2 - 5 = -2.
    const std::int64_t order = static_cast<std::int64_t>(t.digits.size()) - zeros - t.scale;
    const std::int64_t known = static_cast<std::int64_t>(precision) + 10 - order;
    // A result written to within two places of where the reference digits end cannot be judged by
    // them, so it passes. For 123.45 at precision 20, known is 27: scale 25 is still checked,
    // scale 26 is not.
    if (result.scale > known - 2)
        return ::testing::AssertionSuccess();
    // A whole result may end in zeros that stand for places the form does not compute (a
    // quotient whose first place lies above its last, a root moved back past its point): its
    // last place is that of its last non-zero digit.
    BigDecimal unit(1);
    if (result.scale == 0) {
        // For 1200 two trailing zeros are counted, so the unit becomes 100. The size bound stops
        // the scan when all digits are zero or there are none.
        std::size_t trailing = 0;
        while (trailing < result.digits.size() &&
               result.digits[result.digits.size() - 1 - trailing] == 0)
            ++trailing;
        unit = unit.movePointRight(static_cast<std::int32_t>(trailing));
    } else {
        // With a fraction the scale alone fixes the unit, trailing zeros included: 1.50 is held to
        // 0.01.
        unit = unit.movePointLeft(result.scale);
    }
    const BigDecimal difference = withoutLeadingZeros(result) - truth;
    if (unit.magnitudeAtLeast(difference))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << formatValue(result) << " differs from the true value by " << difference.toString()
           << ", beyond a unit of its last place";
}

namespace {

// v cut toward zero after `places` fraction digits (a value with no more is returned as it is); a
// negative count cuts whole digits, which become zeros.
BigDecimal cutAt(BigDecimal v, std::int64_t places) {
    if (places < 0) {
        BigDecimal whole = cutAt(v, 0);
        const auto zeros = static_cast<std::size_t>(-places);
        const std::size_t kept = whole.digits.size() - std::min(whole.digits.size(), zeros);
        for (std::size_t i = kept; i < whole.digits.size(); ++i)
            whole.digits[i] = 0;
        return whole;
    }
    if (v.scale <= places)
        return v;
    const auto drop = static_cast<std::size_t>(v.scale - places);
    const std::size_t kept = v.digits.size() > drop ? v.digits.size() - drop : 0;
    BigDecimal::Digits digits;
    digits.assign(v.digits.begin(), v.digits.begin() + static_cast<std::ptrdiff_t>(kept));
    v.digits = std::move(digits);
    v.scale = static_cast<std::int32_t>(places);
    if (static_cast<std::int64_t>(v.digits.size()) < v.scale)
        v.digits.insert(v.digits.begin(), static_cast<std::size_t>(v.scale) - v.digits.size(), 0);
    return v;
}

// floor(log10 |v|) + 1 for v != 0.
std::int64_t orderOf(const BigDecimal& v) {
    std::size_t zeros = 0;
    while (zeros < v.digits.size() && v.digits[zeros] == 0)
        ++zeros;
    return static_cast<std::int64_t>(v.digits.size() - zeros) - v.scale;
}

} // namespace

::testing::AssertionResult exactlyCut(const ReferenceCase& c, const BigDecimal& result) {
    if (result.hasMarker())
        return ::testing::AssertionFailure() << result.toString() << " is no number";
    const std::int64_t p = std::max(c.precision, 0);
    const BigDecimal& truth = c.value;
    const std::string& f = c.function;
    // The places every result of the form reaches: p + 3 for the sums and the negative
    // exponentials' quotients, p + 3 significant digits for the quotients and the rest.
    const bool sum = f == "naturalLog" || f == "sinDegrees" || f == "cosDegrees";
    const bool belowOne = !truth.isZero() && orderOf(truth) <= 0;
    const bool reciprocal = (f == "exponential" || f == "power") && belowOne;
    std::int64_t least = p + 3;
    if (!sum && !reciprocal && !truth.isZero())
        least = p + 3 - orderOf(truth);
    // A quotient whose dividend lies below the last place a product keeps is the integer zero.
    const bool integerZero = result.scale == 0 && result.isZero();
    if (integerZero && !sum && !reciprocal && (truth.isZero() || orderOf(truth) <= -(p + 2)))
        return ::testing::AssertionSuccess();
    std::int64_t last = result.scale;
    // A whole result may end in zeros that stand for places the form does not compute (a
    // quotient whose last place lies above its point, a root moved back past its point).
    if (result.scale == 0) {
        std::int64_t trailing = 0;
        while (trailing < static_cast<std::int64_t>(result.digits.size()) &&
               result.digits[result.digits.size() - 1 - static_cast<std::size_t>(trailing)] == 0)
            ++trailing;
        if (trailing < static_cast<std::int64_t>(result.digits.size()))
            last = -trailing;
    }
    if ((f == "exponential" || f == "power") && !belowOne && !result.isZero()) {
        const std::int64_t order = orderOf(result);
        if (order + result.scale > p + 1000)
            last = p + 1000 - order;
    }
    const std::int64_t place = std::max(last, least);
    if (place > truth.scale && !c.exact)
        return ::testing::AssertionFailure() << "the table's value ends at 10^-" << truth.scale
                                             << ", above the place 10^-" << place;
    const BigDecimal expected = cutAt(truth, place);
    if (sameValue(withoutLeadingZeros(result), expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << formatValue(result) << " is not the true value cut at 10^-" << place << ": "
           << expected.toString();
}

// Indexes the true values by function, precision, argument and exponent. emplace does not
// overwrite, so the first of several cases with the same key wins.
std::map<ReferenceKey, BigDecimal> referenceByKey(const std::vector<ReferenceCase>& cases) {
    std::map<ReferenceKey, BigDecimal> byKey;
    for (const ReferenceCase& c : cases)
        byKey.emplace(ReferenceKey{c.function, c.precision, c.argument, c.exponent}, c.value);
    return byKey;
}

} // namespace testing_support

} // namespace baseconv
