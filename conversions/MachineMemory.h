// How much memory a conversion may take on this machine: baseconv's bound, and the desktop
// views'.
#pragma once

#include <cstdint>

namespace baseconv::conversions {

// The machine's physical memory, or less where the process is limited (ulimit -v, ulimit -d, the
// memory limit of its control group on Linux): a result needing more could never be made. The
// largest value when nothing can be found.
std::uint64_t usableMemory();

} // namespace baseconv::conversions
