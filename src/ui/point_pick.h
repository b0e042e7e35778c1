#pragma once

#include <cstdint>

#include "data/point_table.h"

namespace quelmora {

/// Squared plot distance a point must stay below to be picked (about 316 pixels).
inline constexpr double kPickLimit = 100000.0;

/// Returns the index (1..Count) of the point whose stored screen position lies nearest to
/// (x, y), plot pixels, by squared distance rounded to a whole number; among equal distances the
/// lower index wins. Returns 0 when no point lies below kPickLimit.
[[nodiscard]] std::int32_t nearestPoint(const PointTable& table, float x, float y);

}  // namespace quelmora
