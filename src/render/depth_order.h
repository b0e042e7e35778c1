#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "data/point_table.h"
#include "view/view_state.h"

namespace quelmora {

/// How near a point of the unit cube is to the viewer of @p view, larger nearer: the axis out
/// of the screen of the turn by Sh1 about z and the tilt by Sh2, z sin2 + (x sin1 - y cos1) cos2
/// (in the top view z itself, in the front view -y). The foreshortening of z only shortens the
/// picture and does not count.
[[nodiscard]] inline double nearness(const ViewState& view, double x, double y, double z) {
    return (z * view.sin2) + (((x * view.sin1) - (y * view.cos1)) * view.cos2);
}

/// The quantised nearness of the points of a table under a view: a point's level is the sum of
/// each file value times its axis's factor, less the lowest such sum over the table's box, times
/// the levels per unit of it, rounded down and kept within 0..kLevels - 1 (0 where it is not a
/// number). Levels grow with nearness.
struct DepthLevels {
    /// Steps of nearness told apart.
    static constexpr std::int32_t kLevels = 65536;

    std::array<double, 3> factors{};
    double low = 0.0;
    double toLevel = 0.0;

    /// The level of the point of file values (@p x, @p y, @p z) (base-10 logarithms on a log
    /// axis), free of branches.
    [[nodiscard]] std::int32_t levelOf(double x, double y, double z) const {
        constexpr double kTop = kLevels - 1.0;
        const double nearer = (factors[0] * x) + (factors[1] * y) + (factors[2] * z) - low;
        const double level = std::floor(nearer * toLevel);
        const double above = level >= 0.0 ? level : 0.0;
        return static_cast<std::int32_t>(above <= kTop ? above : kTop);
    }
};

/// The levels of the points of @p table under @p view.
[[nodiscard]] DepthLevels depthLevelsOf(const PointTable& table, const ViewState& view);

/// The order in which the points of a table are drawn far to near: by their nearness quantised
/// to kLevels steps over the table's box (DepthLevels), points of one step in index order. The
/// order is kept and handed out again while the table's columns, bounds and the view's angles stay.
class DepthOrder {
public:
    /// Steps of nearness the order tells apart.
    static constexpr std::int32_t kLevels = DepthLevels::kLevels;

    /// Returns the indices 1..Count of @p table, farthest first, under @p view. Valid until the
    /// next call.
    std::span<const std::int32_t> orderOf(const PointTable& table, const ViewState& view);
    /// Returns where each point of @p table comes in that order, 0 for the farthest: entry i - 1
    /// for point i. Valid until the next call.
    std::span<const std::int32_t> ranksOf(const PointTable& table, const ViewState& view);

    /// How many times an order was worked out rather than handed out again.
    [[nodiscard]] std::int64_t sorts() const { return m_sorts; }

    /// What an order is worked out for: the table's placed columns, count and bounds, and the
    /// view's angles. An order is handed out again while they stay.
    struct Key {
        std::array<const double*, 3> values{};
        std::int32_t count = -1;
        std::array<double, 6> bounds{};  ///< minimum and maximum of x, y and z
        double sin1 = 0.0;
        double cos1 = 0.0;
        double sin2 = 0.0;
        double cos2 = 0.0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    /// The key of @p table under @p view.
    [[nodiscard]] static Key keyOf(const PointTable& table, const ViewState& view);

private:
    Key m_key;
    std::vector<std::int32_t> m_ranks;
    std::vector<std::int32_t> m_order;
    bool m_orderMade = false;  ///< whether m_order follows m_ranks
    std::vector<std::uint16_t> m_levels;
    std::vector<std::int32_t> m_starts;
    std::int64_t m_sorts = 0;
};

}  // namespace quelmora
