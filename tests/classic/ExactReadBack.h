// The exact engine's answer to what the exactness indicator claims: whether a result of the
// window's converter, read back in the output base, has the value of its input.
#pragma once

#include <string>

namespace baseconv {

namespace testing_support {

// Both texts are read as the window's converter reads them (spaces ignored, lower case folded
// below base 43, a point without digits is zero). A result that is no number of outBase (a digit
// equal to the base left inside it) does not read back: false.
bool readsBackAsInput(const std::string& input, int inBase, const std::string& result, int outBase);

// "E" or "NE", as readsBackAsInput decides.
std::string exactnessByExactEngine(const std::string& input, int inBase, const std::string& result,
                                   int outBase);

} // namespace testing_support

} // namespace baseconv
