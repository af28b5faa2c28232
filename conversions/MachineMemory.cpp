/*
 * Finds the least of the machine's memory and the limits set on the process, starting from the
 * largest 64-bit value, which stays when no query succeeds.
 */
#include "MachineMemory.h"

#include "CgroupMemory.h"

#include <algorithm>
#include <limits>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace baseconv::conversions {

std::uint64_t usableMemory() {
    std::uint64_t usable = std::numeric_limits<std::uint64_t>::max();
#if defined(_WIN32)
    MEMORYSTATUSEX status;
    // Windows wants the structure's size filled in before the call, which fails without it.
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status) != 0)
        usable = std::min<std::uint64_t>(status.ullTotalPhys, status.ullTotalVirtual);
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure, which the casts would turn into a huge number.
    if (pages > 0 && pageSize > 0)
        usable = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    // rlim_cur is the soft limit, the one in force.
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            usable = std::min<std::uint64_t>(usable, limit.rlim_cur);
    }
#endif
#if defined(__linux__)
    // A container's or a service's limit: the physical memory is the whole machine's.
    if (const std::optional<std::uint64_t> group = cgroupMemoryLimit(readWholeFile))
        usable = std::min(usable, *group);
#endif
    return usable;
}

} // namespace baseconv::conversions
