#pragma once

#include <cmath>

#include "view/view_state.h"

namespace quelmora {

/// A position in plot pixels: origin at the top-left of the 640 x 400 plot, x to the right,
/// y downwards.
struct PlotPosition {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PlotPosition&, const PlotPosition&) = default;
};

/// Projects the normalised point (x, y, z) to its whole-pixel plot position under @p view.
/// The order of operations is fixed (results are compared to the last bit): across is
/// OriginX + ((x*cos1 + y*sin1) * Size), rounded down; down is 399 - floor((400 - OriginY) -
/// d*Size2) with d = ((x*sin1)*sin2 - (y*cos1)*sin2) - (z*cos2)*ZRatio, so a whole down value v
/// gives v - 1.
[[nodiscard]] inline PlotPosition projectPoint(const ViewState& view, double x, double y,
                                               double z) noexcept {
    double s = (x * view.cos1) + (y * view.sin1);
    s = s * view.Size;
    s = view.OriginX + s;
    const double p = (x * view.sin1) * view.sin2;
    const double q = (y * view.cos1) * view.sin2;
    const double r = (z * view.cos2) * view.ZRatio;
    const double d = (p - q) - r;
    const double e = (400.0 - view.OriginY) - (d * view.Size2);
    return {std::floor(s), 399.0 - std::floor(e)};
}

/// How far the drawn box reaches along each axis, in units of the unit cube's edge: the unit
/// cube by default; with equal aspect the data's own proportions, the longest edge 1.
struct BoxExtent {
    double x = 1.0;
    double y = 1.0;
    double z = 1.0;
    friend bool operator==(const BoxExtent&, const BoxExtent&) = default;
};

/// Projects the unit-cube corner (x, y, z), each 0 or 1, to its unrounded plot position.
[[nodiscard]] PlotPosition projectCorner(const ViewState& view, int x, int y, int z);
/// Projects the corner (x, y, z), each 0 or 1, of the box of @p extent; with the unit extent the
/// positions of projectCorner to the last bit.
[[nodiscard]] PlotPosition projectBoxCorner(const ViewState& view, const BoxExtent& extent, int x,
                                            int y, int z);
/// Projects (x, y, z), in units of the unit cube's edge, to its unrounded plot position:
/// OriginX + Size*(x*cos1 + y*sin1) across, OriginY + Size2*(sin2*(x*sin1 - y*cos1) -
/// ZRatio*z*cos2) down.
[[nodiscard]] PlotPosition projectAt(const ViewState& view, double x, double y, double z);

}  // namespace quelmora
