#include "ui/colour_bar.h"

#include <QPainter>

#include "render/legend.h"

namespace quelmora {

void drawColourBar(QPainter& painter, const ColourScale& scale, int width, int height) {
    // The legend of a saved plot shows the same bar.
    drawColourScale(painter, scale, width, height);
}

ColourBar::ColourBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
}

void ColourBar::drawScale(const ColourScale& scale) {
    const QSize inside = contentsRect().size();
    m_image = QImage(inside, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    drawColourBar(painter, scale, inside.width(), inside.height());
    painter.end();
    update();
}

void ColourBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_image);
}

}  // namespace quelmora
