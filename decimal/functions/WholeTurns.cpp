/*
 * Reduces an angle by digit arithmetic instead of repeated subtraction, so the work grows with the
 * angle's length, not its size. Both functions take the remainder of the integer digits one digit
 * at a time and carry the fraction digits over unchanged, which keeps the result exact.
 */
#include "functions/WholeTurns.h"

#include "core/Magnitude.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

BigDecimal withoutWholeTurns(BigDecimal a) {
    const BigDecimal turn(360);
    if (!(a > turn))
        return a;
    a = a - turn;
    if (!(a > turn))
        return a;

    // A difference has at least `scale` digits, so the count below cannot wrap.
    const std::size_t fractionDigits = static_cast<std::size_t>(a.scale);
    const std::size_t integerDigits = a.digits.size() - fractionDigits;
    int degrees = 0;
    for (std::size_t i = 0; i < integerDigits; ++i)
        degrees = (degrees * 10 + a.digits[i]) % 360;
    bool fractionIsZero = true;
    for (std::size_t i = integerDigits; i < a.digits.size(); ++i)
        fractionIsZero = fractionIsZero && a.digits[i] == 0;
    // The range is (0, 360]: 1080 becomes 720 above, remainder 0, and must give 360, while 720.5
    // gives .5.
    if (degrees == 0 && fractionIsZero)
        degrees = 360;

    BigDecimal reduced;
    reduced.scale = a.scale;
    if (degrees > 0)
        reduced.digits = BigDecimal(degrees).digits;
    reduced.digits.insert(reduced.digits.end(),
                          a.digits.begin() + static_cast<std::ptrdiff_t>(integerDigits),
                          a.digits.end());
    return reduced;
}

BigDecimal nearestRemainder(const BigDecimal& a, int modulus) {
    // |a| = I + F with F the fraction: I mod modulus from the integer digits, F as it is.
    const std::int64_t size = static_cast<std::int64_t>(a.digits.size());
    const std::int64_t integerDigits = std::max<std::int64_t>(0, size - a.scale);
    int remainder = 0;
    for (std::int64_t i = 0; i < integerDigits; ++i)
        remainder = (remainder * 10 + a.digits[static_cast<std::size_t>(i)]) % modulus;
    BigDecimal r = BigDecimal(remainder);
    // Restores the zeros a short fraction leaves unwritten: digit 5 at scale 2 needs one before
    // it.
    r.digits.insert(r.digits.end(),
                    static_cast<std::size_t>(std::max<std::int64_t>(0, a.scale - size)), 0);
    r.digits.insert(r.digits.end(), a.digits.begin() + static_cast<std::ptrdiff_t>(integerDigits),
                    a.digits.end());
    r.scale = a.scale;
    r.sign = a.sign;
    const BigDecimal half(modulus / 2);
    // With modulus 180, 170 becomes -10, and -90 becomes 90 because the lower end is excluded.
    if (compareMagnitudes(r, half) > 0 || (r.isNegative() && compareMagnitudes(r, half) == 0))
        r = r.isNegative() ? r + BigDecimal(modulus) : r - BigDecimal(modulus);
    return r;
}

} // namespace baseconv::decimal::detail
