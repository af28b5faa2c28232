// Modular arithmetic on 64-bit words, for the factoring and the orders of numbers that fit one.
#pragma once

#include <cstdint>

namespace baseconv::exact::detail {

#if defined(__SIZEOF_INT128__)
__extension__ using DoubleWord = unsigned __int128;
#endif

// a * b % m. Precondition: a, b < m.
inline std::uint64_t multiplyWordsModulo(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
#if defined(__SIZEOF_INT128__)
    return static_cast<std::uint64_t>(static_cast<DoubleWord>(a) * b % m);
#else
    // Double and add, where the compiler has no 128-bit product.
    std::uint64_t result = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            result = result >= m - a ? result - (m - a) : result + a;
        a = a >= m - a ? a - (m - a) : a + a;
    }
    return result;
#endif
}

// b^e % m. Precondition: m >= 1.
inline std::uint64_t powerWordModulo(std::uint64_t b, std::uint64_t e, std::uint64_t m) {
    std::uint64_t result = 1 % m;
    b %= m;
    for (; e != 0; e >>= 1) {
        if (e & 1)
            result = multiplyWordsModulo(result, b, m);
        b = multiplyWordsModulo(b, b, m);
    }
    return result;
}

// Whether n is prime: Miller-Rabin with the first twelve primes as bases, which decides every
// n below 3.3 * 10^24 (Sorenson and Webster, 2015), so every 64-bit word.
inline bool isPrimeWord(std::uint64_t n) {
    constexpr std::uint64_t bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2)
        return false;
    for (const std::uint64_t p : bases)
        if (n % p == 0)
            return n == p;
    std::uint64_t odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2)
        ++twos;
    for (const std::uint64_t a : bases) {
        std::uint64_t x = powerWordModulo(a, odd, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int i = 1; i < twos && composite; ++i) {
            x = multiplyWordsModulo(x, x, n);
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

} // namespace baseconv::exact::detail
