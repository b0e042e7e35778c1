#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include "ui/colour_bar.h"
#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/form1.h"
#include "ui/module1.h"
#include "ui/save_chooser.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::DropAnswer;
using quelmora::test::dropOn;
using quelmora::test::fixture;
using quelmora::test::loadedCaptionFor;
using quelmora::test::moveMouse;
using quelmora::test::pick;
using quelmora::test::pressMouse;
using quelmora::test::RecordingReporter;
using quelmora::test::screenPosition;
using quelmora::test::ScriptedChooser;
using quelmora::test::Session;
using quelmora::test::shownSession;
using quelmora::test::turnWheel;
using quelmora::test::widgetPosition;

namespace {

// The status line after a file is drawn with the default view. It carries the two angles, the
// origin and the size, but neither ShowAux nor ZRatio, so tests that change those two must look at
// the view or the image as well.
const QString kStartStatus = QStringLiteral("Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190");

/// Presses Ctrl+@p key in the active window, as the user would.
bool pressControl(Form1& form, Qt::Key key) {
    // The key goes to the window as a shortcut, so the window has to be active first. The result
    // is false when activation does not come in time, and callers wrap the call in QVERIFY so that
    // this reads as a failed set-up and not as a command that did nothing.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        return false;
    }
    QTest::keyClick(&form, key, Qt::ControlModifier);
    return true;
}

/// Presses Ctrl+S in the active window, as the user would.
bool pressSave(Form1& form) {
    return pressControl(form, Qt::Key_S);
}

/// The names in @p folder, sorted.
QStringList entries(const QTemporaryDir& folder) {
    // Hidden names are listed too, so a leftover temporary file that starts with a dot also shows
    // up when a test compares the folder before and after a save. The order by name lets the
    // result be compared with a plain list.
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

// The test cases of the window, run by Qt Test one private slot at a time. A slot whose name ends
// in _data fills a table, and the slot of the same name without the ending then runs once for each
// row, reading it with QFETCH. A column name in addColumn must therefore match the QFETCH variable
// in both spelling and type. Each case builds its own window, so none depends on what an earlier
// one did.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void startUp_data();
    void startUp();
    void startOptions();
    void startRoutineCancelled();
    void startRoutineQuitsFromTheList();
    void layout();
    void plotShowsTheImage();
    void commands_data();
    void commands();
    void closedListRunsNothing_data();
    void closedListRunsNothing();
    void chooseFileWaitsForReload();
    void dialogsAnswerLater_data();
    void dialogsAnswerLater();
    void startAsksAgainOnceTheReasonIsSeen();
    void programEnds_data();
    void programEnds();
    void drags_data();
    void drags();
    void dragMeasuresFromTheLastPosition();
    void rightClickLabels();
    void clearLabelsAllowsLabellingAgain();
    void drops_data();
    void drops();
    void dropThenReloadReadsTheCurrentFile();
    void failedReloadChangesNothing();
    void failuresNameTheFileAlike();
    void namesShowControlCharacters_data();
    void namesShowControlCharacters();
    void exclusion_data();
    void exclusion();
    void labelsStayOnTheirRows();
    void check1TogglesText1();
    void wheelScales_data();
    void wheelScales();
    void savesThePlot_data();
    void savesThePlot();
    void saveFollowsTheShownFile();
    void saveCancelled();
    void saveAsksBeforeReplacing();
    void saveFails_data();
    void saveFails();
    void saveBeforeAnyFile();
};

// Rows for the ways a start can go. The chooser hands out the answers in order and counts as
// cancelled once they are used up, so an empty list is an immediate cancel and a list with one
// broken file is a failure followed by a cancel.
void Form1Test::startUp_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("chooserCalls");
    QTest::addColumn<int>("failures");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("current");

    const QString points = fixture(QStringLiteral("points.csv"));
    const QString twins = fixture(QStringLiteral("twins.csv"));
    const QString broken = fixture(QStringLiteral("broken.csv"));
    const QString pointsCaption =
        QStringLiteral("Quelmora ver.1.1.2 Quelmora Project / points.csv :4");
    QTest::newRow("dialog answers")
        << "" << QStringList{points} << true << 1 << 0 << pointsCaption << points;
    QTest::newRow("dialog cancelled") << "" << QStringList{} << false << 1 << 0 << "Quelmora"
                                      << "";
    // The broken file uses the first call and one failure, then points.csv uses the second call.
    // The caption and current file come from the second answer alone, which shows that the failed
    // choice leaves nothing behind.
    QTest::newRow("failed choice asks again")
        << "" << QStringList{broken, points} << true << 2 << 1 << pointsCaption << points;
    QTest::newRow("failed choice then cancel")
        << "" << QStringList{broken} << false << 2 << 1 << "Quelmora"
        << "";
    QTest::newRow("command-line file")
        << points << QStringList{} << true << 0 << 0 << pointsCaption << points;
    // A file named on the command line that cannot be read does not end the program: the dialog
    // opens once and its answer is used. The one failure belongs to the command-line file and the
    // one chooser call to twins.csv.
    QTest::newRow("failed command-line file asks")
        << broken << QStringList{twins} << true << 1 << 1
        << "Quelmora ver.1.1.2 Quelmora Project / twins.csv :4" << twins;
}

// Runs one start to its end and checks that the outcome, hasEnded and the programEnded signal
// agree. A start that is not ready must give the signal exactly once, a ready one not at all.
void Form1Test::startUp() {
    QFETCH(QString, file);
    QFETCH(QStringList, answers);
    QFETCH(bool, ready);
    QFETCH(int, chooserCalls);
    QFETCH(int, failures);
    QFETCH(QString, caption);
    QFETCH(QString, current);

    // The answers and the spy have to be in place before the sequence runs, since the chooser may
    // be asked and the program may end inside that call.
    Session session;
    session.chooser.answers = answers;
    QSignalSpy ended(&session.form, &Form1::programEnded);
    StartOptions options;
    options.file = file;
    const Form1::StartOutcome outcome = session.runLoadSequence(options);

    QCOMPARE(outcome == Form1::StartOutcome::Ready, ready);
    QCOMPARE(session.form.hasEnded(), !ready);
    QCOMPARE(ended.count(), ready ? 0 : 1);
    // The load sequence itself does not show the window, even after success. In this file a test
    // that needs it visible calls show itself or uses shownSession.
    QVERIFY(!session.form.isVisible());
    QCOMPARE(session.chooser.calls, chooserCalls);
    QCOMPARE(session.reporter.reasons.size(), failures);
    QCOMPARE(session.form.windowTitle(), caption);
    // Label1 still holds its own name as text until a first plot is drawn, so that text proves
    // that no drawing happened on a failed or cancelled start.
    QCOMPARE(session.status(), ready ? kStartStatus : QStringLiteral("Label1"));
    QCOMPARE(session.module.CurrentFile, current);
    // What the dialog was given can be checked only if it was opened. The start folder is the
    // process's working folder, and the owner is the form although it is still hidden.
    if (chooserCalls > 0) {
        QCOMPARE(session.chooser.filters, QStringList({QStringLiteral("ｶﾝﾏ区切り (*.csv)"),
                                                       QStringLiteral("全てのﾌｧｲﾙ(*.*)")}));
        QCOMPARE(session.chooser.startFolder, QDir::currentPath());
        QCOMPARE(session.chooser.owner, &session.form);
    }
}

// Gives each start option a value other than the default and checks that it reaches both the
// controls and the first load. With exclusion off, all 10 rows of zeros.csv are kept, where the
// default setting keeps 7.
void Form1Test::startOptions() {
    Session session;
    StartOptions options;
    options.file = fixture(QStringLiteral("zeros.csv"));
    options.excludeEnabled = false;
    options.excludeText = QStringLiteral("5");
    applyPreset(options.view, Preset::Top);
    options.view.ShowAux = false;
    QCOMPARE(session.runLoadSequence(options), Form1::StartOutcome::Ready);

    QVERIFY(!session.child<QCheckBox>("Check1")->isChecked());
    // The exclusion text is taken over even though the box is unchecked; the field just stays
    // disabled. The value is thus ready if the user switches exclusion on later.
    QVERIFY(!session.child<QLineEdit>("Text1")->isEnabled());
    QCOMPARE(session.child<QLineEdit>("Text1")->text(), QStringLiteral("5"));
    QCOMPARE(session.form.table().Count, 10);
    QCOMPARE(session.status(), QStringLiteral("Sh1=0/Sh2=90/X=319.5/Y=199.5/Size=190"));
    QVERIFY(!session.form.view().ShowAux);
    QCOMPARE(session.module.CurrentFile, options.file);
}

