#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <string>

#include "data/point_table.h"

namespace quelmora::bench {

/// @p count normalised points, the same for every run, labelled by their number, with the axes
/// named @p axisNames.
[[nodiscard]] inline PointTable randomTable(std::size_t count,
                                            const std::array<std::string, 3>& axisNames) {
    PointTable table;
    table.reserve(count, count * 4);
    std::mt19937 random(42U);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = unit(random);
        const double y = unit(random);
        const double z = unit(random);
        table.appendPoint(std::to_string(i + 1), x, y, z);
    }
    table.AxisName = axisNames;
    return table;
}

}  // namespace quelmora::bench
