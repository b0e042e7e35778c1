/*
 * Keeps a colour scale and a bar image rendered from it, so that ordinary repaints only copy the
 * image inside the frame. Painting renders the bar again from the kept scale when the drawing
 * scale has changed.
 */
#include "ui/colour_bar.h"

#include <cmath>

#include <QPainter>

#include "render/drawing_scale.h"
#include "render/legend.h"

namespace quelmora {

ColourBar::ColourBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
}

void ColourBar::drawScale(const ColourScale& scale) {
    m_palette = scale;
    m_drawn = true;
    drawImage();
    update();
}

void ColourBar::drawImage() {
    const double drawingScale = drawingScaleFor(devicePixelRatioF());
    const QSize inside = contentsRect().size();
    // Rounding up keeps a fractional last pixel: 101 units at scale 1.5 need 151.5 pixels and get
    // 152.
    m_image =
        QImage(static_cast<int>(std::ceil(inside.width() * drawingScale)),
               static_cast<int>(std::ceil(inside.height() * drawingScale)), QImage::Format_RGB32);
    // Set before the painter opens, so that the bar is drawn in widget units.
    m_image.setDevicePixelRatio(drawingScale);
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    // The legend of a saved plot shows the same bar.
    drawColourScale(painter, m_palette, inside.width(), inside.height());
}

void ColourBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!m_drawn) {
        return;
    }
    if (m_image.devicePixelRatio() != drawingScaleFor(devicePixelRatioF())) {
        drawImage();
    }
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_image);
}

}  // namespace quelmora
