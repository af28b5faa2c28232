// Sums and differences of limb arrays in place, for the limb products and quotients. Not part of
// the public interface.
#pragma once

#include "words/Limb.h"

#include <cstddef>

namespace baseconv::decimal::detail {

// x (nx limbs) += y (ny <= nx limbs); returns the limb carried out of x (0 or 1).
Limb addInPlace(Limb* x, std::size_t nx, const Limb* y, std::size_t ny);
// x (nx limbs) -= y (ny <= nx limbs); returns the borrow out of x (0 or 1).
Limb subtractInPlace(Limb* x, std::size_t nx, const Limb* y, std::size_t ny);

} // namespace baseconv::decimal::detail
