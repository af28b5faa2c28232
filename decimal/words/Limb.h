// The limb: two words, sixteen decimal digits in 64 bits, base 10^16, for the products and
// quotients of the word kernels. A limb product is a 64 x 64 -> 128-bit multiplication, which
// carries four times the digits of a word product at about the same cost, and a limb is one
// coefficient of the number-theoretic transform. Magnitudes are little-endian arrays of limbs.
// Not part of the public interface.
#pragma once

#include "words/StackBuffer.h"
#include "words/Word.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

using Limb = std::uint64_t;
__extension__ typedef unsigned __int128 Wide;

inline constexpr std::size_t DIGITS_PER_LIMB = 16;
inline constexpr Limb LIMB_BASE = 10'000'000'000'000'000ull;
static_assert(LIMB_BASE == Limb{BASE} * BASE, "a limb is two words");
inline constexpr Limb LIMB_POWERS_OF_TEN[DIGITS_PER_LIMB + 1] = {1,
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

// Scratch limbs: up to 64 of them on the stack.
using LimbBuffer = StackBuffer<Limb, 64>;

inline std::size_t limbsForWords(std::size_t wordCount) {
    return (wordCount + 1) / 2;
}
inline std::size_t limbsForDigits(std::size_t digitCount) {
    return (digitCount + DIGITS_PER_LIMB - 1) / DIGITS_PER_LIMB;
}

// --- Division by the base, by multiplication ---

struct LimbQuotient {
    Limb quotient;
    Limb remainder;
};

// Division by a divisor d below LIMB_BASE fixed for many divisions: its reciprocal is computed
// once, and each quotient then costs two multiplications and no division.
// quotient(u) = {floor(u / d), u mod d} for 0 < d and u < d 2^64 (so that the quotient fits a
// limb): the 2-by-1 division by an invariant divisor of Moeller and Granlund ("Improved division
// by invariant integers", IEEE Trans. Computers 60 (2011), Algorithm 4), on d shifted until its
// top bit is set.
class InvariantDivisor {
public:
    explicit constexpr InvariantDivisor(Limb d)
        : shift_(std::countl_zero(d)), normalised_(d << shift_),
          reciprocal_(static_cast<Limb>(((static_cast<Wide>(~normalised_) << 64) | ~Limb{0}) /
                                        normalised_)) {}

    constexpr LimbQuotient quotient(Wide u) const {
        u <<= shift_;
        const auto u1 = static_cast<Limb>(u >> 64);
        const auto u0 = static_cast<Limb>(u);
        Wide q = static_cast<Wide>(reciprocal_) * u1;
        q += (static_cast<Wide>(u1 + 1) << 64) | u0;
        auto q1 = static_cast<Limb>(q >> 64);
        const auto q0 = static_cast<Limb>(q);
        Limb r = u0 - q1 * normalised_;
        // Taken about half the time: by a mask, not a branch.
        const Limb over = 0 - static_cast<Limb>(r > q0);
        q1 += over;
        r += over & normalised_;
        if (r >= normalised_) [[unlikely]] {
            ++q1;
            r -= normalised_;
        }
        return {q1, r >> shift_};
    }

private:
    int shift_;
    Limb normalised_;
    Limb reciprocal_;
};

// q = floor(u / LIMB_BASE) and r = u mod LIMB_BASE for u < LIMB_BASE 2^64, the reciprocal
// computed at compile time.
inline constexpr InvariantDivisor LIMB_BASE_DIVISOR{LIMB_BASE};

inline LimbQuotient divideByLimbBase(Wide u) {
    return LIMB_BASE_DIVISOR.quotient(u);
}

} // namespace baseconv::decimal::detail
