// The conversions the benchmarks time: integers, short fractions and the slow cases (the longest
// fractions into the bases of highest precision). classic_bench and classic_medians, the runner
// for builds without Google Benchmark (WebAssembly), time the same texts under the same names.
#pragma once

#include <baseconv/Digits.h>

#include <random>
#include <string>
#include <vector>

struct MixCase {
    const char* name;
    std::string text;
    int inBase;
    int outBase;
};

// A point and `count` digits of `base`, the same ones on every run and with every standard
// library: the engine's output is fixed by the standard, a distribution's is not.
inline std::string randomFraction(int count, int base, unsigned seed) {
    std::mt19937 generator(seed);
    std::string text = ".";
    for (int i = 0; i < count; ++i)
        text += baseconv::digitSymbol(static_cast<int>(generator() % static_cast<unsigned>(base)));
    return text;
}

inline const std::vector<MixCase>& mix() {
    static const std::vector<MixCase> cases = {
        {"integer_10_16", "255", 10, 16},
        {"integer_18_digits_10_2", "123456789012345678", 10, 2},
        {"fraction_0.5_10_16", "0.5", 10, 16},
        {"fraction_pi_10_16", "3.14159", 10, 16},
        {"fraction_0.1_10_2", "0.1", 10, 2},
        {"fraction_63_digits_2_2", randomFraction(63, 2, 1), 2, 2},
        {"fraction_63_digits_2_3", randomFraction(63, 2, 2), 2, 3},
        {"fraction_18_digits_10_2", randomFraction(18, 10, 3), 10, 2},
        {"fraction_10_digits_68_2", randomFraction(10, 68, 4), 68, 2},
    };
    return cases;
}

// `lines` lines of the mix, an equal share for each case: one batch of text per case, since a
// run of baseconv converts with one pair of bases.
inline std::vector<std::string> mixBatches(int lines) {
    std::vector<std::string> batches;
    const int perCase = lines / static_cast<int>(mix().size());
    for (const MixCase& c : mix()) {
        std::string input;
        for (int i = 0; i < perCase; ++i)
            input += c.text + "\n";
        batches.push_back(std::move(input));
    }
    return batches;
}
