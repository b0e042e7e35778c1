#include "view/projection.h"

namespace quelmora {

// Each corner is a fixed sum of the axis-end offsets below, added left to right, so the frame
// lines land where the corner table puts them (unrounded, plot pixels).
PlotPosition projectCorner(const ViewState& view, int x, int y, int z) {
    return projectBoxCorner(view, BoxExtent{}, x, y, z);
}

// A box edge shorter than the cube's scales its axis-end offsets; by 1, which changes no bit.
PlotPosition projectBoxCorner(const ViewState& view, const BoxExtent& extent, int x, int y, int z) {
    const double xAcross = view.cos1 * view.Size * extent.x;
    const double yAcross = view.sin1 * view.Size * extent.y;
    const double xDown = view.sin1 * view.sin2 * view.Size2 * extent.x;
    const double yUp = view.sin2 * view.cos1 * view.Size2 * extent.y;
    const double zUp = view.cos2 * view.ZRatio * view.Size2 * extent.z;
    // The same product as yUp in the order the (1,1,0) and (1,1,1) corners use it.
    const double xyUp = view.cos1 * view.sin2 * view.Size2 * extent.y;
    const double ox = view.OriginX;
    const double oy = view.OriginY;

    const int corner = (x != 0 ? 4 : 0) + (y != 0 ? 2 : 0) + (z != 0 ? 1 : 0);
    switch (corner) {
        case 0:  // (0,0,0)
            return {ox, oy};
        case 4:  // (1,0,0)
            return {ox + xAcross, oy + xDown};
        case 2:  // (0,1,0)
            return {ox + yAcross, oy - yUp};
        case 1:  // (0,0,1)
            return {ox, oy - zUp};
        case 6:  // (1,1,0)
            return {ox + xAcross + yAcross, oy + xDown - xyUp};
        case 5:  // (1,0,1)
            return {ox + xAcross, oy - zUp + xDown};
        case 3:  // (0,1,1)
            return {ox + yAcross, oy - zUp - yUp};
        default:  // (1,1,1)
            return {ox + xAcross + yAcross, oy - zUp + xDown - xyUp};
    }
}

PlotPosition projectAt(const ViewState& view, double x, double y, double z) {
    const double across = (x * view.cos1) + (y * view.sin1);
    const double down =
        (view.sin2 * ((x * view.sin1) - (y * view.cos1))) - (view.ZRatio * z * view.cos2);
    return {view.OriginX + (view.Size * across), view.OriginY + (view.Size2 * down)};
}

}  // namespace quelmora
