// The plot's keys, the wheel around the pointer, the middle click, Ctrl+O and F5, and the
// read-outs the window shows in tooltips, on the real window.

#include <cmath>
#include <cstdint>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "ui/column_dialog.h"
#include "view/colour_scale.h"
#include "view/projection.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::fixture;
using quelmora::test::loadedCaptionFor;
using quelmora::test::pick;
using quelmora::test::pressMouse;
using quelmora::test::screenPosition;
using quelmora::test::Session;
using quelmora::test::shownSession;
using quelmora::test::turnWheel;
using quelmora::test::widgetPosition;

namespace {

/// Asks @p widget for its tooltip at @p local, as resting the pointer there does; returns the
/// text shown, or an empty text when none is.
QString toolTipAt(QWidget* widget, QPoint local) {
    // A hidden tip goes a moment after it is told to.
    QToolTip::hideText();
    // A tip still on screen from an earlier call would be taken for the answer to this one. If it
    // does not go in time, the text returned matches no expected tip, so the caller's comparison
    // fails and says why.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return QStringLiteral("(the last tip stayed)");
    }
    // The event is sent, not posted, so the widget has handled it when the call returns and the
    // tip can be read at once.
    QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Takes a position in the plot's own coordinates, as screenPosition gives them, and converts it to
// the widget's pixels, which the help event needs.
QString plotToolTipAt(Session& session, QPointF plotPosition) {
    return toolTipAt(session.plot(), widgetPosition(session.plot(), plotPosition).toPoint());
}

}  // namespace

// Each test opens its own session, so no view, label or file carries over from one to the next.
// What they share is the default locale set in initTestCase, which the weekday texts and the
// comparison drawings rely on.
class PlotInteractionTest : public QObject {
    Q_OBJECT

private slots:
    // The window names weekdays in the user's language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    void keys_data();
    void keys();
    void heldKeyRepeats();
    void plotTakesTheFocus();
    void wheelScalesAroundThePointer();
    void dragOverManyPointsDrawsAPart_data();
    void dragOverManyPointsDrawsAPart();
    void middleClickRemovesOneLabel();
    void openDrawsAtOnce();
    void f5Reloads();
    void pointToolTip();
    void keyTSwitchesTheLabels();
    void chosenColumnsHoldForReloads();
    void columnDialogChoosesTheColumns();
    void colourBarToolTip();
    void keptRowsToolTip();
    void aspectKeySwitches();
    void scalesApplyToEveryLoad();
    void ticksInTheWindow();
    void labelsAsText();
    void hugeTextsAreCut();
};

// Each row names one key and the whole status line expected after a single press, so a key that
// also moves a value it should leave alone fails too.
void PlotInteractionTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("status");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    // As a 5-pixel drag that way: a drag to the left raises Sh1, one upwards lowers Sh2.
    QTest::newRow("Left") << int(Qt::Key_Left) << none << "Sh1=35/Sh2=30/X=319.5/Y=199.5/Size=190";
    // From Sh1=30 one press takes 5 off, the opposite of Left, and leaves the other four values
    // alone.
    QTest::newRow("Right") << int(Qt::Key_Right) << none
                           << "Sh1=25/Sh2=30/X=319.5/Y=199.5/Size=190";
    QTest::newRow("Up") << int(Qt::Key_Up) << none << "Sh1=30/Sh2=25/X=319.5/Y=199.5/Size=190";
    QTest::newRow("Down") << int(Qt::Key_Down) << none << "Sh1=30/Sh2=35/X=319.5/Y=199.5/Size=190";
    // With Shift the arrows move the origin instead of turning the view, 10 pixels a press: X goes
    // from 319.5 to 309.5.
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift
                                << "Sh1=30/Sh2=30/X=309.5/Y=199.5/Size=190";
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift
                                << "Sh1=30/Sh2=30/X=319.5/Y=209.5/Size=190";
    // One press adds 10 to the size, 190 to 200; minus takes the same 10 off.
    QTest::newRow("+") << int(Qt::Key_Plus) << none << "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=200";
    // Keys of the number pad arrive with a modifier of their own, which must not keep them from
    // working.
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=180";
    // The expected values are those of a fresh window, so the test must first move the view away
    // from them.
    QTest::newRow("Home after a drag")
        << int(Qt::Key_Home) << none << "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190";
}

