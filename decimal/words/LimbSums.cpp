/*
 * Adds or subtracts a shorter limb array in place, lowest limb first, then ripples the carry or
 * borrow upwards only until it dies out.
 */
#include "words/LimbSums.h"

namespace baseconv::decimal::detail {

Limb addInPlace(Limb* x, std::size_t nx, const Limb* y, std::size_t ny) {
    Limb carry = 0;
    std::size_t i = 0;
    for (; i < ny; ++i) {
        const Limb t = x[i] + y[i] + carry;
        carry = t >= LIMB_BASE;
        x[i] = carry ? t - LIMB_BASE : t;
    }
    for (; carry != 0 && i < nx; ++i) {
        const Limb t = x[i] + 1;
        carry = t == LIMB_BASE;
        x[i] = carry ? 0 : t;
    }
    return carry;
}

Limb subtractInPlace(Limb* x, std::size_t nx, const Limb* y, std::size_t ny) {
    Limb borrow = 0;
    std::size_t i = 0;
    for (; i < ny; ++i) {
        const Limb t = y[i] + borrow;
        borrow = x[i] < t;
        // With y[i] = LIMB_BASE - 1 and a borrow coming in, t is LIMB_BASE itself: x[i] keeps its
        // value and the borrow passes on.
        x[i] = borrow ? x[i] + LIMB_BASE - t : x[i] - t;
    }
    for (; borrow != 0 && i < nx; ++i) {
        borrow = x[i] == 0;
        x[i] = borrow ? LIMB_BASE - 1 : x[i] - 1;
    }
    return borrow;
}

} // namespace baseconv::decimal::detail