// A cancelled first dialog makes the start routine return 0, so giving up is a normal exit and not
// an error. The dialog had a window as its owner, but that window was not visible, so the user
// never sees an empty plot.
void Form1Test::startRoutineCancelled() {
    Module1 module;
    ScriptedChooser chooser;
    RecordingReporter reporter;
    QCOMPARE(module.start(StartOptions{}, chooser, reporter), 0);
    QCOMPARE(chooser.calls, 1);
    QVERIFY(chooser.owner != nullptr);
    QVERIFY(!chooser.ownerVisible);
}

// Runs the whole start routine with its event loop and quits it from inside. Since runStartRoutine
// returns only after the run is over, the user's part is queued with a zero timer beforehand and
// works on this function's locals by reference while the routine runs.
void Form1Test::startRoutineQuitsFromTheList() {
    Module1 module;
    ScriptedChooser chooser;
    chooser.answers = QStringList{fixture(QStringLiteral("points.csv"))};
    RecordingReporter reporter;
    bool quitPicked = false;

    // Once the window runs: open Combo1's list and pick "終了" with the keyboard.
    QTimer::singleShot(0, qApp, [&] {
        // The window belongs to the start routine and is not handed out, so it is looked up among
        // the application's top-level widgets.
        Form1* form = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<Form1*>(widget)) {
                form = candidate;
            }
        }
        if (form == nullptr) {
            // QFAIL leaves only the lambda, not the test, and the start routine goes on running.
            // The quitPicked check after the run then fails as well, because the flag was never
            // set.
            QFAIL("the window is not shown");
        }
        // It shows once its first file is drawn.
        QTRY_VERIFY(form->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto* combo = form->findChild<QComboBox*>(QStringLiteral("Combo1"));
        if (combo == nullptr) {
            QFAIL("the window has no Combo1");
        }
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        // The distance is taken from the list itself, so a new entry between the two does not
        // break the test. With the present list the start entry 向き：斜め is at index 6 and 終了 at
        // index 1, which gives five presses of Up.
        const int steps = combo->currentIndex() - combo->findText(QStringLiteral("終了"));
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(combo->view(), Qt::Key_Up);
        }
        // Set before the last key, because that key ends the program and nothing after it should
        // be relied on to run.
        quitPicked = true;
        QTest::keyClick(combo->view(), Qt::Key_Return);
    });
    const quelmora::test::StartRun run = quelmora::test::runStartRoutine(module, chooser, reporter);
    QCOMPARE(run.code, 0);
    // An exit code of 0 alone would not prove the quit, as a cancelled start returns 0 too. The
    // flag shows that the list was really used, and timedOut that the routine ended by itself.
    QVERIFY(quitPicked);
    QVERIFY(!run.timedOut);
}

// Pins the texts, order, sizes and positions of the controls, first before any file is loaded and
// then after a successful load.
void Form1Test::layout() {
    Session session;
    QCOMPARE(session.form.windowTitle(), QStringLiteral("Quelmora"));
    QCOMPARE(session.status(), QStringLiteral("Label1"));
    session.chooser.answers = QStringList{fixture(QStringLiteral("points.csv"))};
    QCOMPARE(session.runLoadSequence(StartOptions{}), Form1::StartOutcome::Ready);

    // The order counts as well as the texts, since the two lists are compared entry by entry. The
    // row of dashes is an ordinary entry that can be picked, and the commands test does so.
    const QStringList entries{"ファイル",   "終了",         "--------------", "補助線 表示/非表示",
                              "再描画",     "ラベルクリア", "向き：斜め",     "向き：上面",
                              "向き：正面", "Sh1：0",       "Sh1：90",        "Sh1：-90",
                              "Sh2：0",     "Sh2：90",      "Sh2：-90",       "サイズ：大",
                              "サイズ：小", "位置：下",     "位置：中心",     "Z比：0.7",
                              "Z比：1.0"};
    auto* combo = session.child<QComboBox>("Combo1");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) {
        shown.append(combo->itemText(i));
    }
    QCOMPARE(shown, entries);
    QCOMPARE(combo->currentText(), QStringLiteral("向き：斜め"));
    QVERIFY(!combo->isEditable());

    auto* check1 = session.child<QCheckBox>("Check1");
    QCOMPARE(check1->text(), QStringLiteral("除去ﾃﾞｰﾀ"));
    QVERIFY(check1->isChecked());
    auto* text1 = session.child<QLineEdit>("Text1");
    QCOMPARE(text1->text(), QStringLiteral("0"));
    QVERIFY(text1->isEnabled());

    // The scale labels are found by object name, Label3_0 to Label3_10, so eleven captions need
    // eleven names without a gap. A missing one fails at the null check before its text is read.
    const QStringList captions{"0", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9", "1.0"};
    for (int i = 0; i < captions.size(); ++i) {
        auto* label = session.form.findChild<QLabel*>(QStringLiteral("Label3_%1").arg(i));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), captions[i]);
    }
    QCOMPARE(session.status(), kStartStatus);

    // A window that opens at the twip layout's size (644 x 486, the plot 640 x 400) and can be
    // resized and maximised, and that holds every control.
    QCOMPARE(session.form.size(), QSize(644, 486));
    QVERIFY(session.form.maximumSize().width() > session.form.size().width());
    QVERIFY(session.form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Only direct children are checked, because geometry is relative to the parent and could not
    // be compared with the form's rectangle for deeper widgets. The object name is the failure
    // message, which tells which control sticks out.
    for (QWidget* control : session.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(session.form.rect().contains(control->geometry()),
                 qPrintable(control->objectName()));
    }
    QCOMPARE(session.child<QLabel>("Label1")->pos(), QPoint(10, 468));
    QCOMPARE(session.plot()->contentsRect().size(), QSize(640, 400));

    // The colour bar: blue entry 0 at the left, entry 66 at the right.
    const QImage bar = session.child<ColourBar>("Picture3")->image();
    QCOMPARE(bar.pixel(0, bar.height() / 2), qRgb(0, 1, 255));
    QCOMPARE(bar.pixel(bar.width() - 1, bar.height() / 2), qRgb(255, 15, 0));
}

// Compares the pixels the widget paints with the image the form holds. A view other than the start
// one is picked first, so a widget still showing its first picture would be noticed.
void Form1Test::plotShowsTheImage() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    // shownSession gives back a pointer that can be empty, so it must be checked before the first
    // use in each test.
    QVERIFY(session);
    pick(*session, QStringLiteral("向き：上面"));
    QWidget* plot = session->plot();
    // Grabs only the contents rectangle, which leaves out a frame around the plot. Both sides are
    // brought to one pixel format because QImage counts images of different formats as different.
    const QImage shown =
        plot->grab(plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, session->form.plotImage().convertToFormat(QImage::Format_RGB32));
}

