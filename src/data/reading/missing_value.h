#pragma once

#include "reading/internals.h"

// Private to the data set: the items that stand for a value a row does not have.

#include <string_view>

namespace quelmora {

/// Whether the number item @p text (blanks around it ignored) is a missing value: empty, or one
/// of NA, N/A, #N/A, NaN and null in any case. A row with a missing value is dropped and counted
/// apart from the rows the exclusion drops.
[[nodiscard]] bool isMissingValue(std::string_view text) noexcept;

}  // namespace quelmora
