// The real window under hostile event sequences: clicks on an empty plot, unusable drops,
// reloads of a file that went bad, and drags far past every limit. Nothing may crash, every
// value stays in its range, and the user is told whenever a file could not be used.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>

#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/file_path.h"
#include "ui/form1.h"
#include "ui/module1.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::dropOn;
using quelmora::test::HoldingLoader;
using quelmora::test::moveMouse;
using quelmora::test::pick;
using quelmora::test::pressMouse;
using quelmora::test::RecordingReporter;
using quelmora::test::ScriptedChooser;
using quelmora::test::Session;
using quelmora::test::turnWheel;
using quelmora::test::widgetPosition;
using quelmora::test::writeFile;

namespace {

/// Right-clicks plot pixel @p plotPosition.
void rightClick(QWidget* plot, QPointF plotPosition) {
    pressMouse(plot, plotPosition, Qt::RightButton);
}

/// Drags @p mimeData onto the middle of the plot and drops it; returns whether the drop was
/// taken.
bool drop(QWidget* plot, const QMimeData& mimeData) {
    const auto answer = dropOn(plot, mimeData);
    return answer.enterAccepted && answer.dropAccepted;
}

QString fixture(const QString& name) {
    return QStringLiteral(QUELMORA_HOSTILE_FIXTURES "/") + name;
}

/// What the user sees of the window, to compare before and after a failed action.
struct Shown {
    QString caption;
    QString status;
    QImage plot;
    int count;
    int labels;

    explicit Shown(Session& session)
        : caption(session.form.windowTitle()),
          status(session.status()),
          plot(session.form.plotImage()),
          count(session.form.table().Count),
          labels(session.form.table().LabelCount()) {}
    friend bool operator==(const Shown&, const Shown&) = default;
};

}  // namespace

class HostileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void rightClickOnAnEmptyPlot_data();
    void rightClickOnAnEmptyPlot();
    void unusableDrops_data();
    void unusableDrops();
    void dropOfSeveralFilesLoadsTheFirst();
    void nonLocalDropsAreNotTaken_data();
    void nonLocalDropsAreNotTaken();
    void reloadOfAFileThatWentBad_data();
    void reloadOfAFileThatWentBad();
    void dragsPastEveryLimit_data();
    void dragsPastEveryLimit();
    void wheelTurnsPastTheScaleLimits();
    void hugeNamesAndLabelsDrawCut();
    void eventsDuringALoad();
};

void HostileWindowTest::rightClickOnAnEmptyPlot_data() {
    QTest::addColumn<QString>("file");  // empty: before any load
    QTest::newRow("before any load") << "";
    QTest::newRow("header only") << fixture(QStringLiteral("header-only.csv"));
}

