#include "render/drawing_surface.h"

namespace quelmora {

void DrawingSurface::ringedDots(std::span<const RingedDot> dots, int dotWidth, float ringRadius,
                                Colour ringColour) {
    for (const RingedDot& dot : dots) {
        setColour(dot.colour);
        setPenWidth(dotWidth);
        filledDot(dot.x, dot.y);
        setPenWidth(1);
        circle(dot.x, dot.y, ringRadius, ringColour);
    }
    setPenWidth(1);
    setColour(kBlack);
}

}  // namespace quelmora
