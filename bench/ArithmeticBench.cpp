// BigDecimal's + * / beside MPFR (every size) and Boost's cpp_dec_float (24, 70 and 200 digits)
// on the same operands in one binary, from 24 to 10^6 digits: two n-digit fractions (the form of
// the converter's and the functions' working values) at g_precision = n - 3, at which a product
// keeps n fraction digits (cut from its 2n) and a quotient computes n + 1 digit places. MPFR
// works to n log2(10) bits, rounding toward zero; Boost's type carries n digits and guard digits
// of its own. The sum is exact for us, rounded to the precision for the peers. After the runs,
// a table of ours / peer per size (the median of the repetitions' ratios) and the growth
// exponents between sizes; for instance
//   taskset -c 2 build/bench/bench/arithmetic_bench --benchmark_repetitions=10
//     --benchmark_enable_random_interleaving=true
#include "PeerRatios.h"

#include <baseconv/BigDecimal.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <mpfr.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

using namespace baseconv;

namespace {

// A fraction of `count` digits, the same ones on every run, starting with `first`.
std::string fractionText(std::size_t count, char first) {
    std::string text = ".";
    text.push_back(first);
    for (std::size_t i = 1; i < count; ++i)
        text.push_back(static_cast<char>('0' + (i * 7 + 3 + i / 11) % 10));
    return text;
}

std::size_t digitsArgument(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

enum class Operation { Add, Multiply, Divide };

void ours(benchmark::State& state, Operation operation) {
    const std::size_t n = digitsArgument(state);
    const BigDecimal a(std::string_view(fractionText(n, '3')));
    const BigDecimal b(std::string_view(fractionText(n, '6')));
    const ScopedPrecision precision(static_cast<int>(n) - 3);
    for (auto _ : state) {
        BigDecimal r = operation == Operation::Add        ? a + b
                       : operation == Operation::Multiply ? a * b
                                                          : a / b;
        benchmark::DoNotOptimize(r);
    }
}

// MPFR at the precision of n digits. Each result goes to a variable of that precision, as
// mpfr_mul and mpfr_div round into it.
void mpfr(benchmark::State& state, Operation operation) {
    const std::size_t n = digitsArgument(state);
    const auto bits = static_cast<mpfr_prec_t>(std::ceil(static_cast<double>(n) * 3.3219281));
    mpfr_t a;
    mpfr_t b;
    mpfr_t r;
    mpfr_inits2(bits, a, b, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_str(a, std::string("0").append(fractionText(n, '3')).c_str(), 10, MPFR_RNDZ);
    mpfr_set_str(b, std::string("0").append(fractionText(n, '6')).c_str(), 10, MPFR_RNDZ);
    for (auto _ : state) {
        if (operation == Operation::Add)
            mpfr_add(r, a, b, MPFR_RNDZ);
        else if (operation == Operation::Multiply)
            mpfr_mul(r, a, b, MPFR_RNDZ);
        else
            mpfr_div(r, a, b, MPFR_RNDZ);
        benchmark::DoNotOptimize(r);
    }
    mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
}

template <unsigned Digits>
using Boost = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<Digits>,
                                            boost::multiprecision::et_off>;

template <unsigned Digits> void boost(benchmark::State& state, Operation operation) {
    const Boost<Digits> a(fractionText(Digits, '3').c_str());
    const Boost<Digits> b(fractionText(Digits, '6').c_str());
    for (auto _ : state) {
        Boost<Digits> r = operation == Operation::Add        ? a + b
                          : operation == Operation::Multiply ? a * b
                                                             : a / b;
        benchmark::DoNotOptimize(r);
    }
}

void boost24(benchmark::State& state, Operation operation) {
    boost<24>(state, operation);
}
void boost70(benchmark::State& state, Operation operation) {
    boost<70>(state, operation);
}
void boost200(benchmark::State& state, Operation operation) {
    boost<200>(state, operation);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int digits : {24, 70, 200, 1'000, 10'000, 100'000, 1'000'000})
        b->Arg(digits);
    b->Unit(benchmark::kMicrosecond);
}

#define PEERS(name, operation)                                                                     \
    BENCHMARK_CAPTURE(ours, name, operation)->Name(#name "/ours")->Apply(sizes);                   \
    BENCHMARK_CAPTURE(mpfr, name, operation)->Name(#name "/mpfr")->Apply(sizes);                   \
    BENCHMARK_CAPTURE(boost24, name, operation)                                                    \
        ->Name(#name "/cpp_dec_float")                                                             \
        ->Arg(24)                                                                                  \
        ->Unit(benchmark::kMicrosecond);                                                           \
    BENCHMARK_CAPTURE(boost70, name, operation)                                                    \
        ->Name(#name "/cpp_dec_float")                                                             \
        ->Arg(70)                                                                                  \
        ->Unit(benchmark::kMicrosecond);                                                           \
    BENCHMARK_CAPTURE(boost200, name, operation)                                                   \
        ->Name(#name "/cpp_dec_float")                                                             \
        ->Arg(200)                                                                                 \
        ->Unit(benchmark::kMicrosecond)

PEERS(add, Operation::Add);
PEERS(multiply, Operation::Multiply);
PEERS(divide, Operation::Divide);

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWithPeerRatios(argc, argv);
}
