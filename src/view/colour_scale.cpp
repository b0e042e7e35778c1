#include "view/colour_scale.h"

#include <cstdlib>

namespace quelmora {

namespace {

constexpr int kRunLength = 17;
constexpr int kStep = 16;

}  // namespace

// Each run steps one component by 16 from -1 or 255; the absolute value turns the -1 at a run
// end into 1, so the ends are (0,1,255), (0,255,1), (1,255,0) and (255,1,0), not pure colours.
void fillPalette(ColourScale& scale) {
    for (int i = 0; i < kRunLength; ++i) {
        const int rising = std::abs((kStep * i) - 1);
        const int falling = std::abs(255 - (kStep * i));
        const auto at = [&scale](int index) -> Colour& {
            return scale.entries.at(static_cast<std::size_t>(index));
        };
        at(i) = makeColour(0, rising, 255);
        at(kRunLength + i) = makeColour(0, 255, falling);
        at((2 * kRunLength) + i) = makeColour(rising, 255, 0);
        at((3 * kRunLength) + i) = makeColour(255, falling, 0);
    }
}

}  // namespace quelmora
