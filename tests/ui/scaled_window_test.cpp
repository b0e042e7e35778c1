// The window on a screen of twice the density: QT_SCALE_FACTOR=2 on the offscreen platform.

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "render/legend.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "ui/colour_bar.h"
#include "ui/plot_widget.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::fixture;
using quelmora::test::pressMouse;
using quelmora::test::screenPosition;
using quelmora::test::shownSession;

namespace {

/// The window's plot drawn straight with the renderer at @p drawingScale.
QImage drawnAt(const Form1& form, double drawingScale) {
    PointTable table = form.table();
    ColourScale scale;
    fillPalette(scale);
    RasterSurface surface(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight, drawingScale);
    (void)drawPlot(surface, table, form.view(), scale, QLocale());
    return surface.image();
}

/// @p image as plain 32-bit pixels.
QImage pixels(const QImage& image) {
    QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1.0);
    return plain;
}

}  // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void plotAndBarAtTheScreensResolution();
    void mouseInPlotPixels();
    void saveWritesThePlainPicture();
    void screenChangeAsksForADrawing();
};

void ScaledWindowTest::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void ScaledWindowTest::plotAndBarAtTheScreensResolution() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    QWidget* plot = session->plot();
    QCOMPARE(plot->contentsRect().size(), QSize(640, 400));

    const QImage& shown = session->form.plotImage();
    QCOMPARE(shown.size(), QSize(1280, 800));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(pixels(shown), pixels(drawnAt(session->form, 2.0)));
    QCOMPARE(pixels(plot->grab(plot->contentsRect()).toImage()), pixels(shown));

    // The bar: each palette box over twice the columns, the same boxes in window units.
    auto* bar = session->form.findChild<ColourBar*>(QStringLiteral("Picture3"));
    const QSize inside = bar->contentsRect().size();
    QCOMPARE(bar->image().size(), inside * 2);
    QCOMPARE(bar->image().devicePixelRatio(), 2.0);
    QImage plain(inside, QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter painter(&plain);
        ColourScale scale;
        fillPalette(scale);
        drawColourScale(painter, scale, inside.width(), inside.height());
    }
    QCOMPARE(pixels(bar->image()), plain.scaled(inside * 2));
}

void ScaledWindowTest::mouseInPlotPixels() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const PointTable& table = session->form.table();
    const QPointF third(table.ScreenX[3], table.ScreenY[3]);
    pressMouse(session->plot(), third + QPointF(0.5, 0.5), Qt::RightButton);
    QCOMPARE(table.LabelCount(), 1);
    QCOMPARE(table.LabelList(1), 3);
    QCOMPARE(session->form.drawingCache().pointAt(static_cast<float>(third.x()),
                                                  static_cast<float>(third.y())),
             3);
    // The label went into the shown image as a full drawing at this scale draws it.
    QCOMPARE(pixels(session->form.plotImage()), pixels(drawnAt(session->form, 2.0)));
}

void ScaledWindowTest::saveWritesThePlainPicture() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    pressMouse(session->plot(),
               QPointF(session->form.table().ScreenX[1], session->form.table().ScreenY[1]),
               Qt::RightButton);
    session->saver.answer = folder.filePath(QStringLiteral("plot.png"));
    session->form.savePlot();
    QImage saved;
    QVERIFY(saved.load(session->saver.answer, "PNG"));
    QCOMPARE(saved.size(), QSize(640, 400));
    QCOMPARE(pixels(saved), pixels(drawnAt(session->form, 1.0)));

    // The sharp picture is the shown one.
    QCOMPARE(pixels(session->form.plotImageAt(2.0)), pixels(session->form.plotImage()));
    QCOMPARE(session->form.plotImageAt(1.0).size(), QSize(640, 400));
}

// A paint only shows the image; a move to a screen of another density asks for a drawing, as the
// window sends it to each of its widgets.
void ScaledWindowTest::screenChangeAsksForADrawing() {
    RasterSurface surface;  // drawn for a screen of ratio 1
    PlotWidget widget(surface);
    QSignalSpy asked(&widget, &PlotWidget::drawingScaleChanged);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.repaint();
    QVERIFY(asked.isEmpty());

    QEvent moved(QEvent::ScreenChangeInternal);
    QApplication::sendEvent(&widget, &moved);
    QCOMPARE(asked.count(), 1);

    surface.setScale(2.0);
    asked.clear();
    QApplication::sendEvent(&widget, &moved);
    widget.repaint();
    QVERIFY(asked.isEmpty());
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ScaledWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scaled_window_test.moc"
