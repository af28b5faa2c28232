// The exact engine's work on hostile inputs, each of which once took seconds to minutes, beside
// the bound it is now held to:
// - the period's search in an even base, whose powers end in zero words: 1/(10^19999 + 7) in
//   base 2 with -i -d 20000 (at most a second; base 3 beside it);
// - random denominators of 40,000 digits in base 2 with a budget of their length;
// - a fraction of two random million-digit numbers with a budget of 2.1 million digits (seconds);
// - 64-bit denominators of two primes near 2^32, factored by rho alone (at most 10 ms a base),
//   and the line fuzzer's slow input, 111110.0(0MMMMMMMMMMMMMM022) from base 42 into every base.
// Each runs through baseconv's own conversion of one line (conversions::convertText).
#include "Conversions.h"
#include "Options.h"

#include <benchmark/benchmark.h>

#include <gmpxx.h>

#include <numeric>
#include <string>
#include <vector>

using namespace baseconv;

namespace {

conversions::Options options(int from, std::vector<int> to, std::uint64_t digits) {
    conversions::Options o;
    o.from = from;
    o.to = std::move(to);
    o.digits = digits;
    o.indicators = true;
    return o;
}

void convert(benchmark::State& state, const std::string& line, const conversions::Options& o) {
    for (auto _ : state) {
        const conversions::Converted converted = conversions::convertText(line, o);
        benchmark::DoNotOptimize(converted.line.size());
    }
}

// A random number of exactly `digits` decimal digits, the same on every run.
std::string randomDigits(std::size_t digits, unsigned long seed) {
    gmp_randclass random(gmp_randinit_default);
    random.seed(seed);
    mpz_class low;
    mpz_ui_pow_ui(low.get_mpz_t(), 10, digits - 1);
    const mpz_class x = low + random.get_z_range(mpz_class(9 * low));
    return x.get_str();
}

void BM_EvenBaseSearch(benchmark::State& state) {
    const std::string line = "1/1" + std::string(19'998, '0') + "7";
    convert(state, line, options(10, {static_cast<int>(state.range(0))}, 20'000));
}
BENCHMARK(BM_EvenBaseSearch)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_LongRandomDenominator(benchmark::State& state) {
    const std::string line =
        "1/" + randomDigits(40'000, static_cast<unsigned long>(state.range(0)));
    convert(state, line, options(10, {2}, 40'000));
}
BENCHMARK(BM_LongRandomDenominator)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_MillionDigitFraction(benchmark::State& state) {
    const std::string line = randomDigits(1'000'000, 11) + "/" + randomDigits(1'000'000, 12);
    convert(state, line, options(10, {static_cast<int>(state.range(0))}, 2'100'000));
}
BENCHMARK(BM_MillionDigitFraction)->Arg(2)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

// 2147496017 * 4293967319 and 4294967291 * 4294967279: each base factors the denominator anew.
void BM_WordSemiprime(benchmark::State& state) {
    const char* const lines[] = {"1/9221277714680668423", "1/18446743979220271189"};
    convert(state, lines[state.range(0)], options(10, {10}, 0));
}
BENCHMARK(BM_WordSemiprime)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FuzzerSlowLine(benchmark::State& state) {
    std::vector<int> every(67);
    std::iota(every.begin(), every.end(), 2);
    convert(state, "111110.0(0MMMMMMMMMMMMMM022)", options(42, every, 64));
}
BENCHMARK(BM_FuzzerSlowLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
