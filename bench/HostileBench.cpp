// The elementary functions on hostile arguments, at precision 0, 20 and 2000: 10^5000 as the
// argument of every function, exponentials up to the bound on integer digits and beyond it, the
// largest exponents. Each call must answer in well under a second.
#include <baseconv/BigDecimal.h>

#include <benchmark/benchmark.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using namespace baseconv;

namespace {

// Times arithmetic calls on extreme arguments, each as a benchmark of its own at each of three
// precisions. A table pairs a label with a closure that takes no arguments, so one registration
// loop can treat roots, powers and remainders alike. Nothing in the table is evaluated while it is
// built: the closures run only once main has registered them and started the library. The
// precision is shared state, set around each timing loop and put back afterwards.
struct HostileCall {
    std::string name;
    std::function<BigDecimal()> call;
};

// Shifts the decimal point of 1 instead of calling a power function, so the arguments do not
// depend on the functions being timed. For n = -5000 the second branch moves the point 5000 places
// left. The negation needs n above INT_MIN.
BigDecimal tenToThe(int n) {
    return n >= 0 ? BigDecimal(1).movePointRight(n) : BigDecimal(1).movePointLeft(-n);
}

// The closures that use huge, minusHuge or tiny capture them by copy, because these locals are
// gone by the time a benchmark runs; a capture by reference would dangle. The three values are
// made once, before a benchmark sets its precision.
std::vector<HostileCall> hostileCalls() {
    const BigDecimal huge = tenToThe(5000);
    const BigDecimal minusHuge = BigDecimal(huge).negate();
    const BigDecimal tiny = tenToThe(-5000);
    return {
        // 10^5000 as the argument.
        {"squareRoot(10^5000)", [=] { return huge.squareRoot(); }},
        {"integerPower(10^5000,3)", [=] { return huge.integerPower(3); }},
        {"repeatedTenthPower(10^5000,1)", [=] { return huge.repeatedTenthPower(1); }},
        {"exponential(10^5000)", [=] { return huge.exponential(); }},
        {"exponential(-10^5000)", [=] { return minusHuge.exponential(); }},
        {"naturalLog(10^5000)", [=] { return huge.naturalLog(); }},
        {"commonLog(10^5000)", [=] { return huge.commonLog(); }},
        {"power(10^5000,.5)", [=] { return huge.power(BigDecimal(".5")); }},
        {"power(10^5000,10^5000)", [=] { return huge.power(huge); }},
        {"sinDegrees(10^5000)", [=] { return huge.sinDegrees(); }},
        {"cosDegrees(10^5000)", [=] { return huge.cosDegrees(); }},
        {"tanDegrees(10^5000)", [=] { return huge.tanDegrees(); }},
        {"asinDegrees(10^5000)", [=] { return huge.asinDegrees(); }},
        {"acosDegrees(10^5000)", [=] { return huge.acosDegrees(); }},
        {"atanDegrees(10^5000)", [=] { return huge.atanDegrees(); }},
        {"10^5000%7", [=] { return huge % BigDecimal(7); }},
        {"roundToPlaces(10^5000/3,10)",
         [=] {
             // The division is inside the closure, so its cost is part of the figure and it runs
             // under the benchmark's precision, not the one in force when the table is built.
             BigDecimal third = huge / BigDecimal(3);
             return third.roundToPlaces(10);
         }},
        // 10^-5000 where it reduces.
        {"squareRoot(10^-5000)", [=] { return tiny.squareRoot(); }},
        {"naturalLog(10^-5000)", [=] { return tiny.naturalLog(); }},
        {"commonLog(10^-5000)", [=] { return tiny.commonLog(); }},
        // Exponentials up to the bound (e^230258 has 100000 integer digits) and past it.
        {"exponential(1000)", [] { return BigDecimal(1000).exponential(); }},
        {"exponential(10000)", [] { return BigDecimal(10000).exponential(); }},
        {"exponential(100000)", [] { return BigDecimal(100000).exponential(); }},
        {"exponential(230258)", [] { return BigDecimal(230258).exponential(); }},
        {"exponential(230259)", [] { return BigDecimal(230259).exponential(); }},
        {"exponential(-230258)", [] { return BigDecimal(-230258).exponential(); }},
        {"exponential(-230259)", [] { return BigDecimal(-230259).exponential(); }},
        // The largest exponents.
        {"integerPower(2,INT_MAX)", [] { return BigDecimal(2).integerPower(INT_MAX); }},
        {"integerPower(.5,INT_MAX)", [] { return BigDecimal(".5").integerPower(INT_MAX); }},
        {"integerPower(.5,INT_MIN)", [] { return BigDecimal(".5").integerPower(INT_MIN); }},
        {"integerPower(1.0000001,INT_MAX)",
         [] { return BigDecimal("1.0000001").integerPower(INT_MAX); }},
        {"integerPower(10,99999)", [] { return BigDecimal(10).integerPower(99999); }},
        {"repeatedTenthPower(2,INT_MAX)", [] { return BigDecimal(2).repeatedTenthPower(INT_MAX); }},
        {"repeatedTenthPower(.5,INT_MAX)",
         [] { return BigDecimal(".5").repeatedTenthPower(INT_MAX); }},
        {"repeatedTenthPower(1.0,INT_MAX)",
         [] { return BigDecimal("1.0").repeatedTenthPower(INT_MAX); }},
        {"power(2,10^5000)", [=] { return BigDecimal(2).power(huge); }},
        {"power(-1,10^5000+1)", [=] { return BigDecimal(-1).power(huge + BigDecimal(1)); }},
        {"power(1.00001,3000000000)",
         [] { return BigDecimal("1.00001").power(BigDecimal("3000000000")); }},
    };
}

void registerHostileCalls() {
    // The table is a temporary that lives only as long as this loop, while the benchmarks run
    // later from main. The registered lambda therefore captures its entry by value.
    for (const HostileCall& hostile : hostileCalls()) {
        for (int precision : {0, 20, 2000}) {
            // The suffix tells apart the three runs of one call: exponential(1000) at precision 20
            // becomes "exponential(1000)/p20", which a benchmark filter can select.
            const std::string name = hostile.name + "/p" + std::to_string(precision);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [hostile, precision](benchmark::State& state) {
                                             // Set before the timing loop, so that the change
                                             // itself is not measured; the value returned is kept
                                             // for the restore below.
                                             const int saved = setPrecision(precision);
                                             for (auto _ : state)
                                                 benchmark::DoNotOptimize(hostile.call());
                                             setPrecision(saved);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Registration has to come before the run, which covers only the benchmarks known by then.
    registerHostileCalls();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