// One or more rows for the entries that change or redraw the view. The plotChanges column compares
// with the picture at the start, not with the one after the entry in the before column, so a row
// that goes away and comes back expects false.
void Form1Test::commands_data() {
    QTest::addColumn<QString>("before");  // picked first, when not empty
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("showAux");
    QTest::addColumn<double>("zRatio");
    QTest::addColumn<bool>("plotChanges");

    const QString start = kStartStatus;
    // Picking the row of dashes still redraws: the expected status is the start status and not the
    // stale text that the test puts there. The rows for redraw and for clearing labels when none
    // are set rely on the same thing.
    QTest::newRow("separator") << ""
                               << "--------------" << 1 << start << true << 0.7 << false;
    QTest::newRow("aux off") << ""
                             << "補助線 表示/非表示" << 1 << start << false << 0.7 << true;
    // The entry is a toggle, so two picks end where they began: ShowAux is true again and the
    // picture equals the first one.
    QTest::newRow("aux picked twice") << ""
                                      << "補助線 表示/非表示" << 2 << start << true << 0.7 << false;
    QTest::newRow("redraw") << ""
                            << "再描画" << 1 << start << true << 0.7 << false;
    QTest::newRow("clear labels, none set") << ""
                                            << "ラベルクリア" << 1 << start << true << 0.7 << false;
    // The top view is picked first because the oblique view is already the start view. Without
    // that step the row would pass even if the entry did nothing but redraw.
    QTest::newRow("oblique") << "向き：上面"
                             << "向き：斜め" << 1 << start << true << 0.7 << false;
    QTest::newRow("top") << ""
                         << "向き：上面" << 1 << "Sh1=0/Sh2=90/X=319.5/Y=199.5/Size=190" << true
                         << 0.7 << true;
    QTest::newRow("front") << ""
                           << "向き：正面" << 1 << "Sh1=0/Sh2=0/X=319.5/Y=199.5/Size=190" << true
                           << 0.7 << true;
    QTest::newRow("Sh1 0") << ""
                           << "Sh1：0" << 1 << "Sh1=0/Sh2=30/X=319.5/Y=199.5/Size=190" << true
                           << 0.7 << true;
    QTest::newRow("Sh1 90") << ""
                            << "Sh1：90" << 1 << "Sh1=90/Sh2=30/X=319.5/Y=199.5/Size=190" << true
                            << 0.7 << true;
    QTest::newRow("Sh1 -90") << ""
                             << "Sh1：-90" << 1 << "Sh1=-90/Sh2=30/X=319.5/Y=199.5/Size=190" << true
                             << 0.7 << true;
    QTest::newRow("Sh2 0") << ""
                           << "Sh2：0" << 1 << "Sh1=30/Sh2=0/X=319.5/Y=199.5/Size=190" << true
                           << 0.7 << true;
    QTest::newRow("Sh2 90") << ""
                            << "Sh2：90" << 1 << "Sh1=30/Sh2=90/X=319.5/Y=199.5/Size=190" << true
                            << 0.7 << true;
    QTest::newRow("Sh2 -90") << ""
                             << "Sh2：-90" << 1 << "Sh1=30/Sh2=-90/X=319.5/Y=199.5/Size=190" << true
                             << 0.7 << true;
    // The large size sets more than the size: the origin also moves from 319.5, 199.5 to 130, 380.
    // The next row shows that the small size puts both back, since its status is the complete
    // start status.
    QTest::newRow("size large") << ""
                                << "サイズ：大" << 1 << "Sh1=30/Sh2=30/X=130/Y=380/Size=350" << true
                                << 0.7 << true;
    QTest::newRow("size small") << "サイズ：大"
                                << "サイズ：小" << 1 << start << true << 0.7 << false;
    QTest::newRow("position bottom")
        << ""
        << "位置：下" << 1 << "Sh1=30/Sh2=30/X=130/Y=380/Size=190" << true << 0.7 << true;
    // Centring moves only the origin. Coming from the large size, X and Y return to 319.5 and
    // 199.5 while Size stays 350, which sets this entry apart from the small size.
    QTest::newRow("position centre")
        << "サイズ：大"
        << "位置：中心" << 1 << "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=350" << true << 0.7 << true;
    // The status line does not show the Z ratio, so this row is proved by the zRatio column and
    // the changed picture.
    QTest::newRow("z ratio 1.0") << ""
                                 << "Z比：1.0" << 1 << start << true << 1.0 << true;
    QTest::newRow("z ratio 0.7") << "Z比：1.0"
                                 << "Z比：0.7" << 1 << start << true << 0.7 << false;
}

// Picks the entry the given number of times on a fresh window and checks the view, the picture and
// the status. The point count and hasEnded are checked too, as none of these entries may lose data
// or end the program.
void Form1Test::commands() {
    QFETCH(QString, before);
    QFETCH(QString, entry);
    QFETCH(int, times);
    QFETCH(QString, status);
    QFETCH(bool, showAux);
    QFETCH(double, zRatio);
    QFETCH(bool, plotChanges);

    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const QImage startImage = session->form.plotImage();
    if (!before.isEmpty()) {
        pick(*session, before);
    }
    // A stale status shows whether the command drew the plot again.
    session->child<QLabel>("Label1")->setText(QStringLiteral("stale"));
    for (int i = 0; i < times; ++i) {
        pick(*session, entry);
    }
    QCOMPARE(session->status(), status);
    QCOMPARE(session->form.view().ShowAux, showAux);
    QCOMPARE(session->form.view().ZRatio, zRatio);
    // Size2 has to follow Size after each of these commands; the two are compared with each other,
    // so the row's own size does not matter.
    QCOMPARE(session->form.view().Size2, session->form.view().Size);
    QCOMPARE(session->form.plotImage() != startImage, plotChanges);
    QCOMPARE(session->form.table().Count, 4);
    QVERIFY(!session->form.hasEnded());
}

// The rows fill either the wheel column or the key column. A notch count of 0 selects the key, so
// a wheel row must never use 0.
void Form1Test::closedListRunsNothing_data() {
    QTest::addColumn<int>("wheelNotches");  // 0: press the key instead
    QTest::addColumn<int>("key");
    QTest::newRow("six notches up") << 6 << 0;
    QTest::newRow("six notches down") << -6 << 0;
    for (const auto& [name, key] : std::initializer_list<std::pair<const char*, Qt::Key>>{
             {"Up", Qt::Key_Up},
             {"Down", Qt::Key_Down},
             {"PageUp", Qt::Key_PageUp},
             {"PageDown", Qt::Key_PageDown},
             {"Home", Qt::Key_Home},
             {"End", Qt::Key_End},
             {"letter S", Qt::Key_S},
             {"letter a", Qt::Key_A},
             {"Return", Qt::Key_Return},
         }) {
        QTest::newRow(name) << 0 << static_cast<int>(key);
    }
}

// The wheel over the closed list and keys on it never run a command: only a pick from the open
// list does (six notches up used to run "ラベルクリア", "再描画", "補助線" and then "終了").
void Form1Test::closedListRunsNothing() {
    QFETCH(int, wheelNotches);
    QFETCH(int, key);
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    // A label is set first so that a run of ラベルクリア would be seen as a count of 0 instead of 1. The
    // stale status in the same way shows up any command that redraws.
    pressMouse(session->plot(), screenPosition(session->form, 2), Qt::RightButton);
    QCOMPARE(session->form.table().LabelCount(), 1);
    auto* combo = session->child<QComboBox>("Combo1");
    const int shown = combo->currentIndex();
    const ViewState view = session->form.view();
    session->child<QLabel>("Label1")->setText(QStringLiteral("stale"));

    if (wheelNotches != 0) {
        // Each notch is sent as an event of its own with an angle of 120 up or down, the way a
        // mouse reports it. For -6 the loop runs six times with -120. The events go straight to
        // the closed combo box at its centre.
        const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
        for (int notch = 0; notch < std::abs(wheelNotches); ++notch) {
            QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(),
                              QPoint(0, wheelNotches > 0 ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
        }
    } else {
        combo->setFocus();
        QTest::keyClick(combo, static_cast<Qt::Key>(key));
    }
    // Closes the list in case a key has opened it, so the second half starts from a closed list
    // for each row.
    combo->hidePopup();

    QCOMPARE(combo->currentIndex(), shown);
    QVERIFY(!session->form.hasEnded());
    QCOMPARE(session->status(), QStringLiteral("stale"));
    QCOMPARE(session->form.table().LabelCount(), 1);
    QCOMPARE(session->form.view().Sh1, view.Sh1);
    QCOMPARE(session->form.view().ShowAux, view.ShowAux);

    // Picked from the open list, the entry runs; the one already shown runs again.
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    // The open list stands on the entry already shown, so Return picks the same index again. The
    // index does not change, and only the status going from stale to the start text shows that the
    // command ran.
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCOMPARE(session->status(), kStartStatus);
    QCOMPARE(combo->currentIndex(), shown);
}

// The entry ファイル only stores the chosen file in CurrentFile. The caption, picture and points stay
// those of points.csv until 再描画 reads the new file, which is visible in the label of point 1
// changing from p1 to low.
void Form1Test::chooseFileWaitsForReload() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const QString caption = session->form.windowTitle();
    const QImage image = session->form.plotImage();
    const QString twins = fixture(QStringLiteral("twins.csv"));
    session->chooser.answers = QStringList{twins};

    pick(*session, QStringLiteral("ファイル"));
    QCOMPARE(session->module.CurrentFile, twins);
    QCOMPARE(session->form.windowTitle(), caption);
    QCOMPARE(session->form.plotImage(), image);
    QCOMPARE(session->form.table().Label(1), std::string_view("p1"));
    QVERIFY(!session->form.hasEnded());

    pick(*session, QStringLiteral("再描画"));
    QCOMPARE(session->form.windowTitle(),
             loadedCaptionFor(QStringLiteral("twins.csv"), QStringLiteral("4")));
    QCOMPARE(session->form.table().Label(1), std::string_view("low"));
}

