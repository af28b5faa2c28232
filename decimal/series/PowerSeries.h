// Power series whose coefficients step by small factors, summed on word floats. Not part of the
// public interface.
#pragma once

#include "float/WordFloat.h"
#include "series/CoefficientSteps.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// c_0 + c_1 u + ... + c_(terms-1) u^(terms-1) for |u| < 1, to n words: u in fixed point to n
// fraction words, the sum by the tapered series (series/TaperedSeries.h), the result a word
// float again.
WordFloat powerSeries(const WordFloat& u, std::size_t terms, CoefficientSteps steps, std::size_t n);

} // namespace baseconv::decimal::detail