void HostileWindowTest::rightClickOnAnEmptyPlot() {
    QFETCH(QString, file);
    Session session;
    if (!file.isEmpty()) {
        QVERIFY(session.start(file));
        QCOMPARE(session.form.table().Count, 0);
    }
    const QImage before = session.form.plotImage();
    for (const QPointF at : {QPointF(0, 0), QPointF(320, 200), QPointF(639, 399)}) {
        rightClick(session.plot(), at);
    }
    // A drag on the empty plot draws the frame alone.
    moveMouse(session.plot(), QPointF(10, 10), Qt::NoButton, Qt::NoModifier);
    moveMouse(session.plot(), QPointF(60, 40), Qt::LeftButton, Qt::NoModifier);
    rightClick(session.plot(), QPointF(320, 200));

    QCOMPARE(session.form.table().LabelCount(), 0);
    QVERIFY(session.reporter.reasons.isEmpty());
    QVERIFY(!session.status().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    if (!file.isEmpty()) {
        QVERIFY(session.form.plotImage() != before);
    }
}

void HostileWindowTest::unusableDrops_data() {
    QTest::addColumn<QString>("name");      // made in a fresh folder
    QTest::addColumn<QString>("kind");      // "file", "folder" or "pipe"
    QTest::addColumn<QByteArray>("bytes");  // a file's content
    QTest::addColumn<QString>("reason");    // part of the reason

    QTest::newRow("folder") << "folder.csv"
                            << "folder" << QByteArray() << "はフォルダーです。";
    // A pipe nobody writes to would hold the window until a writer came.
    QTest::newRow("named pipe") << "pipe.csv"
                                << "pipe" << QByteArray() << "名前付きパイプ";
    QTest::newRow("empty file") << "empty.csv"
                                << "file" << QByteArray("") << "は空です。";
    QTest::newRow("binary") << "image.csv"
                            << "file" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "";
    QTest::newRow("utf-16") << "wide.csv"
                            << "file" << QByteArray("\xFF\xFEt\0,\0x\0,\0y\0,\0z\0", 16)
                            << "UTF-16";
    QTest::newRow("japanese name, bad number")
        << "観測 \"値\".csv"
        << "file" << QByteArray("t,x,y,z\na,1,2,1e999\n") << "1e999";
}

void HostileWindowTest::unusableDrops() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(name));
    } else if (kind == QStringLiteral("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(writeFile(path, bytes));
    }
    Session session;
    QVERIFY(session.start(fixture(QStringLiteral("valid.csv"))));
    rightClick(session.plot(),
               QPointF(session.form.table().ScreenX[1], session.form.table().ScreenY[1]));
    const Shown before(session);

    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(path)});
    QVERIFY(drop(session.plot(), mimeData));
    QTRY_COMPARE(session.reporter.reasons.size(), 1);
    const QString told = session.reporter.reasons.first();
    // The window names a file by its base name.
    QVERIFY2(told.contains(QStringLiteral("「%1」").arg(QFileInfo(path).fileName())),
             qPrintable(told));
    QVERIFY2(told.contains(reason), qPrintable(told));
    QVERIFY(!told.contains(QLatin1Char('\n')));
    QCOMPARE(Shown(session), before);
    QCOMPARE(session.module.CurrentFile, fixture(QStringLiteral("valid.csv")));
}

void HostileWindowTest::dropOfSeveralFilesLoadsTheFirst() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("最初 の.csv"));
    QVERIFY(writeFile(first, "t,x,y,z\nfirst,1,2,3\nsecond,4,5,6\n"));
    Session session;
    QVERIFY(session.start(fixture(QStringLiteral("valid.csv"))));

    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(first),
                      QUrl::fromLocalFile(fixture(QStringLiteral("utf16.csv"))),
                      QUrl::fromLocalFile(folder.path())});
    QVERIFY(drop(session.plot(), mimeData));
    QTRY_VERIFY(session.form.windowTitle().endsWith(QStringLiteral(" / 最初 の.csv :2")));
    QCOMPARE(session.form.table().Label(1), std::string_view("first"));
    QVERIFY(session.reporter.reasons.isEmpty());
}

void HostileWindowTest::nonLocalDropsAreNotTaken_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("web") << "https://example.org/data.csv";
    QTest::newRow("share") << "smb://server/share/data.csv";
    QTest::newRow("data url") << "data:text/csv,t,x,y,z%0Aa,1,2,3";
}

void HostileWindowTest::nonLocalDropsAreNotTaken() {
    QFETCH(QString, url);
    Session session;
    QVERIFY(session.start(fixture(QStringLiteral("valid.csv"))));
    const Shown before(session);

    QMimeData mimeData;
    mimeData.setUrls({QUrl(url)});
    QVERIFY(!drop(session.plot(), mimeData));
    QCoreApplication::processEvents();
    QVERIFY(session.reporter.reasons.isEmpty());
    QCOMPARE(Shown(session), before);
}

void HostileWindowTest::reloadOfAFileThatWentBad_data() {
    QTest::addColumn<QString>("change");  // what becomes of the current file
    QTest::addColumn<QString>("reason");

    QTest::newRow("deleted") << "delete"
                             << "が見つかりません。";
    QTest::newRow("replaced by a folder") << "folder"
                                          << "はフォルダーです。";
    QTest::newRow("emptied") << "empty"
                             << "は空です。";
    QTest::newRow("cut inside a row") << "cut"
                                      << "4 項目がそろう前に";
    // A quoted item that never closes after one rebuilt from its doubled quotes and the text
    // after its closing quote once read freed memory and ended the program.
    QTest::newRow("unclosed quote after a rewritten item")
        << "unclosed"
        << "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。";
}

