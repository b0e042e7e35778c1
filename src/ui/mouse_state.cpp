/*
 * Packs Qt's flags into distinct powers of two, so each combination has its own sum and can be
 * compared as one number.
 */
#include "ui/mouse_state.h"

namespace quelmora {

int buttonState(Qt::MouseButtons buttons) {
    int state = 0;
    if (buttons.testFlag(Qt::LeftButton)) {
        state += kLeftButtonState;
    }
    // Left and right together give 1 + 2 = 3, which applyMouseMove does not take as a left drag.
    if (buttons.testFlag(Qt::RightButton)) {
        state += kRightButtonState;
    }
    if (buttons.testFlag(Qt::MiddleButton)) {
        state += kMiddleButtonState;
    }
    return state;
}

int modifierState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        state += kShiftState;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        state += kCtrlState;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        state += kAltState;
    }
    return state;
}

}  // namespace quelmora