// Rows for each command that opens a dialog, once cancelled and once answered. They hold the
// differences between the two ways to choose a file: ファイル ends the program on cancel and otherwise
// waits for a redraw, while Ctrl+O changes nothing on cancel and otherwise loads at once.
void Form1Test::dialogsAnswerLater_data() {
    QTest::addColumn<QString>("command");  // what opens the dialog
    QTest::addColumn<Form1::Asking>("asking");
    QTest::addColumn<QString>("answer");   // a fixture, or for Ctrl+S a new file; empty: cancel
    QTest::addColumn<bool>("ended");       // the program ends on the answer
    QTest::addColumn<QString>("current");  // CurrentFile after the answer
    QTest::addColumn<QString>("shown");    // the file the caption names after the answer

    using enum Form1::Asking;
    QTest::newRow("start, cancelled") << "start" << DataFile << "" << true << ""
                                      << "";
    QTest::newRow("start, answered") << "start" << DataFile << "twins.csv" << false << "twins.csv"
                                     << "twins.csv";
    // Cancelling here ends the program and leaves CurrentFile empty, yet the caption still names
    // points.csv because the plot was not touched.
    QTest::newRow("ファイル, cancelled") << "ファイル" << DataFile << "" << true << ""
                                         << "points.csv";
    QTest::newRow("ファイル, answered: read by the next 再描画")
        << "ファイル" << DataFile << "twins.csv" << false << "twins.csv"
        << "points.csv";
    QTest::newRow("Ctrl+O, cancelled") << "Ctrl+O" << DataFile << "" << false << "points.csv"
                                       << "points.csv";
    QTest::newRow("Ctrl+O, answered") << "Ctrl+O" << DataFile << "twins.csv" << false << "twins.csv"
                                      << "twins.csv";
    QTest::newRow("Ctrl+S, cancelled") << "Ctrl+S" << SaveFile << "" << false << "points.csv"
                                       << "points.csv";
    // The answer is the name of a file to be created in the scratch folder, not a fixture.
    // CurrentFile and the caption stay as they were, since saving does not change what is shown.
    QTest::newRow("Ctrl+S, answered") << "Ctrl+S" << SaveFile << "plot.png" << false << "points.csv"
                                      << "points.csv";
}

// Each command that asks returns with its dialog open; while it is open, the commands that would
// open a second one do nothing; the answer, when it comes, does what the command does.
void Form1Test::dialogsAnswerLater() {
    QFETCH(QString, command);
    QFETCH(Form1::Asking, asking);
    QFETCH(QString, answer);
    QFETCH(bool, ended);
    QFETCH(QString, current);
    QFETCH(QString, shown);

    const bool atStart = command == QStringLiteral("start");
    const bool saving = command == QStringLiteral("Ctrl+S");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::unique_ptr<Session> session;
    // At the start there must be no loaded file and no visible window, so a bare Session is used.
    // The other commands need a window that already shows points.csv.
    if (atStart) {
        session = std::make_unique<Session>();
    } else {
        session = shownSession(fixture(QStringLiteral("points.csv")));
        QVERIFY(session);
    }
    session->chooser.hold = true;
    session->saver.hold = true;
    if (saving) {
        session->saver.answer = answer.isEmpty() ? QString() : folder.filePath(answer);
    } else if (!answer.isEmpty()) {
        session->chooser.answers = QStringList{fixture(answer)};
    }
    QSignalSpy sequenceEnded(&session->form, &Form1::loadSequenceEnded);

    if (atStart) {
        // This calls the form's own function, which returns while the dialog is still open. The
        // Session function of the same name, used by other tests, gives back the final outcome
        // instead and could not be used to look in between.
        session->form.runLoadSequence(StartOptions{});
    } else if (command == QStringLiteral("ファイル")) {
        pick(*session, command);
    } else {
        QVERIFY(pressControl(session->form, saving ? Qt::Key_S : Qt::Key_O));
    }
    // The handler has returned; its dialog waits for the answer.
    QCOMPARE(session->form.asking(), asking);
    QVERIFY(saving ? session->saver.holding() : session->chooser.holding());
    QCOMPARE(sequenceEnded.count(), 0);
    QVERIFY(!session->form.hasEnded());
    const int chooserCalls = session->chooser.calls;
    const int saverCalls = session->saver.calls;
    // Tries the commands that open dialogs while one is already open and expects the call counts
    // not to move. The start row is left out because its window is still hidden and could not
    // become active for the key presses.
    if (!atStart) {
        pick(*session, QStringLiteral("ファイル"));
        QVERIFY(pressControl(session->form, Qt::Key_O));
        QVERIFY(pressControl(session->form, Qt::Key_S));
        QCOMPARE(session->chooser.calls, chooserCalls);
        QCOMPARE(session->saver.calls, saverCalls);
        QCOMPARE(session->form.asking(), asking);
    }

    if (saving) {
        session->saver.answerHeld();
    } else {
        session->chooser.answerHeld();
    }
    // The form stops asking as soon as the answer is delivered, before a load that the answer
    // starts has finished. The checks on the caption and CurrentFile therefore come after the
    // loads.
    QCOMPARE(session->form.asking(), Form1::Asking::Nothing);
    QVERIFY(session->loadsEnded());
    if (atStart) {
        QTRY_COMPARE(sequenceEnded.count(), 1);
    }
    QCOMPARE(session->form.hasEnded(), ended);
    QCOMPARE(session->module.CurrentFile, current.isEmpty() ? QString() : fixture(current));
    QCOMPARE(session->form.windowTitle(), shown.isEmpty()
                                              ? QStringLiteral("Quelmora")
                                              : loadedCaptionFor(shown, QStringLiteral("4")));
    // The scratch folder is empty in every row but the answered save, where it holds just the
    // picture. This also shows that a cancelled save creates no file.
    QCOMPARE(entries(folder), saving && !answer.isEmpty() ? QStringList{answer} : QStringList{});
    QVERIFY(session->reporter.reasons.isEmpty());
}

// A file that fails at the start is reported; the open dialog asks again only once the user has
// seen the reason.
void Form1Test::startAsksAgainOnceTheReasonIsSeen() {
    // Holds the failure message open so the state between the failed file and the second question
    // can be looked at. The chooser has been called once, and the form is waiting on the failure,
    // not on a file.
    Session session;
    session.reporter.hold = true;
    session.chooser.answers =
        QStringList{fixture(QStringLiteral("broken.csv")), fixture(QStringLiteral("points.csv"))};
    session.form.runLoadSequence(StartOptions{});
    QTRY_COMPARE(session.reporter.reasons.size(), 1);
    QVERIFY(session.loadsEnded());
    QCOMPARE(session.form.asking(), Form1::Asking::Failure);
    QCOMPARE(session.chooser.calls, 1);

    // The spy is created before the message is closed so that the end of the sequence cannot be
    // missed. The second question comes within seeHeld itself, while the load it leads to ends
    // later in the event loop, which is why the signal is waited for.
    QSignalSpy sequenceEnded(&session.form, &Form1::loadSequenceEnded);
    session.reporter.seeHeld();
    QCOMPARE(session.chooser.calls, 2);
    QVERIFY(sequenceEnded.wait(Session::kLoadWait));
    QCOMPARE(sequenceEnded.first().first().value<Form1::StartOutcome>(),
             Form1::StartOutcome::Ready);
    QCOMPARE(session.form.asking(), Form1::Asking::Nothing);
    QCOMPARE(session.module.CurrentFile, fixture(QStringLiteral("points.csv")));
}

void Form1Test::programEnds_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("quit") << "終了";
    QTest::newRow("file, cancelled") << "ファイル";
}

// Both ways out of a running window must do the same: one programEnded signal, hasEnded set and
// the window hidden. In the second row no answers are scripted, so the file dialog counts as
// cancelled.
void Form1Test::programEnds() {
    QFETCH(QString, entry);
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    QSignalSpy ended(&session->form, &Form1::programEnded);
    pick(*session, entry);
    QCOMPARE(ended.count(), 1);
    QVERIFY(session->form.hasEnded());
    QVERIFY(!session->form.isVisible());
}

void Form1Test::drags_data() {
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("status");
    QTest::addColumn<double>("zRatio");
    QTest::addColumn<bool>("plotChanges");

    // A status of "stale" means the plot was not drawn again. Every row moves from (100, 100) to
    // (110, 95): dx 10, dy -5.
    const QString start = kStartStatus;
    // A plain left drag turns the view by one degree per pixel. Sh1 falls by dx, 30 - 10 = 20, and
    // Sh2 changes by dy, 30 + (-5) = 25.
    QTest::newRow("rotate") << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers()
                            << "Sh1=20/Sh2=25/X=319.5/Y=199.5/Size=190" << 0.7 << true;
    // With Shift the same move shifts the origin by the pixels moved: 319.5 + 10 = 329.5 and 199.5
    // - 5 = 194.5.
    QTest::newRow("pan with Shift")
        << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << "Sh1=30/Sh2=30/X=329.5/Y=194.5/Size=190" << 0.7 << true;
    // With Ctrl only the horizontal part counts: the size grows by dx, 190 + 10 = 200, and the dy
    // of -5 has no effect.
    QTest::newRow("scale with Ctrl")
        << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=200" << 0.7 << true;
    // Shift and Ctrl together change the Z ratio by 0.01 per horizontal pixel, here from 0.7 to
    // 0.8. The status stays the start text, as it does not show the ratio, but it is no longer
    // stale because the plot is drawn again.
    QTest::newRow("z ratio with Shift and Ctrl")
        << Qt::MouseButtons(Qt::LeftButton)
        << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << start
        << 0.7 + (0.01 * 10.0) << true;
    // Alt stops the change but not the drawing: the status is renewed and the picture stays the
    // same. The rows with a wrong button or none differ from this, since there the status stays
    // stale.
    QTest::newRow("Alt redraws only")
        << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::AltModifier) << start
        << 0.7 << false;
    QTest::newRow("Shift and Alt redraw only")
        << Qt::MouseButtons(Qt::LeftButton)
        << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier) << start << 0.7 << false;
    QTest::newRow("left and right") << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton)
                                    << Qt::KeyboardModifiers() << "stale" << 0.7 << false;
    QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << Qt::KeyboardModifiers()
                           << "stale" << 0.7 << false;
    QTest::newRow("middle") << Qt::MouseButtons(Qt::MiddleButton) << Qt::KeyboardModifiers()
                            << "stale" << 0.7 << false;
    QTest::newRow("no button") << Qt::MouseButtons() << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << "stale" << 0.7 << false;
}

