/*
 * Reads decimal test cases and replays them against BigDecimal. Reading leaves the operands as
 * text; applying a case looks up its operation by name in a table, sets the global precision, and
 * only then parses the operands and runs the call. The answer is rendered as a kind letter and a
 * payload, the same shape as the expected text, so a test can compare two strings.
 */
#include "DecimalVectors.h"

#include "DataLines.h"
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>

namespace baseconv {

namespace testing_support {

std::vector<DecimalVector> readDecimalVectors(const std::string& path) {
    std::vector<DecimalVector> vectors;
    for (const DataLine& line : readDataLines(path)) {
        std::istringstream fields(line.text);
        DecimalVector v;
        v.lineNumber = line.number;
        v.line = line.text;
        std::string arrow;
        // a and b stay text because their meaning depends on op: fromText decodes a as hex, while
        // add parses both as SIGN:SCALE:DIGITS.
        fields >> v.op >> v.precision >> v.n >> v.grouping >> v.a >> v.b >> arrow;
        std::string kind;
        fields >> kind;
        // Such a line has no payload to read, so expected stays empty and precisionAfter stays 0;
        // check undefined before using either.
        if (kind == "undefined") {
            v.undefined = true;
        } else {
            std::string payload;
            fields >> payload >> v.precisionAfter;
            // Joined with one space to match what the result helpers build, for example "V
            // +:2:125".
            v.expected = kind + " " + payload;
            // The note is optional: at the end of the line the read fails and leaves it empty.
            fields >> v.note;
        }
        vectors.push_back(v);
    }
    return vectors;
}

namespace {

using Operation = std::function<std::string(const DecimalVector&)>;

// Compares form as well as value: 1.5 gives "V +:1:15" but 1.50 gives "V +:2:150".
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

// The shapes of the operations: a value from both operands, a truth from both, a value from the
// first, a value from the first and the count n, and the in-place members, whose answer is the
// object after the call.
template <typename Op> Operation binary(Op op) {
    // The operands are parsed when the case runs, not when the table is built, so parsing happens
    // under the precision of that case. Argument evaluation order does not matter, as each operand
    // is parsed independently.
    return [op](const DecimalVector& v) { return valueResult(op(operandA(v), operandB(v))); };
}
template <typename Op> Operation comparison(Op op) {
    return [op](const DecimalVector& v) { return boolResult(op(operandA(v), operandB(v))); };
}
Operation unary(BigDecimal (BigDecimal::*member)() const) {
    // b is never parsed here, so its field may hold text that is not a value form.
    return [member](const DecimalVector& v) { return valueResult((operandA(v).*member)()); };
}
Operation withCount(BigDecimal (BigDecimal::*member)(std::int32_t) const) {
    return [member](const DecimalVector& v) { return valueResult((operandA(v).*member)(v.n)); };
}
Operation inPlace(BigDecimal (BigDecimal::*member)()) {
    // The member changes a local copy, and that copy is reported rather than anything the call
    // returns. A fresh operand is parsed for each run, so the vector itself stays unchanged.
    return [member](const DecimalVector& v) {
        BigDecimal a = operandA(v);
        (a.*member)();
        return valueResult(a);
    };
}
Operation inPlaceWithCount(BigDecimal (BigDecimal::*member)(std::int32_t)) {
    return [member](const DecimalVector& v) {
        BigDecimal a = operandA(v);
        (a.*member)(v.n);
        return valueResult(a);
    };
}

const std::map<std::string, Operation>& operations() {
    // Built once, on the first call, and shared by later lookups. Members called on the first
    // operand with the second as argument are wrapped in std::mem_fn, because binary and
    // comparison call op(a, b) directly. A new operation needs an entry whose key equals the op
    // field in the data.
    static const std::map<std::string, Operation> table = {
        {"fromInt", [](const DecimalVector& v) { return valueResult(BigDecimal(v.n)); }},
        {"fromText",
         [](const DecimalVector& v) { return valueResult(BigDecimal(fromHex(v.a).c_str())); }},
        {"add", binary(std::plus<>())},
        {"sub", binary(std::minus<>())},
        {"mul", binary(std::multiplies<>())},
        {"div", binary(std::divides<>())},
        {"mod", binary(std::modulus<>())},
        {"addMag", binary(&BigDecimal::addMagnitudes)},
        {"subMag", binary(&BigDecimal::subtractMagnitudes)},
        {"power", binary(std::mem_fn(&BigDecimal::power))},
        {"eq", comparison(std::equal_to<>())},
        {"gt", comparison(std::greater<>())},
        {"lt", comparison(std::less<>())},
        {"ge", comparison(std::greater_equal<>())},
        {"magAtLeast", comparison(std::mem_fn(&BigDecimal::magnitudeAtLeast))},
        {"isZero", [](const DecimalVector& v) { return boolResult(operandA(v).isZero()); }},
        {"isNegative", [](const DecimalVector& v) { return boolResult(operandA(v).isNegative()); }},
        {"negate", inPlace(&BigDecimal::negate)},
        {"abs", unary(&BigDecimal::abs)},
        {"setScale", inPlaceWithCount(&BigDecimal::setScale)},
        {"multiplyByTen", inPlace(&BigDecimal::multiplyByTen)},
        {"movePointRight", withCount(&BigDecimal::movePointRight)},
        {"movePointLeft", withCount(&BigDecimal::movePointLeft)},
        {"resizeDigits", inPlaceWithCount(&BigDecimal::resizeDigits)},
        {"limitScale", inPlace(&BigDecimal::limitScale)},
        {"roundToPlaces", inPlaceWithCount(&BigDecimal::roundToPlaces)},
        {"toString",
         [](const DecimalVector& v) { return "T " + toHex(operandA(v).toString(v.grouping)); }},
        {"toInt",
         [](const DecimalVector& v) { return "I " + std::to_string(operandA(v).toInt()); }},
        {"squareRoot", unary(&BigDecimal::squareRoot)},
        {"integerPower", withCount(&BigDecimal::integerPower)},
        {"repeatedTenthPower", withCount(&BigDecimal::repeatedTenthPower)},
        {"exponential", unary(&BigDecimal::exponential)},
        {"naturalLog", unary(&BigDecimal::naturalLog)},
        {"commonLog", unary(&BigDecimal::commonLog)},
        {"sinDegrees", unary(&BigDecimal::sinDegrees)},
        {"cosDegrees", unary(&BigDecimal::cosDegrees)},
        {"tanDegrees", unary(&BigDecimal::tanDegrees)},
        {"asinDegrees", unary(&BigDecimal::asinDegrees)},
        {"acosDegrees", unary(&BigDecimal::acosDegrees)},
        {"atanDegrees", unary(&BigDecimal::atanDegrees)},
    };
    return table;
}

} // namespace

std::optional<std::string> applyDecimalVector(const DecimalVector& vector) {
    auto it = operations().find(vector.op);
    // Checked before the precision is set, so an unknown operation leaves the global precision
    // alone.
    if (it == operations().end())
        return std::nullopt;
    // Must precede the call, since the precision is global state. It is not restored afterwards,
    // which lets the caller compare what the operation left behind with precisionAfter.
    setPrecision(vector.precision);
    return it->second(vector);
}

} // namespace testing_support

} // namespace baseconv
