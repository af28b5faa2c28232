// The word kernels under BigDecimal's arithmetic beside GMP's in the same binary: products and
// squares of integers of 100 to 10^7 decimal digits, through every method and both sides of the
// transform's two and three primes, and quotients of 2n by n digits up to 10^6. Our operands are
// base-10^8 word arrays; GMP's are limb arrays of the same number of bits, so that both compute a
// product of the same size. mpn_mul / mpn_sqr / mpn_tdiv_qr are GMP's kernels under mpz_mul and
// mpz_tdiv_q. After the runs, a table of ours / GMP for each size (the median of the
// repetitions' ratios) and the growth exponents between sizes; for instance
//   taskset -c 2 build/bench/bench/words_bench --benchmark_repetitions=10
//     --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include "words/DecimalWords.h" // internal: the word kernels timed beside GMP
#include "words/Word.h"         // internal: their words

#include "PeerRatios.h"

#include <gmp.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

namespace detail = baseconv::decimal::detail;

// Random words of `digits` decimal digits, the top word not 0; the same on every run.
std::vector<detail::Word> randomWords(std::size_t digits, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<detail::Word> word(0, detail::BASE - 1);
    std::vector<detail::Word> words(detail::wordsForDigits(digits));
    for (auto& x : words)
        x = word(random);
    words.back() = std::max<detail::Word>(words.back(), 1);
    return words;
}

// Random limbs of as many bits as `digits` decimal digits, the top limb not 0.
std::vector<mp_limb_t> randomLimbs(std::size_t digits, unsigned seed) {
    std::mt19937_64 random(seed);
    const auto bits = static_cast<std::size_t>(std::ceil(static_cast<double>(digits) * 3.3219281));
    std::vector<mp_limb_t> limbs((bits + 63) / 64);
    for (auto& x : limbs)
        x = random();
    limbs.back() |= 1;
    return limbs;
}

std::size_t digitsArgument(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void multiplyOurs(benchmark::State& state) {
    const auto a = randomWords(digitsArgument(state), 1);
    const auto b = randomWords(digitsArgument(state), 2);
    std::vector<detail::Word> out(a.size() + b.size());
    for (auto _ : state) {
        detail::multiply(a.data(), a.size(), b.data(), b.size(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
}

void multiplyGmp(benchmark::State& state) {
    const auto a = randomLimbs(digitsArgument(state), 1);
    const auto b = randomLimbs(digitsArgument(state), 2);
    std::vector<mp_limb_t> out(a.size() + b.size());
    for (auto _ : state) {
        mpn_mul(out.data(), a.data(), static_cast<mp_size_t>(a.size()), b.data(),
                static_cast<mp_size_t>(b.size()));
        benchmark::DoNotOptimize(out.data());
    }
}

void squareOurs(benchmark::State& state) {
    const auto a = randomWords(digitsArgument(state), 1);
    std::vector<detail::Word> out(2 * a.size());
    for (auto _ : state) {
        detail::multiply(a.data(), a.size(), a.data(), a.size(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
}

void squareGmp(benchmark::State& state) {
    const auto a = randomLimbs(digitsArgument(state), 1);
    std::vector<mp_limb_t> out(2 * a.size());
    for (auto _ : state) {
        mpn_sqr(out.data(), a.data(), static_cast<mp_size_t>(a.size()));
        benchmark::DoNotOptimize(out.data());
    }
}

// A quotient of n digits: a dividend of 2n digits by a divisor of n.
void divideOurs(benchmark::State& state) {
    const auto u = randomWords(2 * digitsArgument(state), 3);
    const auto v = randomWords(digitsArgument(state), 4);
    std::vector<detail::Word> q(u.size() - v.size() + 1);
    for (auto _ : state) {
        detail::divide(u.data(), u.size(), v.data(), v.size(), q.data());
        benchmark::DoNotOptimize(q.data());
    }
}

void divideGmp(benchmark::State& state) {
    const auto u = randomLimbs(2 * digitsArgument(state), 3);
    const auto v = randomLimbs(digitsArgument(state), 4);
    std::vector<mp_limb_t> q(u.size() - v.size() + 1);
    std::vector<mp_limb_t> r(v.size());
    for (auto _ : state) {
        mpn_tdiv_qr(q.data(), r.data(), 0, u.data(), static_cast<mp_size_t>(u.size()), v.data(),
                    static_cast<mp_size_t>(v.size()));
        benchmark::DoNotOptimize(q.data());
    }
}

// Products from the word schoolbook to the three primes: 2,000 to 6,000 digits lie between
// Karatsuba and the transform, 2 to 4 million on both sides of the two primes' bound.
void productSizes(benchmark::internal::Benchmark* b) {
    for (int digits : {100, 1'000, 2'000, 3'000, 6'000, 10'000, 100'000, 1'000'000, 2'000'000,
                       3'000'000, 4'000'000, 10'000'000})
        b->Arg(digits);
    b->Unit(benchmark::kMicrosecond);
}

void quotientSizes(benchmark::internal::Benchmark* b) {
    for (int digits : {100, 1'000, 10'000, 100'000, 1'000'000})
        b->Arg(digits);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(multiplyOurs)->Name("multiply/ours")->Apply(productSizes);
BENCHMARK(multiplyGmp)->Name("multiply/mpn_mul")->Apply(productSizes);
BENCHMARK(squareOurs)->Name("square/ours")->Apply(productSizes);
BENCHMARK(squareGmp)->Name("square/mpn_sqr")->Apply(productSizes);
BENCHMARK(divideOurs)->Name("divide/ours")->Apply(quotientSizes);
BENCHMARK(divideGmp)->Name("divide/mpn_tdiv_qr")->Apply(quotientSizes);

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWithPeerRatios(argc, argv);
}
