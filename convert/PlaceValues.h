// The place values of the fraction conversion: the powers base^-1, base^-2, ... as the repeated
// cut-off division by the base produces them at a given precision. They depend only on the base
// and the precision, so each table is computed once, on first use, and shared by later calls.
#pragma once

#include "BigDecimal.h"

#include <vector>

namespace convert_detail {

// The first `count` (at most 64) values 1 / base, (1 / base) / base, ..., each the quotient of
// the one before by BigDecimal(base) at precision maxOut + 10 (maxOut in 10 to 63). Sets
// g_precision to maxOut + 10.
const std::vector<BigDecimal>& placeValues(int base, int maxOut);

} // namespace convert_detail
