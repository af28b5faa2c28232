// Limbs: magnitudes as little-endian arrays of 64-bit limbs in base 10^16, two base-10^8 words
// each, for the products and quotients of the word kernels. A limb product is a 64 x 64 -> 128-bit
// multiplication, which carries four times the digits of a word product at about the same cost,
// and a limb is one coefficient of the number-theoretic transform. Not part of the public
// interface.
#pragma once

#include "words/DecimalWords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace baseconv {

namespace decimal::limbs {

using Limb = std::uint64_t;
__extension__ typedef unsigned __int128 Wide;

inline constexpr std::size_t DIGITS_PER_LIMB = 16;
inline constexpr Limb BASE = 10'000'000'000'000'000ull;
inline constexpr Limb HALF_BASE = words::BASE; // one word, 10^8
inline constexpr Limb POWERS_OF_TEN[DIGITS_PER_LIMB + 1] = {1,
                                                            10,
                                                            100,
                                                            1'000,
                                                            10'000,
                                                            100'000,
                                                            1'000'000,
                                                            10'000'000,
                                                            100'000'000,
                                                            1'000'000'000,
                                                            10'000'000'000,
                                                            100'000'000'000,
                                                            1'000'000'000'000,
                                                            10'000'000'000'000,
                                                            100'000'000'000'000,
                                                            1'000'000'000'000'000,
                                                            10'000'000'000'000'000};

// A limb array that lives on the stack up to a size and on the heap beyond it; its contents start
// undefined.
class LimbBuffer {
public:
    explicit LimbBuffer(std::size_t size);
    LimbBuffer(const LimbBuffer&) = delete;
    LimbBuffer& operator=(const LimbBuffer&) = delete;
    Limb* data() { return data_; }
    const Limb* data() const { return data_; }
    Limb& operator[](std::size_t i) { return data_[i]; }
    Limb operator[](std::size_t i) const { return data_[i]; }

private:
    static constexpr std::size_t LOCAL_LIMBS = 64;
    Limb local_[LOCAL_LIMBS];
    std::vector<Limb> heap_;
    Limb* data_;
};

// --- Division by the base, by multiplication ---

// q = floor(u / BASE) and r = u mod BASE for u < BASE 2^64 (so that q fits a limb): the 2-by-1
// division by an invariant divisor of Moeller and Granlund ("Improved division by invariant
// integers", IEEE Trans. Computers 60 (2011), Algorithm 4), on the divisor shifted until its top
// bit is set, with the reciprocal computed once at compile time.
struct BaseQuotient {
    Limb quotient;
    Limb remainder;
};

namespace detail {
inline constexpr int BASE_SHIFT = 10; // 2^63 <= BASE 2^10 < 2^64
inline constexpr Limb NORMALISED_BASE = BASE << BASE_SHIFT;
inline constexpr Limb BASE_RECIPROCAL =
    static_cast<Limb>(((static_cast<Wide>(~NORMALISED_BASE) << 64) | ~Limb{0}) / NORMALISED_BASE);
} // namespace detail

inline BaseQuotient divideByBase(Wide u) {
    using namespace detail;
    u <<= BASE_SHIFT;
    const auto u1 = static_cast<Limb>(u >> 64);
    const auto u0 = static_cast<Limb>(u);
    Wide q = static_cast<Wide>(BASE_RECIPROCAL) * u1;
    q += (static_cast<Wide>(u1 + 1) << 64) | u0;
    auto q1 = static_cast<Limb>(q >> 64);
    const auto q0 = static_cast<Limb>(q);
    Limb r = u0 - q1 * NORMALISED_BASE;
    // Taken about half the time: by a mask, not a branch.
    const Limb over = 0 - static_cast<Limb>(r > q0);
    q1 += over;
    r += over & NORMALISED_BASE;
    if (r >= NORMALISED_BASE) [[unlikely]] {
        ++q1;
        r -= NORMALISED_BASE;
    }
    return {q1, r >> BASE_SHIFT};
}

// --- Between words, digits and limbs ---

inline std::size_t limbsForWords(std::size_t wordCount) {
    return (wordCount + 1) / 2;
}
inline std::size_t limbsForDigits(std::size_t digitCount) {
    return (digitCount + DIGITS_PER_LIMB - 1) / DIGITS_PER_LIMB;
}

// Pairs of words as limbs: out (limbsForWords(n) limbs).
void fromWords(const words::Word* in, std::size_t n, Limb* out);
// The first n words of the limbs (nl limbs; words past them are 0).
void toWords(const Limb* in, std::size_t nl, words::Word* out, std::size_t n);

// Reads `count` digits (most significant first) followed by `zeros` 0 digits as one integer into
// `out`, which must hold limbsForDigits(count + zeros) limbs.
void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Limb* out);
// At most sixteen digits as one limb.
Limb fromDigitsOfOneLimb(const std::uint8_t* digits, std::size_t count);
// Writes the first `keep` digits of the integer in `limbs` (n limbs) written as exactly `count`
// digits, most significant first, padded with leading zeros. Precondition: the integer is below
// 10^count, keep <= count.
void toDigits(const Limb* limbs, std::size_t n, std::uint8_t* out, std::size_t count,
              std::size_t keep);

// The number of significant limbs (0 for zero).
std::size_t significantLimbs(const Limb* limbs, std::size_t n);
// The number of decimal digits of the integer in the first n limbs, n being its significant limb
// count; 1 for zero.
std::size_t significantDigits(const Limb* limbs, std::size_t n);

// --- Sums ---

// x (nx limbs) += y (ny <= nx limbs); returns the limb carried out of x (0 or 1).
Limb addInPlace(Limb* x, std::size_t nx, const Limb* y, std::size_t ny);
// x (nx limbs) -= y (ny <= nx limbs); returns the borrow out of x (0 or 1).
Limb subtractInPlace(Limb* x, std::size_t nx, const Limb* y, std::size_t ny);

// --- Products ---

// Operands with fewer limbs than this (the shorter of the two) multiply by the schoolbook method.
inline constexpr std::size_t SCHOOLBOOK_THRESHOLD = 32;

// out (na + nb limbs) = a * b. A square (b == a, nb == na) takes its own, shorter paths.
// Precondition: out does not overlap a or b.
void multiply(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out);

// The limbs of a * b from limb `fromLimb` on, computed from the partial products of those
// columns alone: the column sums below `fromLimb` are left out, which leaves the limbs from
// fromLimb + 2 on short of the exact product's by at most a carry. The limbs below fromLimb are
// set to 0. Precondition: 0 < nb, 0 < na, min(na, nb) < SCHOOLBOOK_THRESHOLD, fromLimb < na + nb.
void multiplyHigh(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                  std::size_t fromLimb, Limb* out);

// u (n limbs) times a factor below BASE, in place; returns the limb carried out.
Limb multiplyBySmall(Limb* u, std::size_t n, Limb factor);

} // namespace decimal::limbs

} // namespace baseconv
