// Whole exponents of any length: their leading binary digits from one short division against the
// plain conversion, and powers that reach a fixed point of the cut products (a 1 the cuts keep 1)
// against the plain recursion on n / 2, which makes every product.
#include "DecimalForms.h"
#include "functions/WholePowers.h" // internal: the whole exponents under test
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

using namespace baseconv;
using namespace baseconv::decimal::detail;

namespace {

using testing_support::formatValue;

std::string randomDigits(std::mt19937_64& random, std::size_t count) {
    std::string text(1, static_cast<char>('1' + random() % 9));
    for (std::size_t i = 1; i < count; ++i)
        text.push_back(static_cast<char>('0' + random() % 10));
    return text;
}

TEST(WholeExponents, LeadingBitsAreThoseOfThePlainConversion) {
    std::mt19937_64 random(99);
    for (std::size_t length : {41, 130, 131, 500, 1201}) {
        for (std::size_t count : {1, 64, 100, 348, 1000}) {
            std::string text = randomDigits(random, length);
            if (count == 100)
                text = "1" + std::string(length - 1, '0'); // a power of ten
            const WholeExponent n{BigDecimal(text.c_str())};
            const std::vector<bool> all = n.bits();
            const WholeExponent::LeadingBits leading = n.leadingBits(count);
            ASSERT_GE(leading.bits.size(), std::min(count, all.size())) << length << " " << count;
            ASSERT_EQ(leading.bits.size() + leading.following, all.size())
                << length << " " << count;
            EXPECT_TRUE(std::equal(leading.bits.begin(), leading.bits.end(), all.begin()))
                << length << " " << count;
        }
    }
}

// x^n by the recursion the library follows, every product made.
BigDecimal plainPower(const BigDecimal& x, std::uint64_t n) {
    if (n == 1)
        return x;
    const BigDecimal half = plainPower(x, n / 2);
    return n % 2 == 1 ? (x * half) * half : half * half;
}

TEST(WholeExponents, FixedPointsOfTheCutProductsEndTheLoop) {
    for (int p : {0, 20, 45}) {
        setPrecision(p);
        for (const char* base : {"1.0000000000000000000000000000000000000000000000000001",
                                 "-1.0000000000000000000000000000000000000000000000000001",
                                 ".99999999999999999999999999999999999999999999999999999", "-1.00",
                                 "1.000000000000000000001", "1.5"}) {
            for (std::uint64_t n : {2u, 3u, 1000003u, 1000000u, 2147483647u}) {
                const BigDecimal x(base);
                const BigDecimal power = x.integerPower(static_cast<std::int32_t>(n));
                if (power.hasMarker())
                    continue; // beyond the bound, found before the products
                EXPECT_EQ(formatValue(power), formatValue(plainPower(x, n)))
                    << base << " ^ " << n << " at " << p;
            }
        }
    }
    setPrecision(20);
}

TEST(WholeExponents, AMillionDigitExponentOfABaseNearOne) {
    // Once quadratic in the exponent's length (5 s for a million digits): here the leading bits
    // and the fixed point of the cut products; the answer as the recursion gives it.
    setPrecision(20);
    const std::string exponent = "1" + std::string(1000000, '0') + "1";
    EXPECT_EQ(
        BigDecimal("1.0000000000000000000000001").power(BigDecimal(exponent.c_str())).toString(),
        "1.00000000000000000000000");
    EXPECT_EQ(
        BigDecimal(".99999999999999999999999999").power(BigDecimal(exponent.c_str())).toString(),
        "0");
}

} // namespace