// Presses one key on a fresh window and checks the status line, the picture and the parts of the
// view the status line does not cover.
void PlotInteractionTest::keys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, status);
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    // Turns the view with a drag of 40 pixels to the right and 10 up, then changes the size and
    // the Z ratio by command, so that Home has all of these to put back.
    if (key == Qt::Key_Home) {
        quelmora::test::moveMouse(session->plot(), QPointF(100, 100), Qt::NoButton, {});
        quelmora::test::moveMouse(session->plot(), QPointF(140, 90), Qt::LeftButton, {});
        pick(*session, QStringLiteral("サイズ：大"));
        pick(*session, QStringLiteral("Z比：1.0"));
        // If the view had not moved, Home would pass without doing anything.
        QVERIFY(session->status() != status);
    }
    // Taken after the preparation, so that Home too must change the picture.
    const QImage before = session->form.plotImage();
    session->plot()->setFocus();
    QTest::keyClick(session->plot(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(session->status(), status);
    QVERIFY(session->form.plotImage() != before);
    // The two sizes must stay in step whichever key was pressed.
    QCOMPARE(session->form.view().Size2, session->form.view().Size);
    if (key == Qt::Key_Home) {
        // The Z ratio was set to 1.0 above, so 0.7 can only come from Home.
        QCOMPARE(session->form.view().ZRatio, 0.7);
    }
}

// A key held down repeats; every repeat goes through the clamps of the drags.
void PlotInteractionTest::heldKeyRepeats() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    session->plot()->setFocus();
    for (int repeat = 0; repeat < 40; ++repeat) {
        // The events are built by hand because the last argument marks an automatic repeat: the
        // first press is a real one, the others repeats.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"),
                        repeat > 0);
        QApplication::sendEvent(session->plot(), &press);
    }
    // At 10 a press, 40 presses would take the size from 190 to 590; the clamp holds it at 350,
    // reached with the 16th.
    QCOMPARE(session->form.view().Size, 350.0);
    for (int repeat = 0; repeat < 80; ++repeat) {
        // Here even the first event is a repeat. At 10 pixels a press the origin gets from 319.5
        // to the left edge by the 32nd, and the remaining presses must leave it there.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier, QString(), true);
        QApplication::sendEvent(session->plot(), &press);
    }
    QCOMPARE(session->form.view().OriginX, 0.0);
    QVERIFY(!session->form.hasEnded());
}

// The plot must get the keyboard both by a click and by Tab, since its keys work through the
// focus.
void PlotInteractionTest::plotTakesTheFocus() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    // A widget has the focus only while its window is active, so the window is activated and
    // waited for first.
    session->form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session->form));
    auto* text1 = session->child<QLineEdit>("Text1");
    // The focus goes to another control first, so that the click has something to change.
    text1->setFocus();
    QTRY_VERIFY(text1->hasFocus());
    QTest::mouseClick(session->plot(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY(session->plot()->hasFocus());
    // Tab from the last control comes round to the plot.
    session->child<QWidget>("Combo1")->setFocus();
    // The combo box is the last stop in the tab order, so one Tab must wrap round to the plot.
    QTest::keyClick(session->child<QWidget>("Combo1"), Qt::Key_Tab);
    QTRY_VERIFY(session->plot()->hasFocus());
}

// The point under the pointer stays under it while the wheel scales the view.
void PlotInteractionTest::wheelScalesAroundThePointer() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    // Point 4 is located once, and each turn is measured against this first place and not the last
    // one, so small shifts that add up over the turns would be caught.
    const QPointF point = screenPosition(session->form, 4);
    // Up 3, down 5 and up 2, so both directions are tried. One notch of a usual wheel is 120 units
    // in Qt.
    for (const int notches : {3, -5, 2}) {
        turnWheel(session->plot(), QPoint(0, 120 * notches), point);
        const QPointF landed = screenPosition(session->form, 4);
        // Screen positions are whole pixels: the point may move by the rounding only.
        QVERIFY2(std::abs(landed.x() - point.x()) <= 1.0 && std::abs(landed.y() - point.y()) <= 1.0,
                 qPrintable(QStringLiteral("(%1, %2)").arg(landed.x()).arg(landed.y())));
    }
    // Far from the origin, scaling up pushes the origin against its clamps.
    turnWheel(session->plot(), QPoint(0, 120 * 30), QPointF(639, 399));
    // Refers to the window's own view, read here after the long turn.
    const ViewState& view = session->form.view();
    // The wheel stops at the same largest size as the plus key.
    QCOMPARE(view.Size, 350.0);
    // Keeping the point still would move the origin out of these bounds; the clamps take
    // precedence over that.
    QVERIFY(view.OriginX >= 0.0 && view.OriginX <= 630.0);
    QVERIFY(view.OriginY >= 0.0 && view.OriginY <= 400.0);
}

