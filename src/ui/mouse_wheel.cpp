#include "ui/mouse_wheel.h"

namespace quelmora {

DragRedraw MouseWheel::turn(ViewState& view, int angleDelta) {
    m_pendingEighths += angleDelta;
    // Division rounds towards zero, so a turn back first uses up what is pending.
    const std::int64_t pixels = m_pendingEighths / kEighthsPerPixel;
    if (pixels == 0) {
        return DragRedraw::No;
    }
    m_pendingEighths -= pixels * kEighthsPerPixel;
    scaleView(view, static_cast<double>(pixels));
    return DragRedraw::Yes;
}

}  // namespace quelmora
