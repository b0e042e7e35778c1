/*
 * Turns the step from the last mouse position, kept in the view between calls, into one change of
 * the view picked by the exact modifier sum.
 */
#include "ui/mouse_drag.h"

#include "ui/mouse_state.h"

namespace quelmora {

DragRedraw applyMouseMove(ViewState& view, int buttons, int modifiers, float x, float y) {
    DragRedraw redraw = DragRedraw::No;
    if (buttons == kLeftButtonState) {
        // The movement is taken in single precision, as the positions are.
        const auto dx = static_cast<double>(x - view.PrevX);
        const auto dy = static_cast<double>(y - view.PrevY);
        switch (modifiers) {
            case 0:
                rotate(view, dx, dy);
                break;
            case kShiftState:
                pan(view, dx, dy);
                break;
            case kCtrlState:
                scaleView(view, dx);
                break;
            // Shift and Ctrl sum to 3; with Alt the sum is 4 or more and matches no case.
            case kShiftState + kCtrlState:
                adjustZRatio(view, dx);
                break;
            default:
                break;
        }
        redraw = DragRedraw::Yes;
    }
    // Stored without a button too, so a new drag starts from the latest position and does not
    // jump.
    view.PrevX = x;
    view.PrevY = y;
    return redraw;
}

}  // namespace quelmora
