// The exact converter against the plain reference, on seeded random numbers for every pair of
// bases: signs, zeros, empty parts, leading and trailing zeros, spaces, lower case, every kind of
// budget and both roundings. Results written without a cut are read back as the same value.
#include "BigIntOps.h" // internal: the engine's big-integer helpers
#include "ReferenceConverter.h"

#include <baseconv/NumberWriter.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace baseconv;

namespace {

using exact::ExactNumber;
using exact::Rounding;
using exact::WriteOptions;

const char* const SYMBOLS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz";

class RandomText {
public:
    explicit RandomText(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Digits of `base` (zeros more often than their share), lower case now and then below 43.
    std::string digits(int count, int base) {
        std::string s;
        for (int i = 0; i < count; ++i) {
            const int v = below(4) == 0 ? 0 : below(base);
            char c = SYMBOLS[v];
            if (base < 43 && c >= 'A' && c <= 'Z' && below(3) == 0)
                c = static_cast<char>(c - 'A' + 'a');
            s += c;
        }
        return s;
    }

    // A number with a fraction of at most `maxFraction` digits.
    std::string number(int base, int maxFraction) {
        const char* signs[] = {"", "", "+", "-", "-"};
        std::string text = signs[below(5)];
        const int integerDigits = below(3) == 0 ? 0 : below(30);
        const int fractionDigits = below(maxFraction + 1);
        text += digits(integerDigits, base);
        if (integerDigits == 0 || fractionDigits != 0 || below(4) == 0) {
            text += '.';
            text += digits(std::max(fractionDigits, integerDigits == 0 ? 1 : 0), base);
        }
        // Spaces anywhere.
        for (int i = below(3); i > 0; --i)
            text.insert(static_cast<std::size_t>(below(static_cast<int>(text.size()) + 1)), " ");
        return text;
    }

    WriteOptions options(int base) {
        const std::uint64_t budgets[] = {0, 1, 2, 3, 7, 16, 64, 64, 150, 400};
        WriteOptions o;
        o.base = base;
        o.digits = budgets[below(10)];
        o.rounding = below(2) == 0 ? Rounding::Down : Rounding::Nearest;
        return o;
    }

private:
    std::mt19937 random_;
};

// Fraction lengths that keep the denominator small enough for the reference to find the period
// (its remainders are below the denominator), and now and then one far beyond.
int maxFractionDigits(int base, RandomText& random) {
    if (random.below(8) == 0)
        return 40;
    return static_cast<int>(std::log(600.0) / std::log(base));
}

TEST(ExactReferenceTest, EveryBasePairAgreesWithLongDivision) {
    RandomText random(20240611);
    constexpr std::uint64_t stepLimit = 700; // above every budget
    for (int from = 2; from <= 68; ++from) {
        for (int to = 2; to <= 68; ++to) {
            const std::string text = random.number(from, maxFractionDigits(from, random));
            const WriteOptions options = random.options(to);
            const auto read = exact::readNumber(text, from);
            ASSERT_TRUE(std::holds_alternative<ExactNumber>(read)) << text << " base " << from;
            const ExactNumber& number = std::get<ExactNumber>(read);

            const exact::WrittenNumber written = exact::writeNumber(number, options);
            const reference::Written expected =
                reference::write(reference::read(text, from), options, stepLimit);
            const std::string context = "'" + text + "' from " + std::to_string(from) + " to " +
                                        std::to_string(to) + " -d " +
                                        std::to_string(options.digits) +
                                        (options.rounding == Rounding::Down ? " down" : " nearest");
            ASSERT_EQ(written.text, expected.text) << context;
            if (expected.prePeriod) {
                EXPECT_EQ(written.expansion.prePeriod, *expected.prePeriod) << context;
                EXPECT_EQ(written.expansion.period.value(), exact::fromWord(*expected.period))
                    << context;
            }

            // Whatever is written without a cut, period included, reads back as the value.
            if (written.text.find("...") == std::string::npos) {
                const auto back = exact::readNumber(written.text, to);
                ASSERT_TRUE(std::holds_alternative<ExactNumber>(back)) << context;
                EXPECT_TRUE(exact::sameValue(std::get<ExactNumber>(back), number)) << context;
            }
        }
    }
}

} // namespace
