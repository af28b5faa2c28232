// Removing whole turns and half turns from an angle, shared by the trigonometric functions; not
// part of the public interface.
#pragma once

#include <baseconv/BigDecimal.h>

namespace baseconv::decimal::detail {

// What `while (a > 360) a = a - 360` leaves, without a loop that grows with the angle.
//
// The first subtraction is made as written: an angle that is above 360 only through leading zeros
// (0090 has four integer digits) borrows through there and leaves a large value starting with 9.
// Every later step works on a value without leading zeros, where the comparison and the exact
// subtraction are plain arithmetic at a fixed scale: the loop stops at the value in (0, 360]
// that is congruent to it modulo 360, written without leading zeros (a value below one keeps
// exactly its fraction digits).
// Precondition: a carries no marker.
BigDecimal withoutWholeTurns(BigDecimal a);

// a less the multiple of `modulus` that leaves it in (-modulus/2, modulus/2], exactly.
// Precondition: a carries no marker; modulus is even and positive.
BigDecimal nearestRemainder(const BigDecimal& a, int modulus);

} // namespace baseconv::decimal::detail
