#include "ui/command_list.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace quelmora {

CommandList::CommandList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

void CommandList::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void CommandList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Alt+Down and Alt+Up open the list in QComboBox as well.
            showPopup();
            event->accept();
            return;
        default:
            break;
    }
    // A letter would pick the first entry starting with it; open the list for it instead.
    if (!event->text().isEmpty() && event->text().front().isPrint() &&
        !event->text().front().isSpace()) {
        showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace quelmora
