// Single conversions on a fixed mix (integers, short fractions and the slow cases: the longest
// fractions into the bases of highest precision), beside an exact converter on GMP that computes
// the same number of digits, and baseconv's batch conversion of a 100,000-line input of that mix.
#include "Conversions.h"
#include "Converter.h"
#include "Digits.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct MixCase {
    const char* name;
    std::string text;
    int inBase;
    int outBase;
};

// A point and `count` digits of `base`, the same ones on every run.
std::string randomFraction(int count, int base, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> digit(0, base - 1);
    std::string text = ".";
    for (int i = 0; i < count; ++i)
        text += digitSymbol(digit(generator));
    return text;
}

const std::vector<MixCase>& mix() {
    static const std::vector<MixCase> cases = {
        {"integer_10_16", "255", 10, 16},
        {"integer_18_digits_10_2", "123456789012345678", 10, 2},
        {"fraction_0.5_10_16", "0.5", 10, 16},
        {"fraction_pi_10_16", "3.14159", 10, 16},
        {"fraction_0.1_10_2", "0.1", 10, 2},
        {"fraction_63_digits_2_2", randomFraction(63, 2, 1), 2, 2},
        {"fraction_63_digits_2_3", randomFraction(63, 2, 2), 2, 3},
        {"fraction_18_digits_10_2", randomFraction(18, 10, 3), 10, 2},
        {"fraction_10_digits_68_2", randomFraction(10, 68, 4), 68, 2},
    };
    return cases;
}

void BM_Convert(benchmark::State& state) {
    const MixCase& c = mix()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.name);
    for (auto _ : state) {
        ConversionResult r = convertNumber(c.text, c.inBase, c.outBase);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Convert)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// The reference: the number read exactly, its integer part written in the output base, its
// fraction, the rational F / inBase^length, written by long division (F = F outBase, the digit
// is F / inBase^length, F keeps the remainder) to maxDigits(outBase) + 1 places, cut, trailing
// zeros dropped. The same work as the converter's, each digit exact.
class GmpConverter {
public:
    GmpConverter() { mpz_inits(integer_, numerator_, denominator_, digit_, nullptr); }
    ~GmpConverter() { mpz_clears(integer_, numerator_, denominator_, digit_, nullptr); }
    GmpConverter(const GmpConverter&) = delete;
    GmpConverter& operator=(const GmpConverter&) = delete;

    std::string convert(const std::string& text, int inBase, int outBase) {
        const std::size_t point = text.rfind('.');
        const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
        read(integer_, text.data(), integerEnd, inBase);
        std::string out = integerText(outBase);
        if (point == std::string::npos)
            return out;
        const std::size_t length = text.size() - point - 1;
        read(numerator_, text.data() + point + 1, length, inBase);
        mpz_ui_pow_ui(denominator_, static_cast<unsigned long>(inBase), length);
        out += '.';
        for (int k = 0; k <= maxDigits(outBase); ++k) {
            mpz_mul_ui(numerator_, numerator_, static_cast<unsigned long>(outBase));
            mpz_tdiv_qr(digit_, numerator_, numerator_, denominator_);
            out += digitSymbol(static_cast<int>(mpz_get_ui(digit_)));
        }
        while (out.back() == '0')
            out.pop_back();
        return out;
    }

private:
    static void read(mpz_t value, const char* digits, std::size_t count, int base) {
        mpz_set_ui(value, 0);
        for (std::size_t i = 0; i < count; ++i) {
            mpz_mul_ui(value, value, static_cast<unsigned long>(base));
            mpz_add_ui(value, value, static_cast<unsigned long>(symbolValue(digits[i])));
        }
    }

    std::string integerText(int base) {
        std::string reversed;
        while (mpz_sgn(integer_) != 0)
            reversed += digitSymbol(static_cast<int>(
                mpz_tdiv_q_ui(integer_, integer_, static_cast<unsigned long>(base))));
        return std::string(reversed.rbegin(), reversed.rend());
    }

    mpz_t integer_, numerator_, denominator_, digit_;
};

void BM_GmpConvert(benchmark::State& state) {
    const MixCase& c = mix()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.name);
    GmpConverter converter;
    for (auto _ : state) {
        std::string r = converter.convert(c.text, c.inBase, c.outBase);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_GmpConvert)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// 100,000 lines, an equal share for each case of the mix. baseconv converts a stream with one
// pair of bases, so each case's share is one batch of its own.
void BM_BatchMix(benchmark::State& state) {
    constexpr int totalLines = 100'000;
    const int perCase = totalLines / static_cast<int>(mix().size());
    std::vector<std::pair<baseconv::Options, std::string>> batches;
    for (const MixCase& c : mix()) {
        baseconv::Options options;
        options.from = c.inBase;
        options.to = c.outBase;
        std::string input;
        for (int i = 0; i < perCase; ++i)
            input += c.text + "\n";
        batches.emplace_back(options, std::move(input));
    }
    for (auto _ : state) {
        for (const auto& [options, input] : batches) {
            std::istringstream in(input);
            std::ostringstream out;
            std::ostringstream err;
            baseconv::convertLines(in, options, false, out, err);
            benchmark::DoNotOptimize(out.str().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * perCase * static_cast<long>(mix().size()));
}
BENCHMARK(BM_BatchMix)->Unit(benchmark::kMillisecond);

} // namespace
