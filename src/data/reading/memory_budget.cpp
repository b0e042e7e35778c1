#include "reading/memory_budget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

namespace quelmora {

namespace {

constexpr std::uint64_t kKibibyte = 1024;

// Address space a thread takes: its stack and the arena the allocator gives it.
constexpr std::uint64_t kThreadAddressSpace = std::uint64_t{72} << 20U;

// Memory any system a load runs on has to spare, which needs no asking.
constexpr std::uint64_t kUncheckedBytes = std::uint64_t{16} << 20U;

// Bytes of the table a kept point takes besides its label: x, y, z, its row and its label's end.
constexpr std::uint64_t kPointBytes = 3 * sizeof(double) + 2 * sizeof(std::uint32_t);

// The least file text a point takes: four items, each ended by a separator but the last.
constexpr std::uint64_t kLeastPointBytes = 4;

// Returns the number after @p key in the "Key:   1234 kB" lines of @p path, in bytes.
std::optional<std::uint64_t> kilobyteField(const std::filesystem::path& path,
                                           std::string_view key) {
    std::ifstream stream(path);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.starts_with(key)) {
            continue;
        }
        const std::size_t digits = line.find_first_of("0123456789", key.size());
        if (digits == std::string::npos) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        const auto result = std::from_chars(line.data() + digits, line.data() + line.size(), value);
        if (result.ec != std::errc()) {
            return std::nullopt;
        }
        return value * kKibibyte;
    }
    return std::nullopt;
}