void Form1Test::drags() {
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, status);
    QFETCH(double, zRatio);
    QFETCH(bool, plotChanges);

    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    QWidget* plot = session->plot();
    // A first move without a button gives the form a known last position, from which the next move
    // is measured. Without it the distance would depend on where the pointer was before.
    moveMouse(plot, QPointF(100, 100), Qt::NoButton, Qt::NoModifier);
    QCOMPARE(session->form.view().PrevX, 100.0F);
    session->child<QLabel>("Label1")->setText(QStringLiteral("stale"));
    const QImage before = session->form.plotImage();

    moveMouse(plot, QPointF(110, 95), buttons, modifiers);
    QCOMPARE(session->status(), status);
    QCOMPARE(session->form.view().ZRatio, zRatio);
    // The last position is updated in every row, also in those that change nothing, so a later
    // drag does not jump by the distance moved in between.
    QCOMPARE(session->form.view().PrevX, 110.0F);
    QCOMPARE(session->form.view().PrevY, 95.0F);
    QCOMPARE(session->form.plotImage() != before, plotChanges);
}

// Shows that a move which changes nothing still counts as the new starting point for the next one.
void Form1Test::dragMeasuresFromTheLastPosition() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    QWidget* plot = session->plot();
    moveMouse(plot, QPointF(100, 100), Qt::NoButton, Qt::NoModifier);
    // Both buttons: no change, but the position is taken.
    moveMouse(plot, QPointF(150, 100), Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    moveMouse(plot, QPointF(160, 100), Qt::LeftButton, Qt::NoModifier);
    // Measured from 150 the step is 10, so Sh1 is 30 - 10 = 20. Had the move with both buttons
    // been ignored, the step from 100 would be 60 and Sh1 would be -30. The next move, by 5 and
    // 10, gives 20 - 5 = 15 and 30 + 10 = 40.
    QCOMPARE(session->status(), QStringLiteral("Sh1=20/Sh2=30/X=319.5/Y=199.5/Size=190"));
    moveMouse(plot, QPointF(165, 110), Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(session->status(), QStringLiteral("Sh1=15/Sh2=40/X=319.5/Y=199.5/Size=190"));
}

// Covers how a right click chooses a point: which one wins when two coincide, what happens on a
// point that already has a label, and when no point is close enough.
void Form1Test::rightClickLabels() {
    auto session = shownSession(fixture(QStringLiteral("twins.csv")));
    QVERIFY(session);
    QWidget* plot = session->plot();
    const PointTable& table = session->form.table();
    // Points 2 and 3 lie on the same pixel: the lower index is picked.
    QCOMPARE(screenPosition(session->form, 2), screenPosition(session->form, 3));
    const QImage unlabelled = session->form.plotImage();

    // The click is 1 and 2 pixels off the point, so an exact hit is not needed. Point 3 is just as
    // near, and the lower index decides.
    pressMouse(plot, screenPosition(session->form, 2) + QPointF(1, 2), Qt::RightButton);
    QCOMPARE(table.LabelCount(), 1);
    QCOMPARE(table.LabelList(1), 2);
    QVERIFY(!table.Labelled(3));
    QVERIFY(session->form.plotImage() != unlabelled);
    QCOMPARE(session->status(), kStartStatus);

    // Already labelled: nothing is drawn again, and point 3 is not taken instead.
    const QImage labelled = session->form.plotImage();
    pressMouse(plot, screenPosition(session->form, 3), Qt::RightButton);
    QCOMPARE(table.LabelCount(), 1);
    QVERIFY(!table.Labelled(3));
    QCOMPARE(session->form.plotImage(), labelled);

    // The left button picks nothing; the modifiers do not matter to the right button.
    pressMouse(plot, screenPosition(session->form, 4), Qt::LeftButton);
    QCOMPARE(table.LabelCount(), 1);
    pressMouse(plot, screenPosition(session->form, 4), Qt::RightButton, Qt::ControlModifier);
    QCOMPARE(table.LabelCount(), 2);
    // LabelList counts from 1 and keeps the order in which the points were labelled, so the second
    // label is point 4 and not the next point in the table.
    QCOMPARE(table.LabelList(2), 4);

    // Every point lies 100000 or more (squared) from the bottom-left corner.
    const QImage twoLabels = session->form.plotImage();
    pressMouse(plot, QPointF(0, 399), Qt::RightButton);
    QCOMPARE(table.LabelCount(), 2);
    QCOMPARE(session->form.plotImage(), twoLabels);

    // A full redraw draws the labels again, in the same places.
    pick(*session, QStringLiteral("--------------"));
    QCOMPARE(session->form.plotImage(), twoLabels);
}

// Clearing must remove the labels from the table and from the picture, and it must also drop the
// mark that a point is labelled. If that mark stayed, the right click on point 3 afterwards would
// add nothing.
void Form1Test::clearLabelsAllowsLabellingAgain() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    QWidget* plot = session->plot();
    const QImage unlabelled = session->form.plotImage();
    pressMouse(plot, screenPosition(session->form, 1), Qt::RightButton);
    pressMouse(plot, screenPosition(session->form, 3), Qt::RightButton);
    QCOMPARE(session->form.table().LabelCount(), 2);

    pick(*session, QStringLiteral("ラベルクリア"));
    QCOMPARE(session->form.table().LabelCount(), 0);
    QVERIFY(!session->form.table().Labelled(1));
    QCOMPARE(session->form.plotImage(), unlabelled);

    pressMouse(plot, screenPosition(session->form, 3), Qt::RightButton);
    QCOMPARE(session->form.table().LabelCount(), 1);
    QCOMPARE(session->form.table().LabelList(1), 3);
}

// Accepting a drop and loading it are separate steps. A drop is accepted when it holds at least
// one local file, even a missing or broken one, and that problem is reported afterwards as a
// failure. Plain text is refused even if it reads like a file name.
void Form1Test::drops_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("caption");  // empty: unchanged
    QTest::addColumn<int>("failures");

    const QUrl twins = QUrl::fromLocalFile(fixture(QStringLiteral("twins.csv")));
    const QUrl remote(QStringLiteral("https://example.org/data.csv"));
    const QString twinsCaption =
        QStringLiteral("Quelmora ver.1.1.2 Quelmora Project / twins.csv :4");
    QTest::newRow("file") << QList<QUrl>{twins} << "" << true << twinsCaption << 0;
    // A remote address ahead of the file does not spoil the drop: it is passed over and the local
    // file is loaded.
    QTest::newRow("remote, then file")
        << QList<QUrl>{remote, twins} << "" << true << twinsCaption << 0;
    QTest::newRow("text") << QList<QUrl>{} << "twins.csv" << false << "" << 0;
    QTest::newRow("remote only") << QList<QUrl>{remote} << "" << false << "" << 0;
    QTest::newRow("unreadable file")
        << QList<QUrl>{QUrl::fromLocalFile(fixture(QStringLiteral("broken.csv")))} << "" << true
        << "" << 1;
    QTest::newRow("missing file") << QList<QUrl>{QUrl::fromLocalFile(
                                         fixture(QStringLiteral("missing.csv")))}
                                  << "" << true << "" << 1;
}

