#pragma once

#include <QFrame>
#include <QPointF>
#include <QString>

class QMimeData;

namespace quelmora {

class RasterSurface;

/// The plot: a sunken 2-pixel frame around the image of a RasterSurface (640 x 400 unless the
/// window grows it), which it shows as it stands on every repaint, at the image's device pixel
/// ratio. When the window moves to a screen for whose device pixel ratio the surface's drawing
/// scale is not the right one (drawing_scale.h), it asks for a drawing at the right scale
/// (drawingScaleChanged). Mouse positions are reported in plot pixels (origin at the top-left of
/// the image, y down) as single-precision values, with the button and modifier
/// states of mouse_state.h. Mouse moves are reported with or without buttons held. Wheel turns
/// are reported as the vertical angle delta, in eighths of a degree, positive away from the user,
/// with the pointer's plot position. The plot takes the focus by a click or Tab and reports the
/// view keys of plot_keys.h.
class PlotWidget final : public QFrame {
    Q_OBJECT

public:
    /// The frame around the image, pixels on each side.
    static constexpr int kBorder = 2;

    explicit PlotWidget(const RasterSurface& surface, QWidget* parent = nullptr);

    /// Returns the plot position of @p widgetPosition, a position in this widget.
    [[nodiscard]] QPointF plotPosition(QPointF widgetPosition) const;

    /// Returns the path of the first local file that @p mimeData holds, or an empty text.
    [[nodiscard]] static QString firstLocalFile(const QMimeData* mimeData);

signals:
    void mouseMoved(int buttons, int modifiers, float x, float y);
    /// @p button is the state of the button pressed alone.
    void mousePressed(int button, int modifiers, float x, float y);
    /// A mouse button was let go.
    void mouseReleased();
    void fileDropped(const QString& path);
    void wheelTurned(int angleDelta, float x, float y);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    /// The plot should be drawn again at drawingScaleFor(devicePixelRatioF()): the window is now
    /// on a screen of another density.
    void drawingScaleChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const RasterSurface& m_surface;
};

}  // namespace quelmora
