// The core arithmetic against Boost's cpp_dec_float at equal digits: operands of N significant
// digits (N = 24 and 70, a fraction below one, the form of the converter's working values), and
// g_precision = N - 3, at which a product keeps N fraction digits and a quotient computes N + 1
// digit places. Boost's type carries N digits and its own guard digits. Each operation runs on
// both types in this one binary, so that the ratio does not depend on the load of the machine.
//
// Below them, BigDecimal alone at the lengths of the elementary functions' high precisions: exact
// products of two n-digit fractions (a precision that keeps every digit), and quotients of two
// n-digit fractions at precision n (Newton's reciprocal from 640 digits on). The word kernels
// under them are measured beside GMP in words_bench.
#include <baseconv/BigDecimal.h>

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <benchmark/benchmark.h>

#include <string>

using namespace baseconv;

namespace {

// A fraction of `count` digits, the same ones on every run, starting with `first`.
std::string fractionText(int count, char first) {
    std::string text = ".";
    text.push_back(first);
    for (int i = 1; i < count; ++i)
        text.push_back(static_cast<char>('0' + (i * 7 + 3) % 10));
    return text;
}

template <int Digits>
using Boost = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<Digits>,
                                            boost::multiprecision::et_off>;

// The pair of operands of N digits and the 2-digit factor and divisor.
template <typename Number, int Digits> struct Operands {
    Number a{fractionText(Digits, '3').c_str()};
    Number b{fractionText(Digits, '6').c_str()};
    Number small{"68"};
};

template <typename Number, int Digits, typename Operation>
void run(benchmark::State& state, Operation operation) {
    const Operands<Number, Digits> o;
    const int saved = setPrecision(Digits - 3);
    for (auto _ : state) {
        Number r = operation(o);
        benchmark::DoNotOptimize(r);
    }
    setPrecision(saved);
}

template <typename Number, int Digits> void add(benchmark::State& state) {
    run<Number, Digits>(state, [](const auto& o) { return o.a + o.b; });
}

template <typename Number, int Digits> void multiplyByTwoDigits(benchmark::State& state) {
    run<Number, Digits>(state, [](const auto& o) { return o.a * o.small; });
}

template <typename Number, int Digits> void multiplyByNDigits(benchmark::State& state) {
    run<Number, Digits>(state, [](const auto& o) { return o.a * o.b; });
}

template <typename Number, int Digits> void divideByTwoDigits(benchmark::State& state) {
    run<Number, Digits>(state, [](const auto& o) { return o.a / o.small; });
}

template <typename Number, int Digits> void divideByNDigits(benchmark::State& state) {
    run<Number, Digits>(state, [](const auto& o) { return o.a / o.b; });
}

#define COMPARE(operation, digits)                                                                 \
    BENCHMARK(operation<BigDecimal, digits>)->Name(#operation "/" #digits "/BigDecimal");          \
    BENCHMARK(operation<Boost<digits>, digits>)->Name(#operation "/" #digits "/cpp_dec_float")

COMPARE(add, 24);
COMPARE(add, 70);
COMPARE(multiplyByTwoDigits, 24);
COMPARE(multiplyByTwoDigits, 70);
COMPARE(multiplyByNDigits, 24);
COMPARE(multiplyByNDigits, 70);
COMPARE(divideByTwoDigits, 24);
COMPARE(divideByTwoDigits, 70);
COMPARE(divideByNDigits, 24);
COMPARE(divideByNDigits, 70);

// An exact product of two n-digit fractions: the precision keeps all 2n fraction digits.
void multiplyLong(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const BigDecimal a(fractionText(n, '3').c_str());
    const BigDecimal b(fractionText(n, '6').c_str());
    const int saved = setPrecision(2 * n);
    for (auto _ : state) {
        BigDecimal r = a * b;
        benchmark::DoNotOptimize(r);
    }
    setPrecision(saved);
}
BENCHMARK(multiplyLong)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// A quotient of two n-digit fractions at precision n: n + 4 digit places.
void divideLong(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const BigDecimal a(fractionText(n, '3').c_str());
    const BigDecimal b(fractionText(n, '6').c_str());
    const int saved = setPrecision(n);
    for (auto _ : state) {
        BigDecimal r = a / b;
        benchmark::DoNotOptimize(r);
    }
    setPrecision(saved);
}
BENCHMARK(divideLong)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
