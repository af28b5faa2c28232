#include "float/SquareRoot.h"

#include "float/IntegerSquareRoot.h"
#include "float/NewtonIteration.h"

namespace baseconv::decimal::detail {

namespace {

WordFloat squareRootOfInteger(const WordFloat& a, std::size_t n) {
    if (a.isZero())
        return WordFloat();
    // An integer of 2n + 2 words or one more, at an even exponent 2f: its root has n + 1 words at
    // the exponent f.
    std::int64_t low = a.top() - static_cast<std::int64_t>(2 * n + 2);
    if (low % 2 != 0)
        --low;
    Words u(static_cast<std::size_t>(a.top() - low), 0);
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        const std::int64_t at = a.exponent + static_cast<std::int64_t>(i);
        if (at >= low)
            u[static_cast<std::size_t>(at - low)] = a.words[i];
    }
    WordFloat root;
    root.words = integerSquareRoot(u);
    root.exponent = low / 2;
    normalize(root);
    truncate(root, n);
    return root;
}

} // namespace

WordFloat squareRoot(const WordFloat& a, std::size_t n) {
    if (n <= NEWTON_WORDS || a.isZero())
        return squareRootOfInteger(a, n);
    return squareRootByNewton(a, n);
}

} // namespace baseconv::decimal::detail
