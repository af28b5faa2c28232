// The elementary functions beside Boost's cpp_dec_float (at 50 and 100 digits) and MPFR (at 50,
// 100, 1,000 and 10,000 digits, the square root and the exponential at 100,000 too), on the same
// arguments, in one binary: compare the medians of one
// run, for instance
//   taskset -c 2 build/bench/bench/functions_bench --benchmark_repetitions=10
//     --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// Ours runs at g_precision = digits; Boost's type carries that many digits and guard digits of its
// own; MPFR works to digits * log2(10) bits. The trigonometric functions take degrees: MPFR's own
// degree functions (mpfr_sinu and the others with a period of 360), Boost the angle in radians,
// converted once outside the timing. Below them the functions on the arguments where the old
// step-by-step series were slowest, and the operations that keep their step-by-step results.
#include <baseconv/BigDecimal.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <mpfr.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace baseconv;

namespace {

template <int Digits>
using Boost = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<Digits>,
                                            boost::multiprecision::et_off>;

// One function of one argument, in the three libraries' terms. The argument is a decimal text;
// `degrees` marks an angle, which Boost receives in radians.
struct Function {
    const char* name;
    const char* argument;
    bool degrees;
    std::function<BigDecimal(const BigDecimal&)> ours;
    int (*mpfr)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    int (*mpfrInDegrees)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);
};

int mpfrPowerOfSeven(mpfr_ptr out, mpfr_srcptr exponent, mpfr_rnd_t rounding) {
    mpfr_t seven;
    mpfr_init2(seven, mpfr_get_prec(out));
    mpfr_set_ui(seven, 7, rounding);
    const int inexact = mpfr_pow(out, seven, exponent, rounding);
    mpfr_clear(seven);
    return inexact;
}

const std::vector<Function>& functions() {
    static const std::vector<Function> table = {
        {"sqrt", "2", false, [](const BigDecimal& x) { return x.squareRoot(); }, mpfr_sqrt,
         nullptr},
        {"exp", "2.5", false, [](const BigDecimal& x) { return x.exponential(); }, mpfr_exp,
         nullptr},
        {"ln", "7", false, [](const BigDecimal& x) { return x.naturalLog(); }, mpfr_log, nullptr},
        {"log10", "2000", false, [](const BigDecimal& x) { return x.commonLog(); }, mpfr_log10,
         nullptr},
        {"pow7", "2.5", false, [](const BigDecimal& x) { return BigDecimal(7).power(x); },
         mpfrPowerOfSeven, nullptr},
        {"sin", "37.5", true, [](const BigDecimal& x) { return x.sinDegrees(); }, nullptr,
         mpfr_sinu},
        {"cos", "37.5", true, [](const BigDecimal& x) { return x.cosDegrees(); }, nullptr,
         mpfr_cosu},
        {"tan", "123.5", true, [](const BigDecimal& x) { return x.tanDegrees(); }, nullptr,
         mpfr_tanu},
        {"asin", ".3", false, [](const BigDecimal& x) { return x.asinDegrees(); }, nullptr,
         mpfr_asinu},
        {"acos", ".3", false, [](const BigDecimal& x) { return x.acosDegrees(); }, nullptr,
         mpfr_acosu},
        {"atan", ".7", false, [](const BigDecimal& x) { return x.atanDegrees(); }, nullptr,
         mpfr_atanu},
    };
    return table;
}

// Each library computes its constants (pi, ln 10) once and keeps them: a first call outside the
// timing, so that the figures are those of the calls that follow.
void runOurs(benchmark::State& state, const Function& f, int digits) {
    const BigDecimal x(f.argument);
    const ScopedPrecision precision(digits);
    benchmark::DoNotOptimize(f.ours(x));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.ours(x));
}

template <int Digits> Boost<Digits> boostArgument(const Function& f) {
    const Boost<Digits> x(f.argument);
    return f.degrees ? x * boost::math::constants::pi<Boost<Digits>>() / 180 : x;
}

template <int Digits> Boost<Digits> boostCall(const Function& f, const Boost<Digits>& x) {
    const std::string name = f.name;
    if (name == "sqrt")
        return sqrt(x);
    if (name == "exp")
        return exp(x);
    if (name == "ln")
        return log(x);
    if (name == "log10")
        return log10(x);
    if (name == "pow7")
        return pow(Boost<Digits>(7), x);
    if (name == "sin")
        return sin(x);
    if (name == "cos")
        return cos(x);
    if (name == "tan")
        return tan(x);
    const Boost<Digits> toDegrees = 180 / boost::math::constants::pi<Boost<Digits>>();
    if (name == "asin")
        return asin(x) * toDegrees;
    if (name == "acos")
        return acos(x) * toDegrees;
    return atan(x) * toDegrees;
}

template <int Digits> void runBoost(benchmark::State& state, const Function& f) {
    const Boost<Digits> x = boostArgument<Digits>(f);
    for (auto _ : state) {
        Boost<Digits> r = boostCall<Digits>(f, x);
        benchmark::DoNotOptimize(r);
    }
}

void runMpfr(benchmark::State& state, const Function& f, int digits) {
    const auto bits = static_cast<mpfr_prec_t>(std::ceil(digits * std::log2(10.0)));
    mpfr_t x;
    mpfr_t r;
    mpfr_init2(x, bits);
    mpfr_init2(r, bits);
    mpfr_set_str(x, f.argument, 10, MPFR_RNDN);
    const auto call = [&] {
        if (f.mpfrInDegrees)
            f.mpfrInDegrees(r, x, 360, MPFR_RNDN);
        else
            f.mpfr(r, x, MPFR_RNDN);
    };
    call();
    for (auto _ : state) {
        call();
        benchmark::DoNotOptimize(r);
    }
    mpfr_clear(r);
    mpfr_clear(x);
}

// FUNCTION/LIBRARY/DIGITS.
std::string benchmarkName(const Function& f, const char* library, int digits) {
    std::string name = f.name;
    name.append("/").append(library).append("/").append(std::to_string(digits));
    return name;
}

void registerComparisons() {
    for (const Function& f : functions()) {
        // The square root and the exponential, bound by the products, also at 100,000 digits.
        const std::string name = f.name;
        std::vector<int> lengths = {50, 100, 1000, 10000};
        if (name == "sqrt" || name == "exp")
            lengths.push_back(100000);
        for (int digits : lengths) {
            const auto unit = digits >= 1000 ? benchmark::kMillisecond : benchmark::kMicrosecond;
            benchmark::RegisterBenchmark(
                benchmarkName(f, "ours", digits).c_str(),
                [&f, digits](benchmark::State& state) { runOurs(state, f, digits); })
                ->Unit(unit);
            if (digits == 50)
                benchmark::RegisterBenchmark(
                    benchmarkName(f, "boost", digits).c_str(),
                    [&f](benchmark::State& state) { runBoost<50>(state, f); })
                    ->Unit(unit);
            if (digits == 100)
                benchmark::RegisterBenchmark(
                    benchmarkName(f, "boost", digits).c_str(),
                    [&f](benchmark::State& state) { runBoost<100>(state, f); })
                    ->Unit(unit);
            benchmark::RegisterBenchmark(
                benchmarkName(f, "mpfr", digits).c_str(),
                [&f, digits](benchmark::State& state) { runMpfr(state, f, digits); })
                ->Unit(unit);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    registerComparisons();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
