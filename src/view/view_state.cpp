#include "view/view_state.h"

namespace quelmora {

namespace {

constexpr double kAngleLimit = 180.0;
constexpr double kPanMaxX = 630.0;
constexpr double kPanMaxY = 400.0;
constexpr double kSizeMax = 350.0;
constexpr double kLargeOriginX = 130.0;
constexpr double kLargeOriginY = 380.0;
constexpr double kLargeSize = 350.0;
constexpr double kSmallSize = 190.0;

[[nodiscard]] double radians(double degrees) {
    return ViewState::PiValue * degrees / 180.0;
}

void centreOrigin(ViewState& view) {
    view.OriginX = ViewState::PlotW / 2.0;
    view.OriginY = ViewState::PlotH / 2.0;
}

void setSize(ViewState& view, double size) {
    view.Size = size;
    view.Size2 = size;
}

// An angle leaving -180..180 jumps to the opposite limit; it does not wrap by 360 degrees.
[[nodiscard]] double limitAngle(double degrees) {
    if (degrees < -kAngleLimit) {
        degrees = kAngleLimit;
    }
    if (degrees > kAngleLimit) {
        degrees = -kAngleLimit;
    }
    return degrees;
}

[[nodiscard]] double limit(double value, double low, double high) {
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

}  // namespace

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
            view.OriginX = kLargeOriginX;
            view.OriginY = kLargeOriginY;
            setSize(view, kLargeSize);
            break;
        case Preset::SizeSmall:
            centreOrigin(view);
            setSize(view, kSmallSize);
            break;
        case Preset::PositionBottom:
            view.OriginX = kLargeOriginX;
            view.OriginY = kLargeOriginY;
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
            view.ShowAux = !view.ShowAux;
            break;
    }
}

void rotate(ViewState& view, double dx, double dy) {
    view.Sh1 = limitAngle(view.Sh1 - dx);
    view.Sh2 = limitAngle(view.Sh2 + dy);
    updateSh1Cache(view);
    updateSh2Cache(view);
}

void pan(ViewState& view, double dx, double dy) {
    view.OriginX = limit(view.OriginX + dx, 0.0, kPanMaxX);
    view.OriginY = limit(view.OriginY + dy, 0.0, kPanMaxY);
}

void scale(ViewState& view, double dx) {
    setSize(view, limit(view.Size + dx, 0.0, kSizeMax));
}

void adjustZRatio(ViewState& view, double dx) {
    view.ZRatio = limit(view.ZRatio + (0.01 * dx), 0.0, 1.0);
}

}  // namespace quelmora
