/*
 * Screens key codes and turns an accepted view key into a change of a ViewState. isPlotKey also
 * accepts kAspectKey and kWatchKey, which applyPlotKey answers with No and an untouched view, so
 * the caller has to handle those two itself. An arrow only sets a direction inside the switch and
 * moves the view after it, whereas scaling and Home finish within their own case.
 */
#include "ui/plot_keys.h"

namespace quelmora {

bool isPlotKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Plus:
        case Qt::Key_Minus:
        case Qt::Key_Home:
        case kAspectKey:
        case kWatchKey:
            return true;
        default:
            return false;
    }
}

DragRedraw applyPlotKey(ViewState& view, const ViewState& startView, int key,
                        Qt::KeyboardModifiers modifiers) {
    // The movement of a drag that way: to the left is a negative dx, upwards a negative dy.
    double across = 0.0;
    double down = 0.0;
    switch (key) {
        case Qt::Key_Left:
            across = -1.0;
            break;
        case Qt::Key_Right:
            across = 1.0;
            break;
        case Qt::Key_Up:
            down = -1.0;
            break;
        case Qt::Key_Down:
            down = 1.0;
            break;
        case Qt::Key_Plus:
            scaleView(view, kKeyScalePixels);
            return DragRedraw::Yes;
        case Qt::Key_Minus:
            scaleView(view, -kKeyScalePixels);
            return DragRedraw::Yes;
        // Home hands over only these values of startView, not its plot size or ShowAux.
        case Qt::Key_Home:
            setSh1(view, startView.Sh1);
            setSh2(view, startView.Sh2);
            setSize(view, startView.Size);
            setOrigin(view, startView.OriginX, startView.OriginY);
            setZRatio(view, startView.ZRatio);
            return DragRedraw::Yes;
        default:
            return DragRedraw::No;
    }
    // Only the arrows get here, so one of across and down is zero: Left turns by (-5, 0), and with
    // Shift pans by (-10, 0).
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        pan(view, across * kKeyPanPixels, down * kKeyPanPixels);
    } else {
        rotate(view, across * kKeyTurnPixels, down * kKeyTurnPixels);
    }
    return DragRedraw::Yes;
}

}  // namespace quelmora
