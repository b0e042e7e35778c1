#pragma once

#include <cstdint>

#include "ui/mouse_drag.h"
#include "view/view_state.h"

namespace quelmora {

/// Turns of the mouse wheel over the plot, which scale the view as a Ctrl-drag does: one notch
/// (an angle delta of 120, in eighths of a degree) is 10 pixels of drag, and finer deltas count
/// in proportion, 12 eighths to the pixel. Turns are summed and applied in whole pixels, so the
/// scale moves by whole steps however finely the wheel reports and no fraction is lost. The view
/// scales around the pointer: the plot position under it stays under it.
class MouseWheel {
public:
    /// Angle delta that makes one pixel of scale drag.
    static constexpr int kEighthsPerPixel = 12;

    /// Adds @p angleDelta (positive away from the user: larger) to the turn not yet applied and
    /// scales @p view by its whole pixels around the plot position (x, y), with the clamps of a
    /// scale drag and a pan. Returns Yes when the view was scaled and must be drawn again.
    [[nodiscard]] DragRedraw turn(ViewState& view, int angleDelta, float x, float y);

    /// The turn not yet applied, in eighths of a degree; always less than a pixel's worth.
    [[nodiscard]] std::int64_t pendingEighths() const { return m_pendingEighths; }

private:
    std::int64_t m_pendingEighths = 0;
};

}  // namespace quelmora
