#include "ui/mouse_wheel.h"

namespace quelmora {

DragRedraw MouseWheel::turn(ViewState& view, int angleDelta, float x, float y) {
    m_pendingEighths += angleDelta;
    // Division rounds towards zero, so a turn back first uses up what is pending.
    const std::int64_t pixels = m_pendingEighths / kEighthsPerPixel;
    if (pixels == 0) {
        return DragRedraw::No;
    }
    m_pendingEighths -= pixels * kEighthsPerPixel;
    scaleViewAround(view, static_cast<double>(pixels), static_cast<double>(x),
                    static_cast<double>(y));
    return DragRedraw::Yes;
}

}  // namespace quelmora
