#pragma once

#include <span>

#include "view/projection.h"
#include "view/view_state.h"

namespace quelmora {

/// A point of the unit cube to keep inside the plot, with the pixels around its projection that
/// what is drawn there reaches: from left (0 or below) to right (0 or above) across and from top
/// to bottom down, in plot pixels.
struct FramedPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

/// Returns the unrounded plot position of the unit-cube point (x, y, z) under @p view: the
/// corner projection's sums for any point, so a corner lands where projectCorner puts it up to
/// rounding.
[[nodiscard]] PlotPosition projectUnrounded(const ViewState& view, double x, double y, double z);

/// The centre of the unit cube, (0.5, 0.5, 0.5), projected unrounded.
[[nodiscard]] PlotPosition cubeCentre(const ViewState& view);

/// Sets @p view's Size (and Size2) to the largest scale, within the view's size limit, at which
/// every one of @p points fits between @p margin pixels from each edge of the view's plot, and
/// the origin so that their extent is centred in the plot. The angles and z ratio are kept.
void fitView(ViewState& view, std::span<const FramedPoint> points, double margin);

/// Moves @p view's origin so that the cube's centre is projected at @p centre again, as after a
/// turn about it. The origin is not limited: the centre keeps its place.
void keepCentreAt(ViewState& view, PlotPosition centre);

}  // namespace quelmora
