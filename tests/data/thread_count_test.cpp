/*
 * Checks the two limits on how many threads are worth starting: control group quotas and processor
 * affinity. For quotas, each case writes a small fake tree into the temporary folder and passes
 * cgroupProcessors mount and group texts that point into it, so the machine's own groups play no
 * part. For affinity, the test narrows the real mask of its own thread and asks usableThreads.
 */
#include "data/thread_count.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quelmora {
namespace {

/// A file of a fake control group tree, relative to the tree's folder.
struct TreeFile {
    const char* path;
    const char* text;
};

TEST(CgroupProcessors, TakesTheSmallestQuotaOnTheGroupsPath) {
    struct Case {
        const char* name;
        /// Lines of /proc/self/mounts; "@" stands for the tree's folder.
        std::string mounts;
        // Lines as in /proc/self/cgroup: "0::/app" names a v2 group, "4:cpu,cpuacct:/app" a v1
        // group with its controllers.
        const char* groups;
        std::vector<TreeFile> files;
        // Empty when no quota applies or none can be read.
        std::optional<unsigned> processors;
    };
    const char* const v2Mount = "cgroup2 @/v2 cgroup2 rw,nosuid,nodev,noexec,relatime 0 0\n";
    const char* const v1Mount =
        "cgroup @/cpu cgroup rw,nosuid,nodev,noexec,relatime,cpu,cpuacct 0 0\n";
    // A quota is time divided by period, rounded up: 250000 / 100000 is 2.5 and gives 3. V2 keeps
    // both numbers in cpu.max, v1 in two files, where -1 means no limit. In V2SmallestOnThePath
    // the parent allows 4 and the group 100000 / 50000 = 2, so the group's own limit wins.
    const Case cases[] = {
        {"NoControlGroups", "proc /proc proc rw 0 0\n", "0::/\n", {}, std::nullopt},
        {"V2WithoutQuota",
         v2Mount,
         "0::/app\n",
         {{"v2/app/cpu.max", "max 100000\n"}},
         std::nullopt},
        // 1.5 processors' worth of time: two threads keep it busy.
        {"V2QuotaRoundedUp", v2Mount, "0::/app\n", {{"v2/app/cpu.max", "150000 100000\n"}}, 2},
        {"V2QuotaBelowOneProcessor",
         v2Mount,
         "0::/app\n",
         {{"v2/app/cpu.max", "20000 100000\n"}},
         1},
        {"V2QuotaOfAParentGroup",
         v2Mount,
         "0::/user/app\n",
         {{"v2/user/cpu.max", "300000 100000\n"}, {"v2/user/app/cpu.max", "max 100000\n"}},
         3},
        {"V2SmallestOnThePath",
         v2Mount,
         "0::/user/app\n",
         {{"v2/user/cpu.max", "400000 100000\n"}, {"v2/user/app/cpu.max", "100000 50000\n"}},
         2},
        // In a container the mount shows the container's own group, not the host's path.
        {"V2GroupOfAnotherNamespace",
         v2Mount,
         "0::/docker/abc\n",
         {{"v2/cpu.max", "200000 100000\n"}},
         2},
        {"V2UnreadableQuota", v2Mount, "0::/app\n", {{"v2/app/cpu.max", "lots\n"}}, std::nullopt},
        {"V1Quota",
         v1Mount,
         "4:cpu,cpuacct:/app\n",
         {{"cpu/app/cpu.cfs_quota_us", "250000\n"}, {"cpu/app/cpu.cfs_period_us", "100000\n"}},
         3},
        {"V1WithoutQuota",
         v1Mount,
         "4:cpu,cpuacct:/app\n",
         {{"cpu/app/cpu.cfs_quota_us", "-1\n"}, {"cpu/app/cpu.cfs_period_us", "100000\n"}},
         std::nullopt},
        // A mount of the cpuacct controller alone holds no quota.
        {"V1OtherController",
         "cgroup @/cpu cgroup rw,cpuacct 0 0\n",
         "4:cpuacct:/app\n",
         {{"cpu/app/cpu.cfs_quota_us", "100000\n"}, {"cpu/app/cpu.cfs_period_us", "100000\n"}},
         std::nullopt},
        {"V1AndV2TheSmaller",
         std::string(v2Mount) + v1Mount,
         "4:cpu,cpuacct:/app\n0::/app\n",
         {{"v2/app/cpu.max", "500000 100000\n"},
          {"cpu/app/cpu.cfs_quota_us", "400000\n"},
          {"cpu/app/cpu.cfs_period_us", "100000\n"}},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path tree =
            std::filesystem::path(testing::TempDir()) / "cgroup-tree" / c.name;
        // Files left by a run that broke off could add a quota the case does not list.
        std::filesystem::remove_all(tree);
        std::filesystem::create_directories(tree / "v2");
        std::filesystem::create_directories(tree / "cpu");
        for (const TreeFile& file : c.files) {
            std::filesystem::create_directories((tree / file.path).parent_path());
            // The unnamed stream closes at the end of the statement, so the text is on file before
            // cgroupProcessors reads it.
            std::ofstream(tree / file.path) << file.text;
        }
        std::string mounts = c.mounts;
        // A loop, because V1AndV2TheSmaller joins two mount lines, each with its own "@".
        for (std::size_t at = mounts.find('@'); at != std::string::npos; at = mounts.find('@')) {
            mounts.replace(at, 1, tree.string());
        }
        EXPECT_EQ(cgroupProcessors(mounts, c.groups), c.processors);
        std::filesystem::remove_all(tree);
    }
}

/// Restricts the calling thread to the first @p count processors it may run on, for the
/// object's life.
class NarrowedAffinity {
public:
    explicit NarrowedAffinity(int count) {
        CPU_ZERO(&m_before);
        EXPECT_EQ(::sched_getaffinity(0, sizeof m_before, &m_before), 0);
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        // Only processors already allowed are taken: from 2, 3 and 5 a count of 2 keeps 2 and 3.
        // If the count is larger than what is allowed, the whole set stays.
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &m_before)) {
                CPU_SET(cpu, &narrowed);
                ++taken;
            }
        }
        EXPECT_EQ(::sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
    }
    // Puts the saved mask back, so later tests in the process run unrestricted.
    ~NarrowedAffinity() { ::sched_setaffinity(0, sizeof m_before, &m_before); }
    // A copy would restore the mask a second time, possibly undoing a newer narrowing.
    NarrowedAffinity(const NarrowedAffinity&) = delete;
    NarrowedAffinity& operator=(const NarrowedAffinity&) = delete;

private:
    cpu_set_t m_before;
};

TEST(UsableThreads, FollowTheProcessorsTheProcessMayRunOn) {
    {
        // Each object has its own block, so the mask is restored before the next one reads it;
        // otherwise the second would find just one processor to choose from.
        const NarrowedAffinity one(1);
        EXPECT_EQ(usableThreads(), 1U);
    }
    {
        const NarrowedAffinity two(2);
        // A range, since the machine may allow only one processor to begin with.
        EXPECT_GE(usableThreads(), 1U);
        EXPECT_LE(usableThreads(), 2U);
    }
    {
        // The count cannot be exceeded, so the mask stays as it was and only the upper bound is
        // checked.
        const NarrowedAffinity all(CPU_SETSIZE);
        EXPECT_LE(usableThreads(), kMostWorkThreads);
    }
}

}  // namespace
}  // namespace quelmora
