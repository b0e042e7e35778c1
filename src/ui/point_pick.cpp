#include "ui/point_pick.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace quelmora {

namespace {

constexpr double kHoverSquared = kHoverDistance * kHoverDistance;

/// The positions the table stores, slots 1..placedPoints().
struct StoredPositions {
    const PointTable& table;

    [[nodiscard]] std::int32_t last() const { return table.placedPoints(); }
    [[nodiscard]] std::optional<PlotPosition> operator()(std::int32_t index) const {
        const auto slot = static_cast<std::size_t>(index);
        return PlotPosition{table.ScreenX[slot], table.ScreenY[slot]};
    }
};

/// The positions of the last drawing through a cache, stored or worked out again.
struct DrawnPositions {
    const PointTable& table;
    const DrawingCache& cache;

    [[nodiscard]] std::int32_t last() const { return table.Count; }
    [[nodiscard]] std::optional<PlotPosition> operator()(std::int32_t index) const {
        return cache.screenPosition(table, index);
    }
};

/// The squared plot distance from @p at to (x, y).
[[nodiscard]] double squaredDistance(PlotPosition at, double x, double y) {
    const double across = at.x - x;
    const double down = at.y - y;
    return (across * across) + (down * down);
}

template <typename Positions>
[[nodiscard]] std::int32_t nearestLabelledIn(const PointTable& table, const Positions& positions,
                                             float x, float y) {
    std::int32_t found = 0;
    double best = kHoverSquared;
    const std::int32_t placed = positions.last();
    for (std::int32_t position = 1; position <= table.LabelCount(); ++position) {
        const std::int32_t index = table.LabelList(position);
        if (index < 1 || index > placed) {
            continue;
        }
        const std::optional<PlotPosition> at = positions(index);
        if (!at) {
            continue;
        }
        const double d = squaredDistance(*at, static_cast<double>(x), static_cast<double>(y));
        if (d < best || (d == best && (found == 0 || index < found))) {
            best = d;
            found = index;
        }
    }
    return found;
}

template <typename Positions>
[[nodiscard]] std::int32_t nearestIn(const Positions& positions, float x, float y) {
    const auto px = static_cast<double>(x);
    const auto py = static_cast<double>(y);
    double best = kPickLimit;
    std::int32_t found = 0;
    // Only points the positions really cover are read, whatever Count says.
    const std::int32_t placed = positions.last();
    for (std::int32_t i = 1; i <= placed; ++i) {
        const std::optional<PlotPosition> at = positions(i);
        if (!at) {
            continue;
        }
        // Rounded to the nearest whole number, halves to even; a NaN position never compares
        // below best, so a point without a usable position is never picked.
        const double d = std::nearbyint(squaredDistance(*at, px, py));
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

}  // namespace

std::int32_t nearestLabelledPoint(const PointTable& table, float x, float y) {
    return nearestLabelledIn(table, StoredPositions{table}, x, y);
}

std::int32_t nearestLabelledPoint(const PointTable& table, const DrawingCache& cache, float x,
                                  float y) {
    return nearestLabelledIn(table, DrawnPositions{table, cache}, x, y);
}

std::int32_t nearestPoint(const PointTable& table, float x, float y) {
    return nearestIn(StoredPositions{table}, x, y);
}

std::int32_t nearestPoint(const PointTable& table, const DrawingCache& cache, float x, float y) {
    return nearestIn(DrawnPositions{table, cache}, x, y);
}

}  // namespace quelmora
