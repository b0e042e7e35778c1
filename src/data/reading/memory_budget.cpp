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

// Returns the number after @p key in the "Key:   1234 kB" lines of @p path, in bytes.
std::optional<std::uint64_t> kilobyteField(const char* path, std::string_view key) {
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
std::optional<std::uint64_t> numberIn(const std::string& path) {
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

// What the memory control groups of the process (version 2), and those above them, leave.
std::optional<std::uint64_t> controlGroupRoom() {
    std::ifstream stream("/proc/self/cgroup");
    std::string line;
    std::string group;
    while (std::getline(stream, line)) {
        if (line.starts_with("0::")) {
            group = line.substr(3);
        }
    }
    if (group.empty()) {
        return std::nullopt;
    }
    std::optional<std::uint64_t> room;
    while (true) {
        const std::string folder = "/sys/fs/cgroup" + (group == "/" ? std::string() : group);
        const auto limit = numberIn(folder + "/memory.max");
        const auto used = numberIn(folder + "/memory.current");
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

std::optional<std::uint64_t> availableMemoryBytes() {
    std::optional<std::uint64_t> room = kilobyteField("/proc/meminfo", "MemAvailable:");
    if (!room) {
        const long pages = ::sysconf(_SC_AVPHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        if (pages > 0 && pageSize > 0) {
            room = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
        }
    }
    for (const std::optional<std::uint64_t> other :
         {controlGroupRoom(), addressSpaceRoom(), limitRoom(RLIMIT_DATA, "VmData:")}) {
        if (other) {
            room = room ? std::min(*room, *other) : *other;
        }
    }
    return room;
}

}  // namespace quelmora
