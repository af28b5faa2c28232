/*
 * Lets word-float callers use the fixed-point tapered summation.
 */
#include "series/PowerSeries.h"

#include "float/FixedPoint.h"
#include "series/TaperedSeries.h"

namespace baseconv::decimal::detail {

WordFloat powerSeries(const WordFloat& u, std::size_t terms, CoefficientSteps steps,
                      std::size_t n) {
    // Fixed point holds only |u|, so its sign goes separately, as the alternating flag.
    return fromFixed(taperedSeries(toFixed(u, n), u.negative, terms, steps, n), n);
}

} // namespace baseconv::decimal::detail
