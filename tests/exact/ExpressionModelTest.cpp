// Expressions against an independent model of exact rationals: tests/data/expression-cases.txt,
// random expression trees printed with literals of every form and valued with Python's
// fractions.Fraction (tests/exact/make-expression-cases.py). Each must evaluate to its value,
// through evaluate and through the expression scan alone, and its value, written in another base
// as digits or as a fraction, must read back as the same value.
#include <baseconv/Expression.h>
#include <baseconv/FractionWriter.h>
#include <baseconv/NumberWriter.h>

#include "ExpressionEvaluation.h" // internal: the expression scan without the plain path

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace baseconv;

namespace {

using exact::BigInt;
using exact::ExactNumber;

struct ModelCase {
    int base;
    std::string text;
    ExactNumber value;
    int outputBase;
};

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::vector<ModelCase> readCases() {
    std::ifstream in(BASECONV_TEST_DATA "/expression-cases.txt");
    std::vector<ModelCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ModelCase c;
        std::string hex;
        std::string numerator;
        std::string denominator;
        fields >> c.base >> hex >> numerator >> denominator >> c.outputBase;
        c.text = fromHex(hex);
        c.value.negative = numerator[0] == '-';
        c.value.numerator = BigInt((c.value.negative ? numerator.substr(1) : numerator).c_str());
        c.value.denominator = BigInt(denominator.c_str());
        cases.push_back(std::move(c));
    }
    return cases;
}

std::string describe(const exact::ExpressionResult& r) {
    if (const auto* e = std::get_if<exact::ExpressionError>(&r))
        return "error " + std::to_string(static_cast<int>(e->kind)) + " at column " +
               std::to_string(e->column) + " '" + e->character + "'";
    const auto& x = std::get<ExactNumber>(r);
    std::ostringstream text;
    text << (x.negative ? "-" : "") << x.numerator << "/" << x.denominator;
    return text.str();
}

bool isValue(const exact::ExpressionResult& r, const ExactNumber& x) {
    const auto* value = std::get_if<ExactNumber>(&r);
    return value != nullptr && exact::sameValue(*value, x);
}

TEST(ExpressionModelTest, RandomTreesEvaluateToTheModelsValueAndReadBack) {
    const std::vector<ModelCase> cases = readCases();
    ASSERT_GE(cases.size(), 1000u);
    for (const ModelCase& c : cases) {
        const std::string context = "'" + c.text + "' in base " + std::to_string(c.base);
        const exact::ExpressionResult r = exact::evaluate(c.text, c.base);
        ASSERT_TRUE(isValue(r, c.value)) << context << " gives " << describe(r);
        EXPECT_TRUE(isValue(exact::detail::evaluateExpression(c.text, c.base), c.value)) << context;

        exact::WriteOptions options;
        options.base = c.outputBase;
        options.digits = 4000;
        const std::string digits = exact::writeNumber(c.value, options).text;
        if (digits.find("...") == std::string::npos) {
            EXPECT_TRUE(isValue(exact::evaluate(digits, c.outputBase), c.value))
                << context << " written " << digits << " in base " << c.outputBase;
        }
        options.grouping = 3;
        const std::string fraction = exact::writeFraction(c.value, options);
        EXPECT_TRUE(isValue(exact::evaluate(fraction, c.outputBase), c.value))
            << context << " written " << fraction << " in base " << c.outputBase;
    }
}

} // namespace
