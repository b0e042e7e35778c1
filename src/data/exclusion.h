#pragma once

#include <string_view>

namespace quelmora {

/// Rows holding the exclusion value in x, y or z are dropped while enabled.
struct Exclusion {
    bool enabled = true;
    double value = 0.0;

    /// Returns whether a row of the coordinates @p x, @p y and @p z is dropped: the exclusion is
    /// enabled and one of them equals the value exactly.
    [[nodiscard]] constexpr bool drops(double x, double y, double z) const {
        return enabled && (x == value || y == value || z == value);
    }

    friend bool operator==(const Exclusion&, const Exclusion&) = default;
};

/// Returns the exclusion setting of the check box state @p enabled and the value text
/// @p valueText, which is read as its leading number (0 when it begins with none).
[[nodiscard]] Exclusion exclusionFrom(bool enabled, std::string_view valueText);

}  // namespace quelmora
