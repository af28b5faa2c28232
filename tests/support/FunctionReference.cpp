#include "FunctionReference.h"

#include "DataLines.h"
#include "DecimalAccuracy.h"
#include "DecimalForms.h"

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
        c.value = parseScientific(last);
        cases.push_back(c);
    }
    return cases;
}

BigDecimal parseScientific(const std::string& text) {
    const std::size_t e = text.find('e');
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
    const bool aboveOne = !BigDecimal(1).magnitudeAtLeast(truth);
    const BigDecimal unit = (aboveOne ? truth : BigDecimal(1)).movePointLeft(precision);
    if (unit.magnitudeAtLeast(difference))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << formatValue(result) << " differs from the true value by " << difference.toString()
           << ", beyond one unit of 1e-" << precision << (aboveOne ? " relative" : "");
}

std::map<ReferenceKey, BigDecimal> referenceByKey(const std::vector<ReferenceCase>& cases) {
    std::map<ReferenceKey, BigDecimal> byKey;
    for (const ReferenceCase& c : cases)
        byKey.emplace(ReferenceKey{c.function, c.precision, c.argument, c.exponent}, c.value);
    return byKey;
}

} // namespace testing_support

} // namespace baseconv