// The file holds 2000 points, so a threshold of 1999 is just exceeded and one of 2000 just not:
// the part is drawn only above the threshold, not at it.
void PlotInteractionTest::dragOverManyPointsDrawsAPart_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("part");
    QTest::newRow("more points than the threshold") << 1999 << false << true;
    QTest::newRow("more points, clear look") << 1999 << true << true;
    QTest::newRow("as many points as the threshold") << 2000 << false << false;
}

// A drag over more points than the threshold shows a part of them while the button is held, and
// every point as a plain drawing of that view draws them once it is let go; at the threshold,
// every frame is the plain drawing.
void PlotInteractionTest::dragOverManyPointsDrawsAPart() {
    QFETCH(int, from);
    QFETCH(bool, clear);
    QFETCH(bool, part);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("many.csv"));
    {
        // The block closes the file, which writes out what is still buffered, before the window
        // reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray text = "Many,x,y,z\n";
        // A fixed start value makes the scattered points come out the same on every run. The
        // 32-bit unsigned arithmetic is meant to wrap.
        std::uint32_t state = 7U;
        const auto next = [&state] {
            state = (state * 1664525U) + 1013904223U;
            // The upper 10 bits give 0 to 1023, and adding 1 gives 1 to 1024. A value of 0 must
            // not occur, because rows with zeros can be excluded on loading and the count of 2000
            // below would fail.
            return QByteArray::number(1 + (state >> 22U));
        };
        for (int i = 1; i <= 2000; ++i) {
            text += "p" + QByteArray::number(i) + ',' + next() + ',' + next() + ',' + next() + '\n';
        }
        QCOMPARE(file.write(text), text.size());
    }
    auto session = shownSession(path);
    QVERIFY(session);
    QCOMPARE(session->form.table().Count, 2000);
    if (clear) {
        // Switched before the drag, so that the drag and the comparison drawing both use the other
        // look.
        session->form.switchLook();
    }
    // The first value is the threshold under test, set here so that a file of 2000 rows is enough
    // to cross it.
    session->form.setDragSubset(from, 300);
    // Draws all points of the window's current view outside the window, as the picture to compare
    // with. It reads the view at each call, so it follows the drag.
    const auto plainDrawing = [&session] {
        // A copy, so nothing the drawing does to the table reaches the window.
        PointTable table = session->form.table();
        const ViewState& view = session->form.view();
        // Size and device pixel ratio are taken from the window; with another ratio the images
        // would differ even for the same plot.
        RasterSurface surface(view.plotWidth, view.plotHeight,
                              session->form.plotImage().devicePixelRatio());
        // The palette has to be filled before the scale is used for drawing.
        ColourScale scale;
        fillPalette(scale);
        (void)drawPlot(surface, table, view, scale, QLocale(), session->form.renderSettings());
        return surface.image();
    };

    QWidget* plot = session->plot();
    // Moves the pointer without a button first, so that the drag starts from a known place.
    quelmora::test::moveMouse(plot, QPointF(300, 200), Qt::NoButton, Qt::NoModifier);
    const QPointF local = widgetPosition(plot, QPointF(300, 200));
    // Press and release are sent as separate events, because the button has to stay down while the
    // picture is checked.
    QMouseEvent press(QEvent::MouseButtonPress, local, plot->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    // 10 pixels to the right and 5 down with the button held: one frame of the drag.
    quelmora::test::moveMouse(plot, QPointF(310, 205), Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(session->form.showsDragSubset(), part);
    // Above the threshold the frame must differ from the full drawing, at the threshold it must
    // equal it.
    QCOMPARE(session->form.plotImage() == plainDrawing(), !part);

    // A release event lists the buttons still down after it, here none.
    QMouseEvent release(QEvent::MouseButtonRelease, local, plot->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &release);
    QVERIFY(!session->form.showsDragSubset());
    // The full picture must be back as soon as the release has been handled, with no further move
    // or command.
    QCOMPARE(session->form.plotImage(), plainDrawing());
}

// Labels two points, misses once, then removes the labels one at a time and compares the picture
// with the one from before any label.
void PlotInteractionTest::middleClickRemovesOneLabel() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const QImage unlabelled = session->form.plotImage();
    pressMouse(session->plot(), screenPosition(session->form, 2), Qt::RightButton);
    pressMouse(session->plot(), screenPosition(session->form, 3), Qt::RightButton);
    // A reference to the window's own table, so the counts below follow each click.
    const PointTable& table = session->form.table();
    QCOMPARE(table.LabelCount(), 2);

    // Beyond the ring of every labelled point: nothing happens.
    const QImage labelled = session->form.plotImage();
    // 7 pixels to the side is already outside the ring; the hit below at (3, 3) is about 4.2
    // pixels away and counts.
    pressMouse(session->plot(), screenPosition(session->form, 2) + QPointF(7, 0), Qt::MiddleButton);
    QCOMPARE(table.LabelCount(), 2);
    QCOMPARE(session->form.plotImage(), labelled);

    // Only the label of the point under the pointer goes, not the latest one, which is point 3.
    pressMouse(session->plot(), screenPosition(session->form, 2) + QPointF(3, 3), Qt::MiddleButton);
    QCOMPARE(table.LabelCount(), 1);
    // The list counts from 1 and keeps no gap: with point 2 gone, point 3 moves up to the first
    // place.
    QCOMPARE(table.LabelList(1), 3);
    QVERIFY(!table.Labelled(2));
    pressMouse(session->plot(), screenPosition(session->form, 3), Qt::MiddleButton);
    QCOMPARE(table.LabelCount(), 0);
    // Equal to the first picture to the pixel, so no trace of ring or text remains.
    QCOMPARE(session->form.plotImage(), unlabelled);
    // The point can be labelled again.
    pressMouse(session->plot(), screenPosition(session->form, 2), Qt::RightButton);
    QCOMPARE(table.LabelCount(), 1);
}