void Form1Test::drops() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, caption);
    QFETCH(int, failures);

    const QString points = fixture(QStringLiteral("points.csv"));
    auto session = shownSession(points);
    QVERIFY(session);
    QWidget* plot = session->plot();
    // A label is set before the drop to show that a successful load keeps the label count at 1.
    pressMouse(plot, screenPosition(session->form, 2), Qt::RightButton);
    const QString startCaption = session->form.windowTitle();
    const QImage startImage = session->form.plotImage();

    QMimeData mimeData;
    if (!urls.isEmpty()) {
        mimeData.setUrls(urls);
    }
    if (!text.isEmpty()) {
        mimeData.setText(text);
    }
    const DropAnswer answer = dropOn(plot, mimeData, QPointF(200, 200));
    QCOMPARE(answer.enterAccepted, accepted);
    QCOMPARE(answer.dropAccepted, accepted);

    if (!caption.isEmpty()) {
        // The load goes on after the drop has been answered, so the caption is awaited and not
        // read once.
        QTRY_COMPARE(session->form.windowTitle(), caption);
        QCOMPARE(session->form.table().LabelCount(), 1);
    } else {
        QTRY_COMPARE(session->reporter.reasons.size(), failures);
        // In the refused rows the expected count is 0, so the wait above is over at once. Running
        // the pending events gives an unwanted load a chance to show itself before the unchanged
        // state is checked.
        QCoreApplication::processEvents();
        QCOMPARE(session->form.windowTitle(), startCaption);
        QCOMPARE(session->form.plotImage(), startImage);
        QCOMPARE(session->form.table().Label(1), std::string_view("p1"));
    }
    QCOMPARE(session->reporter.reasons.size(), failures);
    // A dropped file is shown but does not become CurrentFile, not even when it loads well. The
    // next test depends on this.
    QCOMPARE(session->module.CurrentFile, points);
}

// After a drop the shown file and CurrentFile differ. 再描画 reads CurrentFile, so the window goes
// back to points.csv instead of reading the dropped file again.
void Form1Test::dropThenReloadReadsTheCurrentFile() {
    const QString points = fixture(QStringLiteral("points.csv"));
    auto session = shownSession(points);
    QVERIFY(session);
    const QString pointsCaption = session->form.windowTitle();
    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(fixture(QStringLiteral("twins.csv")))});
    QVERIFY(dropOn(session->plot(), mimeData, QPointF(10, 10)).dropAccepted);
    QTRY_VERIFY(session->form.windowTitle().endsWith(QStringLiteral(" / twins.csv :4")));

    pick(*session, QStringLiteral("再描画"));
    QCOMPARE(session->form.windowTitle(), pointsCaption);
    QCOMPARE(session->module.CurrentFile, points);
}

// Reloads a file that has become unreadable since it was shown. The view, label, caption and
// picture must all survive, so each is first moved away from its default, where a reset could not
// be told from no change.
void Form1Test::failedReloadChangesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("data.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("points.csv")), path));
    auto session = shownSession(path);
    QVERIFY(session);
    pressMouse(session->plot(), screenPosition(session->form, 4), Qt::RightButton);
    pick(*session, QStringLiteral("向き：正面"));
    const QString caption = session->form.windowTitle();
    const QString status = session->status();
    const QImage image = session->form.plotImage();

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Broken,x\n");
    file.close();
    // A changed exclusion value is waiting as well when the reload fails. The table must still
    // hold its 4 points, so the new setting has no effect on what is shown.
    session->child<QLineEdit>("Text1")->setText(QStringLiteral("3"));
    pick(*session, QStringLiteral("再描画"));

    QCOMPARE(session->reporter.reasons.size(), 1);
    QVERIFY(!session->reporter.reasons.first().isEmpty());
    QCOMPARE(session->form.windowTitle(), caption);
    QCOMPARE(session->status(), status);
    QCOMPARE(session->form.plotImage(), image);
    QCOMPARE(session->form.table().Count, 4);
    QCOMPARE(session->form.table().LabelCount(), 1);
    QCOMPARE(session->module.CurrentFile, path);
}

// At start-up and later, from the command line, the dialog or a drop, a failure names the file
// by its base name, in the same words.
void Form1Test::failuresNameTheFileAlike() {
    const QString broken = fixture(QStringLiteral("broken.csv"));
    Session session;
    session.chooser.answers = QStringList{broken, fixture(QStringLiteral("points.csv"))};
    StartOptions options;
    options.file = broken;
    // This one run gives the first two reasons: the command-line file fails, then the same file
    // picked in the dialog fails, and points.csv makes the start ready. The drop further down adds
    // the third.
    QCOMPARE(session.runLoadSequence(options), Form1::StartOutcome::Ready);
    session.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&session.form));
    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(broken)});
    QVERIFY(dropOn(session.plot(), mimeData).dropAccepted);
    QTRY_COMPARE(session.reporter.reasons.size(), 3);
    QVERIFY2(
        session.reporter.reasons.first().startsWith(QStringLiteral("ファイル「broken.csv」の ")),
        qPrintable(session.reporter.reasons.first()));
    QCOMPARE(session.reporter.reasons.at(1), session.reporter.reasons.first());
    QCOMPARE(session.reporter.reasons.at(2), session.reporter.reasons.first());
}

// Each control character is expected as its visible symbol from the Unicode control pictures, for
// example a line feed as ␊. An empty caption marks a load that must be refused, and the name is
// then looked for in the reason.
void Form1Test::namesShowControlCharacters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("caption");  // empty: the load is refused
    QTest::addColumn<QString>("named");    // the name as the caption or the reason shows it

    QTest::newRow("newline") << "two\nlines.csv"
                             << "points.csv"
                             << "Quelmora ver.1.1.2 Quelmora Project / two␊lines.csv :4"
                             << "two␊lines.csv";
    QTest::newRow("tab") << "tab\there.csv"
                         << "points.csv"
                         << "Quelmora ver.1.1.2 Quelmora Project / tab␉here.csv :4"
                         << "tab␉here.csv";
    // The hex escape ends at the dot, because a dot is not a hexadecimal digit. A name going on
    // with a letter from a to f or a digit right after the escape would be read as part of it.
    QTest::newRow("carriage return and escape")
        << "cr\r\x1b.csv"
        << "points.csv"
        << "Quelmora ver.1.1.2 Quelmora Project / cr␍␛.csv :4"
        << "cr␍␛.csv";
    QTest::newRow("refused, newline") << "bad\nname.csv"
                                      << "broken.csv"
                                      << ""
                                      << "ファイル「bad␊name.csv」";
}

// A file name holding line breaks or tabs shows them as visible characters, on one line.
void Form1Test::namesShowControlCharacters() {
    QFETCH(QString, name);
    // This local string hides the helper function of the same name for the rest of the test, which
    // is why the calls below spell out the helper's full namespace.
    QFETCH(QString, fixture);
    QFETCH(QString, caption);
    QFETCH(QString, named);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    QVERIFY(QFile::copy(quelmora::test::fixture(fixture), path));
    // The window first shows points.csv so that the refused row has an earlier caption that must
    // stay in place.
    auto session = shownSession(quelmora::test::fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const QString before = session->form.windowTitle();

    const Form1::LoadOutcome outcome = session->draw(path);
    if (caption.isEmpty()) {
        QCOMPARE(outcome, Form1::LoadOutcome::Refused);
        QCOMPARE(session->form.windowTitle(), before);
        QCOMPARE(session->reporter.reasons.size(), 1);
        const QString reason = session->reporter.reasons.first();
        QVERIFY2(reason.startsWith(named), qPrintable(reason));
        // The reason has to fit on one line, so the raw line break of the name may not appear
        // anywhere in it, not just at the start.
        QVERIFY2(!reason.contains(QLatin1Char('\n')), qPrintable(reason));
    } else {
        QCOMPARE(outcome, Form1::LoadOutcome::Drawn);
        QCOMPARE(session->form.windowTitle(), caption);
    }
}

// The value column is what the text is read as, and the count column is what a reload then keeps.
// The two are independent when the box is unchecked: the text 5 is still read as 5.0, but all 10
// rows stay.
void Form1Test::exclusion_data() {
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("count");

    // zeros.csv: 10 rows, 3 of them holding a 0 and 2 others holding a 5.
    QTest::newRow("start setting") << true << "0" << 0.0 << 7;
    QTest::newRow("unchecked keeps every row") << false << "0" << 0.0 << 10;
    QTest::newRow("unchecked ignores the value") << false << "5" << 5.0 << 10;
    // Only the number at the front of the text counts, so this excludes 5 and keeps 10 - 2 = 8
    // rows. A text with no leading number, or an empty one, is read as 0 and keeps 10 - 3 = 7.
    QTest::newRow("leading number") << true << "5 abc" << 5.0 << 8;
    QTest::newRow("no number") << true << "abc" << 0.0 << 7;
    QTest::newRow("empty") << true << "" << 0.0 << 7;
    QTest::newRow("no row holds it") << true << "9.5" << 9.5 << 10;
}

void Form1Test::exclusion() {
    QFETCH(bool, checked);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, count);

    auto session = shownSession(fixture(QStringLiteral("zeros.csv")));
    QVERIFY(session);
    QCOMPARE(session->form.table().Count, 7);
    pressMouse(session->plot(), screenPosition(session->form, 1), Qt::RightButton);
    // Changing the box and the text does not alter the plot by itself; the redraw below applies
    // them. The exclusion value, in contrast, follows the text at once.
    session->child<QCheckBox>("Check1")->setChecked(checked);
    session->child<QLineEdit>("Text1")->setText(text);
    QCOMPARE(session->form.exclusionValue(), value);

    pick(*session, QStringLiteral("再描画"));
    QCOMPARE(session->form.table().Count, count);
    QVERIFY(session->form.windowTitle().endsWith(QStringLiteral(" :%1").arg(count)));
    QCOMPARE(session->form.table().LabelCount(), 1);
    QVERIFY(session->reporter.reasons.isEmpty());
}

