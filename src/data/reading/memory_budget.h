#pragma once

#include "reading/internals.h"

// Private to the data set: how much memory a load may take.

#include <cstdint>
#include <optional>

namespace quelmora {

/// Returns the bytes of memory this process may still take: the system's available memory
/// (MemAvailable), lowered to what a memory control group or an address-space or data-size limit
/// of the process leaves; nullopt when the system does not tell.
[[nodiscard]] std::optional<std::uint64_t> availableMemoryBytes();

/// Returns the address space this process may still take under its address-space limit, under
/// which memory reserved but never used counts too; nullopt when it has none.
[[nodiscard]] std::optional<std::uint64_t> addressSpaceRoom();

}  // namespace quelmora