// One Ctrl+O must be enough: the chosen file is drawn without a separate draw command.
void PlotInteractionTest::openDrawsAtOnce() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    // The key is sent to the window itself, which is made active first, as it is when a user
    // presses the key.
    session->form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session->form));
    const QString caption = session->form.windowTitle();

    // Cancelled: nothing changes, and the program goes on.
    QTest::keyClick(&session->form, Qt::Key_O, Qt::ControlModifier);
    // The chooser was asked once; with no answer prepared it behaves as a dialog the user cancels.
    QCOMPARE(session->chooser.calls, 1);
    QCOMPARE(session->form.windowTitle(), caption);
    QVERIFY(!session->form.hasEnded());

    const QString twins = fixture(QStringLiteral("twins.csv"));
    // The prepared answer is what the next question returns as the chosen file.
    session->chooser.answers = QStringList{twins};
    QTest::keyClick(&session->form, Qt::Key_O, Qt::ControlModifier);
    // Waits for the load to end; caption and current file may be checked only after that.
    QVERIFY(session->loadsEnded());
    QCOMPARE(session->form.windowTitle(),
             loadedCaptionFor(QStringLiteral("twins.csv"), QStringLiteral("4")));
    QCOMPARE(session->module.CurrentFile, twins);
}

void PlotInteractionTest::f5Reloads() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("grows.csv"));
    // The test adds to the file, so it works on a copy and leaves the fixture alone for the other
    // tests.
    QVERIFY(QFile::copy(fixture(QStringLiteral("points.csv")), path));
    auto session = shownSession(path);
    QVERIFY(session);
    session->form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session->form));
    {
        // The added row is on disk when the block ends, before F5 asks for the file again.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("p5,2,2,2\n");
    }
    QTest::keyClick(&session->form, Qt::Key_F5);
    QVERIFY(session->loadsEnded());
    // The four points of the fixture and the added one; a reload that reused the old contents
    // would still give 4.
    QCOMPARE(session->form.table().Count, 5);
    QVERIFY(!session->form.hasEnded());
}

// Checks what the read-out holds, how near the pointer must be, what a label adds and how dates
// and numbers are written.
void PlotInteractionTest::pointToolTip() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    // The label, the data row counted without the header, then one line for each axis with its
    // heading and value.
    const QString expected = QStringLiteral("p2\nデータ 2 行目\nwidth 3\ndepth 1\nheight 2");
    QCOMPARE(plotToolTipAt(*session, screenPosition(session->form, 2)), expected);
    // The offset of 4 and 3 pixels is a distance of 5, still near enough to find the point.
    QCOMPARE(plotToolTipAt(*session, screenPosition(session->form, 2) + QPointF(4, -3)), expected);
    // Off every point, no read-out.
    QCOMPARE(plotToolTipAt(*session, QPointF(2, 2)), QString());

    // A labelled point's read-out gains a last line that tells how to take the label off.
    pressMouse(session->plot(), screenPosition(session->form, 2), Qt::RightButton);
    QVERIFY(plotToolTipAt(*session, screenPosition(session->form, 2))
                .endsWith(QStringLiteral("\nラベル表示中（中ボタンのクリックで消去）")));

    // Date labels read as the plot shows them; values as the file holds them.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("weather.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The headings hold non-ASCII letters and units, and the values cover many digits, a
        // negative number and an exponent.
        file.write(
            "観測,平均気温(℃),相対湿度(%),日照時間(h)\n"
            "2018/05/09,9.7,56,0.123456789012345678\n2018/05/10,-3.25,80,1e-7\n");
    }
    auto weather = shownSession(path);
    QVERIFY(weather);
    // The date is given as written and then in the plot's short form, whose weekday comes from the
    // Japanese locale. Numbers show at most 15 significant digits: 0.123456789012345678 reads
    // 0.123456789012346.
    QCOMPARE(plotToolTipAt(*weather, screenPosition(weather->form, 1)),
             QStringLiteral("2018/05/09（18/05/09(水)）\nデータ 1 行目\n平均気温(℃) 9.7\n"
                            "相対湿度(%) 56\n日照時間(h) 0.123456789012346"));
}

