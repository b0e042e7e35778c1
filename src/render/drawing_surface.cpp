/*
 * Default batch, text-size and fill operations, so a concrete surface has to implement only the
 * basic drawing calls.
 */
#include "render/drawing_surface.h"

#include <cmath>

namespace quelmora {

void DrawingSurface::ringedDots(std::span<const RingedDot> dots, int dotWidth, float ringRadius,
                                Colour ringColour) {
    for (const RingedDot& dot : dots) {
        setColour(dot.colour);
        setPenWidth(dotWidth);
        filledDot(dot.x, dot.y);
        // The ring is an outline one pixel wide, so the dot's width must not carry over to it.
        setPenWidth(1);
        if (ringRadius >= 0.0F) {
            circle(dot.x, dot.y, ringRadius, ringColour);
        }
    }
    setPenWidth(1);
    setColour(kBlack);
}

TextSize DrawingSurface::textSize(std::string_view text) {
    constexpr float kByteWidth = 7.0F;
    constexpr float kLineHeight = 13.0F;
    // Counts bytes, not characters: one three-byte UTF-8 character measures 21 wide.
    return {kByteWidth * static_cast<float>(text.size()), kLineHeight};
}

void DrawingSurface::fillRect(float x, float y, float width, float height, Colour colour) {
    setPenWidth(1);
    setLineStyle(LineStyle::Solid);
    // A height of 2.5 gives three lines, at y + 0.5, 1.5 and 2.5; zero or less gives none.
    const auto rows = static_cast<int>(std::ceil(height));
    for (int row = 0; row < rows; ++row) {
        const float middle = y + static_cast<float>(row) + 0.5F;
        line(x, middle, x + width, middle, colour);
    }
}

}  // namespace quelmora
