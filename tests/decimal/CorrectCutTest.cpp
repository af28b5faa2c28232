// What the correct cut holds beyond the table of true values: the cut of an odd function is odd
// and of an even one even, the result's form does not depend on how its argument is written, a
// negative precision acts as 0, results beyond the bound are the infinity marker, and the exact
// values come out exactly at every precision.
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace baseconv;

namespace {

using testing_support::formatValue;

using Function = std::function<BigDecimal(const BigDecimal&)>;

struct Named {
    const char* name;
    Function f;
};

const std::vector<Named>& allFunctions() {
    static const std::vector<Named> functions = {
        {"squareRoot", [](const BigDecimal& x) { return x.squareRoot(); }},
        {"exponential", [](const BigDecimal& x) { return x.exponential(); }},
        {"naturalLog", [](const BigDecimal& x) { return x.naturalLog(); }},
        {"commonLog", [](const BigDecimal& x) { return x.commonLog(); }},
        {"power 2.5", [](const BigDecimal& x) { return x.power(BigDecimal("2.5")); }},
        {"power of 3", [](const BigDecimal& x) { return BigDecimal(3).power(x); }},
        {"sinDegrees", [](const BigDecimal& x) { return x.sinDegrees(); }},
        {"cosDegrees", [](const BigDecimal& x) { return x.cosDegrees(); }},
        {"tanDegrees", [](const BigDecimal& x) { return x.tanDegrees(); }},
        {"asinDegrees", [](const BigDecimal& x) { return x.asinDegrees(); }},
        {"acosDegrees", [](const BigDecimal& x) { return x.acosDegrees(); }},
        {"atanDegrees", [](const BigDecimal& x) { return x.atanDegrees(); }},
    };
    return functions;
}

std::string nines(std::size_t n) {
    return std::string(n, '9');
}

std::string zeros(std::size_t n) {
    return std::string(n, '0');
}

// A random decimal in (-limit, limit) with up to 40 digits.
std::string randomArgument(std::mt19937_64& random, int limit) {
    std::uniform_real_distribution<double> uniform(-limit, limit);
    std::string text = std::to_string(uniform(random));
    const int extra = static_cast<int>(random() % 30);
    for (int i = 0; i < extra; ++i)
        text.push_back(static_cast<char>('0' + random() % 10));
    return text;
}

TEST(CorrectCut, OddAndEvenFunctionsMirrorExactly) {
    // sin(-x) = -sin(x) on the angles the series once took unreduced below -57.3 degrees, where
    // a cut one unit low broke the mirror.
    std::vector<std::string> angles = {
        "77.5321006487066028967073914702839295277044327811428644360669792153498247731621094560",
        "89.99999999999999999999",
        "57.3",
        "60.000000000000000000000000001",
        "45",
        "135.5",
        "1000000.25"};
    std::mt19937_64 random(7);
    for (int i = 0; i < 40; ++i)
        angles.push_back(randomArgument(random, 400));
    for (int p : {0, 5, 20, 57}) {
        setPrecision(p);
        for (const std::string& text : angles) {
            const BigDecimal x(text.c_str());
            BigDecimal minusX = x;
            minusX.negate();
            BigDecimal sine = x.sinDegrees();
            EXPECT_EQ(formatValue(minusX.sinDegrees()), formatValue(sine.negate()))
                << "sin " << text << " at " << p;
            EXPECT_EQ(formatValue(minusX.cosDegrees()), formatValue(x.cosDegrees()))
                << "cos " << text << " at " << p;
            BigDecimal tangent = x.tanDegrees();
            if (!tangent.hasMarker()) {
                EXPECT_EQ(formatValue(minusX.tanDegrees()), formatValue(tangent.negate()))
                    << "tan " << text << " at " << p;
            }
            BigDecimal arctangent = x.atanDegrees();
            EXPECT_EQ(formatValue(minusX.atanDegrees()), formatValue(arctangent.negate()))
                << "atan " << text << " at " << p;
        }
        for (const char* text :
             {".5", ".7071", ".70710678118654752440084436210484903928483593768847",
              ".999999999999999999999999999", ".000001"}) {
            const BigDecimal x(text);
            BigDecimal minusX = x;
            minusX.negate();
            BigDecimal arcsine = x.asinDegrees();
            EXPECT_EQ(formatValue(minusX.asinDegrees()), formatValue(arcsine.negate()))
                << "asin " << text << " at " << p;
        }
    }
    setPrecision(20);
}

TEST(CorrectCut, TheFormDoesNotDependOnTrailingZeros) {
    // exponential(100) once had scale 73 and exponential(100.<60 zeros>) 23: the integer part
    // was read through a text of at most 56 digits.
    const std::vector<std::string> arguments = {"100", "1.5", "-3.25", ".5",
                                                "30",  "2",   "-.7",   "123.456"};
    for (int p : {0, 20, 40}) {
        setPrecision(p);
        for (const std::string& text : arguments) {
            const BigDecimal plain(text.c_str());
            const std::string withZeros =
                text + (text.find('.') == std::string::npos ? "." : "") + zeros(60);
            const BigDecimal padded(withZeros.c_str());
            for (const Named& named : allFunctions()) {
                // A whole exponent multiplies and one with fraction digits does not: there the
                // written form chooses the function.
                if (std::string(named.name) == "power of 3" && text.find('.') == std::string::npos)
                    continue;
                EXPECT_EQ(formatValue(named.f(padded)), formatValue(named.f(plain)))
                    << named.name << " of " << text << " at " << p;
            }
        }
    }
    setPrecision(20);
}

TEST(CorrectCut, NegativePrecisionActsAsZero) {
    const std::vector<std::string> arguments = {"10", "1.5", "-2.25", ".5", "250.75"};
    for (const std::string& text : arguments) {
        const BigDecimal x(text.c_str());
        for (const Named& named : allFunctions()) {
            setPrecision(0);
            const std::string atZero = formatValue(named.f(x));
            setPrecision(-7);
            EXPECT_EQ(formatValue(named.f(x)), atZero) << named.name << " of " << text;
            EXPECT_EQ(getPrecision(), -7);
        }
    }
    setPrecision(20);
}

TEST(CorrectCut, ResultsBeyondTheBoundAreInfinite) {
    setPrecision(20);
    // tan(90 - 10^-100005 degrees) has 100,007 integer digits; the root of 10^300000 has 150,001.
    EXPECT_TRUE(BigDecimal(("89." + nines(100005)).c_str()).tanDegrees().isInfinite());
    EXPECT_TRUE(BigDecimal(("-89." + nines(100005)).c_str()).tanDegrees().isNegative());
    EXPECT_TRUE(BigDecimal(("1" + zeros(300000)).c_str()).squareRoot().isInfinite());
    // Within the bound they are numbers: 100,000 integer digits.
    const BigDecimal root = BigDecimal(("1" + zeros(199998)).c_str()).squareRoot();
    ASSERT_FALSE(root.hasMarker());
    EXPECT_EQ(root.digits.size() - static_cast<std::size_t>(root.scale), 100000u);
    EXPECT_FALSE(BigDecimal(("89." + nines(99990)).c_str()).tanDegrees().hasMarker());
}

TEST(CorrectCut, PowersNearOneWithExponentsBeyondADouble) {
    // (1 - 10^-37)^(5 10^37 + .5) = e^-5 within 10^-36; negated, e^5; bases 1 + 10^-k with
    // exponents 5 10^k + .5 beyond the double range alike. Once 0, Infinity and 1.
    struct Case {
        std::string base;
        std::string exponent;
        std::string expected; // at precision 20
    };
    const std::vector<Case> cases = {
        {"." + nines(37), "5" + zeros(37) + ".5", ".00673794699908546709663"},
        {"." + nines(37), "-5" + zeros(37) + ".5", "148.4131591025766034211155800"},
        {"1." + zeros(71) + "1", "5" + zeros(72) + ".5", "148.4131591025766034211155800"},
        {"1." + zeros(307) + "1", "5" + zeros(308) + ".5", "148.4131591025766034211155800"},
        {"1." + zeros(307) + "1", "-5" + zeros(308) + ".5", ".00673794699908546709663"},
    };
    setPrecision(20);
    for (const Case& c : cases) {
        const BigDecimal result = BigDecimal(c.base.c_str()).power(BigDecimal(c.exponent.c_str()));
        EXPECT_EQ(result.toString(), c.expected) << c.base << " ^ " << c.exponent;
    }
}

TEST(CorrectCut, ExactValuesAtEveryPrecision) {
    // Rational results found by reasoning, never by their digits: at every precision they are
    // the value itself, in the form of their function.
    struct Case {
        const char* what;
        std::function<BigDecimal()> f;
        const char* value;
    };
    const std::vector<Case> cases = {
        {"10 ^ 99999.0", [] { return BigDecimal(10).power(BigDecimal("99999.0")); }, nullptr},
        // Beyond a double: the root's check once compared a size read as infinite.
        {"(10^5000) ^ .5",
         [] { return BigDecimal(("1" + zeros(5000)).c_str()).power(BigDecimal(".5")); }, "1e2500"},
        {"4 ^ .5", [] { return BigDecimal(4).power(BigDecimal(".5")); }, "2"},
        {"2.25 ^ 1.5", [] { return BigDecimal("2.25").power(BigDecimal("1.5")); }, "3.375"},
        {".25 ^ -.5", [] { return BigDecimal(".25").power(BigDecimal("-.5")); }, "2"},
        {"1024 ^ .1", [] { return BigDecimal(1024).power(BigDecimal(".1")); }, "2"},
        {"6.25 ^ -1.5", [] { return BigDecimal("6.25").power(BigDecimal("-1.5")); }, ".064"},
        {"16 ^ .25", [] { return BigDecimal(16).power(BigDecimal(".25")); }, "2"},
        {"sin 150", [] { return BigDecimal(150).sinDegrees(); }, ".5"},
        {"sin -210", [] { return BigDecimal(-210).sinDegrees(); }, ".5"},
        {"cos 300", [] { return BigDecimal(300).cosDegrees(); }, ".5"},
        {"cos -120", [] { return BigDecimal(-120).cosDegrees(); }, "-.5"},
        {"tan 225", [] { return BigDecimal(225).tanDegrees(); }, "1"},
        {"tan -45", [] { return BigDecimal(-45).tanDegrees(); }, "-1"},
        {"asin -.5", [] { return BigDecimal("-.5").asinDegrees(); }, "-30"},
        {"acos -.5", [] { return BigDecimal("-.5").acosDegrees(); }, "120"},
        {"atan -1", [] { return BigDecimal(-1).atanDegrees(); }, "-45"},
        {"log 10^-7", [] { return BigDecimal(".0000001").commonLog(); }, "-7"},
        {"sqrt 1.44", [] { return BigDecimal("1.44").squareRoot(); }, "1.2"},
    };
    for (int p : {0, 1, 3, 20, 100}) {
        setPrecision(p);
        for (const Case& c : cases) {
            const BigDecimal result = c.f();
            if (c.value != nullptr && std::string(c.value) == "1e2500") {
                ASSERT_FALSE(result.hasMarker());
                EXPECT_EQ(result.digits.size() - static_cast<std::size_t>(result.scale), 2501u);
                EXPECT_EQ(std::count(result.digits.begin(), result.digits.end(), 0),
                          static_cast<std::ptrdiff_t>(result.digits.size()) - 1);
                continue;
            }
            if (c.value == nullptr) {
                // 10^99999: a 1 and zeros only.
                ASSERT_FALSE(result.hasMarker());
                EXPECT_EQ(result.digits.size() - static_cast<std::size_t>(result.scale), 100000u);
                EXPECT_EQ(result.digits.front(), 1);
                EXPECT_EQ(std::count(result.digits.begin(), result.digits.end(), 0),
                          static_cast<std::ptrdiff_t>(result.digits.size()) - 1);
                continue;
            }
            EXPECT_TRUE((BigDecimal(result.toString().c_str()) - BigDecimal(c.value)).isZero())
                << c.what << " at " << p << ": " << result.toString();
        }
    }
    setPrecision(20);
}

} // namespace