// A reload with another exclusion setting keeps every label on its own row's point; a label whose
// row is dropped is not drawn and comes back once the row is kept again.
void Form1Test::labelsStayOnTheirRows() {
    auto session = shownSession(fixture(QStringLiteral("zeros.csv")));
    QVERIFY(session);
    // Turns the label list into row names, so that the checks follow the rows and not the point
    // numbers, which shift when rows are dropped. An index of 0 means that the label's row is not
    // in the table now, and it is shown as a dash.
    const auto labelled = [&session] {
        QStringList shown;
        const PointTable& table = session->form.table();
        for (int position = 1; position <= table.LabelCount(); ++position) {
            const int index = table.LabelList(position);
            shown.append(
                index == 0 ? QStringLiteral("-")
                           : QString::fromUtf8(table.Label(index).data(),
                                               static_cast<qsizetype>(table.Label(index).size())));
        }
        return shown;
    };
    // Kept rows r1 r3 r5 r6 r8 r9 r10: label r5 and r10.
    pressMouse(session->plot(), screenPosition(session->form, 3), Qt::RightButton);
    // Point numbers count the kept rows only, so 7 means r10 here. Once all rows are kept, the
    // same number means r7.
    pressMouse(session->plot(), screenPosition(session->form, 7), Qt::RightButton);
    QCOMPARE(labelled(), (QStringList{"r5", "r10"}));

    session->child<QCheckBox>("Check1")->setChecked(false);
    pick(*session, QStringLiteral("再描画"));
    QCOMPARE(session->form.table().Count, 10);
    QCOMPARE(labelled(), (QStringList{"r5", "r10"}));
    // r7 holds a 0: labelled now, hidden by the next reload, back with the one after.
    pressMouse(session->plot(), screenPosition(session->form, 7), Qt::RightButton);
    QCOMPARE(labelled(), (QStringList{"r5", "r10", "r7"}));
    const QImage allRows = session->form.plotImage();

    session->child<QCheckBox>("Check1")->setChecked(true);
    pick(*session, QStringLiteral("再描画"));
    // The hidden label keeps its place in the list and still counts, so LabelCount stays 3. That
    // is what lets it come back at the same position later.
    QCOMPARE(labelled(), (QStringList{"r5", "r10", "-"}));
    // A right-click on a labelled point still adds nothing.
    pressMouse(session->plot(), screenPosition(session->form, 3), Qt::RightButton);
    QCOMPARE(session->form.table().LabelCount(), 3);

    session->child<QCheckBox>("Check1")->setChecked(false);
    pick(*session, QStringLiteral("再描画"));
    QCOMPARE(labelled(), (QStringList{"r5", "r10", "r7"}));
    // The pictures before and after are compared whole, so the returned label must also be drawn
    // where it was.
    QCOMPARE(session->form.plotImage(), allRows);
}

// Text1 can be edited only while Check1 is ticked. Real clicks are used, and the second one shows
// that the link works in both directions.
void Form1Test::check1TogglesText1() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    auto* check1 = session->child<QCheckBox>("Check1");
    auto* text1 = session->child<QLineEdit>("Text1");
    QTest::mouseClick(check1, Qt::LeftButton);
    QVERIFY(!check1->isChecked());
    QVERIFY(!text1->isEnabled());
    QTest::mouseClick(check1, Qt::LeftButton);
    QVERIFY(check1->isChecked());
    QVERIFY(text1->isEnabled());
}

// Turns are given in eighths of a degree, 120 for a notch. A notch changes the size by 10, so 12
// units make one pixel, and smaller turns are saved up until they reach that.
void Form1Test::wheelScales_data() {
    QTest::addColumn<QString>("before");  // picked first, when not empty
    QTest::addColumn<QList<QPoint>>("turns");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("redrawn");

    const auto up = [](int eighths) { return QPoint(0, eighths); };
    QTest::newRow("notch up") << "" << QList<QPoint>{up(120)} << 200.0 << true;
    QTest::newRow("notch down") << "" << QList<QPoint>{up(-120)} << 180.0 << true;
    QTest::newRow("three notches at once") << "" << QList<QPoint>{up(-360)} << 160.0 << true;
    QTest::newRow("eighth notches add up") << "" << QList<QPoint>(8, up(15)) << 200.0 << true;
    // The steps add up to 5 + 5 + 2 = 12 units, exactly one pixel, so 190 becomes 191. The row
    // after it stops at 11 and must neither change the size nor redraw.
    QTest::newRow("fine steps add up to a pixel")
        << "" << QList<QPoint>{up(5), up(5), up(2)} << 191.0 << true;
    QTest::newRow("below a pixel") << "" << QList<QPoint>{up(11)} << 190.0 << false;
    // The saved remainder carries a sign: 8 - 8 + 8 leaves 8, still under 12. If only the amounts
    // were added, the 24 units would give two pixels.
    QTest::newRow("turned back before a pixel")
        << "" << QList<QPoint>{up(8), up(-8), up(8)} << 190.0 << false;
    QTest::newRow("up and back") << "" << QList<QPoint>{up(240), up(-120)} << 200.0 << true;
    // The turn of 2400 units would add 200 and give 390, so the size stops at its upper limit of
    // 350. The row for the lower limit asks for 190 - 250 and stops at 0.
    QTest::newRow("clamped at 350") << "" << QList<QPoint>{up(1200 * 2)} << 350.0 << true;
    QTest::newRow("stays at 350") << "サイズ：大" << QList<QPoint>{up(120)} << 350.0 << true;
    QTest::newRow("clamped at 0") << "" << QList<QPoint>{up(-120 * 25)} << 0.0 << true;
    // Each turn is near the lowest value an int can hold, and the sum of the two does not fit in
    // 32 bits. The size must still end at 0 and not wrap round to a large one.
    QTest::newRow("huge turn") << "" << QList<QPoint>{up(-2147483647), up(-2147483647)} << 0.0
                               << true;
    QTest::newRow("sideways") << "" << QList<QPoint>{QPoint(120, 0)} << 190.0 << false;
}

void Form1Test::wheelScales() {
    QFETCH(QString, before);
    QFETCH(QList<QPoint>, turns);
    QFETCH(double, size);
    QFETCH(bool, redrawn);

    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    if (!before.isEmpty()) {
        pick(*session, before);
    }
    const ViewState start = session->form.view();
    session->child<QLabel>("Label1")->setText(QStringLiteral("stale"));
    // Over the origin, which the scale around the pointer then leaves in place.
    for (const QPoint& turn : turns) {
        // The start origin is used for each turn, which is valid because scaling around that very
        // point does not move it. OriginX is checked below for this reason.
        turnWheel(session->plot(), turn, QPointF(start.OriginX, start.OriginY));
    }

    const ViewState& view = session->form.view();
    QCOMPARE(view.Size, size);
    QCOMPARE(view.Size2, size);
    QCOMPARE(view.OriginX, start.OriginX);
    QCOMPARE(view.Sh1, start.Sh1);
    QCOMPARE(view.ZRatio, start.ZRatio);
    const QString status = QStringLiteral("Sh1=30/Sh2=30/X=%1/Y=%2/Size=%3")
                               .arg(start.OriginX)
                               .arg(start.OriginY)
                               .arg(size);
    // When less than a pixel has been collected, the plot must not be drawn again, and the stale
    // text stays. At the upper limit a turn still redraws, although the size does not change.
    QCOMPARE(session->status(), redrawn ? status : QStringLiteral("stale"));
}

