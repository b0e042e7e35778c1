#include "ui/point_pick.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quelmora {

namespace {

/// The squared plot distance from point @p index's stored position to (x, y).
[[nodiscard]] double squaredDistance(const PointTable& table, std::int32_t index, double x,
                                     double y) {
    const auto slot = static_cast<std::size_t>(index);
    const double across = table.ScreenX[slot] - x;
    const double down = table.ScreenY[slot] - y;
    return (across * across) + (down * down);
}

constexpr double kHoverSquared = kHoverDistance * kHoverDistance;

}  // namespace

std::int32_t nearestLabelledPoint(const PointTable& table, float x, float y) {
    std::int32_t found = 0;
    double best = kHoverSquared;
    const std::int32_t placed = table.placedPoints();
    for (std::int32_t position = 1; position <= table.LabelCount(); ++position) {
        const std::int32_t index = table.LabelList(position);
        if (index < 1 || index > placed) {
            continue;
        }
        const double d =
            squaredDistance(table, index, static_cast<double>(x), static_cast<double>(y));
        if (d < best || (d == best && (found == 0 || index < found))) {
            best = d;
            found = index;
        }
    }
    return found;
}

std::int32_t nearestPoint(const PointTable& table, float x, float y) {
    const auto px = static_cast<double>(x);
    const auto py = static_cast<double>(y);
    double best = kPickLimit;
    std::int32_t found = 0;
    // Only slots the table really holds are read, whatever Count says.
    const std::int32_t placed = table.placedPoints();
    for (std::int32_t i = 1; i <= placed; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const double across = table.ScreenX[slot] - px;
        const double down = table.ScreenY[slot] - py;
        // Rounded to the nearest whole number, halves to even; a NaN position never compares
        // below best, so a point without a usable position is never picked.
        const double d = std::nearbyint((across * across) + (down * down));
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

}  // namespace quelmora
