#include "data/thread_count.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace quelmora {

namespace {

/// The text of a small file; empty when it cannot be read.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::string text;
    std::array<char, 4096> buffer{};
    while (stream.read(buffer.data(), buffer.size()) || stream.gcount() > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    }
    return text;
}

/// The fields of @p line separated by @p separator.
std::vector<std::string_view> fields(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = line.find(separator);
        parts.push_back(line.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        line.remove_prefix(end + 1);
    }
}

/// Calls @p each for every line of @p text.
template <typename Each>
void forEachLine(std::string_view text, const Each& each) {
    for (const std::string_view line : fields(text, '\n')) {
        if (!line.empty()) {
            each(line);
        }
    }
}

bool hasField(std::string_view list, std::string_view field) {
    const std::vector<std::string_view> items = fields(list, ',');
    return std::find(items.begin(), items.end(), field) != items.end();
}

/// The whole number that @p text holds, blanks and a line end around it allowed.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    const auto last = text.find_last_not_of(" \t\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, last - first + 1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// Processors a quota of @p quota microseconds in every @p period allows, rounded up.
std::optional<unsigned> quotaProcessors(std::optional<std::int64_t> quota,
                                        std::optional<std::int64_t> period) {
    if (!quota || !period || *quota <= 0 || *period <= 0) {
        return std::nullopt;
    }
    const std::int64_t processors = (*quota + *period - 1) / *period;
    return static_cast<unsigned>(std::clamp<std::int64_t>(processors, 1, 1 << 20));
}

/// cpu.max of cgroup v2: "max PERIOD" (no quota) or "QUOTA PERIOD".
std::optional<unsigned> v2Quota(const std::filesystem::path& folder) {
    const std::string text = fileText(folder / "cpu.max");
    const std::vector<std::string_view> parts = fields(text, ' ');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    return quotaProcessors(wholeNumber(parts[0]), wholeNumber(parts[1]));
}

/// cpu.cfs_quota_us (-1: no quota) and cpu.cfs_period_us of cgroup v1.
std::optional<unsigned> v1Quota(const std::filesystem::path& folder) {
    return quotaProcessors(wholeNumber(fileText(folder / "cpu.cfs_quota_us")),
                           wholeNumber(fileText(folder / "cpu.cfs_period_us")));
}

/// The smallest quota @p quotaIn finds in the folder of @p group under @p mount and in those
/// above it, up to the mount itself. A group the mount does not show (the mount belongs to
/// another namespace) still meets the mount's own folder.
template <typename QuotaIn>
std::optional<unsigned> smallestQuota(const std::filesystem::path& mount, std::string_view group,
                                      const QuotaIn& quotaIn) {
    std::optional<unsigned> smallest;
    std::filesystem::path folder = mount;
    const auto take = [&] {
        if (const std::optional<unsigned> quota = quotaIn(folder)) {
            smallest = smallest ? std::min(*smallest, *quota) : *quota;
        }
    };
    take();
    for (const std::string_view name : fields(group, '/')) {
        if (!name.empty()) {
            folder /= std::string(name);
            take();
        }
    }
    return smallest;
}

std::optional<unsigned> smaller(std::optional<unsigned> a, std::optional<unsigned> b) {
    if (a && b) {
        return std::min(*a, *b);
    }
    return a ? a : b;
}

}  // namespace

std::optional<unsigned> cgroupProcessors(std::string_view mounts, std::string_view groups) {
    std::vector<std::filesystem::path> v2Mounts;
    std::vector<std::filesystem::path> cpuMounts;
    forEachLine(mounts, [&](std::string_view line) {
        // device, mount point, type, options, ...
        const std::vector<std::string_view> parts = fields(line, ' ');
        if (parts.size() < 4) {
            return;
        }
        if (parts[2] == "cgroup2") {
            v2Mounts.emplace_back(parts[1]);
        } else if (parts[2] == "cgroup" && hasField(parts[3], "cpu")) {
            cpuMounts.emplace_back(parts[1]);
        }
    });
    std::optional<unsigned> processors;
    forEachLine(groups, [&](std::string_view line) {
        // hierarchy, controllers, group
        const std::vector<std::string_view> parts = fields(line, ':');
        if (parts.size() != 3) {
            return;
        }
        if (parts[0] == "0" && parts[1].empty()) {
            for (const auto& mount : v2Mounts) {
                processors = smaller(processors, smallestQuota(mount, parts[2], v2Quota));
            }
        } else if (hasField(parts[1], "cpu")) {
            for (const auto& mount : cpuMounts) {
                processors = smaller(processors, smallestQuota(mount, parts[2], v1Quota));
            }
        }
    });
    return processors;
}

unsigned usableThreads() {
    return std::min(usableProcessors(), kMostWorkThreads);
}

unsigned usableProcessors() {
    // Asked at each round of a load's threads: the mask is one system call, while the number of
    // processors the system has is read from a file, which takes several microseconds. A system
    // that does not tell the mask tells at least how many processors it has.
    unsigned processors = 0;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        processors = static_cast<unsigned>(CPU_COUNT(&allowed));
    } else {
        processors = std::thread::hardware_concurrency();
    }
    // Read once: a quota seldom changes while the program runs, and reading it takes a tenth of
    // a millisecond, more than a small drawing.
    static const std::optional<unsigned> quota =
        cgroupProcessors(fileText("/proc/self/mounts"), fileText("/proc/self/cgroup"));
    if (quota) {
        processors = std::min(processors, *quota);
    }
    return std::max(processors, 1U);
}

}  // namespace quelmora
