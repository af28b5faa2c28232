#include "functions/WholeTurns.h"

#include <cstddef>

namespace baseconv {

namespace decimal {

BigDecimal withoutWholeTurns(BigDecimal a) {
    const BigDecimal turn(360);
    if (!(a > turn))
        return a;
    a = a - turn;
    if (!(a > turn))
        return a;

    const std::size_t fractionDigits = static_cast<std::size_t>(a.scale);
    const std::size_t integerDigits = a.digits.size() - fractionDigits;
    int degrees = 0;
    for (std::size_t i = 0; i < integerDigits; ++i)
        degrees = (degrees * 10 + a.digits[i]) % 360;
    bool fractionIsZero = true;
    for (std::size_t i = integerDigits; i < a.digits.size(); ++i)
        fractionIsZero = fractionIsZero && a.digits[i] == 0;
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

} // namespace decimal

} // namespace baseconv
