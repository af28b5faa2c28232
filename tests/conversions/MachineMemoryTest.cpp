// The memory a conversion may take: the machine's, less what the process is limited to by its
// resource limits and its control groups, found from the files that describe them.
#include "MachineMemory.h"
#include "CgroupMemory.h" // internal: the control groups' files read

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace baseconv::conversions;

namespace {

// The mount lines of the hierarchies, as /proc/self/mountinfo writes them.
const std::string UNIFIED = "30 25 0:26 / /sys/fs/cgroup rw,nosuid,nodev shared:4 - cgroup2 "
                            "cgroup2 rw,nsdelegate,memory_recursiveprot\n";
// In mountinfo the fourth field is the folder of the hierarchy that is mounted and the fifth is
// where it is mounted. After the lone "-" come the file system type, the source and the options,
// and for v1 the options name the controller.
const std::string V1_MEMORY = "40 36 0:36 / /sys/fs/cgroup/memory rw,relatime shared:19 - cgroup "
                              "cgroup rw,memory\n";
// Differs from V1_MEMORY in its mount point and its controller, not in its type. The case using it
// puts a limit of 1 below this mount, so taking the wrong v1 hierarchy would give 1 instead of
// 1073741824.
const std::string V1_CPU = "37 36 0:33 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n";
// Mounts that are no control group hierarchies. The tmpfs sits on the very folder where UNIFIED is
// mounted and above the v1 mount points, so a mount has to be chosen by its type and not by its
// path.
const std::string ROOT = "22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
                         "36 27 0:32 / /sys/fs/cgroup rw - tmpfs tmpfs rw,mode=755\n";

// One imagined machine, given as the text of its files, and the limit that must be found there.
struct Case {
    const char* name;
    std::string mountinfo;
    std::string cgroup; // /proc/self/cgroup
    // Limit files by full path. A path missing here reads as a file that does not exist.
    std::map<std::string, std::string> files;
    // Empty where nothing limits the process, which differs from a limit of 0.
    std::optional<std::uint64_t> limit;
};

} // namespace

