#pragma once

#include <Qt>

#include "ui/mouse_drag.h"
#include "view/view_state.h"

namespace quelmora {

/// How far a key moves the view: an arrow turns it as a drag of this many pixels does.
inline constexpr double kKeyTurnPixels = 5.0;
/// How far Shift and an arrow move the origin, pixels.
inline constexpr double kKeyPanPixels = 10.0;
/// How far + and - scale the view, as a Ctrl drag of this many pixels does.
inline constexpr double kKeyScalePixels = 10.0;

/// The key that switches the aspect of the axes (the window's own, not a view key).
inline constexpr int kAspectKey = Qt::Key_A;
/// The key that switches the watch of the shown file (the window's own, not a view key).
inline constexpr int kWatchKey = Qt::Key_W;

/// Returns whether @p key is one of the plot's keys: the view keys (the arrows, + and -, and
/// Home), kAspectKey and kWatchKey.
[[nodiscard]] bool isPlotKey(int key);

/// Applies the view key @p key with @p modifiers to @p view through the drags' rules and clamps:
/// Left and Right turn Sh1 and Up and Down turn Sh2 as a 5-pixel drag that way does; with Shift
/// the arrows move the origin 10 pixels that way; + and - scale by 10 as a Ctrl drag does; Home
/// returns the angles, the scale, the origin and the z ratio to those of @p startView. Returns
/// Yes when the key changed the view and the plot must be drawn again.
[[nodiscard]] DragRedraw applyPlotKey(ViewState& view, const ViewState& startView, int key,
                                      Qt::KeyboardModifiers modifiers);

}  // namespace quelmora
