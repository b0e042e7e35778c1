#pragma once

#include <optional>
#include <string_view>

namespace quelmora {

/// The most threads a piece of split work uses: more gain little on the data this program
/// shows, and each costs the room of its stack.
inline constexpr unsigned kMostWorkThreads = 8;

/// Returns how many threads split work should use: usableProcessors(), at most kMostWorkThreads.
/// The reader and the renderer both ask it.
[[nodiscard]] unsigned usableThreads();

/// Returns the processors this process may run on: those of the calling thread's affinity mask,
/// as it is now, fewer when a CPU quota of its control group allows less (the quota as it was at
/// the first call); at least 1.
[[nodiscard]] unsigned usableProcessors();

/// Returns the processors the CPU quotas of the process's control groups allow, rounded up: of
/// the groups named in @p groups (the text of /proc/self/cgroup) and every group above them, in
/// the cgroup v2 and v1 "cpu" hierarchies mounted as @p mounts (the text of /proc/self/mounts)
/// says, the smallest quota over its period (cpu.max; cpu.cfs_quota_us over cpu.cfs_period_us).
/// Returns nullopt when no group has a quota.
[[nodiscard]] std::optional<unsigned> cgroupProcessors(std::string_view mounts,
                                                       std::string_view groups);

}  // namespace quelmora
