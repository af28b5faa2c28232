// Single conversions on a fixed mix (integers, short fractions and the slow cases: the longest
// fractions into the bases of highest precision), beside an exact converter on GMP that computes
// the same number of digits, and baseconv's batch conversion of a 100,000-line input of that mix.
#include "Batch.h" // internal: baseconv's batch of lines
#include "ConversionMix.h"
#include "ShownValue.h" // internal: the exactness check timed on its own
#include <baseconv/Converter.h>
#include <baseconv/Digits.h>

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <sstream>
#include <string>
#include <vector>

using namespace baseconv;

namespace {

void BM_Convert(benchmark::State& state) {
    const MixCase& c = mix()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.name);
    for (auto _ : state) {
        ConversionResult r = convertNumber(c.text, c.inBase, c.outBase);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Convert)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// The exactness indicator's share of a conversion: the shown fraction compared with the input's,
// as convertNumber does once its digits are written (the cases with a point).
void BM_ExactnessCheck(benchmark::State& state) {
    const MixCase& c = mix()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.name);
    const std::string shownText = convertNumber(c.text, c.inBase, c.outBase).text;
    const std::string_view input = std::string_view(c.text).substr(c.text.rfind('.') + 1);
    const std::string_view shown = std::string_view(shownText).substr(shownText.rfind('.') + 1);
    for (auto _ : state) {
        bool same = classic::detail::showsFractionExactly(input, c.inBase, shown, c.outBase);
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(BM_ExactnessCheck)->DenseRange(2, 8)->Unit(benchmark::kMicrosecond);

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
    const std::vector<std::string> inputs = mixBatches(totalLines);
    std::vector<std::pair<conversions::Options, std::string>> batches;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        conversions::Options options;
        options.classic = true; // the window's converter
        options.from = mix()[i].inBase;
        options.to = {mix()[i].outBase};
        batches.emplace_back(options, inputs[i]);
    }
    for (auto _ : state) {
        for (const auto& [options, input] : batches) {
            std::istringstream in(input);
            std::ostringstream out;
            std::ostringstream err;
            cli::convertLines(in, options, false, out, err);
            benchmark::DoNotOptimize(out.str().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * perCase * static_cast<long>(mix().size()));
}
BENCHMARK(BM_BatchMix)->Unit(benchmark::kMillisecond);

} // namespace
