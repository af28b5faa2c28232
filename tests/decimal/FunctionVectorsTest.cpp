// Every line of the reference vectors of the elementary functions: the defined lines digit for
// digit, the undefined ones against the decisions this library makes for them. The lines of the
// functions that approximate a true value (square root, exponential and logarithms, powers with a
// fraction in the exponent, the trigonometric functions and their inverses) hold the answers of
// step-by-step series; their special values (the error value, the infinity marker) and their
// exact answers still hold digit for digit, the others are checked against the true values of
// the table made with mpmath.
#include "DecimalAccuracy.h"
#include "DecimalForms.h"
#include "DecimalVectors.h"
#include "FunctionReference.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

using namespace baseconv;

namespace {

using testing_support::applyDecimalVector;
using testing_support::DecimalVector;
using testing_support::formatValue;
using testing_support::parseValue;
using testing_support::readDecimalVectors;
using testing_support::readFunctionReference;
using testing_support::referenceByKey;
using testing_support::ReferenceKey;
using testing_support::sameValue;
using testing_support::withinOneUnit;
using testing_support::withoutLeadingZeros;

// The functions whose results approximate a true value; power only with a fraction in its
// exponent (a whole exponent multiplies step by step).
bool approximatesTrueValue(const DecimalVector& v) {
    static const std::set<std::string> functions = {
        "squareRoot", "exponential", "naturalLog",  "commonLog",   "sinDegrees",
        "cosDegrees", "tanDegrees",  "asinDegrees", "acosDegrees", "atanDegrees"};
    if (v.op == "power")
        return parseValue(v.b).scale != 0;
    return functions.count(v.op) > 0;
}

const std::map<ReferenceKey, BigDecimal>& trueValues() {
    static const auto table = referenceByKey(
        readFunctionReference(BASECONV_TEST_DATA "/decimal-functions-reference.txt"));
    return table;
}

// A defined line of such a function: a marker digit for digit; a step-by-step answer that is the
// true value itself digit for digit, which holds the form; any other answer the true value within
// one unit of 10^-p. Lines without a table entry (an argument without digits) have exact answers.
void expectApproximation(const DecimalVector& v, const std::string& outcome) {
    SCOPED_TRACE("line " + std::to_string(v.lineNumber) + ": " + v.line);
    const BigDecimal expected = parseValue(v.expected.substr(2));
    const auto entry =
        trueValues().find({v.op, v.precision, v.a, v.op == "power" ? v.b : std::string()});
    if (expected.hasMarker() || entry == trueValues().end()) {
        EXPECT_EQ(outcome, v.expected);
        return;
    }
    const BigDecimal& truth = entry->second;
    if (sameValue(expected, truth)) {
        EXPECT_EQ(outcome, v.expected) << "an exact answer";
        return;
    }
    EXPECT_TRUE(withinOneUnit(parseValue(outcome.substr(2)), truth, v.precision));
}

BigDecimal integerPartOf(BigDecimal v) {
    while (v.scale > 0) {
        if (!v.digits.empty())
            v.digits.pop_back();
        --v.scale;
    }
    return v;
}

// The remainder as this library defines it, for non-negative operands: the divisor's and the
// dividend's integer parts; a zero divisor is an error; a divisor that compares greater (leading
// zeros count as integer digits) leaves the dividend, an equal one the integer zero; otherwise
// the true remainder, without leading zeros. Computed here on machine integers.
std::string referenceRemainder(const BigDecimal& x, const BigDecimal& y) {
    const BigDecimal a = integerPartOf(x);
    const BigDecimal b = integerPartOf(y);
    if (b.isZero())
        return "V " + formatValue(BigDecimal::errorValue());
    if (b > a)
        return "V " + formatValue(a);
    if (b == a)
        return "V +:0:0";
    std::uint64_t divisor = 0;
    for (std::uint8_t d : b.digits) {
        divisor = divisor * 10 + d;
        EXPECT_LT(divisor, 1'000'000'000'000'000ULL) << "divisor too long for the reference";
    }
    std::uint64_t remainder = 0;
    for (std::uint8_t d : a.digits)
        remainder = (remainder * 10 + d) % divisor;
    return "V +:0:" + std::to_string(remainder);
}

// The elementary functions read their arguments without the zeros in front of the first integer
// digit. The lines of the first vector file whose arguments carry such zeros hold the answer for
// the argument read with them; the second file answers those arguments as they are read now.
bool readsWithoutItsZeros(const DecimalVector& v) {
    if (v.op == "mod" || v.op == "roundToPlaces")
        return false;
    const auto hasRedundantZeros = [](const std::string& form) {
        if (form == ".")
            return false;
        // A zero in front of the point, other than the one digit of the integer zero.
        const BigDecimal x = parseValue(form);
        const bool integerZero = x.scale == 0 && x.digits.size() == 1;
        return static_cast<int>(x.digits.size()) > x.scale && x.digits.front() == 0 && !integerZero;
    };
    return hasRedundantZeros(v.a) || (v.op == "power" && hasRedundantZeros(v.b));
}

TEST(FunctionVectors, EveryDefinedLineMatches) {
    const auto vectors = readDecimalVectors(BASECONV_TEST_DATA "/decimal-functions.txt");
    ASSERT_GT(vectors.size(), 700u);
    int checked = 0;
    int mended = 0;
    for (const auto& v : vectors) {
        if (v.undefined)
            continue;
        if (readsWithoutItsZeros(v))
            continue;
        const auto outcome = applyDecimalVector(v);
        ASSERT_TRUE(outcome.has_value()) << "unknown operation in line " << v.lineNumber;
        EXPECT_EQ(getPrecision(), v.precisionAfter) << "line " << v.lineNumber;
        ++checked;
        if (approximatesTrueValue(v)) {
            expectApproximation(v, *outcome);
            continue;
        }
        std::string expected = v.expected;
        if (v.note == "literal-remainder-is-wrong") {
            // Brought down digit by digit as written, a remainder that falls to a single 0
            // counts that 0 as an integer digit and the next subtraction borrows through; these
            // lines hold that wrong answer. The comparisons of the first steps stay as written.
            expected = referenceRemainder(parseValue(v.a), parseValue(v.b));
            ++mended;
        }
        EXPECT_EQ(*outcome, expected) << "line " << v.lineNumber << ": " << v.line;
    }
    EXPECT_GT(checked, 600);
    EXPECT_GT(mended, 10);
}

TEST(FunctionVectors, ArgumentsWithZerosInFrontReadWithoutThem) {
    const auto vectors =
        readDecimalVectors(BASECONV_TEST_DATA "/decimal-functions-leading-zeros.txt");
    ASSERT_FALSE(vectors.empty());
    for (const auto& v : vectors) {
        ASSERT_FALSE(v.undefined) << "line " << v.lineNumber;
        EXPECT_TRUE(readsWithoutItsZeros(v)) << "line " << v.lineNumber;
        const auto outcome = applyDecimalVector(v);
        ASSERT_TRUE(outcome.has_value()) << "unknown operation in line " << v.lineNumber;
        if (approximatesTrueValue(v))
            expectApproximation(v, *outcome);
        else
            EXPECT_EQ(*outcome, v.expected) << "line " << v.lineNumber << ": " << v.line;
        EXPECT_EQ(getPrecision(), v.precisionAfter) << "line " << v.lineNumber;
    }
}

TEST(FunctionVectors, RemainderReferenceAgreesWithTheDefinedLines) {
    // The reference used for the mended lines gives every other remainder line as well.
    for (const auto& v : readDecimalVectors(BASECONV_TEST_DATA "/decimal-functions.txt")) {
        if (v.op == "mod" && !v.undefined && v.note.empty()) {
            EXPECT_EQ(referenceRemainder(parseValue(v.a), parseValue(v.b)), v.expected)
                << "line " << v.lineNumber;
        }
    }
}

bool isError(const std::string& outcome) {
    return outcome == "V +:-1:";
}

// Outside the domain: a logarithm of zero or below, a fractional power of such a base, an arcsine
// or arccosine beyond magnitude 1, a negative power of zero.
bool outsideDomain(const DecimalVector& v) {
    const BigDecimal a = parseValue(v.a);
    const bool notPositive = a.isZero() || a.isNegative();
    if (v.op == "naturalLog" || v.op == "commonLog")
        return notPositive;
    if (v.op == "power")
        return notPositive && parseValue(v.b).scale > 0;
    if (v.op == "asinDegrees" || v.op == "acosDegrees")
        return !BigDecimal(1).magnitudeAtLeast(a);
    if (v.op == "integerPower")
        return a.isZero() && v.n < 0;
    return false;
}

TEST(FunctionVectors, UndefinedLinesFollowTheDecisions) {
    int checked = 0;
    for (const auto& v : readDecimalVectors(BASECONV_TEST_DATA "/decimal-functions.txt")) {
        if (!v.undefined)
            continue;
        SCOPED_TRACE("line " + std::to_string(v.lineNumber) + ": " + v.line);
        const auto outcome = applyDecimalVector(v);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(getPrecision(), v.precision);
        const BigDecimal a = parseValue(v.a);
        ++checked;
        if (outsideDomain(v)) {
            EXPECT_TRUE(isError(*outcome));
        } else if (v.op == "mod") {
            // Integer parts with no digit left are zero.
            EXPECT_EQ(*outcome, referenceRemainder(a, parseValue(v.b)));
        } else if (v.op == "roundToPlaces") {
            // Digits that run out before the scale are the zeros in front the value implies.
            BigDecimal padded = a;
            padded.digits.insert(padded.digits.begin(),
                                 static_cast<std::size_t>(a.scale) - a.digits.size(), 0);
            padded.roundToPlaces(v.n);
            EXPECT_EQ(*outcome, "V " + formatValue(padded));
        } else if ((v.op == "sinDegrees" || v.op == "cosDegrees") && a.isNegative()) {
            // From -90 up the series takes a negative angle directly. Up to 45 degrees the
            // positive angle takes the same series, whose cuts toward zero make the values
            // mirror exactly: odd for the sine, even for the cosine.
            ASSERT_TRUE(BigDecimal(45).magnitudeAtLeast(a));
            const BigDecimal positive = withoutLeadingZeros(a.abs());
            const BigDecimal mirror =
                v.op == "sinDegrees" ? positive.sinDegrees().negate() : positive.cosDegrees();
            EXPECT_TRUE(sameValue(parseValue(outcome->substr(2)), mirror));
        } else if (v.op == "power" && parseValue(v.b).scale == 0) {
            // A power cut to zero within the precision has no reciprocal.
            EXPECT_TRUE(isError(*outcome));
        } else {
            // Quotients beyond the precision (a large argument at a small precision): the
            // division keeps their whole-number digits, so the result is a plain value.
            EXPECT_TRUE(v.op == "naturalLog" || v.op == "power") << "no decision for this line";
            EXPECT_FALSE(isError(*outcome));
            EXPECT_EQ(outcome->find(":-"), std::string::npos);
        }
    }
    EXPECT_GT(checked, 30);
}

} // namespace
