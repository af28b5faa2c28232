// The operations of the exact converter on its big integers beyond the arithmetic operators, for
// both back ends: GMP's mpz_class, or Boost.Multiprecision's cpp_int.
//
// All values handed to these functions are non-negative.
#pragma once

#include <baseconv/BigInt.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace baseconv::exact {

#if defined(BASECONV_BIGINT_BOOST)

inline BigInt fromWord(std::uint64_t w) {
    return BigInt(w);
}
inline bool fitsWord(const BigInt& x) {
    return x == 0 || boost::multiprecision::msb(x) < 64;
}
// x mod 2^64.
inline std::uint64_t lowWord(const BigInt& x) {
    return static_cast<std::uint64_t>(x & BigInt(~std::uint64_t{0}));
}
// The number of bits of x; 0 for 0.
inline std::uint64_t bitLength(const BigInt& x) {
    return x == 0 ? 0 : boost::multiprecision::msb(x) + 1;
}
// Precondition: x > 0.
inline std::uint64_t trailingZeroBits(const BigInt& x) {
    return boost::multiprecision::lsb(x);
}
inline BigInt power(std::uint64_t base, std::uint64_t exponent) {
    BigInt result = 1;
    BigInt square = base;
    while (exponent != 0) {
        if (exponent & 1)
            result *= square;
        exponent >>= 1;
        if (exponent != 0)
            square *= square;
    }
    return result;
}
// q = a / b and r = a % b. Precondition: b > 0.
inline void divideWithRemainder(const BigInt& a, const BigInt& b, BigInt& q, BigInt& r) {
    boost::multiprecision::divide_qr(a, b, q, r);
}
// x = x / d; returns x % d. Precondition: d > 0.
inline std::uint64_t divideByWord(BigInt& x, std::uint64_t d) {
    const auto r = static_cast<std::uint64_t>(boost::multiprecision::integer_modulus(x, d));
    x /= d;
    return r;
}
// x = x * m + a.
inline void multiplyAdd(BigInt& x, std::uint64_t m, std::uint64_t a) {
    x *= m;
    x += a;
}
// x mod 2^bits.
inline BigInt lowBits(const BigInt& x, std::uint64_t bits) {
    BigInt mask = 1;
    mask <<= bits;
    mask -= 1;
    return x & mask;
}
// The 64-bit words of x, least significant first; none for 0.
inline std::vector<std::uint64_t> toWords(const BigInt& x) {
    std::vector<std::uint64_t> words;
    if (x != 0)
        boost::multiprecision::export_bits(x, std::back_inserter(words), 64, false);
    return words;
}
inline BigInt fromWords(const std::uint64_t* words, std::size_t count) {
    BigInt x;
    if (count != 0)
        boost::multiprecision::import_bits(x, words, words + count, 64, false);
    return x;
}

#else

static_assert(sizeof(unsigned long) == sizeof(std::uint64_t),
              "the GMP interface is used with 64-bit unsigned long");

inline BigInt fromWord(std::uint64_t w) {
    return BigInt(static_cast<unsigned long>(w));
}
inline bool fitsWord(const BigInt& x) {
    return mpz_fits_ulong_p(x.get_mpz_t()) != 0;
}
inline std::uint64_t lowWord(const BigInt& x) {
    return mpz_get_ui(x.get_mpz_t());
}
inline std::uint64_t bitLength(const BigInt& x) {
    return x == 0 ? 0 : mpz_sizeinbase(x.get_mpz_t(), 2);
}
inline std::uint64_t trailingZeroBits(const BigInt& x) {
    return mpz_scan1(x.get_mpz_t(), 0);
}
inline BigInt power(std::uint64_t base, std::uint64_t exponent) {
    BigInt result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}
inline void divideWithRemainder(const BigInt& a, const BigInt& b, BigInt& q, BigInt& r) {
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
}
inline std::uint64_t divideByWord(BigInt& x, std::uint64_t d) {
    return mpz_tdiv_q_ui(x.get_mpz_t(), x.get_mpz_t(), d);
}
inline void multiplyAdd(BigInt& x, std::uint64_t m, std::uint64_t a) {
    mpz_mul_ui(x.get_mpz_t(), x.get_mpz_t(), m);
    mpz_add_ui(x.get_mpz_t(), x.get_mpz_t(), a);
}
inline BigInt lowBits(const BigInt& x, std::uint64_t bits) {
    BigInt r;
    mpz_tdiv_r_2exp(r.get_mpz_t(), x.get_mpz_t(), bits);
    return r;
}
inline std::vector<std::uint64_t> toWords(const BigInt& x) {
    std::vector<std::uint64_t> words((bitLength(x) + 63) / 64);
    std::size_t count = 0;
    if (!words.empty())
        mpz_export(words.data(), &count, -1, sizeof(std::uint64_t), 0, 0, x.get_mpz_t());
    words.resize(count);
    return words;
}
inline BigInt fromWords(const std::uint64_t* words, std::size_t count) {
    BigInt x;
    mpz_import(x.get_mpz_t(), count, -1, sizeof(std::uint64_t), 0, 0, words);
    return x;
}

#endif

} // namespace baseconv::exact
