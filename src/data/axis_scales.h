#pragma once

#include <array>
#include <optional>

#include "data/point_table.h"

namespace quelmora {

/// Fixed bounds of one axis in the file's units, minimum below maximum.
struct AxisRange {
    double minimum = 0.0;
    double maximum = 1.0;
    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

/// How the axes of a loaded table are scaled beyond the bounds of the kept values: base-10 axes
/// and fixed ranges, indexed by Axis. The default leaves a table as the load made it.
struct AxisScaling {
    std::array<bool, 3> logarithmic{};
    std::array<std::optional<AxisRange>, 3> range{};

    [[nodiscard]] bool isDefault() const {
        return logarithmic == std::array<bool, 3>{} &&
               range == std::array<std::optional<AxisRange>, 3>{};
    }
    friend bool operator==(const AxisScaling&, const AxisScaling&) = default;
};

/// Whether @p scaling can be applied: a fixed range of a logarithmic axis lies above 0.
[[nodiscard]] bool isValid(const AxisScaling& scaling);

/// Returns @p loaded scaled by @p scaling (which must be valid): a row is dropped when a value
/// on a logarithmic axis is not above 0 or a value lies outside its axis's fixed range, and the
/// dropped rows are counted in OutOfRangeRows. An axis with a fixed range takes it as its
/// bounds; any other axis takes the bounds of the rows kept, found as the load finds them (from
/// 0 and 99999), or keeps the loaded ones when no row is dropped. The axis names carry the new
/// bounds, every point keeps its data row (so labels stay on their rows), and the date-label
/// decision stays the load's. With the default scaling the table is returned as it was.
[[nodiscard]] PointTable applyScaling(PointTable loaded, const AxisScaling& scaling);

}  // namespace quelmora
