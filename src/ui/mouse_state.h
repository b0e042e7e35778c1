#pragma once

#include <Qt>

namespace quelmora {

/// Button state of a mouse event: left 1, right 2, middle 4, added together.
inline constexpr int kLeftButtonState = 1;
inline constexpr int kRightButtonState = 2;
inline constexpr int kMiddleButtonState = 4;

/// Modifier state of a mouse event: Shift 1, Ctrl 2, Alt 4, added together.
inline constexpr int kShiftState = 1;
inline constexpr int kCtrlState = 2;
inline constexpr int kAltState = 4;

/// Returns the button state of @p buttons; buttons other than left, right and middle count 0.
[[nodiscard]] int buttonState(Qt::MouseButtons buttons);

/// Returns the modifier state of @p modifiers; modifiers other than Shift, Ctrl and Alt count 0.
[[nodiscard]] int modifierState(Qt::KeyboardModifiers modifiers);

}  // namespace quelmora
