// The exact converter beside GMP's own writer and reader (mpz_get_str, mpz_set_str) in the same
// binary: integers of 10^3 to 10^6 decimal digits in bases 2, 3, 16, 62 and 68 (GMP has no base
// above 62); the period of fractions with 10^4-digit denominators, of 40-digit primes and of a
// product of two that resists factoring; baseconv's batch of the 100,000-line mix of
// classic_bench through the exact engine with -d 16; and baseconv's line handling on short lines
// of each kind, beside the same lines read and written by GMP alone; short expressions, through
// the line handling and evaluated alone.
#include "Batch.h"     // internal: baseconv's batch of lines
#include "BigIntOps.h" // internal: the engine's big-integer helpers
#include "ConversionMix.h"
#include <baseconv/Expression.h>
#include <baseconv/NumberWriter.h>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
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
    return exact::writeNumber(ExactNumber{false, x, 1}, options).text;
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
    std::vector<conversions::Options> options(inputs.size());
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
            cli::convertLines(in, options[i], false, out, err);
            benchmark::DoNotOptimize(out.str().size());
        }
        lines += static_cast<long>(inputs.size()) * (totalLines / static_cast<long>(inputs.size()));
    }
    state.SetItemsProcessed(lines);
}
BENCHMARK(BM_ExactBatchMix)->Unit(benchmark::kMillisecond);

// The period of 1/d for a 40-digit prime d whose d - 1 factors, and for the product of two
// 40-digit primes, which does not: that one spends the whole factoring effort, then the search.
void BM_ExactLargeDenominator(benchmark::State& state) {
    const char* const denominators[] = {
        "4110787941294565874312647160656460587301",
        "21000000000000000000000000000000000290834000000000000000000000000000000845016573"};
    const ExactNumber x{false, 1, BigInt(denominators[state.range(0)])};
    for (auto _ : state)
        benchmark::DoNotOptimize(exact::expansionOf(x, 10, 64));
}
BENCHMARK(BM_ExactLargeDenominator)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The lines in blocks of 64 KB, as reads of a file give them.
class BlockSource : public cli::ByteSource {
public:
    explicit BlockSource(const std::string& input) : input_(input) {}
    std::string_view read() override {
        const std::string_view block = input_.substr(0, 1 << 16);
        input_.remove_prefix(block.size());
        return block;
    }

private:
    std::string_view input_;
};

const char* const SHORT_LINES[] = {"255", "3.14159", "0.(3)", "-22/7"};
// Lines a run: enough for the reads and the writes of whole blocks, few enough to stay in cache.
constexpr int LINES = 100'000;

std::string manyLines(const char* line) {
    std::string input;
    for (int i = 0; i < LINES; ++i) {
        input += line;
        input += '\n';
    }
    return input;
}

// baseconv's whole line handling of `input`, from the blocks to /dev/null: the lines a second.
void convertAllLines(benchmark::State& state, const std::string& input) {
    const int null = open("/dev/null", O_WRONLY);
    conversions::Options options;
    for (auto _ : state) {
        BlockSource in(input);
        cli::FileLineSink out(null, false);
        cli::FileLineSink err(null, false);
        benchmark::DoNotOptimize(cli::convertLines(in, options, out, err));
    }
    close(null);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * LINES);
}

// Short numbers, one a line.
void BM_BaseconvShortLines(benchmark::State& state) {
    convertAllLines(state, manyLines(SHORT_LINES[state.range(0)]));
}
BENCHMARK(BM_BaseconvShortLines)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Short expressions, a few operators on short numbers, through the same line handling.
const char* const SHORT_EXPRESSIONS[] = {"0xff+1", "2*(3+4)-5", "1/3+1/6", "-2^10*3", "16#FF.8/3"};

void BM_BaseconvShortExpressions(benchmark::State& state) {
    convertAllLines(state, manyLines(SHORT_EXPRESSIONS[state.range(0)]));
}
BENCHMARK(BM_BaseconvShortExpressions)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The evaluation alone of the same expressions.
void BM_EvaluateShortExpression(benchmark::State& state) {
    const std::string text = SHORT_EXPRESSIONS[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(exact::evaluate(text, 10));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_EvaluateShortExpression)->DenseRange(0, 4);

// The floor for the integer lines: each cut out, read by mpz_set_str, written by mpz_get_str.
void BM_GmpShortLines(benchmark::State& state) {
    const std::string input = manyLines(SHORT_LINES[0]);
    BigInt x;
    std::vector<char> buffer(64);
    std::string line;
    for (auto _ : state) {
        std::string out;
        for (std::size_t start = 0; start < input.size();) {
            const std::size_t end = input.find('\n', start);
            line.assign(input, start, end - start);
            mpz_set_str(x.get_mpz_t(), line.c_str(), 10);
            out += mpz_get_str(buffer.data(), 16, x.get_mpz_t());
            out += '\n';
            start = end + 1;
        }
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * LINES);
}
BENCHMARK(BM_GmpShortLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
