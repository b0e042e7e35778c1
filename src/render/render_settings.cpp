/*
 * Compares the table's placed axis ranges and returns each as a share of the longest, or the
 * default box when per-axis aspect is chosen or the ranges give no usable ratio.
 */
#include "render/render_settings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quelmora {

BoxExtent boxExtent(const PointTable& table, Aspect aspect) {
    if (aspect == Aspect::PerAxis) {
        return {};
    }
    // Half ranges, which stay finite for any finite bounds.
    std::array<double, 3> halves{};
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        const AxisScale placed = table.scale(axis).placed();
        const double half = (placed.maximum * 0.5) - (placed.minimum * 0.5);
        if (!std::isfinite(half) || half < 0.0) {
            return {};
        }
        halves.at(static_cast<std::size_t>(axis)) = half;
    }
    const double longest = *std::max_element(halves.begin(), halves.end());
    if (!(longest > 0.0)) {
        return {};
    }
    // Halving leaves the ratios unchanged: ranges of 10, 5 and 2 have halves 5, 2.5 and 1, giving
    // 1, 0.5 and 0.2.
    return {halves[0] / longest, halves[1] / longest, halves[2] / longest};
}

}  // namespace quelmora
