// The exact converter reads what it writes: every result written without a cut, its period in
// parentheses, grouped or in lower case, reads back in its base as the value it came from.
#include <baseconv/NumberWriter.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace baseconv;

namespace {

using exact::ExactNumber;

const char* const SYMBOLS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz";

ExactNumber read(const std::string& text, int base) {
    const exact::ReadResult r = exact::readNumber(text, base);
    EXPECT_TRUE(std::holds_alternative<ExactNumber>(r)) << text << " in base " << base;
    return std::holds_alternative<ExactNumber>(r) ? std::get<ExactNumber>(r) : ExactNumber{};
}

// Writes x in `options.base` and reads the text back there; false when the text was cut.
bool roundTrips(const ExactNumber& x, const exact::WriteOptions& options,
                const std::string& context) {
    const std::string text = exact::writeNumber(x, options).text;
    if (text.find("...") != std::string::npos)
        return false;
    EXPECT_TRUE(exact::sameValue(read(text, options.base), x))
        << context << " written " << text << " in base " << options.base;
    return true;
}

// 1/n read as a fraction in every base, and written in every base in full.
TEST(RoundTripTest, EveryReciprocalUpToAThousandInEveryBase) {
    for (int n = 1; n <= 1000; ++n) {
        const ExactNumber x = read("1/" + std::to_string(n), 10);
        for (int base = 2; base <= 68; ++base) {
            exact::WriteOptions options;
            options.base = base;
            const std::string denominator =
                exact::writeNumber(ExactNumber{false, n, 1}, options).text;
            EXPECT_TRUE(exact::sameValue(read("1/" + denominator, base), x))
                << "1/" << denominator << " in base " << base;
            options.digits = 1024; // above m + L, which is below n + 10
            EXPECT_TRUE(roundTrips(x, options, "1/" + std::to_string(n)))
                << "1/" << n << " cut in base " << base;
        }
    }
}

class RandomNumber {
public:
    explicit RandomNumber(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string digits(int count, int base) {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += SYMBOLS[below(base)];
        return s;
    }

    // A sign, integer digits, fraction digits, a short period, now and then a denominator.
    std::string text(int base) {
        std::string t = below(3) == 0 ? "-" : "";
        t += digits(below(6), base) + ".";
        t += digits(below(4), base);
        t += "(" + digits(1 + below(3), base) + ")";
        if (below(4) == 0)
            t += std::string("/") + SYMBOLS[1 + below(base - 1)];
        return t;
    }

private:
    std::mt19937 random_;
};

TEST(RoundTripTest, SeededRandomValuesWithPeriodsInEveryBasePair) {
    RandomNumber random(20260219);
    int whole = 0;
    for (int i = 0; i < 5000; ++i) {
        const int from = 2 + random.below(67);
        const std::string text = random.text(from);
        const ExactNumber x = read(text, from);
        exact::WriteOptions options;
        options.base = 2 + random.below(67);
        options.digits = 4000;
        options.grouping =
            static_cast<std::uint64_t>(random.below(3) == 0 ? 1 + random.below(5) : 0);
        options.lowerCase = random.below(4) == 0;
        options.rounding = random.below(2) == 0 ? exact::Rounding::Down : exact::Rounding::Nearest;
        if (roundTrips(x, options, "'" + text + "' from base " + std::to_string(from)))
            ++whole;
        // In its own base it is written whole, with the period it was read with or a shorter one.
        options.base = from;
        EXPECT_TRUE(roundTrips(x, options, text)) << text << " cut in its own base " << from;
    }
    // Most values have short periods in most bases: the round trip is not left to a few.
    EXPECT_GT(whole, 2500);
}

} // namespace
