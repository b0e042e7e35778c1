#pragma once

// Private to the data set: how much memory a load may take.

#include <cstdint>
#include <optional>

namespace quelmora {

/// The memory a process may still take.
struct MemoryRoom {
    /// Bytes: the system's available memory (MemAvailable), lowered to what a memory control
    /// group or an address-space or data-size limit of the process leaves; nullopt when the
    /// system does not tell.
    std::optional<std::uint64_t> bytes;
    /// An address-space limit applies, under which memory reserved but never used counts too.
    bool addressSpaceLimited = false;
};

/// Returns the memory this process may still take.
[[nodiscard]] MemoryRoom availableMemory();

}  // namespace quelmora
