#pragma once

#include "reading/internals.h"

// Private to the data set: how much memory a load may take, and what its table will need.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "data/point_table.h"

namespace quelmora {

/// Where the system tells of its memory: /proc and the control group file system, or a copy of
/// them for a test.
struct MemoryFiles {
    std::filesystem::path proc = "/proc";
    std::filesystem::path controlGroups = "/sys/fs/cgroup";
};

/// Returns the memory the system has available to this process as @p files tell: MemAvailable,
/// lowered to what the memory control groups of the process and those above them leave (version
/// 2: memory.max less memory.current; version 1: memory.limit_in_bytes less
/// memory.usage_in_bytes); nullopt when they tell nothing.
[[nodiscard]] std::optional<std::uint64_t> systemMemoryRoom(const MemoryFiles& files);

/// Returns the bytes of memory this process may still take: systemMemoryRoom of the real
/// system, lowered to what an address-space or data-size limit of the process leaves; nullopt
/// when the system does not tell.
[[nodiscard]] std::optional<std::uint64_t> availableMemoryBytes();

/// Returns the address space this process may still take under its address-space limit, under
/// which memory reserved but never used counts too; nullopt when it has none.
[[nodiscard]] std::optional<std::uint64_t> addressSpaceRoom();

/// Returns the threads a load may start of @p wanted: under an address-space limit a thread
/// costs the room of its stack and of the allocator's arena it gets, used or not, and threads
/// may take a sixteenth of the room.
[[nodiscard]] unsigned affordableThreads(unsigned wanted);

/// Returns the bytes a table of @p points kept points with @p labelBytes bytes of labels takes.
[[nodiscard]] std::uint64_t tableBytes(std::uint64_t points, std::uint64_t labelBytes);

/// Memory a load needs beyond what it may take.
struct MemoryShortfall {
    std::uint64_t need = 0;  ///< bytes the load needs
    std::uint64_t room = 0;  ///< bytes it may take
};

/// The room a load makes in its table ahead of the points, so that the table need not grow by
/// copying, held within the memory the load may take.
class TableRoom {
public:
    /// @p givenMemory, when set, stands for the memory the system has available.
    explicit TableRoom(std::optional<std::uint64_t> givenMemory) : m_given(givenMemory) {}

    /// Once the first piece of a file of @p fileSize bytes is parsed, its first @p bytesRead
    /// bytes having given @p points points with @p labelBytes bytes of labels, makes room in
    /// @p table for as many as the whole file makes likely (with a margin, and never more than
    /// the file can hold). @p heldBytes are the load's buffers. Returns the shortfall when the
    /// likely table does not fit.
    [[nodiscard]] std::optional<MemoryShortfall> plan(PointTable& table, std::uint64_t fileSize,
                                                      std::uint64_t bytesRead, std::uint64_t points,
                                                      std::uint64_t labelBytes,
                                                      std::uint64_t heldBytes);

    /// Makes room in @p table for @p points points with @p labelBytes bytes of labels in all.
    /// Returns the shortfall when the grown table does not fit beside @p heldBytes of buffers
    /// and the room held now.
    [[nodiscard]] std::optional<MemoryShortfall> grow(PointTable& table, std::uint64_t points,
                                                      std::uint64_t labelBytes,
                                                      std::uint64_t heldBytes);

    /// Returns the shortfall when @p extraBytes more beside the table's room and @p heldBytes
    /// of buffers do not fit.
    [[nodiscard]] std::optional<MemoryShortfall> allows(std::uint64_t extraBytes,
                                                        std::uint64_t heldBytes);

    /// The points and label bytes the whole file makes likely, as the plan found them; 0 before
    /// a plan.
    [[nodiscard]] std::uint64_t likelyPoints() const { return m_likelyPoints; }
    [[nodiscard]] std::uint64_t likelyLabelBytes() const { return m_likelyLabelBytes; }

    /// Lets the next question of the memory available ask the system again: what other
    /// programs take changes while a load goes on.
    void forgetAvailable() { m_asked = false; }

private:
    [[nodiscard]] std::optional<std::uint64_t> available(std::uint64_t need);

    std::optional<std::uint64_t> m_given;
    std::optional<std::uint64_t> m_available;  ///< see available()
    bool m_asked = false;
    std::uint64_t m_points = 0;      ///< points the table has room for
    std::uint64_t m_labelBytes = 0;  ///< label bytes the table has room for
    std::uint64_t m_likelyPoints = 0;
    std::uint64_t m_likelyLabelBytes = 0;
};

}  // namespace quelmora
