// The plot that grows with the window, the clear look and the dot size, on the real window.

#include <QLabel>
#include <QTest>

#include "render/clear_look.h"
#include "view/framing.h"
#include "view/projection.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::fixture;
using quelmora::test::moveMouse;
using quelmora::test::pick;
using quelmora::test::Session;
using quelmora::test::shownSession;

namespace {

/// Whether every corner of the cube lies within the clear look's margin of the plot's edges
/// and the cube reaches across or down the plot to near that margin, as it does when framed.
bool framed(const ViewState& view, QString& why) {
    // The bounds start far outside the plot, and the wrong way round, so the first corner
    // projected replaces all four.
    double left = 1e9;
    double right = -1e9;
    double top = 1e9;
    double bottom = -1e9;
    // The three bits of the counter pick the low or high end of each axis: corner 5 is binary 101,
    // which asks for the ends 1, 0 and 1.
    for (int corner = 0; corner < 8; ++corner) {
        const PlotPosition at =
            projectCorner(view, (corner >> 2) & 1, (corner >> 1) & 1, corner & 1);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    // Filled in on success as well as failure, so a caller may reuse one string and always holds
    // the numbers of the latest call.
    why = QStringLiteral("box %1..%2 x %3..%4 in %5 x %6")
              .arg(left)
              .arg(right)
              .arg(top)
              .arg(bottom)
              .arg(view.plotWidth)
              .arg(view.plotHeight);
    // Half a pixel of slack, so that rounding at the margin does not fail a cube that sits right
    // on it.
    const double margin = kFrameMargin - 0.5;
    const bool inside = left >= margin && right <= view.plotWidth - margin && top >= margin &&
                        bottom <= view.plotHeight - margin;
    // The names and the dots take some room beyond the corners; the cube takes most of the rest.
    const bool fills =
        right - left >= 0.6 * view.plotWidth || bottom - top >= 0.6 * view.plotHeight;
    // Reaching across one direction is enough, since the cube keeps its shape: in a plot of 1000 x
    // 700, a box 420 high passes however narrow it is.
    return inside && fills;
}

// Loads the file with the clear look chosen from the start, rather than switched on later by a
// key. Gives null when the load does not end in Ready or the window is not exposed in time, so
// callers check the pointer first.
std::unique_ptr<Session> clearSession(const QString& file) {
    auto session = std::make_unique<Session>();
    StartOptions options;
    options.file = file;
    options.render.style.look = Look::Clear;
    if (session->runLoadSequence(options) != Form1::StartOutcome::Ready) {
        return nullptr;
    }
    session->form.show();
    if (!QTest::qWaitForWindowExposed(&session->form)) {
        return nullptr;
    }
    return session;
}

// Must return void, because the QTRY macro leaves a failed wait with a plain return.
void pressOnPlot(Session& session, Qt::Key key) {
    session.plot()->setFocus();
    // Qt grants focus only once the window is active, so it is waited for before the key goes out.
    QTRY_VERIFY(session.plot()->hasFocus());
    QTest::keyClick(session.plot(), key);
}

}  // namespace

// Each test builds its own session, so no view, look or dot size carries over from one to the
// next.
class PlotLookTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so that a default QLocale does not depend on the machine's
    // settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    void resizeGrowsThePlot();
    void startsWithThePlotSizeAsked();
    void keyLSwitchesTheLook();
    void clearLookFramesAfterEveryPreset();
    void clearLookFramesAfterAResize();
    void clearLookTurnsAboutTheCentre();
    void bracketsSetTheDotSize();
    void f11TogglesFullScreen();
};

