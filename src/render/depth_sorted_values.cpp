/*
 * Takes the far-to-near order from a temporary DepthOrder, copies each axis's placed values into
 * that order in parallel, and records the key that holds() compares.
 */
#include "render/depth_sorted_values.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "data/parallel_parts.h"

namespace quelmora {

void DepthSortedValues::sort(const PointTable& table, const ViewState& view, int threads) {
    // Cleared first and set last, so if a step throws, holds() does not vouch for half-copied
    // values.
    m_made = false;
    {
        DepthOrder order;  // its working memory is given back before the values are copied
        const std::span<const std::int32_t> indices = order.orderOf(table, view);
        // The span points into the local order's memory, so it is copied before the scope ends.
        m_order.assign(indices.begin(), indices.end());
    }
    const std::size_t count = m_order.size();
    const std::array<const double*, 3> placed{table.placedValues(Axis::X).data(),
                                              table.placedValues(Axis::Y).data(),
                                              table.placedValues(Axis::Z).data()};
    for (std::vector<double>& values : m_values) {
        values.resize(count + 1);
        values[0] = 0.0;
    }
    const int parts = std::max(threads, 1);
    runParts(parts, [&](int part) {
        // Neighbouring parts share a bound, so no slot is written twice: 10 points in 3 parts
        // split as 0-3, 3-6 and 6-10, ends excluded.
        const std::size_t end =
            count * static_cast<std::size_t>(part + 1) / static_cast<std::size_t>(parts);
        for (std::size_t at =
                 count * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts);
             at < end; ++at) {
            const auto index = static_cast<std::size_t>(m_order[at]);
            m_values[0][at + 1] = placed[0][index];
            m_values[1][at + 1] = placed[1][index];
            m_values[2][at + 1] = placed[2][index];
        }
    });
    m_key = DepthOrder::keyOf(table, view);
    m_made = true;
}

}  // namespace quelmora