// Loads a file with extra columns by naming the four to use, and compares it with a file that has
// only those four, before and after a reload.
void PlotInteractionTest::chosenColumnsHoldForReloads() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString four = folder.filePath(QStringLiteral("four.csv"));
    const QString six = folder.filePath(QStringLiteral("six.csv"));
    // Both files hold the same points. The second adds a comment line, a number column in front
    // and a text column in the middle, so taking the first four columns would give something else.
    for (const auto& [path, text] :
         {std::pair{four, "name,x,y,z\na,1,2,3\nb,4,5,6\nc,7,0,2\n"},
          std::pair{six,
                    "# six columns\nid,name,x,note,y,z\n1,a,1,p,2,3\n2,b,4,q,5,6\n"
                    "3,c,7,r,0,2\n"}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    auto expected = shownSession(four);
    QVERIFY(expected);
    // Built by hand and not with shownSession, because the column choice goes in through the start
    // options.
    Session session;
    StartOptions options;
    options.file = six;
    // The label column comes first, then x, y and z, here given by their headings.
    options.columns = parseColumnChoice("name,x,y,z");
    QCOMPARE(session.runLoadSequence(options), Form1::StartOutcome::Ready);
    session.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&session.form));
    // The whole tables are compared, not just the pictures, in which small differences in the
    // values could vanish.
    QVERIFY(session.form.table() == expected->form.table());
    QCOMPARE(session.form.plotImage(), expected->form.plotImage());
    QTest::keyClick(&session.form, Qt::Key_F5);
    QVERIFY(session.loadsEnded());
    // The row "c" has a y of 0 and is excluded, so two of the three rows remain. A reload that
    // forgot the choice would not give the expected picture.
    QCOMPARE(session.form.table().Count, 2);
    QCOMPARE(session.form.plotImage(), expected->form.plotImage());
}

// Opens a file with more columns than the plot needs, first cancelling the question about them,
// then accepting what it proposes, then reloading.
void PlotInteractionTest::columnDialogChoosesTheColumns() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString four = folder.filePath(QStringLiteral("four.csv"));
    const QString six = folder.filePath(QStringLiteral("six.csv"));
    // The second file has a text column in the middle and a fourth number column at the end, so
    // the dialog has a real choice to propose.
    for (const auto& [path, text] :
         {std::pair{four, "name,x,y,z\na,1,2,3\nb,4,5,6\nc,7,8,2\n"},
          std::pair{six, "name,x,note,y,z,w\na,1,p,2,3,9\nb,4,q,5,6,9\nc,7,r,8,2,9\n"}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    auto expected = shownSession(four);
    QVERIFY(expected);
    auto session = shownSession(four);
    QVERIFY(session);
    // A copy, not a reference, so it still holds the old points when the cancelled load is
    // checked.
    const PointTable before = session->form.table();
    const QImage shown = session->form.plotImage();
    // Waits until a column dialog is on screen, because File_Draw returns before it is. Gives null
    // if none appears in time, which the callers check.
    const auto openedDialog = [&session]() -> ColumnDialog* {
        ColumnDialog* dialog = nullptr;
        (void)QTest::qWaitFor([&] {
            // A dialog that was answered earlier may still be a child of the window, so only a
            // visible one counts.
            for (ColumnDialog* shown : session->form.findChildren<ColumnDialog*>()) {
                if (shown->isVisible()) {
                    dialog = shown;
                }
            }
            return dialog != nullptr;
        });
        return dialog;
    };

    // Cancel changes nothing.
    session->form.File_Draw(six);
    ColumnDialog* dialog = openedDialog();
    QVERIFY(dialog);
    dialog->reject();
    // Table and plot are compared only once the cancelled load has ended, so that a late change
    // would be seen.
    QVERIFY(session->loadsEnded());
    QVERIFY(session->form.table() == before);
    QCOMPARE(session->form.plotImage(), shown);

    // The first text column is the label, the first three numeric columns x, y and z.
    session->form.File_Draw(six);
    // Asked for again: this is a second dialog, and the pointer to the cancelled one must not be
    // used any more.
    dialog = openedDialog();
    QVERIFY(dialog);
    // The entries read as the column's position, counted from 1, and its heading.
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("columnラベル"))->currentText(),
             QStringLiteral("1: name"));
    // The choice is kept as positions. Column 3 holds text and is passed over, and column 6 is
    // numeric but comes after the three that are needed, which leaves 2, 4 and 5.
    QCOMPARE(dialog->choice(), (ColumnChoice{"1", {"2", "4", "5"}}));
    dialog->accept();
    QTRY_VERIFY(session->form.table().Count == 3);
    QVERIFY(session->loadsEnded());
    // The chosen columns hold the same headings and values as the file of four, so the tables must
    // be equal.
    QVERIFY(session->form.table() == expected->form.table());
    QCOMPARE(session->form.plotImage(), expected->form.plotImage());

    // A reload keeps the choice, with no question.
    QTest::keyClick(&session->form, Qt::Key_F5);
    QVERIFY(session->loadsEnded());
    // Hidden dialogs may remain from the two questions above; what must not happen is a new
    // visible one.
    for (const ColumnDialog* left : session->form.findChildren<ColumnDialog*>()) {
        QVERIFY(!left->isVisible());
    }
    QVERIFY(session->form.table() == expected->form.table());
}