// The filter column is an index into the four picture kinds the dialog offers: 0 is plain, 1 adds
// the colour scale, 2 doubles the resolution and 3 does both. The scale adds 88 pixels to the
// height, 400 + 88 = 488, and at double resolution 2 x 488 = 976.
void Form1Test::savesThePlot_data() {
    QTest::addColumn<QString>("answer");  // relative to the data file's folder
    QTest::addColumn<int>("labels");      // points labelled by a right-click first
    QTest::addColumn<QString>("before");  // picked first, when not empty
    QTest::addColumn<int>("filter");      // the picture chosen in the dialog
    QTest::addColumn<QSize>("size");

    const QSize plain(640, 400);
    QTest::newRow("as proposed") << "run.png" << 0 << "" << 0 << plain;
    QTest::newRow("labelled") << "run.png" << 2 << "" << 0 << plain;
    QTest::newRow("labelled, then a new view") << "run.png" << 1 << "向き：上面" << 0 << plain;
    QTest::newRow("another name") << "view of run.png" << 1 << "" << 0 << plain;
    QTest::newRow("with the colour scale") << "run.png" << 1 << "" << 1 << QSize(640, 488);
    QTest::newRow("twice as sharp") << "run.png" << 1 << "" << 2 << QSize(1280, 800);
    QTest::newRow("sharp with the colour scale") << "run.png" << 1 << "" << 3 << QSize(1280, 976);
}

void Form1Test::savesThePlot() {
    QFETCH(QString, answer);
    QFETCH(int, labels);
    QFETCH(QString, before);
    QFETCH(int, filter);
    QFETCH(QSize, size);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString data = folder.filePath(QStringLiteral("run.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("points.csv")), data));
    auto session = shownSession(data);
    QVERIFY(session);
    if (!before.isEmpty()) {
        pick(*session, before);
    }
    // Labels points 1 up to the given number with right clicks. This comes after the view is
    // picked, because the screen positions depend on the view.
    for (int i = 1; i <= labels; ++i) {
        pressMouse(session->plot(), screenPosition(session->form, i), Qt::RightButton);
    }
    QCOMPARE(session->form.table().LabelCount(), labels);
    const QString target = folder.filePath(answer);
    session->saver.answer = target;
    session->saver.filter = filter;

    QVERIFY(pressSave(session->form));
    QCOMPARE(session->saver.calls, 1);
    QCOMPARE(session->saver.owner, &session->form);
    QCOMPARE(session->saver.filters,
             (QStringList{QStringLiteral("PNG 画像 (*.png)"),
                          QStringLiteral("PNG 画像・カラースケール付き (*.png)"),
                          QStringLiteral("PNG 画像・2 倍の解像度 (*.png)"),
                          QStringLiteral("PNG 画像・カラースケール付き・2 倍の解像度 (*.png)")}));
    // The proposed name is the data file's name with the ending png, in the data file's own
    // folder, whatever name is then chosen.
    QCOMPARE(session->saver.suggestedPath, folder.filePath(QStringLiteral("run.png")));
    QVERIFY(session->reporter.reasons.isEmpty());

    // The file holds the plot as shown (at the scale chosen), and nothing else is left in the
    // folder.
    QImage saved;
    QVERIFY(saved.load(target, "PNG"));
    QCOMPARE(saved.size(), size);
    // Cuts the plot out of the saved picture and leaves the colour scale below it aside. The
    // height comes from the width in the plot's proportion, 1280 * 400 / 640 = 800. The
    // multiplication comes first, since 400 / 640 alone would be 0 in whole numbers.
    const QImage plotPart = saved.copy(0, 0, size.width(), size.width() * 400 / 640)
                                .convertToFormat(QImage::Format_RGB32);
    QImage shown =
        session->form.plotImageAt(size.width() / 640.0).convertToFormat(QImage::Format_RGB32);
    // A picture drawn at scale 2 can carry a device pixel ratio of its own, while the part cut
    // from the loaded file has 1. Both are put on the same ratio so that only the pixels are
    // compared.
    shown.setDevicePixelRatio(1.0);
    QCOMPARE(plotPart, shown);
    // The widget on the screen can be compared only at the plain size, since a picture with 1280
    // columns has no pixel-for-pixel match in it.
    if (size.width() == 640) {
        QWidget* plot = session->plot();
        QCOMPARE(plotPart,
                 plot->grab(plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32));
    }
    QStringList expected{QStringLiteral("run.csv"), answer};
    expected.sort();
    // The folder must hold the data file and the picture alone, so a temporary file left by the
    // save would fail here.
    QCOMPARE(entries(folder), expected);
}

void Form1Test::saveFollowsTheShownFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString dropped = folder.filePath(QStringLiteral("dropped.2018.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("twins.csv")), dropped));
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(dropped)});
    QVERIFY(dropOn(session->plot(), mimeData, QPointF(10, 10)).dropAccepted);
    QTRY_VERIFY(session->form.windowTitle().endsWith(QStringLiteral(" / dropped.2018.csv :4")));

    // Replacing an existing file: the dialog has asked, the save replaces it.
    const QString target = folder.filePath(QStringLiteral("dropped.2018.png"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    session->saver.answer = target;
    QVERIFY(pressSave(session->form));
    QCOMPARE(session->saver.suggestedPath, target);
    QImage saved;
    // The old content was not a picture, so loading the file as PNG proves that it was replaced
    // and not kept or added to.
    QVERIFY(saved.load(target, "PNG"));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             session->form.plotImage().convertToFormat(QImage::Format_RGB32));
}

// No answer is scripted, so the save dialog counts as cancelled. It was opened once, no file
// appears and no failure is reported.
void Form1Test::saveCancelled() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString data = folder.filePath(QStringLiteral("run.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("points.csv")), data));
    auto session = shownSession(data);
    QVERIFY(session);
    QVERIFY(pressSave(session->form));
    QCOMPARE(session->saver.calls, 1);
    QCOMPARE(entries(folder), QStringList{QStringLiteral("run.csv")});
    QVERIFY(session->reporter.reasons.isEmpty());
}

void Form1Test::saveAsksBeforeReplacing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString data = folder.filePath(QStringLiteral("run.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("points.csv")), data));
    const QString target = folder.filePath(QStringLiteral("run.png"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    auto session = shownSession(data);
    QVERIFY(session);
    session->saver.answer = target;
    // No: the dialog comes back at the name chosen; then yes.
    session->saver.replaceAnswers = {false, true};

    // One key press goes through the whole exchange: dialog, question answered no, dialog again,
    // question answered yes. Hence two calls and the same question twice, and the path proposed
    // last is the one chosen the first time.
    QVERIFY(pressSave(session->form));
    const QString question =
        QStringLiteral("ファイル「%1」は既にあります。置き換えますか？").arg(target);
    QCOMPARE(session->saver.questions, (QStringList{question, question}));
    QCOMPARE(session->saver.calls, 2);
    QCOMPARE(session->saver.suggestedPath, target);
    QVERIFY(session->reporter.reasons.isEmpty());
    QImage saved;
    QVERIFY(saved.load(target, "PNG"));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             session->form.plotImage().convertToFormat(QImage::Format_RGB32));
}

// The targets fail because of what is in the way and not because of permissions, which would not
// stop root. The first uses a plain file as a folder, the second a folder that does not exist, the
// third the name of an existing folder.
void Form1Test::saveFails_data() {
    QTest::addColumn<QString>("target");  // relative to a scratch folder holding plain.txt

    // Each fails for root too.
    QTest::newRow("under a regular file") << "plain.txt/out.png";
    QTest::newRow("missing folder") << "missing/out.png";
    QTest::newRow("a folder") << "folder";
}

void Form1Test::saveFails() {
    QFETCH(QString, target);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile plain(folder.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    // Taken after the scratch file and folder are made, so the comparison at the end shows just
    // what the failed save did.
    const QStringList before = entries(folder);
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const QString path = folder.filePath(target);
    session->saver.answer = path;

    QVERIFY(pressSave(session->form));
    QCOMPARE(session->reporter.reasons.size(), 1);
    const QString reason = session->reporter.reasons.first();
    // A failed save names the full path in the platform's own spelling, unlike a failed load,
    // which gives the base name only.
    QVERIFY2(reason.startsWith(QStringLiteral("ファイル「%1」に画像を保存できません")
                                   .arg(QDir::toNativeSeparators(path))),
             qPrintable(reason));
    QVERIFY2(!reason.contains(QLatin1Char('\n')), qPrintable(reason));
    QCOMPARE(entries(folder), before);
    // The listing compares names alone, so the file in the way is checked for content and the
    // folder for entries separately.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("plain.txt"))).size() == 0);
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder"))).isEmpty());
}

// With no file shown there is nothing to save, so Ctrl+S does not even open the dialog and reports
// nothing. The window must be shown first, or the key could not reach it.
void Form1Test::saveBeforeAnyFile() {
    Session session;
    session.saver.answer = QDir::temp().filePath(QStringLiteral("never.png"));
    session.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&session.form));
    QVERIFY(pressSave(session.form));
    QCOMPARE(session.saver.calls, 0);
    QVERIFY(session.reporter.reasons.isEmpty());
}

// Supplies the main function with a QApplication, which widgets need. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
