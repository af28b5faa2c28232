#include "DecimalAccuracy.h"
#include "DecimalForms.h"
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

using namespace baseconv;

namespace {

using testing_support::formatValue;
using testing_support::parseValue;
using testing_support::sameValue;

struct RemainderCase {
    const char* x;
    const char* y;
    const char* remainder; // SIGN:SCALE:DIGITS
};

TEST(Remainder, TableOfCases) {
    const RemainderCase cases[] = {
        {"17", "5", "+:0:2"},
        {"100", "7", "+:0:2"},   // the digits of 100 brought down one at a time
        {"7.9", "2.5", "+:0:1"}, // 7 % 2
        {"3", "7", "+:0:3"},     // the divisor is greater
        {"7", "7", "+:0:0"},
        {"7", "05", "+:0:7"}, // the leading 0 makes 05 compare greater
        {"007", "5", "+:0:2"},
        {"1005", "1000", "+:0:5"},
        {"1000", "500", "+:0:0"},
        // A remainder falling to a single 0 before a digit smaller than the divisor.
        {"73", "7", "+:0:3"},
        {"1403", "14", "+:0:3"},
        // 5 - 5 gives the integer zero, 05 then compares above 5, and 5 - 5 at the end leaves
        // no digit at all: the value is right, and so is that form.
        {"55", "5", "+:0:"},
        {"6156561", "1", "+:0:"},
        {"000004", "04", "+:0:"},
        {"10000000000000000000000000000000000000000", "7", "+:0:4"},
        {"123456789012345678901234567890", "9876543210", "+:0:1562499990"},
        // Negative operands: the magnitudes' remainder with the dividend's sign.
        {"-17", "5", "-:0:2"},
        {"17", "-5", "+:0:2"},
        {"-17", "-5", "-:0:2"},
        {"-3", "7", "-:0:3"},
        {"-7.9", "2.5", "-:0:1"},
        {"-14", "7", "-:0:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(BigDecimal(c.x) % BigDecimal(c.y)), c.remainder)
            << c.x << " % " << c.y;
}

TEST(Remainder, DivisorWithoutIntegerPartIsTheErrorValue) {
    const BigDecimal error = BigDecimal(5) % BigDecimal("0.5");
    EXPECT_EQ(formatValue(error), "+:-1:");
    EXPECT_EQ(error.toString(), "ERROR");
    EXPECT_TRUE((BigDecimal(-5) % BigDecimal("-.9")).isError());
    EXPECT_TRUE((BigDecimal(5) % BigDecimal()).isError());
    // Fewer digits than the scale: no integer digit at all.
    EXPECT_TRUE((BigDecimal(5) % parseValue("+:3:9")).isError());
}

TEST(Remainder, MarkersGiveTheErrorValue) {
    for (const BigDecimal& marker :
         {BigDecimal::errorValue(), BigDecimal::infinity('+'), BigDecimal::infinity('-')}) {
        EXPECT_TRUE((marker % BigDecimal(3)).isError());
        EXPECT_TRUE((BigDecimal(3) % marker).isError());
    }
}

TEST(Remainder, RebuildsTheRemainderOfAProduct) {
    // p = q * b + r with r < b: p % b is r, whatever the size of the quotient q.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto number = [&](int length) {
        std::string text(1, static_cast<char>('1' + digit(random) % 9));
        for (int i = 1; i < length; ++i)
            text.push_back(static_cast<char>('0' + digit(random)));
        return BigDecimal(text);
    };
    for (int i = 0; i < 200; ++i) {
        const BigDecimal b = number(1 + i % 12);
        const BigDecimal q = number(1 + i % 37);
        BigDecimal r = number(1 + i % 12) % b;
        const BigDecimal p = q * b + r;
        // A zero remainder has two forms, by the steps that lead to it.
        if (r.isZero())
            EXPECT_TRUE((p % b).isZero()) << p.toString() << " % " << b.toString();
        else
            EXPECT_EQ(formatValue(p % b), formatValue(r)) << p.toString() << " % " << b.toString();
    }
}

// The remainder's long division exactly as its steps are written, on the library's own
// comparisons and subtraction; nothing when the subtractions pass a cap (after a borrow through a
// zero in front the written steps count down from a ten's complement, which can take long).
std::optional<BigDecimal> remainderAsWritten(const BigDecimal& a, const BigDecimal& b) {
    if (b > a)
        return a;
    if (b == a)
        return BigDecimal(0);
    const std::size_t nb = b.digits.size();
    BigDecimal r = a;
    r.resizeDigits(static_cast<std::int32_t>(nb));
    int subtractions = 0;
    for (std::size_t i = nb;; ++i) {
        while (r >= b) {
            r = r - b;
            if (++subtractions > 20000)
                return std::nullopt;
        }
        if (i == a.digits.size())
            break;
        r.digits.push_back(a.digits[i]);
    }
    while (r.digits.size() > 1 && r.digits.front() == 0)
        r.digits.erase(r.digits.begin());
    return r;
}

TEST(Remainder, WrittenStepsWhereTheirValueIsRight) {
    // Whole numbers with and without zeros in front, many of them multiples of the divisor: the
    // written steps' form where their value is the true remainder, the true remainder elsewhere.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto whole = [&](int zerosInFront, int length) {
        BigDecimal v;
        v.digits.assign(static_cast<std::size_t>(zerosInFront), 0);
        for (int i = 0; i < length; ++i)
            v.digits.push_back(static_cast<std::uint8_t>(digit(random)));
        return v;
    };
    const auto valueOf = [](const BigDecimal& v) {
        std::uint64_t n = 0;
        for (std::uint8_t d : v.digits)
            n = n * 10 + d;
        return n;
    };
    for (int i = 0; i < 3000; ++i) {
        const BigDecimal b = whole(i % 5 == 0 ? 1 : 0, 1 + i % 3);
        if (b.isZero())
            continue;
        const BigDecimal a = i % 2 == 0 ? whole(i % 7 == 0 ? 2 : 0, 1 + i % 6)
                                        : BigDecimal(static_cast<int>(valueOf(b) * (1 + i % 997)));
        const auto written = remainderAsWritten(a, b);
        if (!written)
            continue;
        const BigDecimal exact(static_cast<int>(valueOf(a) % valueOf(b)));
        const bool right = written->isZero() ? exact.isZero() : sameValue(*written, exact);
        const BigDecimal& expected = b > a || b == a || right ? *written : exact;
        EXPECT_EQ(formatValue(a % b), formatValue(expected))
            << formatValue(a) << " % " << formatValue(b);
    }
}

struct RoundingCase {
    const char* x;
    int places;
    const char* rounded; // SIGN:SCALE:DIGITS
};

TEST(RoundToPlaces, TableOfCases) {
    const RoundingCase cases[] = {
        {"2.346", 2, "+:2:235"},
        {"2.345", 2, "+:2:234"},  // a rounding digit of 5 only goes
        {"2.3459", 2, "+:2:234"}, // cut first, then rounded
        {"-1.237", 2, "-:2:124"},
        {"9.96", 1, "+:0:10"},
        {"19.7", 0, "+:0:20"},
        {"20.3", 0, "+:0:20"},
        {"2.04", 1, "+:0:2"},
        {"1.2", 3, "+:1:12"},
        {"1.2", -1, "+:1:12"},
        {"1.50", 1, "+:1:15"},
        // Digits that run out before the scale are the zeros in front that the value implies.
        {"+:5:45", 2, "+:0:"},
        {"+:7:3600", 2, "+:0:"},
        {"+:3:75", 1, "+:1:1"},
    };
    for (const auto& c : cases) {
        BigDecimal x = c.x[1] == ':' ? parseValue(c.x) : BigDecimal(c.x);
        const BigDecimal returned = x.roundToPlaces(c.places);
        EXPECT_EQ(formatValue(x), c.rounded) << c.x << " to " << c.places;
        EXPECT_EQ(formatValue(returned), c.rounded) << c.x << " to " << c.places;
    }
}

TEST(RoundToPlaces, MarkersBecomeTheErrorValue) {
    BigDecimal error = parseValue("-:-1:12");
    EXPECT_EQ(formatValue(error.roundToPlaces(2)), "+:-1:");
    EXPECT_EQ(formatValue(error), "+:-1:");
    BigDecimal inf = BigDecimal::infinity('-');
    EXPECT_EQ(formatValue(inf.roundToPlaces(0)), "+:-1:");
    BigDecimal infNegativePlaces = BigDecimal::infinity('+');
    EXPECT_EQ(formatValue(infNegativePlaces.roundToPlaces(-1)), "+:-1:");
}

} // namespace