// The plot takes the room; the controls keep their place under it; the view keeps its picture
// where it was relative to the plot.
void PlotLookTest::resizeGrowsThePlot() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const QPoint label1 = session->child<QLabel>("Label1")->pos();
    const QPoint check1 = session->child<QWidget>("Check1")->pos();
    // The window is 4 wider and 86 taller than the plot inside it, so this asks for a plot of 1000
    // x 700.
    session->form.resize(1004, 786);
    QTRY_COMPARE(session->plot()->contentsRect().size(), QSize(1000, 700));
    QCOMPARE(session->form.view().plotWidth, 1000);
    QCOMPARE(session->form.view().plotHeight, 700);
    QCOMPARE(session->form.plotImage().size(), QSize(1000, 700));
    // The plot grew from 400 to 700 in height, so what lies below it moves down by 300 and not
    // sideways.
    QCOMPARE(session->child<QLabel>("Label1")->pos(), label1 + QPoint(0, 300));
    QCOMPARE(session->child<QWidget>("Check1")->pos(), check1 + QPoint(0, 300));
    // 319.5 of 640 is 499.21875 of 1000; 199.5 of 400 is 349.125 of 700; the scale grows by
    // the smaller of 1000 / 640 and 700 / 400.
    QCOMPARE(session->form.view().OriginX, 499.21875);
    QCOMPARE(session->form.view().OriginY, 349.125);
    // The starting 190 times 1.5625, the ratio of the widths; the ratio of the heights is 1.75.
    QCOMPARE(session->form.view().Size, 296.875);
    QCOMPARE(session->status(), QStringLiteral("Sh1=30/Sh2=30/X=499.21875/Y=349.125/Size=296.875"));
    // A dot lands where the grown view puts it.
    const PlotPosition at = projectPoint(session->form.view(), session->form.table().X(1),
                                         session->form.table().Y(1), session->form.table().Z(1));
    QCOMPARE(session->form.table().ScreenX[1], at.x);
    QCOMPARE(session->form.table().ScreenY[1], at.y);
    session->form.resize(644, 486);
    QTRY_COMPARE(session->plot()->contentsRect().size(), QSize(640, 400));
    // The way back must restore the first numbers exactly. Applying the smaller ratio of this step
    // alone, 400 / 700, would turn 296.875 into about 169.6 rather than 190, so the size cannot be
    // carried along that way from one resize to the next.
    QCOMPARE(session->status(), QStringLiteral("Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190"));
}

void PlotLookTest::startsWithThePlotSizeAsked() {
    Session session;
    StartOptions options;
    options.file = fixture(QStringLiteral("points.csv"));
    options.view = startView(1280, 800);
    QCOMPARE(session.runLoadSequence(options), Form1::StartOutcome::Ready);
    session.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&session.form));
    QCOMPARE(session.plot()->contentsRect().size(), QSize(1280, 800));
    QCOMPARE(session.form.size(), QSize(1284, 886));
    // Both sides are twice 640 x 400, so the origin 319.5, 199.5 and the size 190 all double.
    QCOMPARE(session.status(), QStringLiteral("Sh1=30/Sh2=30/X=639/Y=399/Size=380"));
}

void PlotLookTest::keyLSwitchesTheLook() {
    auto session = shownSession(fixture(QStringLiteral("fixture.csv")));
    QVERIFY(session);
    // A copy by value, which keeps the first picture while the window draws the next.
    const QImage plain = session->form.plotImage();
    pressOnPlot(*session, Qt::Key_L);
    QCOMPARE(session->form.style().look, Look::Clear);
    QVERIFY(session->form.plotImage() != plain);
    QString why;
    QVERIFY2(framed(session->form.view(), why), qPrintable(why));
    // The colour bar reads z in the file's units at its ends.
    QCOMPARE(session->child<QLabel>("Label3_0")->text(),
             QString::number(session->form.table().ZMin));
    QCOMPARE(session->child<QLabel>("Label3_10")->text(),
             QString::number(session->form.table().ZMax));
    // The caption and the commands mean the same.
    const QString caption = session->form.windowTitle();
    pressOnPlot(*session, Qt::Key_L);
    QCOMPARE(session->form.style().look, Look::Plain);
    QCOMPARE(session->form.windowTitle(), caption);
    // In the plain look the ends are fixed texts, whatever range of z the file holds.
    QCOMPARE(session->child<QLabel>("Label3_0")->text(), QStringLiteral("0"));
    QCOMPARE(session->child<QLabel>("Label3_10")->text(), QStringLiteral("1.0"));
}

