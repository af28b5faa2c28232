// How often a prime divides a number, for numbers of any size.
#pragma once

#include <baseconv/BigInt.h>

#include <cstdint>
#include <limits>

namespace baseconv::exact::detail {

// Divides x by prime^v, the highest power of `prime` up to prime^cap that divides it, and returns
// v. Precondition: x > 0; prime >= 2 is a prime.
std::uint64_t divideOut(BigInt& x, std::uint64_t prime,
                        std::uint64_t cap = std::numeric_limits<std::uint64_t>::max());

} // namespace baseconv::exact::detail
