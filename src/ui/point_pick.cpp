#include "ui/point_pick.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quelmora {

std::int32_t nearestPoint(const PointTable& table, float x, float y) {
    const auto px = static_cast<double>(x);
    const auto py = static_cast<double>(y);
    double best = kPickLimit;
    std::int32_t found = 0;
    // Only slots the table really holds are read, whatever Count says.
    const std::size_t slots = std::min(table.ScreenX.size(), table.ScreenY.size());
    for (std::int32_t i = 1; i <= table.Count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (slot >= slots) {
            break;
        }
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
