#pragma once

#include <string_view>

namespace quelmora {

/// Rows holding the exclusion value in x, y or z are dropped while enabled.
struct Exclusion {
    bool enabled = true;
    double value = 0.0;
};

/// Returns the exclusion setting of the check box state @p enabled and the value text
/// @p valueText, which is read as its leading number (0 when it begins with none).
[[nodiscard]] Exclusion exclusionFrom(bool enabled, std::string_view valueText);

}  // namespace quelmora
