// The operations of the exact converter on its big integers beyond the arithmetic operators, for
// both back ends: GMP's mpz_class, or Boost.Multiprecision's cpp_int.
//
// All values handed to these functions are non-negative.
#pragma once

#include <baseconv/BigInt.h>

#if defined(BASECONV_BIGINT_BOOST)
#include <boost/multiprecision/miller_rabin.hpp>
#include <boost/random/mersenne_twister.hpp>
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace baseconv::exact {

#if defined(BASECONV_BIGINT_BOOST)

inline BigInt fromWord(std::uint64_t w) {
    return BigInt(w);
}
inline void assignWord(BigInt& x, std::uint64_t w) {
    x = w;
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
inline BigInt power(const BigInt& base, std::uint64_t exponent) {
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
// A power of two is a shift: cpp_int multiplies by the schoolbook method, which a budget of
// millions of binary digits would take minutes over.
inline BigInt power(std::uint64_t base, std::uint64_t exponent) {
    if (base != 0 && (base & (base - 1)) == 0) {
        BigInt result = 1;
        result <<= exponent * static_cast<std::uint64_t>(boost::multiprecision::msb(base));
        return result;
    }
    return power(BigInt(base), exponent);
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
// The words of x, least significant first: copied into `storage` here, read in place on GMP.
inline std::span<const std::uint64_t> wordsOf(const BigInt& x,
                                              std::vector<std::uint64_t>& storage) {
    storage = toWords(x);
    return storage;
}
// q = a / b and r = a % b. Precondition: b > 0.
// cpp_int's long division subtracts from the whole remainder for each word of the quotient, so
// that a long dividend costs the square of its length whatever the divisor. A dividend much
// longer than the divisor is divided a block of words at a time instead, from the top, each
// block's quotient words collected: time linear in the dividend for a short divisor.
inline void divideWithRemainder(const BigInt& a, const BigInt& b, BigInt& q, BigInt& r) {
    constexpr std::size_t BLOCK_WORDS = 32;
    const std::size_t divisorWords = (bitLength(b) + 63) / 64;
    const std::size_t block = divisorWords > BLOCK_WORDS ? divisorWords : BLOCK_WORDS;
    if ((bitLength(a) + 63) / 64 <= 4 * block) {
        boost::multiprecision::divide_qr(a, b, q, r);
        return;
    }
    const std::vector<std::uint64_t> words = toWords(a);
    std::vector<std::uint64_t> quotient(words.size(), 0);
    BigInt rest = 0;
    BigInt blockQuotient;
    BigInt blockRest;
    for (std::size_t top = words.size(); top != 0;) {
        const std::size_t low = top > block ? top - block : 0;
        rest <<= 64 * (top - low);
        rest += fromWords(words.data() + low, top - low);
        // rest < b * 2^(64 (top - low)): the block's quotient has at most top - low words.
        boost::multiprecision::divide_qr(rest, b, blockQuotient, blockRest);
        const std::vector<std::uint64_t> part = toWords(blockQuotient);
        std::copy(part.begin(), part.end(), quotient.begin() + static_cast<std::ptrdiff_t>(low));
        rest.swap(blockRest);
        top = low;
    }
    q = fromWords(quotient.data(), quotient.size());
    r.swap(rest);
}

// x % d. Precondition: d > 0.
inline std::uint64_t remainderByWord(const BigInt& x, std::uint64_t d) {
    return static_cast<std::uint64_t>(boost::multiprecision::integer_modulus(x, d));
}
inline BigInt gcd(const BigInt& a, const BigInt& b) {
    return boost::multiprecision::gcd(a, b);
}
// base^exponent % modulus. Precondition: modulus > 0.
inline BigInt powerModulo(const BigInt& base, const BigInt& exponent, const BigInt& modulus) {
    return boost::multiprecision::powm(base, exponent, modulus);
}
// Whether n is prime, with an error probability below 4^-25 for a composite.
// The generator is the caller's own, not the library's shared one, and starts from the same seed
// on every call, so that the answer does not depend on the calls before it.
inline bool isProbablePrime(const BigInt& n) {
    boost::random::mt19937 generator;
    return boost::multiprecision::miller_rabin_test(n, 25, generator);
}
// floor(n^(1/k)) for k >= 2, by Newton's iteration from above.
inline BigInt root(const BigInt& n, std::uint64_t k) {
    if (n < 2)
        return n;
    BigInt x = 1;
    x <<= (bitLength(n) + k - 1) / k; // above the root
    for (;;) {
        BigInt power = 1;
        for (std::uint64_t i = 1; i < k; ++i)
            power *= x;
        const BigInt next = ((k - 1) * x + n / power) / k;
        if (next >= x)
            return x;
        x = next;
    }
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
// Into the room x already has: no allocation.
inline void assignWord(BigInt& x, std::uint64_t w) {
    if (fitsLong(w))
        mpz_set_ui(x.get_mpz_t(), static_cast<unsigned long>(w));
    else
        mpz_set(x.get_mpz_t(), WordOperand(w).get());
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
inline BigInt power(const BigInt& base, std::uint64_t exponent) {
    BigInt result;
    if (fitsLong(exponent)) {
        mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(exponent));
        return result;
    }
    // An exponent beyond an unsigned long: by squaring.
    result = 1;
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
inline BigInt power(std::uint64_t base, std::uint64_t exponent) {
    if (!fitsLong(base) || !fitsLong(exponent))
        return power(fromWord(base), exponent);
    BigInt result;
    mpz_ui_pow_ui(result.get_mpz_t(), static_cast<unsigned long>(base),
                  static_cast<unsigned long>(exponent));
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
// In place where a limb is a word (Linux, Windows); copied where it is half of one (WebAssembly).
inline std::span<const std::uint64_t> wordsOf(const BigInt& x,
                                              std::vector<std::uint64_t>& storage) {
    if constexpr (sizeof(mp_limb_t) == sizeof(std::uint64_t)) {
        return {reinterpret_cast<const std::uint64_t*>(mpz_limbs_read(x.get_mpz_t())),
                mpz_size(x.get_mpz_t())};
    } else {
        storage = toWords(x);
        return storage;
    }
}

inline std::uint64_t remainderByWord(const BigInt& x, std::uint64_t d) {
    if (fitsLong(d))
        return mpz_fdiv_ui(x.get_mpz_t(), static_cast<unsigned long>(d));
    BigInt r;
    mpz_fdiv_r(r.get_mpz_t(), x.get_mpz_t(), WordOperand(d).get());
    return lowWord(r);
}
inline BigInt gcd(const BigInt& a, const BigInt& b) {
    BigInt g;
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return g;
}
inline BigInt powerModulo(const BigInt& base, const BigInt& exponent, const BigInt& modulus) {
    BigInt r;
    mpz_powm(r.get_mpz_t(), base.get_mpz_t(), exponent.get_mpz_t(), modulus.get_mpz_t());
    return r;
}
// Baillie-PSW and Miller-Rabin rounds: no composite is known to pass.
inline bool isProbablePrime(const BigInt& n) {
    return mpz_probab_prime_p(n.get_mpz_t(), 25) != 0;
}
inline BigInt root(const BigInt& n, std::uint64_t k) {
    BigInt r;
    mpz_root(r.get_mpz_t(), n.get_mpz_t(), static_cast<unsigned long>(k));
    return r;
}

#endif

// The most bits a number of the engine may have: GMP counts the words of a number in an int, and
// stops the program beyond, and its bits in an unsigned long, of 32 bits on Windows and in
// WebAssembly. Both back ends keep to it, so that both give the same answers.
constexpr std::uint64_t MAX_BITS =
    std::min<std::uint64_t>(std::uint64_t{1} << 36, std::numeric_limits<unsigned long>::max());

} // namespace baseconv::exact