TEST(CgroupMemoryTest, TheLowestLimitOfTheGroupAndThoseAboveIt) {
    // Where a mount shows only /docker/abc, that prefix is taken off the group's path:
    // /docker/abc/inner is looked up as inner below the mount point. /docker/abcdef shares the
    // letters but not the folder, so it has no limit, even with a file planted at def. The \040 in
    // a mount point is mountinfo's octal escape for a space. The huge v1 values are ordinary
    // numbers that lose to the lower 1073741824.
    const Case cases[] = {
        {"a container's own group, v2",
         ROOT + UNIFIED,
         "0::/\n",
         {{"/sys/fs/cgroup/memory.max", "536870912\n"}},
         536870912},
        {"no limit set", ROOT + UNIFIED, "0::/\n", {{"/sys/fs/cgroup/memory.max", "max\n"}}, {}},
        {"the root group has no file", ROOT + UNIFIED, "0::/\n", {}, {}},
        {"a service's group, a limit above it the lower",
         ROOT + UNIFIED,
         "0::/user.slice/user-1000.slice/session-2.scope\n",
         {{"/sys/fs/cgroup/user.slice/user-1000.slice/session-2.scope/memory.max", "max\n"},
          {"/sys/fs/cgroup/user.slice/user-1000.slice/memory.max", "2147483648\n"},
          {"/sys/fs/cgroup/user.slice/memory.max", "4294967296\n"}},
         2147483648},
        {"the group's own limit the lower",
         ROOT + UNIFIED,
         "0::/system.slice/a.service\n",
         {{"/sys/fs/cgroup/system.slice/a.service/memory.max", "1048576"},
          {"/sys/fs/cgroup/system.slice/memory.max", "4294967296"}},
         1048576},
        {"v1's memory controller, beside others",
         ROOT + V1_CPU + V1_MEMORY,
         "5:cpu:/\n4:memory:/process_api/f4a7\n0::/\n",
         {{"/sys/fs/cgroup/memory/process_api/f4a7/memory.limit_in_bytes", "1073741824\n"},
          {"/sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", "9223372036854771712\n"},
          {"/sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
          {"/sys/fs/cgroup/cpu/process_api/f4a7/memory.limit_in_bytes", "1"}},
         1073741824},
        {"v1 and v2 side by side: the lower",
         ROOT + V1_MEMORY +
             "46 36 0:42 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw,nsdelegate\n",
         "4:memory:/a\n0::/a\n",
         {{"/sys/fs/cgroup/memory/a/memory.limit_in_bytes", "3000000000"},
          {"/sys/fs/cgroup/unified/a/memory.max", "2000000000"}},
         2000000000},
        {"v1 mounted from the group itself (a container without its own namespace)",
         ROOT + "40 36 0:36 /docker/abc /sys/fs/cgroup/memory ro - cgroup cgroup rw,memory\n",
         "9:memory:/docker/abc\n",
         {{"/sys/fs/cgroup/memory/memory.limit_in_bytes", "268435456"}},
         268435456},
        {"a group below the mounted one",
         ROOT + "40 36 0:36 /docker/abc /sys/fs/cgroup/memory ro - cgroup cgroup rw,memory\n",
         "9:memory:/docker/abc/inner\n",
         {{"/sys/fs/cgroup/memory/inner/memory.limit_in_bytes", "134217728"},
          {"/sys/fs/cgroup/memory/memory.limit_in_bytes", "268435456"}},
         134217728},
        {"a group outside the part mounted",
         ROOT + "40 36 0:36 /docker/abc /sys/fs/cgroup/memory ro - cgroup cgroup rw,memory\n",
         "9:memory:/docker/abcdef\n",
         {{"/sys/fs/cgroup/memory/memory.limit_in_bytes", "268435456"},
          {"/sys/fs/cgroup/memory/def/memory.limit_in_bytes", "268435456"}},
         {}},
        {"a mount point with a space in it",
         "30 25 0:26 / /mnt/cgroup\\040two rw - cgroup2 none rw\n",
         "0::/a\n",
         {{"/mnt/cgroup two/a/memory.max", "65536"}},
         65536},
        {"a hierarchy mounted at the root folder",
         "30 25 0:26 / / rw - cgroup2 none rw\n",
         "0::/a\n",
         {{"/a/memory.max", "65536"}, {"/memory.max", "32768"}},
         32768},
        {"a limit that is not a number counts for nothing",
         ROOT + UNIFIED,
         "0::/a/b\n",
         {{"/sys/fs/cgroup/a/b/memory.max", "12abc\n"},
          {"/sys/fs/cgroup/a/memory.max", "-1\n"},
          {"/sys/fs/cgroup/memory.max", "\n"}},
         {}},
        {"no control group mounted", ROOT, "0::/\n", {{"/sys/fs/cgroup/memory.max", "4096"}}, {}},
        {"v2 mounted, the process in none of its groups",
         ROOT + UNIFIED,
         "4:memory:/a\n",
         {{"/sys/fs/cgroup/a/memory.max", "4096"}},
         {}},
        {"a line without a separator or with too few fields",
         "30 25 0:26 / /sys/fs/cgroup rw cgroup2 cgroup2 rw\n- cgroup2\n",
         "0::/\n",
         {{"/sys/fs/cgroup/memory.max", "4096"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The return type is spelled out because the branches return a plain string and an
        // optional, from which no single type could be deduced.
        const auto read = [&](const std::string& path) -> std::optional<std::string> {
            if (path == "/proc/self/mountinfo")
                return c.mountinfo;
            if (path == "/proc/self/cgroup")
                return c.cgroup;
            const auto found = c.files.find(path);
            return found == c.files.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(cgroupMemoryLimit(read), c.limit);
    }
}

// With neither process file readable the answer is no limit, not an error. The second check is on
// the real file system, where a missing file gives nullopt and not an empty text.
TEST(CgroupMemoryTest, NothingWithoutTheProcessFiles) {
    EXPECT_EQ(cgroupMemoryLimit([](const std::string&) { return std::nullopt; }), std::nullopt);
    EXPECT_EQ(readWholeFile("/no/such/folder/memory.max"), std::nullopt);
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

namespace {

// usableMemory() in a child process whose limit of `resource` is `bytes`.
std::uint64_t usableMemoryUnder(int resource, std::uint64_t bytes) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 0;
    // The limit is set in a child so that the test process and the tests after this one keep their
    // own. A 0 from this function means that some step failed.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        rlimit limit{};
        // Reads the present limits first, so that only the soft one changes. With the hard limit
        // left at zero, setrlimit would refuse a higher soft one.
        getrlimit(resource, &limit);
        limit.rlim_cur = bytes;
        // Stays 0 if the limit cannot be set, which the caller's check for more than 0 reports.
        std::uint64_t usable = 0;
        if (setrlimit(resource, &limit) == 0)
            usable = usableMemory();
        const bool written = write(pipeEnds[1], &usable, sizeof usable) == sizeof usable;
        // Leaves without running exit handlers or flushing the output buffers copied from the
        // parent, and without returning into the test, which would then run on in two processes.
        _exit(written ? 0 : 1);
    }
    // The parent's own copy of the write end must be closed before the read. Otherwise a child
    // that died without writing would leave the read waiting forever instead of seeing the end of
    // the pipe.
    close(pipeEnds[1]);
    std::uint64_t usable = 0;
    // The :: is needed because the variable being declared already hides the function read here.
    const bool read = ::read(pipeEnds[0], &usable, sizeof usable) == sizeof usable;
    close(pipeEnds[0]);
    int status = 0;
    // Collects the ended child so that no zombie stays behind. Its status is not looked at, since
    // a short read already tells of a failure.
    waitpid(child, &status, 0);
    return read ? usable : 0;
}

} // namespace

TEST(MachineMemoryTest, AProcessLimitBoundsTheMachinesMemory) {
    // The cast comes before the product, so that it is computed in 64 bits even where long has 32.
    const std::uint64_t machine =
        static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    ASSERT_GT(machine, 0u);
    EXPECT_LE(usableMemory(), machine);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's shadow memory already takes far more address space than any limit below
    // the machine's memory, so the child could not allocate at all.
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#endif
    // Below what the machine has, whatever else limits the process.
    const std::uint64_t limit = std::min<std::uint64_t>(machine / 2, std::uint64_t{1} << 40);
    // The address space and the data size are limited one at a time, each in a fresh child, so
    // each must lower the answer by itself. On a machine with 16 GiB the limit is 8 GiB; from 2
    // TiB upwards it stays at 1 TiB.
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        SCOPED_TRACE(resource == RLIMIT_AS ? "ulimit -v" : "ulimit -d");
        const std::uint64_t usable = usableMemoryUnder(resource, limit);
        // Needed beside the upper bound, which the 0 of a failed child would also meet.
        EXPECT_GT(usable, 0u);
        EXPECT_LE(usable, limit);
    }
}

#endif
