// The arithmetic the converter leans on: sums, products and quotients of 70-digit values, at
// precision 20 and 73 (the precision of a conversion to base 2).
#include "BigDecimal.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A 70-digit fraction of the kind the converter's working values have.
BigDecimal seventyDigits(char first) {
    std::string text = ".";
    text.push_back(first);
    for (int i = 1; i < 70; ++i)
        text.push_back(static_cast<char>('0' + (i * 7 + 3) % 10));
    return BigDecimal(text.c_str());
}

template <typename Operation> void runAtPrecision(benchmark::State& state, Operation operation) {
    const int saved = setPrecision(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(operation());
    setPrecision(saved);
}

void addSeventyDigits(benchmark::State& state) {
    const BigDecimal a = seventyDigits('3'), b = seventyDigits('6');
    runAtPrecision(state, [&] { return a + b; });
}

void multiplySeventyByTwoDigits(benchmark::State& state) {
    const BigDecimal a = seventyDigits('3'), b(68);
    runAtPrecision(state, [&] { return a * b; });
}

void divideSeventyByOneDigit(benchmark::State& state) {
    const BigDecimal a = seventyDigits('3'), b(7);
    runAtPrecision(state, [&] { return a / b; });
}

void divideSeventyByTwoDigits(benchmark::State& state) {
    const BigDecimal a = seventyDigits('3'), b(68);
    runAtPrecision(state, [&] { return a / b; });
}

void divideSeventyBySeventyDigits(benchmark::State& state) {
    const BigDecimal a = seventyDigits('3'), b = seventyDigits('6');
    runAtPrecision(state, [&] { return a / b; });
}

} // namespace

BENCHMARK(addSeventyDigits)->Arg(20)->Arg(73);
BENCHMARK(multiplySeventyByTwoDigits)->Arg(20)->Arg(73);
BENCHMARK(divideSeventyByOneDigit)->Arg(20)->Arg(73);
BENCHMARK(divideSeventyByTwoDigits)->Arg(20)->Arg(73);
BENCHMARK(divideSeventyBySeventyDigits)->Arg(20)->Arg(73);

BENCHMARK_MAIN();
