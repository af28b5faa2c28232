// Writing an exact number as a fraction N/D in a base.
#pragma once

#include <baseconv/NumberWriter.h>

#include <string>

namespace baseconv::exact {

// Writes x in options.base as its reduced fraction: '-' for a negative value, the numerator's
// digits, then '/' and the denominator's, or only the numerator for a whole number ("1/7",
// "-22/7", "FF"). Grouping puts a space before each group of options.grouping digits counted
// from the right in both numbers ("1 000/7"); lower case as writeNumber has it. The digit budget
// and the rounding do not apply: the fraction is always exact, and reads back as x through
// evaluate (and readNumber). Time below quadratic in the numbers' lengths; memory, their digits.
// Never throws but for lack of memory.
BASECONV_EXACT_API std::string writeFraction(const ExactNumber& x, const WriteOptions& options);

} // namespace baseconv::exact
