// How much memory baseconv may take on this machine.
#pragma once

#include <cstdint>

namespace baseconv::cli {

// The machine's physical memory, or less where the process is limited (ulimit -v, ulimit -d):
// a result needing more could never be made. The largest value when nothing can be found.
std::uint64_t usableMemory();

} // namespace baseconv::cli
