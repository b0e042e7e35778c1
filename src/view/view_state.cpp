/*
 * Changes a ViewState in place through free functions that keep the cached sines and cosines in
 * step with the angles and Size2 equal to Size. Limits are applied only by the relative moves:
 * rotate, pan, the two scaling functions and adjustZRatio. The setters, the presets and resizePlot
 * store their results unchecked. Values given for a 640 x 400 plot are scaled by plotGrowth from
 * the width and height held in the view, so startView stores those two before it places anything.
 */
#include "view/view_state.h"

#include <algorithm>

namespace quelmora {

namespace {

constexpr double kLargeOriginX = 130.0;
constexpr double kLargeOriginY = 380.0;
constexpr double kLargeSize = 350.0;
constexpr double kSmallSize = 190.0;

[[nodiscard]] double radians(double degrees) {
    // The same expression, in the same order, as the default sines and cosines in ViewState, so
    // that setting 30 degrees again matches a fresh view.
    return ViewState::PiValue * degrees / 180.0;
}

// PlotW / 2 and PlotH / 2 on a 640 x 400 plot, grown across and down with a larger one, so that
// a plot twice as large shows the picture twice as large.
void centreOrigin(ViewState& view) {
    const PlotGrowth growth = plotGrowth(view.plotWidth, view.plotHeight);
    setOrigin(view, ViewState::PlotW / 2.0 * growth.across, ViewState::PlotH / 2.0 * growth.down);
}

// 130, 380 on a 640 x 400 plot: near the bottom-left corner, grown across and down.
void bottomOrigin(ViewState& view) {
    const PlotGrowth growth = plotGrowth(view.plotWidth, view.plotHeight);
    setOrigin(view, kLargeOriginX * growth.across, kLargeOriginY * growth.down);
}

[[nodiscard]] ViewRange grown(ViewRange range, double growth) {
    // The limits grown here start at 0, so only the upper end moves: 0..630 on a plot twice as
    // wide becomes 0..1260.
    return {range.low * growth, range.high * growth};
}

// An angle leaving -180..180 jumps to the opposite limit; it does not wrap by 360 degrees.
[[nodiscard]] double limitAngle(double degrees) {
    // The low test runs first: -181 becomes 180, which the second test leaves alone because 180
    // itself is allowed.
    if (degrees < kAngleRange.low) {
        degrees = kAngleRange.high;
    }
    if (degrees > kAngleRange.high) {
        degrees = kAngleRange.low;
    }
    return degrees;
}

[[nodiscard]] double limit(double value, ViewRange range) {
    return std::clamp(value, range.low, range.high);
}

}  // namespace

PlotGrowth plotGrowth(int width, int height) {
    // The cast comes before the division, since whole-number division would turn 960 / 640 into 1
    // instead of 1.5.
    const double across = static_cast<double>(width) / ViewState::kBaseWidth;
    const double down = static_cast<double>(height) / ViewState::kBaseHeight;
    return {across, down, std::min(across, down)};
}

ViewRange originXRange(const ViewState& view) {
    return grown(kOriginXRange, plotGrowth(view.plotWidth, view.plotHeight).across);
}

ViewRange originYRange(const ViewState& view) {
    return grown(kOriginYRange, plotGrowth(view.plotWidth, view.plotHeight).down);
}

ViewRange sizeRange(const ViewState& view) {
    return grown(kSizeRange, plotGrowth(view.plotWidth, view.plotHeight).scale);
}

ViewState startView(int width, int height) {
    ViewState view;
    view.plotWidth = width;
    view.plotHeight = height;
    // A 640 x 400 plot keeps the member defaults, which are the same centre and size.
    if (width != ViewState::kBaseWidth || height != ViewState::kBaseHeight) {
        centreOrigin(view);
        setSize(view, kSmallSize * plotGrowth(width, height).scale);
    }
    return view;
}

void resizePlot(ViewState& view, int width, int height) {
    // Has to be read before the new width and height overwrite the old ones. The old ones must not
    // be 0, as the code below divides by this growth.
    const PlotGrowth before = plotGrowth(view.plotWidth, view.plotHeight);
    const PlotGrowth after = plotGrowth(width, height);
    view.plotWidth = width;
    view.plotHeight = height;
    // From 640 x 400 to 1280 x 400, an OriginX of 319.5 becomes 639, while OriginY and Size stay,
    // because the smaller growth is still 1.
    setOrigin(view, view.OriginX * after.across / before.across,
              view.OriginY * after.down / before.down);
    setSize(view, view.Size * after.scale / before.scale);
}

void setSize(ViewState& view, double size) {
    view.Size = size;
    view.Size2 = size;
}

void setOrigin(ViewState& view, double x, double y) {
    view.OriginX = x;
    view.OriginY = y;
}

void setZRatio(ViewState& view, double ratio) {
    view.ZRatio = ratio;
}

void updateSh1Cache(ViewState& view) {
    view.sin1 = std::sin(radians(view.Sh1));
    view.cos1 = std::cos(radians(view.Sh1));
}

void updateSh2Cache(ViewState& view) {
    view.sin2 = std::sin(radians(view.Sh2));
    view.cos2 = std::cos(radians(view.Sh2));
}

void setSh1(ViewState& view, double degrees) {
    view.Sh1 = degrees;
    updateSh1Cache(view);
}

void setSh2(ViewState& view, double degrees) {
    view.Sh2 = degrees;
    updateSh2Cache(view);
}

void applyPreset(ViewState& view, Preset preset) {
    // A preset touches only the values it names: Top leaves origin, size and ZRatio alone, and
    // Sh1Zero leaves Sh2 alone.
    switch (preset) {
        case Preset::Oblique:
            setSh1(view, 30.0);
            setSh2(view, 30.0);
            break;
        case Preset::Top:
            setSh1(view, 0.0);
            setSh2(view, 90.0);
            break;
        case Preset::Front:
            setSh1(view, 0.0);
            setSh2(view, 0.0);
            break;
        case Preset::Sh1Zero:
            setSh1(view, 0.0);
            break;
        case Preset::Sh1Ninety:
            setSh1(view, 90.0);
            break;
        case Preset::Sh1MinusNinety:
            setSh1(view, -90.0);
            break;
        case Preset::Sh2Zero:
            setSh2(view, 0.0);
            break;
        case Preset::Sh2Ninety:
            setSh2(view, 90.0);
            break;
        case Preset::Sh2MinusNinety:
            setSh2(view, -90.0);
            break;
        case Preset::SizeLarge:
            bottomOrigin(view);
            // On a 640 x 400 plot this is 350, exactly the upper end of sizeRange, so scaling up
            // from here changes nothing.
            setSize(view, kLargeSize * plotGrowth(view.plotWidth, view.plotHeight).scale);
            break;
        case Preset::SizeSmall:
            centreOrigin(view);
            setSize(view, kSmallSize * plotGrowth(view.plotWidth, view.plotHeight).scale);
            break;
        case Preset::PositionBottom:
            bottomOrigin(view);
            break;
        case Preset::PositionCentre:
            centreOrigin(view);
            break;
        case Preset::ZRatio07:
            view.ZRatio = 0.7;
            break;
        case Preset::ZRatio10:
            view.ZRatio = 1.0;
            break;
        case Preset::ToggleAux:
            // The one preset that depends on the current state: applying it twice restores the
            // view.
            view.ShowAux = !view.ShowAux;
            break;
    }
}

void rotate(ViewState& view, double dx, double dy) {
    // With Sh1 at -179, a dx of 2 gives -181, which jumps to 180.
    view.Sh1 = limitAngle(view.Sh1 - dx);
    view.Sh2 = limitAngle(view.Sh2 + dy);
    updateSh1Cache(view);
    updateSh2Cache(view);
}

void pan(ViewState& view, double dx, double dy) {
    setOrigin(view, limit(view.OriginX + dx, originXRange(view)),
              limit(view.OriginY + dy, originYRange(view)));
}

void scaleView(ViewState& view, double dx) {
    setSize(view, limit(view.Size + dx, sizeRange(view)));
}

void scaleViewAround(ViewState& view, double dx, double x, double y) {
    // Kept because scaleView overwrites Size.
    const double before = view.Size;
    scaleView(view, dx);
    // The new size is already stored; only the origin move is skipped, as it would divide by 0.
    if (before == 0.0) {
        return;
    }
    // Taken from the size after clamping, not from dx, so at the size limit the growth is 1 and
    // the origin does not drift.
    const double growth = view.Size / before;
    // With growth 2, x 400 and OriginX 300, the offset of 100 becomes 200 and OriginX becomes 200.
    // If the clamp cuts that short, the point under (x, y) does shift.
    setOrigin(view, limit(x - ((x - view.OriginX) * growth), originXRange(view)),
              limit(y - ((y - view.OriginY) * growth), originYRange(view)));
}

void adjustZRatio(ViewState& view, double dx) {
    // A dx of 100 spans the whole range; 0.7 with a dx of 50 would be 1.2 and is held at 1.
    setZRatio(view, limit(view.ZRatio + (0.01 * dx), kZRatioRange));
}

}  // namespace quelmora
