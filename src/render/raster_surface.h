#pragma once

#include <QImage>

#include "render/drawing_surface.h"

namespace quelmora {

/// A drawing surface over an owned QImage (white background, aliased drawing, so the pixels of
/// a dot or ring do not depend on what lies below). The window only shows image().
class RasterSurface final : public DrawingSurface {
public:
    static constexpr int kPlotWidth = 640;
    static constexpr int kPlotHeight = 400;

    explicit RasterSurface(int width = kPlotWidth, int height = kPlotHeight);

    [[nodiscard]] const QImage& image() const { return m_image; }

    void clear() override;
    void setColour(Colour colour) override;
    void setPenWidth(int width) override;
    void setLineStyle(LineStyle style) override;
    void line(float x1, float y1, float x2, float y2, Colour colour) override;
    void text(float x, float y, std::string_view text) override;
    void filledDot(float x, float y) override;
    void circle(float x, float y, float radius, Colour colour) override;

private:
    QImage m_image;
    Colour m_colour = kBlack;
    int m_penWidth = 1;
    LineStyle m_lineStyle = LineStyle::Solid;
};

}  // namespace quelmora
