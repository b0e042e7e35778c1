#pragma once

#include <span>
#include <string_view>

#include "view/colour_scale.h"

namespace quelmora {

enum class LineStyle { Solid, Dotted };

/// One dot of a batch: its plot position and fill colour.
struct RingedDot {
    float x = 0.0F;
    float y = 0.0F;
    Colour colour = kBlack;
};

/// The size of a text in plot pixels.
struct TextSize {
    float width = 0.0F;
    float height = 0.0F;
};

/// The plot operations the renderer draws with. Coordinates are plot pixels (origin top-left,
/// y down) as single-precision values. Pen width starts at 1, line style solid, colour black.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    /// Fills the whole surface with its background (white).
    virtual void clear() = 0;
    /// Sets the colour of later filled dots.
    virtual void setColour(Colour colour) = 0;
    /// Sets the pen width in pixels for later lines and dots.
    virtual void setPenWidth(int width) = 0;
    virtual void setLineStyle(LineStyle style) = 0;

    /// Line from (x1, y1) to (x2, y2) in @p colour with the current pen width and style.
    virtual void line(float x1, float y1, float x2, float y2, Colour colour) = 0;
    /// UTF-8 @p text in black with its top-left corner at (x, y), transparent background.
    virtual void text(float x, float y, std::string_view text) = 0;
    /// Round dot at (x, y) in the current colour, as wide as the pen.
    virtual void filledDot(float x, float y) = 0;
    /// Circle outline of @p radius pixels around (x, y) in @p colour, pen width 1.
    virtual void circle(float x, float y, float radius, Colour colour) = 0;

    /// Draws each of @p dots in order as a filled dot @p dotWidth pixels wide in its colour and
    /// then a circle of @p ringRadius in @p ringColour around it (none when @p ringRadius is
    /// below 0); afterwards the pen width is 1
    /// and the colour black. The pixels are those of setColour, setPenWidth, filledDot,
    /// setPenWidth(1) and circle per dot, which is what this default does; a surface may override
    /// it with a faster way to the same pixels.
    virtual void ringedDots(std::span<const RingedDot> dots, int dotWidth, float ringRadius,
                            Colour ringColour);

    /// Width and height in plot pixels that text() covers with @p text; this default assumes
    /// 7 by 13 pixels a byte.
    [[nodiscard]] virtual TextSize textSize(std::string_view text);
    /// Fills the rectangle from (x, y), @p width by @p height plot pixels, with @p colour; this
    /// default draws it as horizontal lines of pen width 1, solid.
    virtual void fillRect(float x, float y, float width, float height, Colour colour);

protected:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = default;
    DrawingSurface& operator=(const DrawingSurface&) = default;
};

}  // namespace quelmora
