#pragma once

#include "view/view_state.h"

namespace quelmora {

/// Whether a mouse move needs the plot drawn again.
enum class DragRedraw { No, Yes };

/// Handles a mouse move over the plot at (x, y), plot pixels. With the left button alone
/// (@p buttons exactly 1) the movement since PrevX/PrevY rotates (no modifier), pans (Shift),
/// scales (Ctrl, dx only) or changes the z ratio (Shift and Ctrl, dx only); any other modifier
/// state leaves the view as it is, but the plot is still drawn again. In every case PrevX and
/// PrevY become x and y.
[[nodiscard]] DragRedraw applyMouseMove(ViewState& view, int buttons, int modifiers, float x,
                                        float y);

}  // namespace quelmora