void HostileWindowTest::reloadOfAFileThatWentBad() {
    QFETCH(QString, change);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("current.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("valid.csv")), path));
    Session session;
    QVERIFY(session.start(path));
    rightClick(session.plot(),
               QPointF(session.form.table().ScreenX[2], session.form.table().ScreenY[2]));
    pick(session, QStringLiteral("向き：上面"));
    const Shown before(session);

    if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("folder")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("current.csv")));
    } else if (change == QLatin1String("empty")) {
        QVERIFY(writeFile(path, ""));
    } else if (change == QLatin1String("unclosed")) {
        const QByteArray text = "t,x,y,z\np,\"0\"" + QByteArray(200'000, '0') + ",\"" +
                                QByteArray(300'000, 'a') + "\"\"text";
        QVERIFY(writeFile(path, text));
    } else {
        QVERIFY(writeFile(path, "t,x,y,z\na,1,2,3\nb,4"));
    }
    pick(session, QStringLiteral("再描画"));

    QCOMPARE(session.reporter.reasons.size(), 1);
    QVERIFY2(session.reporter.reasons.first().contains(QStringLiteral("「current.csv」")),
             qPrintable(session.reporter.reasons.first()));
    QVERIFY2(session.reporter.reasons.first().contains(reason),
             qPrintable(session.reporter.reasons.first()));
    QCOMPARE(Shown(session), before);
    QCOMPARE(session.module.CurrentFile, path);
    QVERIFY(!session.form.hasEnded());
}

void HostileWindowTest::dragsPastEveryLimit_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("rotate") << Qt::KeyboardModifiers();
    QTest::newRow("pan") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("scale") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("z ratio") << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("all three") << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier |
                                                        Qt::AltModifier);
}

