// The exact converter on big integers, timed without Google Benchmark for the builds that have
// none (mingw-w64 under Wine, WebAssembly under node), so that the big integers of the cross
// builds can be compared with the native build's: decimal integers of 10^4 to 10^6 digits
// converted to base 7 as baseconv converts a line (convertExact), and the median time of one
// conversion. The digits are the same on every platform and run (a fixed linear congruential
// sequence), and the first digit is never 0.
//
// Usage: big_integer_medians [REPETITIONS]   (default 9)
#include "Conversions.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace baseconv;
using baseconv::conversions::convertExact;
using baseconv::conversions::Options;

namespace {

using Clock = std::chrono::steady_clock;

std::string decimalDigits(std::size_t count) {
    std::string text(count, '0');
    std::uint64_t state = 1;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        text[i] = static_cast<char>('0' + (state >> 33) % 10);
    }
    if (text[0] == '0')
        text[0] = '9';
    return text;
}

// Keeps the conversions from being optimised away.
volatile std::size_t g_sink = 0;

double secondsToBase7(const std::string& text, const Options& options) {
    const Clock::time_point start = Clock::now();
    g_sink = g_sink + convertExact(text, options).line.size();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double medianMilliseconds(const std::string& text, int repetitions) {
    Options options;
    options.to = {7};
    secondsToBase7(text, options); // once untimed: a WebAssembly engine compiles hot code again
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(secondsToBase7(text, options) * 1e3);
    std::nth_element(times.begin(), times.begin() + repetitions / 2, times.end());
    return times[static_cast<std::size_t>(repetitions / 2)];
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::printf("%-26s %12s\n", "case", "median (ms)");
    for (std::size_t digits : {10'000u, 100'000u, 1'000'000u}) {
        const std::string text = decimalDigits(digits);
        const std::string name = "decimal_" + std::to_string(digits) + "_to_base_7";
        std::printf("%-26s %12.3f\n", name.c_str(), medianMilliseconds(text, repetitions));
    }
    return 0;
}
