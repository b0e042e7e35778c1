#include "ui/colour_bar.h"

#include <QPainter>

namespace quelmora {

void drawColourBar(QPainter& painter, const ColourScale& scale, int width, int height) {
    for (int i = 0; i < ColourScale::kUsed; ++i) {
        const Colour colour = colourAt(scale, i);
        const int left = width * i / (ColourScale::kUsed - 1);
        const int right = width * (i + 1) / (ColourScale::kUsed - 1);
        painter.fillRect(QRect(QPoint(left, 0), QPoint(right, height)),
                         QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    }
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