void HostileWindowTest::dragsPastEveryLimit() {
    QFETCH(Qt::KeyboardModifiers, modifiers);

    Session session;
    QVERIFY(session.start(fixture(QStringLiteral("valid.csv"))));
    QWidget* plot = session.plot();
    const ViewState start = session.form.view();
    // Jumps far beyond the plot in every direction, as a pointer flung across large screens
    // gives them, then small steps back near the limits.
    const QPointF path[] = {{320, 200},      {1e6, -1e6},    {-1e6, 1e6}, {-1e6, -1e6},
                            {1e6, 1e6},      {0, 0},         {639, 399},  {-32768, 32767},
                            {32767, -32768}, {320.5, 200.5}, {321, 199},  {-0.25, 400.75}};
    // Sh1, Sh2, OriginX, OriginY, Size, ZRatio: the lowest and highest value seen of each.
    constexpr int kQuantities = 6;
    const auto quantities = [](const ViewState& view) {
        return std::array<double, kQuantities>{view.Sh1,     view.Sh2,  view.OriginX,
                                               view.OriginY, view.Size, view.ZRatio};
    };
    std::array<double, kQuantities> lowest = quantities(start);
    std::array<double, kQuantities> highest = lowest;
    moveMouse(plot, path[0], Qt::NoButton, Qt::NoModifier);
    for (const QPointF at : path) {
        moveMouse(plot, at, Qt::LeftButton, modifiers);
        const ViewState& view = session.form.view();
        const std::array<double, kQuantities> values = quantities(view);
        for (int i = 0; i < kQuantities; ++i) {
            QVERIFY(std::isfinite(values[i]));
            lowest[i] = std::min(lowest[i], values[i]);
            highest[i] = std::max(highest[i], values[i]);
        }
        QVERIFY(view.Sh1 >= -180.0 && view.Sh1 <= 180.0);
        QVERIFY(view.Sh2 >= -180.0 && view.Sh2 <= 180.0);
        QVERIFY(view.OriginX >= 0.0 && view.OriginX <= 630.0);
        QVERIFY(view.OriginY >= 0.0 && view.OriginY <= 400.0);
        QVERIFY(view.Size >= 0.0 && view.Size <= 350.0);
        QCOMPARE(view.Size2, view.Size);
        QVERIFY(view.ZRatio >= 0.0 && view.ZRatio <= 1.0);
        QCOMPARE(view.sin1, std::sin(ViewState::PiValue * view.Sh1 / 180.0));
        QCOMPARE(view.cos2, std::cos(ViewState::PiValue * view.Sh2 / 180.0));
        const QString status = session.status();
        QVERIFY2(!status.contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                     !status.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                 qPrintable(status));
        // Whatever the view, a right-click picks within the table or nothing.
        rightClick(plot, at);
        QVERIFY(session.form.table().LabelCount() <= session.form.table().Count);
    }

    // The changed quantities reached both of their limits; the others did not move.
    const std::array<double, kQuantities> startValues = quantities(start);
    constexpr std::array<double, kQuantities> kLowLimits{-180.0, -180.0, 0.0, 0.0, 0.0, 0.0};
    constexpr std::array<double, kQuantities> kHighLimits{180.0, 180.0, 630.0, 400.0, 350.0, 1.0};
    std::array<bool, kQuantities> moves{};
    if (modifiers == Qt::NoModifier) {
        moves[0] = moves[1] = true;
    } else if (modifiers == Qt::ShiftModifier) {
        moves[2] = moves[3] = true;
    } else if (modifiers == Qt::ControlModifier) {
        moves[4] = true;
    } else if (modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        moves[5] = true;
    }
    for (int i = 0; i < kQuantities; ++i) {
        if (moves[i]) {
            QCOMPARE(lowest[i], kLowLimits[i]);
            QCOMPARE(highest[i], kHighLimits[i]);
        } else {
            QCOMPARE(lowest[i], startValues[i]);
            QCOMPARE(highest[i], startValues[i]);
        }
    }
    QVERIFY(session.reporter.reasons.isEmpty());
}

void HostileWindowTest::wheelTurnsPastTheScaleLimits() {
    Session session;
    QVERIFY(session.start(fixture(QStringLiteral("valid.csv"))));
    QWidget* plot = session.plot();
    const ViewState start = session.form.view();
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Deltas no wheel gives, at the ends of their type, then fine ones that leave fractions.
    const int deltas[] = {kMost, kMost, kLeast, kLeast, kLeast, kMost, 1, -1, 7, -119, 120, kLeast};
    double lowest = start.Size;
    double highest = start.Size;
    for (const int delta : deltas) {
        turnWheel(plot, QPoint(0, delta), QPointF(start.OriginX, start.OriginY));
        const ViewState& view = session.form.view();
        QVERIFY(view.Size >= 0.0 && view.Size <= 350.0);
        QCOMPARE(view.Size2, view.Size);
        lowest = std::min(lowest, view.Size);
        highest = std::max(highest, view.Size);
        QCOMPARE(view.Sh1, start.Sh1);
        QCOMPARE(view.OriginX, start.OriginX);
        QVERIFY2(!session.status().contains(QStringLiteral("nan"), Qt::CaseInsensitive),
                 qPrintable(session.status()));
    }
    QCOMPARE(lowest, 0.0);
    QCOMPARE(highest, 350.0);
}

