#pragma once

#include <string_view>

#include <QLocale>

#include "render/drawing_surface.h"
#include "render/raster_surface.h"
#include "view/colour_scale.h"

namespace quelmora::test {

/// The locale the window draws its numbers and dates in.
inline const QLocale kJapanese(QLocale::Japanese, QLocale::Japan);

/// The plot's palette, blue through red, as the window fills it.
[[nodiscard]] inline ColourScale palette() {
    ColourScale scale;
    fillPalette(scale);
    return scale;
}

/// A surface that hands each single drawing call to its raster surface and leaves the rest to
/// the surface's own defaults; a test surface overrides what it keeps or draws otherwise.
class RasterForwardingSurface : public DrawingSurface {
public:
    explicit RasterForwardingSurface(double scale = 1.0)
        : raster(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight, scale) {}

    RasterSurface raster;

    void clear() override { raster.clear(); }
    void setColour(Colour colour) override { raster.setColour(colour); }
    void setPenWidth(int width) override { raster.setPenWidth(width); }
    void setLineStyle(LineStyle style) override { raster.setLineStyle(style); }
    void line(float x1, float y1, float x2, float y2, Colour colour) override {
        raster.line(x1, y1, x2, y2, colour);
    }
    void text(float x, float y, std::string_view text) override { raster.text(x, y, text); }
    void filledDot(float x, float y) override { raster.filledDot(x, y); }
    void circle(float x, float y, float radius, Colour colour) override {
        raster.circle(x, y, radius, colour);
    }
};

}  // namespace quelmora::test
