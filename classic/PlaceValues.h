// The place values of the fraction conversion: the powers base^-1, base^-2, ... as the repeated
// cut-off division by the base produces them at the precision maxOut + 10, held as fixed-point
// integers in units of 10^-(maxOut + 13), the last fraction place any sum or product of the
// conversion keeps. They depend only on the base and maxOut, so each table is computed once, on
// first use, and shared by later calls.
#pragma once

#include "WideInteger.h"

#include <array>
#include <cstdint>
#include <vector>

namespace baseconv::classic::detail {

// A place value v with U = maxOut + 13: the product d v cut to U fraction digits (what
// BigDecimal's multiplication gives) and the exact d v, both in units of 10^-U, are d * units plus
// a small extra, the first rounded down and the second up.
struct PlaceValue {
    static constexpr int MAX_FACTOR = 69; // d runs from 0 to here, one past the largest digit
    WideInteger units;                    // floor(v 10^U)
    std::array<std::uint8_t, MAX_FACTOR + 1> cutExtra{};  // floor(d v 10^U) - d units
    std::array<std::uint8_t, MAX_FACTOR + 1> ceilExtra{}; // ceil(d v 10^U) - d units
    double inverse = 0;                                   // 1 / units, for estimates
};

// The first maxDigits(base) + 1 place values of the base (enough for an input fraction of that
// base and for the output digits when it is the output base) at precision maxOut + 10, maxOut in
// 10 to 63. Sets g_precision to maxOut + 10.
const std::vector<PlaceValue>& placeValues(int base, int maxOut);

} // namespace baseconv::classic::detail
