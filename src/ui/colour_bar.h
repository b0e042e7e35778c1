#pragma once

#include <QFrame>
#include <QImage>

#include "view/colour_scale.h"

namespace quelmora {

/// The colour bar under the plot: a sunken 2-pixel frame around the retained bar image, drawn
/// at the widget's device pixel ratio (drawing_scale.h) and again when that changes.
class ColourBar final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kBorder = 2;

    explicit ColourBar(QWidget* parent = nullptr);

    /// Draws the bar of @p scale into the retained image, sized to the inside of the frame in
    /// widget units, at the widget's drawing scale, and keeps the palette for later drawings.
    void drawScale(const ColourScale& scale);

    /// The bar as shown: the inside of the frame times the drawing scale, with that device pixel
    /// ratio.
    [[nodiscard]] const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Draws m_palette into m_image at the widget's drawing scale.
    void drawImage();

    ColourScale m_palette;
    bool m_drawn = false;
    QImage m_image;
};

}  // namespace quelmora
