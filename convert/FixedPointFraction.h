// The fraction conversion's arithmetic on whole numbers.
//
// Every sum and product of the fraction path keeps at most g_precision + 3 fraction digits, and
// each output digit depends only on the values of the running remainder and of the place value,
// never on the form of their digit arrays. So the loop can run on integers counting units of
// 10^-(g_precision + 3), with the place values as exact integers at their own scales: the same
// digits as the BigDecimal operations, at a fraction of their cost.
#pragma once

#include "BigDecimal.h"

#include <string>
#include <string_view>
#include <vector>

namespace convert_detail {

// Appends `count` raw digits in outBase of the fraction whose digits in inBase are `fraction`,
// given the input weights and output place values of the BigDecimal path and g_precision as that
// path sets it. Returns false, appending nothing, when the values do not fit its fixed-size
// integers or a product would exceed the remainder; the caller then runs the BigDecimal path.
bool appendFixedPointDigits(std::string& text, std::string_view fraction,
                            const std::vector<BigDecimal>& weights,
                            const std::vector<BigDecimal>& places, int count);

} // namespace convert_detail
