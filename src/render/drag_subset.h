#pragma once

#include <cstdint>

#include "data/point_table.h"

namespace quelmora {

/// Returns a table of an evenly spread part of @p table for drawing a drag over many points:
/// every k-th point from the first on, k being Count / @p points rounded down (at least 1), so
/// that it holds at least @p points points when the table does, and every labelled point besides;
/// in index order, with the rows, labels, label list, header and scales of @p table, so that each
/// point is drawn where and in the colour it is drawn in @p table.
[[nodiscard]] PointTable dragSubset(const PointTable& table, std::int32_t points);

}  // namespace quelmora
