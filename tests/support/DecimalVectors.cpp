#include "DecimalVectors.h"

#include "BigDecimal.h"
#include "DecimalForms.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace testing_support {

std::vector<DecimalVector> readDecimalVectors(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::vector<DecimalVector> vectors;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        DecimalVector v;
        v.lineNumber = number;
        v.line = line;
        std::string arrow;
        fields >> v.op >> v.precision >> v.n >> v.grouping >> v.a >> v.b >> arrow;
        std::string kind;
        fields >> kind;
        if (kind == "undefined") {
            v.undefined = true;
        } else {
            std::string payload;
            fields >> payload >> v.precisionAfter;
            v.expected = kind + " " + payload;
            fields >> v.note;
        }
        vectors.push_back(v);
    }
    return vectors;
}

namespace {

using Operation = std::function<std::string(const DecimalVector&)>;

std::string valueResult(const BigDecimal& v) {
    return "V " + formatValue(v);
}
std::string boolResult(bool b) {
    return std::string("B ") + (b ? "1" : "0");
}

BigDecimal operandA(const DecimalVector& v) {
    return parseValue(v.a);
}
BigDecimal operandB(const DecimalVector& v) {
    return parseValue(v.b);
}

const std::map<std::string, Operation>& operations() {
    static const std::map<std::string, Operation> table = {
        {"fromInt", [](const DecimalVector& v) { return valueResult(BigDecimal(v.n)); }},
        {"fromText",
         [](const DecimalVector& v) { return valueResult(BigDecimal(fromHex(v.a).c_str())); }},
        {"add", [](const DecimalVector& v) { return valueResult(operandA(v) + operandB(v)); }},
        {"sub", [](const DecimalVector& v) { return valueResult(operandA(v) - operandB(v)); }},
        {"mul", [](const DecimalVector& v) { return valueResult(operandA(v) * operandB(v)); }},
        {"div", [](const DecimalVector& v) { return valueResult(operandA(v) / operandB(v)); }},
        {"addMag",
         [](const DecimalVector& v) {
             return valueResult(BigDecimal::addMagnitudes(operandA(v), operandB(v)));
         }},
        {"subMag",
         [](const DecimalVector& v) {
             return valueResult(BigDecimal::subtractMagnitudes(operandA(v), operandB(v)));
         }},
        {"eq", [](const DecimalVector& v) { return boolResult(operandA(v) == operandB(v)); }},
        {"gt", [](const DecimalVector& v) { return boolResult(operandA(v) > operandB(v)); }},
        {"lt", [](const DecimalVector& v) { return boolResult(operandA(v) < operandB(v)); }},
        {"ge", [](const DecimalVector& v) { return boolResult(operandA(v) >= operandB(v)); }},
        {"magAtLeast",
         [](const DecimalVector& v) {
             return boolResult(operandA(v).magnitudeAtLeast(operandB(v)));
         }},
        {"isZero", [](const DecimalVector& v) { return boolResult(operandA(v).isZero()); }},
        {"isNegative", [](const DecimalVector& v) { return boolResult(operandA(v).isNegative()); }},
        {"negate",
         [](const DecimalVector& v) {
             BigDecimal a = operandA(v);
             a.negate();
             return valueResult(a);
         }},
        {"abs", [](const DecimalVector& v) { return valueResult(operandA(v).abs()); }},
        {"setScale",
         [](const DecimalVector& v) {
             BigDecimal a = operandA(v);
             a.setScale(v.n);
             return valueResult(a);
         }},
        {"multiplyByTen",
         [](const DecimalVector& v) {
             BigDecimal a = operandA(v);
             a.multiplyByTen();
             return valueResult(a);
         }},
        {"movePointRight",
         [](const DecimalVector& v) { return valueResult(operandA(v).movePointRight(v.n)); }},
        {"movePointLeft",
         [](const DecimalVector& v) { return valueResult(operandA(v).movePointLeft(v.n)); }},
        {"resizeDigits",
         [](const DecimalVector& v) {
             BigDecimal a = operandA(v);
             a.resizeDigits(v.n);
             return valueResult(a);
         }},
        {"limitScale",
         [](const DecimalVector& v) {
             BigDecimal a = operandA(v);
             a.limitScale();
             return valueResult(a);
         }},
        {"toString",
         [](const DecimalVector& v) { return "T " + toHex(operandA(v).toString(v.grouping)); }},
        {"toInt",
         [](const DecimalVector& v) { return "I " + std::to_string(operandA(v).toInt()); }},
        {"squareRoot",
         [](const DecimalVector& v) { return valueResult(operandA(v).squareRoot()); }},
        {"integerPower",
         [](const DecimalVector& v) { return valueResult(operandA(v).integerPower(v.n)); }},
        {"repeatedTenthPower",
         [](const DecimalVector& v) { return valueResult(operandA(v).repeatedTenthPower(v.n)); }},
        {"exponential",
         [](const DecimalVector& v) { return valueResult(operandA(v).exponential()); }},
        {"naturalLog",
         [](const DecimalVector& v) { return valueResult(operandA(v).naturalLog()); }},
        {"commonLog", [](const DecimalVector& v) { return valueResult(operandA(v).commonLog()); }},
        {"power",
         [](const DecimalVector& v) { return valueResult(operandA(v).power(operandB(v))); }},
        {"sinDegrees",
         [](const DecimalVector& v) { return valueResult(operandA(v).sinDegrees()); }},
        {"cosDegrees",
         [](const DecimalVector& v) { return valueResult(operandA(v).cosDegrees()); }},
        {"tanDegrees",
         [](const DecimalVector& v) { return valueResult(operandA(v).tanDegrees()); }},
        {"asinDegrees",
         [](const DecimalVector& v) { return valueResult(operandA(v).asinDegrees()); }},
        {"acosDegrees",
         [](const DecimalVector& v) { return valueResult(operandA(v).acosDegrees()); }},
        {"atanDegrees",
         [](const DecimalVector& v) { return valueResult(operandA(v).atanDegrees()); }},
        {"mod", [](const DecimalVector& v) { return valueResult(operandA(v) % operandB(v)); }},
        // In place: the answer is the object after the call.
        {"roundToPlaces",
         [](const DecimalVector& v) {
             BigDecimal a = operandA(v);
             a.roundToPlaces(v.n);
             return valueResult(a);
         }},
    };
    return table;
}

} // namespace

std::optional<std::string> applyDecimalVector(const DecimalVector& vector) {
    auto it = operations().find(vector.op);
    if (it == operations().end())
        return std::nullopt;
    setPrecision(vector.precision);
    return it->second(vector);
}

} // namespace testing_support
