#pragma once

#include <cstdint>

#include "data/point_table.h"
#include "render/drawing_cache.h"

namespace quelmora {

/// Squared plot distance a point must stay below to be picked (about 316 pixels).
inline constexpr double kPickLimit = 100000.0;

/// How far from a point's centre the pointer may rest to show or pick the point: its ring.
inline constexpr double kHoverDistance = DrawingCache::kHoverRadius;

/// Returns the index of the labelled point whose stored screen position lies nearest to (x, y)
/// within kHoverDistance (the lower index among equal distances); 0 when there is none.
[[nodiscard]] std::int32_t nearestLabelledPoint(const PointTable& table, float x, float y);
/// nearestLabelledPoint by the positions of the last drawing through @p cache
/// (DrawingCache::screenPosition).
[[nodiscard]] std::int32_t nearestLabelledPoint(const PointTable& table, const DrawingCache& cache,
                                                float x, float y);

/// Returns the index (1..Count) of the point whose stored screen position lies nearest to
/// (x, y), plot pixels, by squared distance rounded to a whole number; among equal distances the
/// lower index wins. Returns 0 when no point lies below kPickLimit.
[[nodiscard]] std::int32_t nearestPoint(const PointTable& table, float x, float y);
/// nearestPoint by the positions of the last drawing through @p cache
/// (DrawingCache::screenPosition).
[[nodiscard]] std::int32_t nearestPoint(const PointTable& table, const DrawingCache& cache, float x,
                                        float y);

}  // namespace quelmora
