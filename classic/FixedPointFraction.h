// The fraction conversion's arithmetic on whole numbers.
//
// Every sum and product of the fraction path keeps at most g_precision + 3 fraction digits, and
// each output digit depends only on the values of the running remainder and of the place value,
// never on the form of their digit arrays. So the loop runs on integers counting units of
// 10^-(g_precision + 3), with the place values in the same units: the digits of the BigDecimal
// operations, at a fraction of their cost, for every input of the converter's domain.
#pragma once

#include <string>
#include <string_view>

namespace baseconv::classic::detail {

// Appends maxDigits(outBase) + 1 raw digits in outBase of the fraction whose digits in inBase are
// `fraction` (symbols of inBase, at most maxDigits(inBase) of them): the digits that the
// BigDecimal operations give at precision maxDigits(outBase) + 10, which this sets.
//
// Those operations: frac is the sum of BigDecimal(d) * weight[k] over the input digits d, the
// weights being the place values of inBase; then per output digit, with the place values of
// outBase, d = the integer part of frac / place, and frac becomes the difference of the
// magnitudes of frac and place * BigDecimal(d). A digit may equal outBase where the cut-off
// values make a quotient reach the base.
void appendFixedPointDigits(std::string& text, std::string_view fraction, int inBase, int outBase);

} // namespace baseconv::classic::detail
