#include "CgroupMemory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace baseconv::conversions {

namespace {

// A hierarchy of groups that can hold a memory limit, where it is mounted.
struct Hierarchy {
    bool unified;          // cgroup v2; else v1's memory controller
    std::string root;      // the group mounted at the mount point ("/" for the whole hierarchy)
    std::string mountedAt; // the mount point, empty for the root folder
};

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

bool lists(std::string_view commaSeparated, std::string_view name) {
    const std::vector<std::string_view> items = split(commaSeparated, ',');
    return std::find(items.begin(), items.end(), name) != items.end();
}

// A path of the mount table, whose space, tab, line feed and backslash are written \040, \011,
// \012 and \134.
std::string unescaped(std::string_view path) {
    std::string text;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto octal = [&](std::size_t at) {
            return at < path.size() && path[at] >= '0' && path[at] <= '7';
        };
        if (path[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            text += static_cast<char>((path[i + 1] - '0') * 64 + (path[i + 2] - '0') * 8 +
                                      (path[i + 3] - '0'));
            i += 3;
        } else {
            text += path[i];
        }
    }
    return text;
}

// The mounts of cgroup v2 and of v1's memory controller, from /proc/self/mountinfo: "ID PARENT
// MAJOR:MINOR ROOT MOUNT-POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER-OPTIONS" a line.
std::vector<Hierarchy> memoryHierarchies(std::string_view mountinfo) {
    std::vector<Hierarchy> found;
    for (const std::string_view line : split(mountinfo, '\n')) {
        const std::vector<std::string_view> fields = split(line, ' ');
        const auto dash = std::find(fields.begin(), fields.end(), "-");
        if (dash - fields.begin() < 6 || fields.end() - dash < 4)
            continue;
        const std::string_view type = dash[1];
        const std::string_view superOptions = dash[3];
        if (type != "cgroup2" && (type != "cgroup" || !lists(superOptions, "memory")))
            continue;
        std::string mountedAt = unescaped(fields[4]);
        if (mountedAt == "/")
            mountedAt.clear(); // so that a folder below it is "/" and its name
        found.push_back({type == "cgroup2", unescaped(fields[3]), std::move(mountedAt)});
    }
    return found;
}

// The process's group in the hierarchy, from /proc/self/cgroup: "ID:CONTROLLERS:PATH" a line,
// cgroup v2's with ID 0 and no controllers.
std::optional<std::string> groupIn(const Hierarchy& hierarchy, std::string_view cgroups) {
    for (const std::string_view line : split(cgroups, '\n')) {
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first == std::string_view::npos ? 0 : first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view id = line.substr(0, first);
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const bool matches =
            hierarchy.unified ? id == "0" && controllers.empty() : lists(controllers, "memory");
        if (matches)
            return std::string(line.substr(second + 1));
    }
    return std::nullopt;
}

// The folder of the group under the mount point; none for a group outside the part mounted.
std::optional<std::string> folderOf(const Hierarchy& hierarchy, const std::string& group) {
    std::string below;
    if (hierarchy.root == "/") {
        below = group;
    } else if (group == hierarchy.root) {
        below = "/";
    } else if (group.size() > hierarchy.root.size() && group.starts_with(hierarchy.root) &&
               group[hierarchy.root.size()] == '/') {
        below = group.substr(hierarchy.root.size());
    } else {
        return std::nullopt;
    }
    if (below.empty() || below.front() != '/')
        return std::nullopt;
    return below == "/" ? hierarchy.mountedAt : hierarchy.mountedAt + below;
}

// A limit file's number; nothing for "max" or anything else that is not a number.
std::optional<std::uint64_t> limitIn(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::uint64_t> cgroupMemoryLimit(const ReadFile& read) {
    const std::optional<std::string> mountinfo = read("/proc/self/mountinfo");
    const std::optional<std::string> cgroups = read("/proc/self/cgroup");
    if (!mountinfo || !cgroups)
        return std::nullopt;
    std::optional<std::uint64_t> lowest;
    for (const Hierarchy& hierarchy : memoryHierarchies(*mountinfo)) {
        const std::optional<std::string> group = groupIn(hierarchy, *cgroups);
        std::optional<std::string> folder = group ? folderOf(hierarchy, *group) : std::nullopt;
        if (!folder)
            continue;
        const char* file = hierarchy.unified ? "/memory.max" : "/memory.limit_in_bytes";
        // The group's own limit and those of the groups above it, up to the mount point's.
        for (;;) {
            if (const std::optional<std::string> text = read(*folder + file))
                if (const std::optional<std::uint64_t> limit = limitIn(*text))
                    lowest = std::min(lowest.value_or(*limit), *limit);
            if (folder->size() <= hierarchy.mountedAt.size())
                break;
            folder->erase(folder->rfind('/'));
        }
    }
    return lowest;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return text;
}

} // namespace baseconv::conversions
