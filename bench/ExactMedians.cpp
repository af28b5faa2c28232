// The exact view's long conversion, a 100,000-digit decimal integer to base 7, timed without
// Google Benchmark for the builds that have none (WebAssembly under node): the whole conversion
// of one text as baseconv and the page make it, and its two halves, reading the decimal digits
// and writing the base-7 ones. Prints the median time of each in milliseconds.
//
// Usage: exact_medians [REPETITIONS]   (default 15)
#include "Conversions.h"
#include <baseconv/NumberWriter.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace baseconv;
using baseconv::conversions::convertExact;
using baseconv::conversions::Options;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DIGITS = 100'000;
constexpr int TARGET_BASE = 7;

// The same digits on every run and with every standard library.
std::string decimalDigits(int count) {
    std::mt19937 generator(7);
    std::string text(1, static_cast<char>('1' + generator() % 9));
    while (static_cast<int>(text.size()) < count)
        text += static_cast<char>('0' + generator() % 10);
    return text;
}

// Keeps the results from being optimised away.
volatile std::size_t g_sink = 0;

double medianMilliseconds(const std::function<std::size_t()>& run, int repetitions) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const Clock::time_point start = Clock::now();
        g_sink = g_sink + run();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + repetitions / 2, times.end());
    return times[static_cast<std::size_t>(repetitions / 2)];
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string text = decimalDigits(DIGITS);
    Options options;
    options.to = {TARGET_BASE};
    const exact::ExactNumber number = std::get<exact::ExactNumber>(exact::readNumber(text, 10));
    exact::WriteOptions write;
    write.base = TARGET_BASE;

    std::printf("%-36s %12s\n", "100,000 decimal digits to base 7", "median (ms)");
    std::printf(
        "%-36s %12.1f\n", "whole conversion (convertExact)",
        medianMilliseconds([&] { return convertExact(text, options).line.size(); }, repetitions));
    std::printf("%-36s %12.1f\n", "reading the decimal digits",
                medianMilliseconds(
                    [&] {
                        return static_cast<std::size_t>(
                            std::get<exact::ExactNumber>(exact::readNumber(text, 10)).numerator !=
                            0);
                    },
                    repetitions));
    std::printf("%-36s %12.1f\n", "writing the base-7 digits",
                medianMilliseconds([&] { return exact::writeNumber(number, write).text.size(); },
                                   repetitions));
    return 0;
}
