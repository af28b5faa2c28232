#include "Valuation.h"

#include "BigIntOps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace baseconv::exact::detail {

// Divides by prime^(2^i) for growing i while that divides, then by the smaller powers: about
// 2 log2(v) divisions, not one per factor, on a number that may have millions of digits.
std::uint64_t divideOut(BigInt& x, std::uint64_t prime, std::uint64_t cap) {
    if (cap == 0)
        return 0;
    if (prime == 2) {
        const std::uint64_t v = std::min(trailingZeroBits(x), cap);
        x >>= v;
        return v;
    }
    if (remainderByWord(x, prime) != 0)
        return 0;
    if (fitsWord(x)) {
        std::uint64_t w = lowWord(x);
        std::uint64_t v = 0;
        for (; v < cap && w % prime == 0; w /= prime)
            ++v;
        assignWord(x, w);
        return v;
    }
    std::vector<BigInt> powers{fromWord(prime)}; // prime^(2^i)
    BigInt quotient;
    BigInt remainder;
    std::uint64_t count = 0;
    for (;;) {
        const std::uint64_t step = std::uint64_t{1} << (powers.size() - 1);
        if (cap - count < step)
            break;
        divideWithRemainder(x, powers.back(), quotient, remainder);
        if (remainder != 0)
            break;
        std::swap(x, quotient);
        count += step;
        powers.push_back(powers.back() * powers.back());
    }
    for (std::size_t i = powers.size() - 1; i-- > 0;) {
        const std::uint64_t step = std::uint64_t{1} << i;
        if (cap - count < step)
            continue;
        divideWithRemainder(x, powers[i], quotient, remainder);
        if (remainder == 0) {
            std::swap(x, quotient);
            count += step;
        }
    }
    return count;
}

} // namespace baseconv::exact::detail
