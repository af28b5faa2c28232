// evaluate: the plain reader's path first, the expression scan for the rest. A unit of its own,
// so that the scan's state, a few hundred bytes, is not inlined into the plain path and set up on
// every plain number.
#include <baseconv/Expression.h>

#include "ExpressionEvaluation.h"
#include "PlainReading.h"

namespace baseconv::exact {

ExpressionResult evaluate(std::string_view text, int base, const EvaluationLimits& limits) {
    // A plain number (a sign, one literal, perhaps a whole denominator) has the same value as an
    // expression: it takes the plain reader's shorter path.
    return detail::readPlainNumber<ExpressionResult>(text, base, [&](const ReadError&) {
        return detail::evaluateExpression(text, base, limits);
    });
}

} // namespace baseconv::exact
