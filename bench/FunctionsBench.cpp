// The elementary functions on typical arguments, at precision 20 and 50.
#include <baseconv/BigDecimal.h>

#include <benchmark/benchmark.h>

using namespace baseconv;

namespace {

template <typename Function> void runAtPrecision(benchmark::State& state, Function function) {
    const int saved = setPrecision(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(function());
    setPrecision(saved);
}

void squareRoot(benchmark::State& state) {
    const BigDecimal x(2);
    runAtPrecision(state, [&] { return x.squareRoot(); });
}

void integerPower(benchmark::State& state) {
    const BigDecimal x("1.0001");
    runAtPrecision(state, [&] { return x.integerPower(1000); });
}

void repeatedTenthPower(benchmark::State& state) {
    const BigDecimal x("1.01");
    runAtPrecision(state, [&] { return x.repeatedTenthPower(2); });
}

void exponential(benchmark::State& state) {
    const BigDecimal x("2.5");
    runAtPrecision(state, [&] { return x.exponential(); });
}

void naturalLog(benchmark::State& state) {
    const BigDecimal x(7);
    runAtPrecision(state, [&] { return x.naturalLog(); });
}

void commonLog(benchmark::State& state) {
    const BigDecimal x(2000);
    runAtPrecision(state, [&] { return x.commonLog(); });
}

void power(benchmark::State& state) {
    const BigDecimal x(2), y(".5");
    runAtPrecision(state, [&] { return x.power(y); });
}

void sinDegrees(benchmark::State& state) {
    const BigDecimal x(30);
    runAtPrecision(state, [&] { return x.sinDegrees(); });
}

void cosDegrees(benchmark::State& state) {
    const BigDecimal x(60);
    runAtPrecision(state, [&] { return x.cosDegrees(); });
}

void tanDegrees(benchmark::State& state) {
    const BigDecimal x("123.5");
    runAtPrecision(state, [&] { return x.tanDegrees(); });
}

void sinDegreesOfHugeAngle(benchmark::State& state) {
    const BigDecimal x = BigDecimal(1).movePointRight(30);
    runAtPrecision(state, [&] { return x.sinDegrees(); });
}

void asinDegrees(benchmark::State& state) {
    const BigDecimal x(".5");
    runAtPrecision(state, [&] { return x.asinDegrees(); });
}

void acosDegrees(benchmark::State& state) {
    const BigDecimal x(".5");
    runAtPrecision(state, [&] { return x.acosDegrees(); });
}

void atanDegrees(benchmark::State& state) {
    const BigDecimal x(1);
    runAtPrecision(state, [&] { return x.atanDegrees(); });
}

void remainder(benchmark::State& state) {
    const BigDecimal x("123456789012345678901234567890"), y("9876543210");
    runAtPrecision(state, [&] { return x % y; });
}

void roundToPlaces(benchmark::State& state) {
    const BigDecimal x("2.718281828459045235360287471352662497757");
    runAtPrecision(state, [&] {
        BigDecimal copy = x;
        return copy.roundToPlaces(10);
    });
}

} // namespace

BENCHMARK(squareRoot)->Arg(20)->Arg(50);
BENCHMARK(integerPower)->Arg(20)->Arg(50);
BENCHMARK(repeatedTenthPower)->Arg(20)->Arg(50);
BENCHMARK(exponential)->Arg(20)->Arg(50);
BENCHMARK(naturalLog)->Arg(20)->Arg(50);
BENCHMARK(commonLog)->Arg(20)->Arg(50);
BENCHMARK(power)->Arg(20)->Arg(50);
BENCHMARK(sinDegrees)->Arg(20)->Arg(50);
BENCHMARK(cosDegrees)->Arg(20)->Arg(50);
BENCHMARK(tanDegrees)->Arg(20)->Arg(50);
BENCHMARK(sinDegreesOfHugeAngle)->Arg(20)->Arg(50);
BENCHMARK(asinDegrees)->Arg(20)->Arg(50);
BENCHMARK(acosDegrees)->Arg(20)->Arg(50);
BENCHMARK(atanDegrees)->Arg(20)->Arg(50);
BENCHMARK(remainder)->Arg(20)->Arg(50);
BENCHMARK(roundToPlaces)->Arg(20)->Arg(50);