// Switches the labels with T, reloads, and switches back, comparing the read-out and the picture
// at each stage.
void PlotInteractionTest::keyTSwitchesTheLabels() {
    // Station numbers read as dates at first; T shows them as written, and back, for the plot,
    // the tooltip and the reload alike.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("stations.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("station,x,y,z\n47807,1,2,3\n47662,2,1,4\n");
    }
    auto session = shownSession(path);
    QVERIFY(session);
    // The labels are taken for day numbers without being told to, which is the state T switches
    // away from.
    QVERIFY(session->form.table().DateLabels);
    const QString first = plotToolTipAt(*session, screenPosition(session->form, 1));
    // Compared only up to the bracket before the weekday. Day number 47807 is 20 November 2030.
    QVERIFY2(first.startsWith(QStringLiteral("47807（30/11/20(")), qPrintable(first));
    // T is a key of the plot, so the plot must have the focus before it is pressed.
    session->plot()->setFocus();
    QTRY_VERIFY(session->plot()->hasFocus());
    // The plot writes a label's text only for labelled points, so one is needed for the switch to
    // show in the picture.
    pressMouse(session->plot(), screenPosition(session->form, 1), Qt::RightButton);
    const QImage datedLabel = session->form.plotImage();
    QTest::keyClick(session->plot(), Qt::Key_T);
    QVERIFY(!session->form.table().DateLabels);
    QVERIFY(session->form.plotImage() != datedLabel);
    QVERIFY(plotToolTipAt(*session, screenPosition(session->form, 1))
                .startsWith(QStringLiteral("47807\nデータ 1 行目")));
    QTest::keyClick(&session->form, Qt::Key_F5);
    QVERIFY(session->loadsEnded());
    // The file alone would lead to dates again; the choice made with T must win over that on a
    // reload.
    QVERIFY(!session->form.table().DateLabels);
    session->plot()->setFocus();
    QTRY_VERIFY(session->plot()->hasFocus());
    QTest::keyClick(session->plot(), Qt::Key_T);
    QVERIFY(session->form.table().DateLabels);
    // The picture was taken with point 1 labelled, so equality also needs the label to have
    // outlived the reload.
    QCOMPARE(session->form.plotImage(), datedLabel);
}

