// Single conversions on a fixed mix (integers, short fractions and the slow cases: the longest
// fractions into the bases of highest precision), and baseconv's batch conversion of a
// 100,000-line input of that mix.
#include "Batch.h"
#include "ConversionMix.h"
#include "Converter.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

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

// 100,000 lines, an equal share for each case of the mix. baseconv converts a stream with one
// pair of bases, so each case's share is one batch of its own.
void BM_BatchMix(benchmark::State& state) {
    constexpr int totalLines = 100'000;
    const int perCase = totalLines / static_cast<int>(mix().size());
    const std::vector<std::string> inputs = mixBatches(totalLines);
    std::vector<std::pair<baseconv::Options, std::string>> batches;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        baseconv::Options options;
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
            baseconv::convertLines(in, options, false, out, err);
            benchmark::DoNotOptimize(out.str().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * perCase * static_cast<long>(mix().size()));
}
BENCHMARK(BM_BatchMix)->Unit(benchmark::kMillisecond);

} // namespace
