/*
 * Checks how much memory systemMemoryRoom reports as left, given the system's available memory and
 * the limits of the control groups the process is in. Each case writes a small imitation of the
 * kernel's files to a temporary folder and passes its paths in, so the result does not depend on
 * the machine running the test.
 */
#include "reading/memory_budget.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quelmora {
namespace {

constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20U;

// A copy of /proc and /sys/fs/cgroup in a folder of its own, holding only the files given.
class FakeSystem {
public:
    // The process id keeps parallel test runs apart and the counter keeps objects within one run
    // apart, so no two share a folder.
    explicit FakeSystem(const std::vector<std::pair<std::string, std::string>>& files) {
        m_root =
            std::filesystem::temp_directory_path() /
            ("quelmora-memory-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++));
        for (const auto& [path, text] : files) {
            const std::filesystem::path file = m_root / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
    }
    // A copy would name the same folder, and whichever object died first would delete it under the
    // other.
    FakeSystem(const FakeSystem&) = delete;
    FakeSystem& operator=(const FakeSystem&) = delete;
    ~FakeSystem() {
        // The overload taking an error code reports a failed removal there instead of throwing
        // from the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    [[nodiscard]] MemoryFiles files() const { return {m_root / "proc", m_root / "cgroup"}; }

private:
    static inline int s_count = 0;
    std::filesystem::path m_root;
};

// Gives a size in bytes with a line end, as the kernel's files hold it: 512 becomes "536870912\n".
std::string bytes(std::uint64_t mebibytes) {
    return std::to_string(mebibytes * kMebibyte) + "\n";
}

const std::string kMeminfo =
    "MemTotal:       16384000 kB\nMemFree:         1024000 kB\nMemAvailable:    8192000 kB\n";
// The kB of meminfo are units of 1024 bytes, so this is 8000 MiB, more than any finite group limit
// used below.
constexpr std::uint64_t kMemAvailable = std::uint64_t{8192000} * 1024;

TEST(MemoryBudgetTest, ReadsWhatTheSystemAndTheControlGroupsLeave) {
    struct RoomCase {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::optional<std::uint64_t> room;
    };
    // The smallest room wins. With a group at "max" and a parent at 300 MiB using 250, the answer
    // is 50 MiB. The huge version 1 limit leaves more than MemAvailable, so the latter is the
    // answer. Usage of 11 MiB against a limit of 10 must give 0 rather than wrap around in
    // unsigned arithmetic.
    const RoomCase cases[] = {
        {"available memory alone", {{"proc/meminfo", kMeminfo}}, kMemAvailable},
        {"nothing told", {}, std::nullopt},
        {"version 2 group under its limit",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "0::/app/run\n"},
          {"cgroup/app/run/memory.max", bytes(512)},
          {"cgroup/app/run/memory.current", bytes(200)}},
         312 * kMebibyte},
        {"version 2 parent tighter than the group",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "0::/app/run\n"},
          {"cgroup/app/run/memory.max", "max\n"},
          {"cgroup/app/run/memory.current", bytes(100)},
          {"cgroup/app/memory.max", bytes(300)},
          {"cgroup/app/memory.current", bytes(250)}},
         50 * kMebibyte},
        {"version 2 beside version 1",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "4:memory:/\n0::/job\n"},
          {"cgroup/unified/job/memory.max", bytes(64)},
          {"cgroup/unified/job/memory.current", bytes(16)}},
         48 * kMebibyte},
        {"version 1 group under its limit",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "5:devices:/\n4:memory:/docker/abc\n1:cpu:/\n"},
          {"cgroup/memory/docker/abc/memory.limit_in_bytes", bytes(1024)},
          {"cgroup/memory/docker/abc/memory.usage_in_bytes", bytes(1000)}},
         24 * kMebibyte},
        {"version 1 group seen as the root of its mount",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "4:memory:/docker/abc\n"},
          {"cgroup/memory/memory.limit_in_bytes", bytes(256)},
          {"cgroup/memory/memory.usage_in_bytes", bytes(56)}},
         200 * kMebibyte},
        {"version 1 memory among other controllers",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "3:cpu,memory:/batch\n"},
          {"cgroup/memory/batch/memory.limit_in_bytes", bytes(128)},
          {"cgroup/memory/batch/memory.usage_in_bytes", bytes(28)}},
         100 * kMebibyte},
        {"version 1 without a limit",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "4:memory:/\n"},
          {"cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
          {"cgroup/memory/memory.usage_in_bytes", bytes(3000)}},
         kMemAvailable},
        {"usage above the limit leaves nothing",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "0::/full\n"},
          {"cgroup/full/memory.max", bytes(10)},
          {"cgroup/full/memory.current", bytes(11)}},
         0},
        {"a group with no available memory told",
         {{"proc/self/cgroup", "0::/\n"},
          {"cgroup/memory.max", bytes(40)},
          {"cgroup/memory.current", bytes(8)}},
         32 * kMebibyte},
    };
    for (const RoomCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Lives for one iteration, so its files are removed before the next case writes its own.
        const FakeSystem system(row.files);
        EXPECT_EQ(systemMemoryRoom(system.files()), row.room);
    }
}

}  // namespace
}  // namespace quelmora
