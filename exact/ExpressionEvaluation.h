// The evaluation of an expression by its own scan alone, without the plain reader's path that
// evaluate tries first: for the tests and the fuzzers, which compare the two.
#pragma once

#include <baseconv/Expression.h>

namespace baseconv::exact::detail {

ExpressionResult evaluateExpression(std::string_view text, int base,
                                    const EvaluationLimits& limits = {});

} // namespace baseconv::exact::detail