// Returns the number that the file at @p path holds, nullopt when it holds none ("max").
std::optional<std::uint64_t> numberIn(const std::filesystem::path& path) {
    std::ifstream stream(path);
    std::string text;
    if (!(stream >> text)) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Returns whether @p controllers, a comma-separated list of /proc/self/cgroup, names memory.
bool namesMemory(std::string_view controllers) {
    while (!controllers.empty()) {
        const std::size_t comma = controllers.find(',');
        if (controllers.substr(0, comma) == "memory") {
            return true;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        controllers.remove_prefix(comma + 1);
    }
    return false;
}

// What the groups from @p group up to the root of the hierarchy mounted at @p root leave, by the
// limit and usage files named @p limitFile and @p usageFile.
std::optional<std::uint64_t> hierarchyRoom(const std::filesystem::path& root, std::string group,
                                           const char* limitFile, const char* usageFile) {
    std::optional<std::uint64_t> room;
    while (true) {
        const std::filesystem::path folder =
            group == "/" ? root : root / std::string_view(group).substr(1);
        const auto limit = numberIn(folder / limitFile);
        const auto used = numberIn(folder / usageFile);
        if (limit && used) {
            const std::uint64_t left = *limit > *used ? *limit - *used : 0;
            room = room ? std::min(*room, left) : left;
        }
        const std::size_t slash = group.find_last_of('/');
        if (group == "/" || slash == std::string::npos) {
            break;
        }
        group = slash == 0 ? "/" : group.substr(0, slash);
    }
    return room;
}

// What the memory control groups of the process, and those above them, leave: version 2 (mounted
// at the root, or beside version 1 as "unified") and version 1 ("memory").
std::optional<std::uint64_t> controlGroupRoom(const MemoryFiles& files) {
    std::ifstream stream(files.proc / "self/cgroup");
    std::string line;
    std::optional<std::uint64_t> room;
    const auto lower = [&room](std::optional<std::uint64_t> other) {
        if (other) {
            room = room ? std::min(*room, *other) : *other;
        }
    };
    while (std::getline(stream, line)) {
        // "hierarchy:controllers:path"
        const std::size_t first = line.find(':');
        const std::size_t second =
            first == std::string::npos ? std::string::npos : line.find(':', first + 1);
        if (second == std::string::npos || second + 1 >= line.size() || line[second + 1] != '/') {
            continue;
        }
        const std::string_view controllers =
            std::string_view(line).substr(first + 1, second - first - 1);
        const std::string group = line.substr(second + 1);
        if (line.starts_with("0::")) {
            for (const char* mount : {"", "unified"}) {
                lower(hierarchyRoom(files.controlGroups / mount, group, "memory.max",
                                    "memory.current"));
            }
        } else if (namesMemory(controllers)) {
            lower(hierarchyRoom(files.controlGroups / "memory", group, "memory.limit_in_bytes",
                                "memory.usage_in_bytes"));
        }
    }
    return room;
}

// What the limit @p resource leaves above the @p usedKey figure of /proc/self/status.
std::optional<std::uint64_t> limitRoom(int resource, std::string_view usedKey) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    const auto used = kilobyteField("/proc/self/status", usedKey).value_or(0);
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}  // namespace

std::optional<std::uint64_t> addressSpaceRoom() {
    return limitRoom(RLIMIT_AS, "VmSize:");
}

std::optional<std::uint64_t> systemMemoryRoom(const MemoryFiles& files) {
    std::optional<std::uint64_t> room = kilobyteField(files.proc / "meminfo", "MemAvailable:");
    if (const std::optional<std::uint64_t> groups = controlGroupRoom(files)) {
        room = room ? std::min(*room, *groups) : *groups;
    }
    return room;
}

std::optional<std::uint64_t> availableMemoryBytes() {
    std::optional<std::uint64_t> room = systemMemoryRoom(MemoryFiles{});
    if (!room) {
        const long pages = ::sysconf(_SC_AVPHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        if (pages > 0 && pageSize > 0) {
            room = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
        }
    }
    for (const std::optional<std::uint64_t> other :
         {addressSpaceRoom(), limitRoom(RLIMIT_DATA, "VmData:")}) {
        if (other) {
            room = room ? std::min(*room, *other) : *other;
        }
    }
    return room;
}

unsigned affordableThreads(unsigned wanted) {
    if (const std::optional<std::uint64_t> room = addressSpaceRoom()) {
        const auto affordable = 1 + *room / (16 * kThreadAddressSpace);
        return static_cast<unsigned>(std::min<std::uint64_t>(wanted, affordable));
    }
    return wanted;
}

std::uint64_t tableBytes(std::uint64_t points, std::uint64_t labelBytes) {
    return points * kPointBytes + labelBytes;
}

std::optional<MemoryShortfall> TableRoom::plan(PointTable& table, std::uint64_t fileSize,
                                               std::uint64_t bytesRead, std::uint64_t points,
                                               std::uint64_t labelBytes, std::uint64_t heldBytes) {
    const double scale = static_cast<double>(fileSize) / static_cast<double>(bytesRead);
    const auto expectedPoints = static_cast<std::uint64_t>(static_cast<double>(points) * scale);
    const auto expectedLabelBytes =
        static_cast<std::uint64_t>(static_cast<double>(labelBytes) * scale);
    const std::uint64_t need = tableBytes(expectedPoints, expectedLabelBytes) + heldBytes;
    const std::optional<std::uint64_t> room = available(need);
    if (room && need > *room) {
        return MemoryShortfall{need, *room};
    }
    const std::uint64_t leastPoints = fileSize / kLeastPointBytes + 1;
    std::uint64_t plannedPoints =
        std::min(expectedPoints + expectedPoints / 20 + 1024, leastPoints);
    // Labels are part of the file's text, and where they grow longer through the file (row
    // numbers) the first piece tells too few: room for the whole text costs address space only,
    // while growing the table later copies all of it. Under an address-space limit, where room
    // is what counts, the labels get a margin instead.
    std::uint64_t plannedLabelBytes =
        addressSpaceRoom() ? std::min(expectedLabelBytes + expectedLabelBytes / 8 + 4096, fileSize)
                           : std::max(fileSize, expectedLabelBytes);
    if (room && tableBytes(plannedPoints, plannedLabelBytes) + heldBytes > *room) {
        plannedPoints = expectedPoints;
        plannedLabelBytes = expectedLabelBytes;
    }
    table.reserve(plannedPoints, plannedLabelBytes);
    m_points = plannedPoints;
    m_labelBytes = plannedLabelBytes;
    m_likelyPoints = std::min(expectedPoints, plannedPoints);
    m_likelyLabelBytes = std::min(expectedLabelBytes, plannedLabelBytes);
    return std::nullopt;
}

std::optional<MemoryShortfall> TableRoom::grow(PointTable& table, std::uint64_t points,
                                               std::uint64_t labelBytes, std::uint64_t heldBytes) {
    if (points <= m_points && labelBytes <= m_labelBytes) {
        return std::nullopt;
    }
    // Only the columns short of room grow, as growing copies what they hold; while they grow,
    // their old room and the new are both held.
    const bool pointsGrow = points > m_points;
    const bool labelsGrow = labelBytes > m_labelBytes;
    std::uint64_t grownPoints = pointsGrow ? std::max(points, m_points + m_points / 2) : m_points;
    std::uint64_t grownLabelBytes =
        labelsGrow ? std::max(labelBytes, m_labelBytes + m_labelBytes / 2) : m_labelBytes;
    const std::uint64_t held =
        tableBytes(pointsGrow ? m_points : 0, labelsGrow ? m_labelBytes : 0) + heldBytes;
    const std::optional<std::uint64_t> room =
        available(tableBytes(grownPoints, grownLabelBytes) + held);
    if (room && tableBytes(grownPoints, grownLabelBytes) + held > *room) {
        grownPoints = std::max(points, m_points);
        grownLabelBytes = std::max(labelBytes, m_labelBytes);
        const std::uint64_t need = tableBytes(grownPoints, grownLabelBytes) + held;
        if (need > *room) {
            return MemoryShortfall{need, *room};
        }
    }
    table.reserve(grownPoints, grownLabelBytes);
    m_points = grownPoints;
    m_labelBytes = grownLabelBytes;
    return std::nullopt;
}

std::optional<MemoryShortfall> TableRoom::allows(std::uint64_t extraBytes,
                                                 std::uint64_t heldBytes) {
    const std::uint64_t need = tableBytes(m_points, m_labelBytes) + heldBytes + extraBytes;
    const std::optional<std::uint64_t> room = available(need);
    if (room && need > *room) {
        return MemoryShortfall{need, *room};
    }
    return std::nullopt;
}

// The system is asked once the load needs more than any system lacks, and again after
// forgetAvailable().
std::optional<std::uint64_t> TableRoom::available(std::uint64_t need) {
    if (m_given) {
        return m_given;
    }
    if (need < kUncheckedBytes) {
        return std::nullopt;
    }
    if (!m_asked) {
        m_asked = true;
        m_available = availableMemoryBytes();
    }
    return m_available;
}

}  // namespace quelmora
