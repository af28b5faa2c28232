// The exact converter beside GMP's own writer and reader (mpz_get_str, mpz_set_str) in the same
// binary: integers of 10^3 to 10^6 decimal digits in bases 2, 3, 16, 62 and 68 (GMP has no base
// above 62); the period of fractions with 10^4-digit denominators; and baseconv's batch of the
// 100,000-line mix of convert_bench through the exact engine with -d 16.
#include "Batch.h"
#include "BigIntOps.h"
#include "ConversionMix.h"
#include <baseconv/NumberWriter.h>

#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace baseconv;

namespace {

using exact::BigInt;
using exact::ExactNumber;

// A number of exactly `digits` decimal digits, the same on every run.
const BigInt& numberOfDigits(int digits) {
    static std::map<int, BigInt> numbers;
    auto [it, made] = numbers.try_emplace(digits);
    if (made) {
        gmp_randclass random(gmp_randinit_default);
        random.seed(static_cast<unsigned long>(digits));
        const BigInt low = exact::power(10, static_cast<std::uint64_t>(digits - 1));
        it->second = low + random.get_z_range(BigInt(9 * low));
    }
    return it->second;
}

std::string ourText(const BigInt& x, int base) {
    exact::WriteOptions options;
    options.base = base;
    return exact::writeNumber(ExactNumber{false, x, base, 0}, options).text;
}

void integerArguments(benchmark::internal::Benchmark* b, bool withBase68) {
    for (int digits : {1'000, 10'000, 100'000, 1'000'000})
        for (int base : {2, 3, 16, 62, 68})
            if (base != 68 || withBase68)
                b->Args({digits, base});
    b->Unit(benchmark::kMicrosecond);
}

void BM_ExactWriteInteger(benchmark::State& state) {
    const BigInt& x = numberOfDigits(static_cast<int>(state.range(0)));
    const int base = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(ourText(x, base));
}
BENCHMARK(BM_ExactWriteInteger)->Apply([](auto* b) { integerArguments(b, true); });

void BM_GmpGetStr(benchmark::State& state) {
    const BigInt& x = numberOfDigits(static_cast<int>(state.range(0)));
    const int base = static_cast<int>(state.range(1));
    std::vector<char> buffer(mpz_sizeinbase(x.get_mpz_t(), base) + 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(mpz_get_str(buffer.data(), base, x.get_mpz_t()));
}
BENCHMARK(BM_GmpGetStr)->Apply([](auto* b) { integerArguments(b, false); });

void BM_ExactReadInteger(benchmark::State& state) {
    const int base = static_cast<int>(state.range(1));
    const std::string text = ourText(numberOfDigits(static_cast<int>(state.range(0))), base);
    for (auto _ : state)
        benchmark::DoNotOptimize(exact::readNumber(text, base));
}
BENCHMARK(BM_ExactReadInteger)->Apply([](auto* b) { integerArguments(b, true); });

void BM_GmpSetStr(benchmark::State& state) {
    const int base = static_cast<int>(state.range(1));
    const std::string text = numberOfDigits(static_cast<int>(state.range(0))).get_str(base);
    BigInt x;
    for (auto _ : state)
        benchmark::DoNotOptimize(mpz_set_str(x.get_mpz_t(), text.c_str(), base));
}
BENCHMARK(BM_GmpSetStr)->Apply([](auto* b) { integerArguments(b, false); });

// m and L, L multiplied out, for a fraction of 10^4 random digits (its denominator has 10^4
// digits of the input base) written in the output base.
void BM_ExactPeriod(benchmark::State& state) {
    const int from = static_cast<int>(state.range(0));
    const int to = static_cast<int>(state.range(1));
    std::string text = randomFraction(9'999, from, 5);
    text.insert(text.begin(), '0');
    text += '1';
    const ExactNumber x = std::get<ExactNumber>(exact::readNumber(text, from));
    for (auto _ : state) {
        const exact::Expansion e = exact::expansionOf(x, to);
        benchmark::DoNotOptimize(e.period.value());
    }
}
BENCHMARK(BM_ExactPeriod)
    ->Args({10, 2})
    ->Args({10, 3})
    ->Args({3, 2})
    ->Args({30, 7})
    ->Args({66, 68})
    ->Unit(benchmark::kMicrosecond);

// The lines of the mix through the exact engine, each case in a batch of its own bases.
void BM_ExactBatchMix(benchmark::State& state) {
    constexpr int totalLines = 100'000;
    const std::vector<std::string> inputs = mixBatches(totalLines);
    std::vector<baseconv::Options> options(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        options[i].from = mix()[i].inBase;
        options[i].to = {mix()[i].outBase};
        options[i].digits = 16;
    }
    long lines = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            std::istringstream in(inputs[i]);
            std::ostringstream out;
            std::ostringstream err;
            baseconv::convertLines(in, options[i], false, out, err);
            benchmark::DoNotOptimize(out.str().size());
        }
        lines += static_cast<long>(inputs.size()) * (totalLines / static_cast<long>(inputs.size()));
    }
    state.SetItemsProcessed(lines);
}
BENCHMARK(BM_ExactBatchMix)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
