#include "view/framing.h"

#include <algorithm>
#include <limits>

namespace quelmora {

namespace {

/// The extent of @p points across (or down) at scale @p size with the origin at 0.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    [[nodiscard]] double span() const { return high - low; }
};

struct Extents {
    Extent across;
    Extent down;
};

[[nodiscard]] Extents extentsAt(const ViewState& unitView, std::span<const FramedPoint> points,
                                double size) {
    Extents extents;
    for (const FramedPoint& point : points) {
        const PlotPosition at = projectUnrounded(unitView, point.x, point.y, point.z);
        extents.across.low = std::min(extents.across.low, (at.x * size) + point.left);
        extents.across.high = std::max(extents.across.high, (at.x * size) + point.right);
        extents.down.low = std::min(extents.down.low, (at.y * size) + point.top);
        extents.down.high = std::max(extents.down.high, (at.y * size) + point.bottom);
    }
    return extents;
}

}  // namespace

PlotPosition projectUnrounded(const ViewState& view, double x, double y, double z) {
    const double across = ((x * view.cos1) + (y * view.sin1)) * view.Size;
    const double down = (((x * view.sin1) * view.sin2) - ((y * view.cos1) * view.sin2) -
                         ((z * view.cos2) * view.ZRatio)) *
                        view.Size2;
    return {view.OriginX + across, view.OriginY + down};
}

PlotPosition cubeCentre(const ViewState& view) {
    return projectUnrounded(view, 0.5, 0.5, 0.5);
}

void fitView(ViewState& view, std::span<const FramedPoint> points, double margin) {
    if (points.empty()) {
        return;
    }
    // The projection at scale 1 about origin 0, which every scale multiplies.
    ViewState unit = view;
    setOrigin(unit, 0.0, 0.0);
    setSize(unit, 1.0);
    const double roomAcross = view.plotWidth - (2.0 * margin);
    const double roomDown = view.plotHeight - (2.0 * margin);
    const auto fits = [&](double size) {
        const Extents extents = extentsAt(unit, points, size);
        return extents.across.span() <= roomAcross && extents.down.span() <= roomDown;
    };
    // The extents grow with the scale once past their smallest (each is a maximum less a
    // minimum of straight lines, which is convex), so what fits is a range from 0 up.
    double size = sizeRange(view).high;
    if (!fits(size)) {
        double low = 0.0;
        double high = size;
        for (int step = 0; step < 60; ++step) {
            const double middle = (low + high) / 2.0;
            (fits(middle) ? low : high) = middle;
        }
        size = low;
    }
    const Extents extents = extentsAt(unit, points, size);
    setSize(view, size);
    setOrigin(view, (view.plotWidth - (extents.across.low + extents.across.high)) / 2.0,
              (view.plotHeight - (extents.down.low + extents.down.high)) / 2.0);
}

void keepCentreAt(ViewState& view, PlotPosition centre) {
    const PlotPosition now = cubeCentre(view);
    setOrigin(view, view.OriginX + (centre.x - now.x), view.OriginY + (centre.y - now.y));
}

}  // namespace quelmora
