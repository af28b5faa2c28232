// The fraction part of a conversion: carried from one base to the other with the digits of
// BigDecimal's cut-off arithmetic at a precision tied to the output base, then cleaned of trailing
// zeros and of an overflowing last digit.
#pragma once

#include <string>
#include <string_view>

namespace baseconv::classic::detail {

// Appends the point and maxDigits(outBase) + 1 raw fraction digits of `fraction` (symbols of
// inBase) in outBase. Sets g_precision to maxDigits(outBase) + 10 and leaves it there. A raw
// digit may equal outBase (its symbol lies above the highest symbol of outBase) where the
// cut-off arithmetic makes a quotient reach the base.
void appendFractionDigits(std::string& text, std::string_view fraction, int inBase, int outBase);

// Removes "0" characters from the end of the text, stopping at the point.
void dropTrailingZeros(std::string& text);

// When the last character lies above the highest symbol of outBase, rounds it into the digits
// before it: each such digit becomes "0" and the one on its left is raised, as far left as the
// carry goes. A carry out of the first fraction digit goes on into the integer digits, which grow
// by a digit where needed (an empty integer part becomes "1"); only then the result is true.
bool roundOverflowingDigit(std::string& text, int outBase);

} // namespace baseconv::classic::detail
