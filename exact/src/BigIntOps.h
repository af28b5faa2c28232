// The operations of the exact converter on its big integers beyond the arithmetic operators, for
// both back ends: GMP's mpz_class, or Boost.Multiprecision's cpp_int.
//
// All values handed to these functions are non-negative.
#pragma once

#include <baseconv/BigInt.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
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

// GMP's word functions take an unsigned long, which holds a 64-bit word on Linux but only 32 bits
// on Windows and in WebAssembly. There a wider word is handed over as a read-only GMP number on
// limbs of its own (mpz_roinit_n), which costs no allocation.
constexpr bool LONG_HOLDS_WORD = sizeof(unsigned long) >= sizeof(std::uint64_t);

inline bool fitsLong(std::uint64_t w) {
    return LONG_HOLDS_WORD || w <= std::numeric_limits<unsigned long>::max();
}

class WordOperand {
public:
    static constexpr std::size_t LIMBS = (64 + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

    explicit WordOperand(std::uint64_t w) {
        for (mp_limb_t& limb : limbs_) {
            limb = static_cast<mp_limb_t>(w & GMP_NUMB_MASK);
            w = (w >> (GMP_NUMB_BITS / 2)) >> (GMP_NUMB_BITS - GMP_NUMB_BITS / 2);
        }
        mpz_roinit_n(value_, limbs_, LIMBS);
    }
    WordOperand(const WordOperand&) = delete; // the value points into this object
    WordOperand& operator=(const WordOperand&) = delete;
    mpz_srcptr get() const { return value_; }

private:
    mp_limb_t limbs_[LIMBS];
    mpz_t value_;
};

inline BigInt fromWord(std::uint64_t w) {
    if (fitsLong(w))
        return BigInt(static_cast<unsigned long>(w));
    return BigInt(WordOperand(w).get());
}
inline bool fitsWord(const BigInt& x) {
    if (LONG_HOLDS_WORD)
        return mpz_fits_ulong_p(x.get_mpz_t()) != 0;
    return mpz_sizeinbase(x.get_mpz_t(), 2) <= 64;
}
inline std::uint64_t lowWord(const BigInt& x) {
    if (LONG_HOLDS_WORD)
        return mpz_get_ui(x.get_mpz_t());
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < WordOperand::LIMBS && i < mpz_size(x.get_mpz_t()); ++i)
        w |= static_cast<std::uint64_t>(mpz_getlimbn(x.get_mpz_t(), static_cast<mp_size_t>(i)))
             << (i * GMP_NUMB_BITS);
    return w;
}
inline std::uint64_t bitLength(const BigInt& x) {
    return x == 0 ? 0 : mpz_sizeinbase(x.get_mpz_t(), 2);
}
inline std::uint64_t trailingZeroBits(const BigInt& x) {
    return mpz_scan1(x.get_mpz_t(), 0);
}
inline BigInt power(std::uint64_t base, std::uint64_t exponent) {
    BigInt result;
    if (fitsLong(base) && fitsLong(exponent)) {
        mpz_ui_pow_ui(result.get_mpz_t(), static_cast<unsigned long>(base),
                      static_cast<unsigned long>(exponent));
    } else if (fitsLong(exponent)) {
        mpz_pow_ui(result.get_mpz_t(), WordOperand(base).get(),
                   static_cast<unsigned long>(exponent));
    } else { // an exponent beyond an unsigned long: by squaring
        result = 1;
        BigInt square = fromWord(base);
        while (exponent != 0) {
            if (exponent & 1)
                result *= square;
            exponent >>= 1;
            if (exponent != 0)
                square *= square;
        }
    }
    return result;
}
inline void divideWithRemainder(const BigInt& a, const BigInt& b, BigInt& q, BigInt& r) {
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
}
inline std::uint64_t divideByWord(BigInt& x, std::uint64_t d) {
    if (fitsLong(d))
        return mpz_tdiv_q_ui(x.get_mpz_t(), x.get_mpz_t(), static_cast<unsigned long>(d));
    BigInt r;
    mpz_tdiv_qr(x.get_mpz_t(), r.get_mpz_t(), x.get_mpz_t(), WordOperand(d).get());
    return lowWord(r);
}
inline void multiplyAdd(BigInt& x, std::uint64_t m, std::uint64_t a) {
    if (fitsLong(m))
        mpz_mul_ui(x.get_mpz_t(), x.get_mpz_t(), static_cast<unsigned long>(m));
    else
        mpz_mul(x.get_mpz_t(), x.get_mpz_t(), WordOperand(m).get());
    if (fitsLong(a))
        mpz_add_ui(x.get_mpz_t(), x.get_mpz_t(), static_cast<unsigned long>(a));
    else
        mpz_add(x.get_mpz_t(), x.get_mpz_t(), WordOperand(a).get());
}
// GMP counts bits in an unsigned long; a count beyond the number's own bits keeps it whole.
inline BigInt lowBits(const BigInt& x, std::uint64_t bits) {
    if (bits >= bitLength(x))
        return x;
    BigInt r;
    mpz_tdiv_r_2exp(r.get_mpz_t(), x.get_mpz_t(), static_cast<mp_bitcnt_t>(bits));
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
