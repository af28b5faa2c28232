// The constants of the elementary functions to any precision: pi and ln 10 on word floats. Not
// part of the public interface.
#pragma once

#include "functions/WordFloat.h"

#include <cstddef>

namespace baseconv {

namespace decimal {

// The constant to n words, with an error below one unit of the last. Each is computed the first
// time a precision asks for more words than are kept, and kept for the process: one value of each,
// grown when a longer one is needed, cut for shorter requests. Safe to call from any thread.
WordFloat pi(std::size_t n);
WordFloat lnTen(std::size_t n);

} // namespace decimal

} // namespace baseconv
