/*
 * Paints the image of a surface it does not own and turns Qt input events into signals, changing
 * neither the view nor the image itself. The surface is held by reference and must outlive the
 * widget. Pointer positions pass through plotPosition before they are sent, so receivers count
 * from the image's corner and not the frame's. Keys and drops are screened by isPlotKey and
 * firstLocalFile, and what these refuse is left to Qt.
 */
#include "ui/plot_widget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>

#include "render/drawing_scale.h"
#include "render/raster_surface.h"
#include "ui/file_path.h"
#include "ui/mouse_state.h"
#include "ui/plot_keys.h"
#include "view/view_state.h"

namespace quelmora {

PlotWidget::PlotWidget(const RasterSurface& surface, QWidget* parent)
    : QFrame(parent), m_surface(surface) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    // The window sizes the plot; it opens at the surface's size.
    setMinimumSize(kMinPlotWidth + (2 * kBorder), kMinPlotHeight + (2 * kBorder));
    // The frame takes kBorder on both sides, so a plot 640 wide needs a widget 644 wide.
    resize(surface.plotWidth() + (2 * kBorder), surface.plotHeight() + (2 * kBorder));
    // The image covers the whole inside, so nothing needs erasing before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unreported.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The contents start at (2, 2) inside the frame, so the widget position (12, 7) becomes (10, 5).
// Nothing is clamped: over the left or top frame a coordinate is negative.
QPointF PlotWidget::plotPosition(QPointF widgetPosition) const {
    return widgetPosition - QPointF(contentsRect().topLeft());
}

QString PlotWidget::firstLocalFile(const QMimeData* mimeData) {
    if (mimeData == nullptr || !mimeData->hasUrls()) {
        return {};
    }
    for (const QUrl& url : mimeData->urls()) {
        if (url.isLocalFile()) {
            // The path's own bytes, which need not be UTF-8; a host names a share, as in
            // QUrl::toLocalFile.
            QByteArray path =
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
            if (!url.host().isEmpty()) {
                path.prepend("//" + url.host(QUrl::FullyEncoded).toLatin1());
            }
            return fileNameFromBytes(path);
        }
    }
    return {};
}

bool PlotWidget::event(QEvent* event) {
    // The window moved to another screen, whose density may differ.
    if (event->type() == QEvent::ScreenChangeInternal &&
        drawingScaleFor(devicePixelRatioF()) != m_surface.scale()) {
        // This only asks for a new drawing; paints go on showing the surface's image as it is at
        // that moment.
        emit drawingScaleChanged();
    }
    return QFrame::event(event);
}

void PlotWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_surface.image());
}

void PlotWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF position = plotPosition(event->position());
    // The set of buttons held is needed here, since button() is NoButton for a move event.
    emit mouseMoved(buttonState(event->buttons()), modifierState(event->modifiers()),
                    static_cast<float>(position.x()), static_cast<float>(position.y()));
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
    const QPointF position = plotPosition(event->position());
    emit mousePressed(buttonState(event->button()), modifierState(event->modifiers()),
                      static_cast<float>(position.x()), static_cast<float>(position.y()));
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* /*event*/) {
    emit mouseReleased();
}

void PlotWidget::wheelEvent(QWheelEvent* event) {
    // A sideways turn (a tilted wheel, a touchpad swipe) does not scale.
    const int angleDelta = event->angleDelta().y();
    // An ignored wheel event goes on to the parent widget.
    if (angleDelta == 0) {
        event->ignore();
        return;
    }
    event->accept();
    const QPointF position = plotPosition(event->position());
    emit wheelTurned(angleDelta, static_cast<float>(position.x()),
                     static_cast<float>(position.y()));
}

void PlotWidget::keyPressEvent(QKeyEvent* event) {
    if (!isPlotKey(event->key())) {
        // The base class leaves the key unaccepted, so the parent widget gets its turn at it.
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    emit keyPressed(event->key(), event->modifiers());
}

void PlotWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (firstLocalFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

// Qt asks again while the drag moves, so the test of dragEnterEvent is repeated; it depends on the
// data alone, not on the position.
void PlotWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (firstLocalFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void PlotWidget::dropEvent(QDropEvent* event) {
    const QString path = firstLocalFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit fileDropped(path);
}

}  // namespace quelmora
