// The memory limit of the Linux control groups that a process belongs to, read from the files
// that describe them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace baseconv::conversions {

// A whole file's text, or nothing when it cannot be read.
using ReadFile = std::function<std::optional<std::string>(const std::string& path)>;

// The lowest memory limit set on the process's control group or on a group above it, through
// `read`: the groups from /proc/self/cgroup, where their hierarchies are mounted from
// /proc/self/mountinfo, and each group's limit from cgroup v2's memory.max or from
// memory.limit_in_bytes of v1's memory controller. Nothing when no limit is set ("max") or none
// can be read: a file missing, unreadable or not a number counts for nothing.
std::optional<std::uint64_t> cgroupMemoryLimit(const ReadFile& read);

// The file's text from the file system.
std::optional<std::string> readWholeFile(const std::string& path);

} // namespace baseconv::conversions
