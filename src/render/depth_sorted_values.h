#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/point_table.h"
#include "render/depth_order.h"
#include "view/view_state.h"

namespace quelmora {

/// The placed values of a table's points in the order a view draws them far to near
/// (DepthOrder), and that order: a far-to-near drawing under a view that has not turned since
/// reads its points from here front to back, as a drawing in index order reads the table, and
/// the last one it meets at a centre is the nearest.
class DepthSortedValues {
public:
    /// Whether it holds the values sorted for @p key.
    [[nodiscard]] bool holds(const DepthOrder::Key& key) const { return m_made && key == m_key; }

    /// Sorts the placed values of @p table under @p view, the copying split over @p threads
    /// threads.
    void sort(const PointTable& table, const ViewState& view, int threads);

    /// The values of each axis: slot 0 unused, slot p that of the p-th point of the order (1
    /// for the farthest), as placedValues() holds point p at slot p.
    [[nodiscard]] std::array<const double*, 3> values() const {
        return {m_values[0].data(), m_values[1].data(), m_values[2].data()};
    }

    /// The index (1..Count) of the point at @p position (1..Count) of the order.
    [[nodiscard]] std::int32_t pointAt(std::int32_t position) const {
        return m_order[static_cast<std::size_t>(position - 1)];
    }

private:
    DepthOrder::Key m_key;
    bool m_made = false;
    std::array<std::vector<double>, 3> m_values;
    std::vector<std::int32_t> m_order;
};

}  // namespace quelmora
