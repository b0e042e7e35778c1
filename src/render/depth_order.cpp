#include "render/depth_order.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quelmora {

namespace {

/// The factor of a file value in the nearness of a point: @p weight over the axis's range, so
/// that weight * normalised value and factor * file value differ by a constant. An axis of
/// equal bounds puts every point at the middle and adds nothing.
[[nodiscard]] double factorOf(const AxisScale& scale, double weight) {
    if (scale.minimum == scale.maximum) {
        return 0.0;
    }
    const double range = scale.maximum - scale.minimum;
    if (std::isfinite(range)) {
        return weight / range;
    }
    return (weight * 0.5) / ((scale.maximum * 0.5) - (scale.minimum * 0.5));
}

/// The smallest and largest of factor * value for values between the bounds.
void widen(const AxisScale& scale, double factor, double& low, double& high) {
    const double a = factor * scale.minimum;
    const double b = factor * scale.maximum;
    low += std::min(a, b);
    high += std::max(a, b);
}

}  // namespace

std::span<const std::int32_t> DepthOrder::orderOf(const PointTable& table, const ViewState& view) {
    const std::span<const std::int32_t> ranks = ranksOf(table, view);
    if (!m_orderMade) {
        m_order.resize(ranks.size());
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            m_order[static_cast<std::size_t>(ranks[i])] = static_cast<std::int32_t>(i + 1);
        }
        m_orderMade = true;
    }
    return m_order;
}

DepthLevels depthLevelsOf(const PointTable& table, const ViewState& view) {
    // nearness(x, y, z) with x, y and z normalised is a sum of factor * file value and a
    // constant, which the levels do not see.
    const std::array<AxisScale, 3> scales{table.scale(Axis::X).placed(),
                                          table.scale(Axis::Y).placed(),
                                          table.scale(Axis::Z).placed()};
    const std::array<double, 3> weights{view.sin1 * view.cos2, -view.cos1 * view.cos2, view.sin2};
    DepthLevels levels;
    double high = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        levels.factors.at(axis) = factorOf(scales.at(axis), weights.at(axis));
        widen(scales.at(axis), levels.factors.at(axis), levels.low, high);
    }
    const double span = high - levels.low;
    levels.toLevel = span > 0.0 && std::isfinite(span) ? (DepthLevels::kLevels - 1) / span : 0.0;
    return levels;
}

DepthOrder::Key DepthOrder::keyOf(const PointTable& table, const ViewState& view) {
    // The values and bounds the points are placed by (base-10 logarithms on a log axis).
    const std::array<AxisScale, 3> scales{table.scale(Axis::X).placed(),
                                          table.scale(Axis::Y).placed(),
                                          table.scale(Axis::Z).placed()};
    return {{table.placedValues(Axis::X).data(), table.placedValues(Axis::Y).data(),
             table.placedValues(Axis::Z).data()},
            std::max(table.Count, 0),
            {scales[0].minimum, scales[0].maximum, scales[1].minimum, scales[1].maximum,
             scales[2].minimum, scales[2].maximum},
            view.sin1,
            view.cos1,
            view.sin2,
            view.cos2};
}

std::span<const std::int32_t> DepthOrder::ranksOf(const PointTable& table, const ViewState& view) {
    const Key key = keyOf(table, view);
    const std::int32_t count = key.count;
    if (key == m_key) {
        return m_ranks;
    }
    m_key = key;
    m_orderMade = false;
    ++m_sorts;

    const DepthLevels levels = depthLevelsOf(table, view);
    const double* xs = key.values[0];
    const double* ys = key.values[1];
    const double* zs = key.values[2];

    // A counting sort by level keeps the points of one level in index order; each point's rank
    // is the next free place of its level.
    const auto points = static_cast<std::size_t>(count);
    m_levels.resize(points);
    m_starts.assign(static_cast<std::size_t>(kLevels) + 1, 0);
    for (std::size_t i = 0; i < points; ++i) {
        const auto at = static_cast<std::uint16_t>(levels.levelOf(xs[i + 1], ys[i + 1], zs[i + 1]));
        m_levels[i] = at;
        ++m_starts[static_cast<std::size_t>(at) + 1];
    }
    for (std::size_t level = 1; level < m_starts.size(); ++level) {
        m_starts[level] += m_starts[level - 1];
    }
    m_ranks.resize(points);
    for (std::size_t i = 0; i < points; ++i) {
        m_ranks[i] = m_starts[static_cast<std::size_t>(m_levels[i])]++;
    }
    return m_ranks;
}

}  // namespace quelmora