void PlotLookTest::clearLookFramesAfterEveryPreset() {
    auto session = clearSession(fixture(QStringLiteral("fixture.csv")));
    QVERIFY(session);
    QString why;
    QVERIFY2(framed(session->form.view(), why), qPrintable(why));
    // The commands run on one session, so each starts from the view the last one left. Those for
    // size and position must end framed too.
    for (const char* command : {"向き：上面", "向き：正面", "Sh1：90", "Sh2：-90", "サイズ：大",
                                "位置：下", "Z比：1.0", "向き：斜め", "サイズ：小", "位置：中心"}) {
        pick(*session, QString::fromUtf8(command));
        QVERIFY2(framed(session->form.view(), why),
                 qPrintable(QString::fromUtf8(command) + QLatin1Char(' ') + why));
    }
    // Home too, after a drag has moved the cube.
    moveMouse(session->plot(), QPointF(100, 100), Qt::NoButton, {});
    moveMouse(session->plot(), QPointF(200, 150), Qt::LeftButton, Qt::ShiftModifier);
    // Proves the drag did take the cube out of its frame; otherwise the check after Home would
    // pass even if the key did nothing.
    QVERIFY(!framed(session->form.view(), why));
    pressOnPlot(*session, Qt::Key_Home);
    QVERIFY2(framed(session->form.view(), why), qPrintable(why));
}

void PlotLookTest::clearLookFramesAfterAResize() {
    auto session = clearSession(fixture(QStringLiteral("fixture.csv")));
    QVERIFY(session);
    // A wide, a tall and a flat plot: 1400 x 500, 696 x 900 and 640 x 200. Neighbouring entries
    // differ in width, so the wait below cannot be met by the size before.
    for (const QSize size : {QSize(1404, 586), QSize(700, 986), QSize(644, 286)}) {
        session->form.resize(size);
        QTRY_COMPARE(session->form.view().plotWidth, size.width() - 4);
        QString why;
        QVERIFY2(framed(session->form.view(), why), qPrintable(why));
    }
}

void PlotLookTest::clearLookTurnsAboutTheCentre() {
    auto session = clearSession(fixture(QStringLiteral("fixture.csv")));
    QVERIFY(session);
    const PlotPosition before = cubeCentre(session->form.view());
    moveMouse(session->plot(), QPointF(300, 200), Qt::NoButton, {});
    moveMouse(session->plot(), QPointF(340, 210), Qt::LeftButton, {});
    // The starting 30 less the 40 pixels dragged across. It shows that the cube really turned,
    // without which an unmoved centre would mean nothing.
    QCOMPARE(session->form.view().Sh1, -10.0);
    const PlotPosition after = cubeCentre(session->form.view());
    QVERIFY(std::abs(after.x - before.x) < 1e-9);
    QVERIFY(std::abs(after.y - before.y) < 1e-9);
}

void PlotLookTest::bracketsSetTheDotSize() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    QCOMPARE(session->form.style().dotSize, 9);
    const QImage nine = session->form.plotImage();
    pressOnPlot(*session, Qt::Key_BracketRight);
    QCOMPARE(session->form.style().dotSize, 10);
    QVERIFY(session->form.plotImage() != nine);
    // From 10, five presses reach the upper limit of 15 and the other fifteen must change nothing.
    // On the way down, fourteen reach 1 and six are left over.
    for (int i = 0; i < 20; ++i) {
        pressOnPlot(*session, Qt::Key_BracketRight);
    }
    QCOMPARE(session->form.style().dotSize, 15);
    for (int i = 0; i < 20; ++i) {
        pressOnPlot(*session, Qt::Key_BracketLeft);
    }
    QCOMPARE(session->form.style().dotSize, 1);
    for (int i = 0; i < 8; ++i) {
        pressOnPlot(*session, Qt::Key_BracketRight);
    }
    QCOMPARE(session->form.style().dotSize, 9);
    // Back at 9 the picture matches pixel for pixel, so the larger and smaller dots leave no
    // trace.
    QCOMPARE(session->form.plotImage(), nine);
}

void PlotLookTest::f11TogglesFullScreen() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    session->form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session->form));
    QTest::keyClick(&session->form, Qt::Key_F11);
    QTRY_VERIFY(session->form.isFullScreen());
    // The window state can change before the layout does, so the plot's growth is waited for
    // separately. This needs a screen wider than the plot's usual 640.
    QTRY_VERIFY(session->plot()->contentsRect().width() > 640);
    QTRY_COMPARE(session->form.view().plotWidth, session->plot()->contentsRect().width());
    QTest::keyClick(&session->form, Qt::Key_F11);
    QTRY_VERIFY(!session->form.isFullScreen());
    QTRY_COMPARE(session->plot()->contentsRect().size(), QSize(640, 400));
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source file, not in a header.
QTEST_MAIN(PlotLookTest)
#include "plot_look_test.moc"
