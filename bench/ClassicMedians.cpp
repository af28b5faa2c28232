// The single conversions of classic_bench (BM_Convert), timed without Google Benchmark for the
// builds that have none (WebAssembly under node). For each case of the mix: batches long enough
// for the clock, repeated, and the median time of one conversion, printed with the case's index
// and name as BM_Convert reports them.
//
// Usage: classic_medians [REPETITIONS]   (default 15)
#include "ConversionMix.h"
#include <baseconv/Converter.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace baseconv;

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the conversions from being optimised away.
volatile std::size_t g_sink = 0;

double secondsFor(const MixCase& c, long count) {
    const Clock::time_point start = Clock::now();
    for (long i = 0; i < count; ++i)
        g_sink = g_sink + convertNumber(c.text, c.inBase, c.outBase).text.size();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Enough conversions for a batch of at least 20 ms.
long batchSize(const MixCase& c) {
    long count = 1;
    while (secondsFor(c, count) < 0.02)
        count *= 2;
    return count;
}

double medianMicroseconds(const MixCase& c, int repetitions) {
    const long count = batchSize(c);
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(secondsFor(c, count) / static_cast<double>(count) * 1e6);
    std::nth_element(times.begin(), times.begin() + repetitions / 2, times.end());
    return times[static_cast<std::size_t>(repetitions / 2)];
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::printf("%-14s %-26s %12s\n", "benchmark", "case", "median (us)");
    for (std::size_t i = 0; i < mix().size(); ++i)
        std::printf("BM_Convert/%-3zu %-26s %12.3f\n", i, mix()[i].name,
                    medianMicroseconds(mix()[i], repetitions));
    return 0;
}
