/*
 * Builds a new table from a loaded one, leaving out rows that a logarithmic axis or a fixed range
 * cannot hold, then sets the bounds and names of the axes. One row test serves both the counting
 * pass and the copying pass, so the two agree on what is kept. Validity is a separate question
 * that applyScaling does not ask, so callers must settle it beforehand.
 */
#include "data/axis_scales.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "data/number_text.h"

namespace quelmora {

namespace {

// The order must match the indexes of AxisScaling and AxisName, where 0 is x, 1 is y and 2 is z.
constexpr std::array kAxes{Axis::X, Axis::Y, Axis::Z};

/// Whether @p value may be kept on an axis scaled as @p scaling says for @p axis.
[[nodiscard]] bool keeps(const AxisScaling& scaling, std::size_t axis, double value) {
    // Written as a negation so that NaN is refused too, as value <= 0.0 would not do.
    if (scaling.logarithmic.at(axis) && !(value > 0.0)) {
        return false;
    }
    const std::optional<AxisRange>& range = scaling.range.at(axis);
    // Both ends belong to the range: with 1 to 10, a value of 10 is kept.
    return !range || (value >= range->minimum && value <= range->maximum);
}

/// The bound fields of @p table for @p axis: minimum, then maximum.
[[nodiscard]] std::pair<double&, double&> boundsOf(PointTable& table, Axis axis) {
    switch (axis) {
        case Axis::X:
            return {table.XMin, table.XMax};
        case Axis::Y:
            return {table.YMin, table.YMax};
        case Axis::Z:
            break;
    }
    return {table.ZMin, table.ZMax};
}

/// @p name without the bounds the load decorated it with, when it carries them.
[[nodiscard]] std::string plainName(const std::string& name, const AxisScale& bounds) {
    // Needs the bounds the name was decorated with, not the new ones; otherwise the old suffix
    // stays and a second is added.
    const std::string decoration = boundsText(bounds.minimum, bounds.maximum);
    return name.ends_with(decoration) ? name.substr(0, name.size() - decoration.size()) : name;
}

}  // namespace

bool isValid(const AxisScaling& scaling) {
    for (std::size_t axis = 0; axis < kAxes.size(); ++axis) {
        const std::optional<AxisRange>& range = scaling.range.at(axis);
        // Refuses equal ends and NaN as well as reversed ones.
        if (range && !(range->minimum < range->maximum)) {
            return false;
        }
        if (range && scaling.logarithmic.at(axis) && !(range->minimum > 0.0)) {
            return false;
        }
    }
    return true;
}

PointTable applyScaling(PointTable loaded, const AxisScaling& scaling) {
    if (scaling.isDefault()) {
        return loaded;
    }
    // Starts empty, so a field that is not copied or set below falls back to its default.
    PointTable scaled;
    scaled.Title = loaded.Title;
    scaled.DroppedRows = loaded.DroppedRows;
    scaled.MissingRows = loaded.MissingRows;
    scaled.DateLabels = loaded.DateLabels;
    std::int32_t kept = 0;
    for (std::int32_t i = 1; i <= loaded.Count; ++i) {
        kept += static_cast<std::int32_t>(keeps(scaling, 0, loaded.fileX(i)) &&
                                          keeps(scaling, 1, loaded.fileY(i)) &&
                                          keeps(scaling, 2, loaded.fileZ(i)));
    }
    const bool dropsRows = kept != loaded.Count;
    scaled.reserve(static_cast<std::size_t>(kept), 0);

    // Bounds as the load widens them, over the rows kept here.
    std::array<double, 3> minimum{99999.0, 99999.0, 99999.0};
    std::array<double, 3> maximum{0.0, 0.0, 0.0};
    for (std::int32_t i = 1; i <= loaded.Count; ++i) {
        const std::array<double, 3> values{loaded.fileX(i), loaded.fileY(i), loaded.fileZ(i)};
        // A row that fails on one axis widens the bounds of none.
        if (!keeps(scaling, 0, values[0]) || !keeps(scaling, 1, values[1]) ||
            !keeps(scaling, 2, values[2])) {
            continue;
        }
        for (std::size_t axis = 0; axis < values.size(); ++axis) {
            maximum.at(axis) =
                maximum.at(axis) < values.at(axis) ? values.at(axis) : maximum.at(axis);
            minimum.at(axis) =
                minimum.at(axis) > values.at(axis) ? values.at(axis) : minimum.at(axis);
        }
        // The data row goes along unchanged: dropping the second of rows 1, 2, 3 leaves points 1
        // and 2 with rows 1 and 3.
        scaled.appendRow(loaded.Row(i), loaded.Label(i), values[0], values[1], values[2]);
    }
    scaled.OutOfRangeRows = loaded.OutOfRangeRows + (loaded.Count - kept);

    for (std::size_t at = 0; at < kAxes.size(); ++at) {
        const Axis axis = kAxes.at(at);
        const AxisScale loadedBounds = loaded.scale(axis);
        auto [low, high] = boundsOf(scaled, axis);
        // A fixed range wins. Without one, a row dropped because of any axis means new bounds for
        // this axis too.
        if (const std::optional<AxisRange>& range = scaling.range.at(at)) {
            low = range->minimum;
            high = range->maximum;
        } else if (dropsRows) {
            low = minimum.at(at);
            high = maximum.at(at);
        } else {
            low = loadedBounds.minimum;
            high = loadedBounds.maximum;
        }
        const std::string name = plainName(loaded.AxisName.at(at), loadedBounds);
        // An empty table gets plain names, as after a load that kept no row.
        scaled.AxisName.at(at) = scaled.Count > 0 ? name + boundsText(low, high) : name;
        if (scaling.logarithmic.at(at)) {
            scaled.setLogarithmic(axis);
        }
    }
    return scaled;
}

}  // namespace quelmora