// A 16 MB axis name and a 16 MB label are drawn, labelled, dragged and read out cut to a few
// hundred characters, so that no drawing spends the time and memory of the whole text.
void HostileWindowTest::hugeNamesAndLabelsDrawCut() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("huge.csv"));
    const QByteArray huge(16 << 20, 'w');
    QVERIFY(writeFile(path, "t,x,y," + huge + "\n" + huge + ",1,2,3\nb,2,3,4\n"));
    Session session;
    QVERIFY(session.start(path));
    const QPointF point(session.form.table().ScreenX[1], session.form.table().ScreenY[1]);
    rightClick(session.plot(), point);
    QCOMPARE(session.form.table().LabelCount(), 1);
    moveMouse(session.plot(), QPointF(300, 200), Qt::NoButton, {});
    moveMouse(session.plot(), QPointF(310, 205), Qt::LeftButton, {});
    QCOMPARE(session.status(), QStringLiteral("Sh1=20/Sh2=35/X=319.5/Y=199.5/Size=190"));
    // The caption names the file; the read-out of the point holds the label cut.
    QVERIFY(session.form.windowTitle().size() < 100);
    const QPoint at = widgetPosition(session.plot(), QPointF(session.form.table().ScreenX[1],
                                                             session.form.table().ScreenY[1]))
                          .toPoint();
    QHelpEvent help(QEvent::ToolTip, at, session.plot()->mapToGlobal(at));
    QApplication::sendEvent(session.plot(), &help);
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().size() < 1000, qPrintable(QString::number(QToolTip::text().size())));
    QVERIFY(session.reporter.reasons.isEmpty());
}

// While a load holds: reloads, a drop, a refused Ctrl+O, right-clicks and drags. Each load
// replaces the one before; the last one asked for decides what is shown, and the current file
// stays until a Ctrl+O is drawn.
void HostileWindowTest::eventsDuringALoad() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString dropped = folder.filePath(QStringLiteral("dropped.csv"));
    QVERIFY(writeFile(dropped, "t,x,y,z\nd1,1,2,3\nd2,4,5,6\nd3,7,8,9\n"));
    const QString broken = folder.filePath(QStringLiteral("broken.csv"));
    QVERIFY(writeFile(broken, "t,x,y\n"));
    const QString current = fixture(QStringLiteral("valid.csv"));
    HoldingLoader loader;
    Session session;
    QVERIFY(session.start(current));
    const QString caption = session.form.windowTitle();
    loader.heldFile = localFilePath(current);
    session.form.setFileLoader(loader);
    QSignalSpy ended(&session.form, &Form1::loadEnded);

    // Reloads of the current file hold; each replaces the one before.
    for (int i = 0; i < 3; ++i) {
        session.form.runCommand(commandOfKind(CommandKind::Reload));
        QTRY_VERIFY(loader.held);
        loader.held = false;
        rightClick(session.plot(), QPointF(320, 200));
        moveMouse(session.plot(), QPointF(300, 200), Qt::NoButton, {});
        moveMouse(session.plot(), QPointF(310, 205), Qt::LeftButton, {});
    }
    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(dropped)});
    QVERIFY(drop(session.plot(), mimeData));
    QTRY_VERIFY(session.form.windowTitle().endsWith(QStringLiteral(" / dropped.csv :3")));
    QVERIFY(session.loadsEnded());
    QCOMPARE(ended.count(), 1);
    QVERIFY(session.reporter.reasons.isEmpty());
    QCOMPARE(session.module.CurrentFile, current);

    // A held reload replaced by a refused Ctrl+O: told once, the dropped file stays shown.
    session.form.runCommand(commandOfKind(CommandKind::Reload));
    QTRY_VERIFY(loader.held);
    session.chooser.answers = QStringList{broken};
    session.form.openAndDraw();
    QVERIFY(session.loadsEnded());
    QCOMPARE(session.reporter.reasons.size(), 1);
    QVERIFY2(session.reporter.reasons.first().contains(QStringLiteral("「broken.csv」")),
             qPrintable(session.reporter.reasons.first()));
    QVERIFY(session.form.windowTitle().endsWith(QStringLiteral(" / dropped.csv :3")));
    QCOMPARE(session.module.CurrentFile, current);
    QVERIFY(session.form.table().LabelCount() <= session.form.table().Count);
    QVERIFY(!session.form.hasEnded());

    // The current file is what a reload reads.
    loader.released = true;
    session.form.runCommand(commandOfKind(CommandKind::Reload));
    QVERIFY(session.loadsEnded());
    QCOMPARE(session.form.windowTitle(), caption);
}

QTEST_MAIN(HostileWindowTest)
#include "hostile_window_test.moc"