// Reads the value at the left end, the middle and the right end of the bar, for an even and for a
// base-10 axis.
void PlotInteractionTest::colourBarToolTip() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    auto* bar = session->child<QFrame>("Picture3");
    // Positions are counted inside the frame's border, where the colours are.
    const QRect inside = bar->contentsRect();
    // z runs from 1 to 4 across the bar.
    QCOMPARE(toolTipAt(bar, QPoint(inside.left(), inside.center().y())),
             QStringLiteral("height 1"));
    // Half way from 1 to 4 is 1 + 0.5 * 3 = 2.5.
    QCOMPARE(toolTipAt(bar, QPoint(inside.left() + inside.width() / 2, inside.center().y())),
             QStringLiteral("height 2.5"));
    // Left plus width is one pixel past the last column, which makes the fraction exactly 1 and
    // the value exactly 4.
    QCOMPARE(toolTipAt(bar, QPoint(inside.left() + inside.width(), inside.center().y())),
             QStringLiteral("height 4"));

    // On a base-10 z axis of 1 to 1000 the middle of the bar is 10^1.5, 31.6.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("decades.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("t,x,y,z\na,1,1,1\nb,2,2,1000\n");
    }
    Session logSession;
    StartOptions options;
    options.file = path;
    // Index 2 is the z axis, the one the colours stand for.
    options.scaling.logarithmic[2] = true;
    QCOMPARE(logSession.runLoadSequence(options), Form1::StartOutcome::Ready);
    logSession.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&logSession.form));
    auto* logBar = logSession.child<QFrame>("Picture3");
    const QRect logInside = logBar->contentsRect();
    QCOMPARE(toolTipAt(logBar, QPoint(logInside.left(), logInside.center().y())),
             QStringLiteral("z 1"));
    // Half the width is rounded down to a whole pixel, so the position may lie slightly left of
    // the true middle.
    const QString middle =
        toolTipAt(logBar, QPoint(logInside.left() + logInside.width() / 2, logInside.center().y()));
    // Any value from 31 up to 32 is accepted for that reason. An even scale would give about 500
    // here, so the two cannot be confused.
    QVERIFY2(middle.startsWith(QStringLiteral("z 31.")) || middle == QStringLiteral("z 32"),
             qPrintable(middle));
    QCOMPARE(
        toolTipAt(logBar, QPoint(logInside.left() + logInside.width(), logInside.center().y())),
        QStringLiteral("z 1000"));
}

// The fixture has ten rows, three of which are dropped while the box is checked, as it is at the
// start.
void PlotInteractionTest::keptRowsToolTip() {
    auto session = shownSession(fixture(QStringLiteral("zeros.csv")));
    QVERIFY(session);
    QCOMPARE(session->child<QCheckBox>("Check1")->toolTip(),
             QStringLiteral("保持 7 行／除外 3 行"));
    // The text box beside it carries the same counts.
    QCOMPARE(session->child<QLineEdit>("Text1")->toolTip(), QStringLiteral("保持 7 行／除外 3 行"));
    // The unchecked box is followed by the redraw command, which loads the file again under the
    // new setting: all 7 + 3 = 10 rows are then kept.
    session->child<QCheckBox>("Check1")->setChecked(false);
    pick(*session, QStringLiteral("再描画"));
    QCOMPARE(session->child<QCheckBox>("Check1")->toolTip(),
             QStringLiteral("保持 10 行／除外 0 行"));
}

// A turns the cube into the data's own box and back; the view stays as it is.
void PlotInteractionTest::aspectKeySwitches() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const QImage cube = session->form.plotImage();
    const QString status = session->status();
    session->plot()->setFocus();
    // The plot has been given the focus first, because the key belongs to it and not to the
    // window.
    QTest::keyClick(session->plot(), Qt::Key_A);
    QCOMPARE(session->form.renderSettings().aspect, Aspect::Equal);
    QVERIFY(session->form.plotImage() != cube);
    // The status line shows angles, origin and size, none of which the key may touch.
    QCOMPARE(session->status(), status);
    // p2 at (3, 1, 2) of x 1..3, y 1..3, z 1..4: in a box 2 by 2 by 3, the longest 1.
    const PlotPosition expected = projectPoint(session->form.view(), 2.0 / 3.0, 0.0, 1.0 / 3.0);
    // The sides are 2, 2 and 3 long and all are divided by the longest: x is (3 - 1) / 3, y is (1
    // - 1) / 3 and z is (2 - 1) / 3.
    QCOMPARE(screenPosition(session->form, 2), QPointF(expected.x, expected.y));
    QTest::keyClick(session->plot(), Qt::Key_A);
    QCOMPARE(session->form.renderSettings().aspect, Aspect::PerAxis);
    // Switching back must give the first picture to the pixel.
    QCOMPARE(session->form.plotImage(), cube);
}

// Fixed ranges hold for the start and every reload, and the rows they drop are counted.
void PlotInteractionTest::scalesApplyToEveryLoad() {
    Session session;
    StartOptions options;
    options.file = fixture(QStringLiteral("points.csv"));
    // Only z is limited; x and y keep the range of their data.
    options.scaling.range[2] = AxisRange{1.5, 3.5};
    QCOMPARE(session.runLoadSequence(options), Form1::StartOutcome::Ready);
    session.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&session.form));
    // The first pass checks the load at the start, the second the reload that the first one asked
    // for at its end.
    for (int load = 0; load < 2; ++load) {
        // p1 at z 1 and p3 at z 4 lie outside 1.5..3.5.
        QCOMPARE(session.form.table().Count, 2);
        // Rows outside a fixed range are counted apart from the excluded ones, so the middle
        // figure stays 0.
        QCOMPARE(session.child<QCheckBox>("Check1")->toolTip(),
                 QStringLiteral("保持 2 行／除外 0 行／範囲外 2 行"));
        // The fixed range is written into the axis name, which tells the user that points may be
        // missing.
        QCOMPARE(session.form.table().AxisName[2], std::string("height(1.5-3.5)"));
        pick(session, QStringLiteral("再描画"));
    }
}

