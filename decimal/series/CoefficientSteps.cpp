#include "series/CoefficientSteps.h"

#include <cstring>

namespace baseconv::decimal::detail {

std::size_t termsFor(double log10U, std::size_t n, CoefficientSteps steps) {
    // |c_k| kept as a double times 2^shift and the power of ten of u^k apart, so that neither
    // underflows; the double's binary exponent, read from its bits, stands for its logarithm, at
    // most one above it, so that the count errs by a term more, never by one fewer.
    const double target = -8.0 * static_cast<double>(n) - 1;
    double coefficient = 1;
    std::int64_t shift = 0;
    double log10Power = 0;
    std::uint64_t k = 0;
    for (;;) {
        std::uint64_t bits; // std::bit_cast is missing from the WebAssembly build's library
        std::memcpy(&bits, &coefficient, sizeof bits);
        const auto binaryExponent = static_cast<std::int64_t>((bits >> 52) & 0x7ff) - 1022 + shift;
        if (0.30103 * static_cast<double>(binaryExponent) + log10Power + 0.30103 < target)
            break;
        ++k;
        coefficient *= static_cast<double>(numeratorOf(steps, k)) / steps.denominator(k);
        log10Power += log10U;
        if (coefficient < 0x1p-900) {
            coefficient *= 0x1p900;
            shift -= 900;
        }
    }
    return static_cast<std::size_t>(k) + 1;
}

} // namespace baseconv::decimal::detail