// --ticks draws the window's plot as a render with --ticks draws it.
void PlotInteractionTest::ticksInTheWindow() {
    Session session;
    StartOptions options;
    options.file = fixture(QStringLiteral("points.csv"));
    options.render.ticks = true;
    QCOMPARE(session.runLoadSequence(options), Form1::StartOutcome::Ready);
    session.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&session.form));
    // A copy for the two drawings below, so that the window's own table stays as it is.
    PointTable table = session.form.table();
    ColourScale scale;
    fillPalette(scale);
    // The same size and pixel ratio as the window's picture, since the images are compared pixel
    // by pixel.
    RasterSurface withTicks(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight,
                            session.form.plotImage().devicePixelRatio());
    (void)drawPlot(withTicks, table, session.form.view(), scale, QLocale(), options.render);
    QCOMPARE(session.form.plotImage(), withTicks.image());
    // The same plot with default settings. If it equalled the window's picture, the comparison
    // above would prove nothing about the ticks.
    RasterSurface without(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight,
                          session.form.plotImage().devicePixelRatio());
    (void)drawPlot(without, table, session.form.view(), scale, QLocale());
    QVERIFY(session.form.plotImage() != without.image());
}

// Station numbers read as day numbers; --labels text keeps them numbers, in the read-out too.
void PlotInteractionTest::labelsAsText() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("stations.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Both labels are whole numbers that can be read as dates: 47662 is 28 June 2030, a
        // Friday.
        file.write("地点,x,y,z\n47662,1,2,3\n47401,2,3,4\n");
    }
    // Each mode gets a window of its own, since it is given as a start option.
    for (const LabelMode mode : {LabelMode::Auto, LabelMode::Text}) {
        Session session;
        StartOptions options;
        options.file = path;
        options.labels = mode;
        QCOMPARE(session.runLoadSequence(options), Form1::StartOutcome::Ready);
        session.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&session.form));
        QCOMPARE(session.form.table().DateLabels, mode == LabelMode::Auto);
        const QString tip = plotToolTipAt(session, screenPosition(session.form, 1));
        // Only the first line of the read-out holds the label; the lines with the row and the
        // values are the same in both modes.
        QCOMPARE(tip.section(QLatin1Char('\n'), 0, 0), mode == LabelMode::Auto
                                                           ? QStringLiteral("47662（30/06/28(金)）")
                                                           : QStringLiteral("47662"));
        // Every load decides the date labels afresh; the mode holds for the reloads too.
        pick(session, QStringLiteral("再描画"));
        QCOMPARE(session.form.table().DateLabels, mode == LabelMode::Auto);
    }
}

// A huge label or axis name shows cut, in the read-outs as in the plot.
void PlotInteractionTest::hugeTextsAreCut() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("huge.csv"));
    // 1,048,576 letters with no space or line break, so nothing but a cut can shorten them.
    const QByteArray huge(1 << 20, 'q');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The long text stands twice, as the name of the z axis and as the first label, so both
        // kinds of text are tried in one file.
        file.write("t,x,y," + huge + "\n" + huge + ",1,2,3\nb,2,3,4\n");
    }
    auto session = shownSession(path);
    QVERIFY(session);
    // Labelling the point makes the plot itself draw the long text too, not only the read-out.
    pressMouse(session->plot(), screenPosition(session->form, 1), Qt::RightButton);
    const QString tip = plotToolTipAt(*session, screenPosition(session->form, 1));
    // The read-out holds the cut label and the cut axis name and still has to stay below 1000
    // characters.
    QVERIFY2(tip.size() < 1000, qPrintable(QString::number(tip.size())));
    // Exactly 256 letters remain, and the ellipsis shows that something was left out.
    QVERIFY(tip.startsWith(QString(256, QLatin1Char('q')) + QStringLiteral("…\n")));
    auto* bar = session->child<QFrame>("Picture3");
    // The bar's read-out is the axis name and a value, so the bound of 300 leaves room for a cut
    // name and a number only.
    QVERIFY(toolTipAt(bar, bar->contentsRect().center()).size() < 300);
}

// Runs the private slots in the order of their declaration, with initTestCase and its locale
// before the tests.
QTEST_MAIN(PlotInteractionTest)
#include "plot_interaction_test.moc"
