// The window's load on the real window: it runs while the window goes on, its result arrives in a
// slot, a long one shows its progress, and neither Cancel, a refused file, a newer load nor a
// close leave anything half changed.

#include <functional>
#include <system_error>
#include <thread>

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "ui/file_loader.h"
#include "ui/file_path.h"
#include "ui/window_load.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::fixture;
using quelmora::test::HoldingLoader;
using quelmora::test::moveMouse;
using quelmora::test::pressMouse;
using quelmora::test::RecordingReporter;
using quelmora::test::ScriptedChooser;
using quelmora::test::Session;
using quelmora::test::shownSession;

namespace {

/// Ends every load as the Cancel button does.
class CancelledLoader final : public FileLoader {
public:
    ReadResult load(const std::filesystem::path& /*path*/, const Exclusion& /*exclusion*/,
                    const std::optional<ColumnChoice>& /*columns*/, LoadObserver& /*observer*/,
                    const std::string& /*shownName*/) override {
        return ReadError{{}, ReadErrorKind::Cancelled};
    }
};

/// Writes @p rows points to @p path.
bool writeRows(const QString& path, int rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray text = "Big,x,y,z\n";
    for (int i = 1; i <= rows; ++i) {
        text += "p" + QByteArray::number(i) + ',' + QByteArray::number(i % 97 + 1) + ',' +
                QByteArray::number(i % 89 + 1) + ',' + QByteArray::number(i % 83 + 1) + '\n';
    }
    return file.write(text) == text.size();
}

/// Whether a progress dialog showed while it lived.
class ProgressWatch final : public QObject {
public:
    bool shown = false;
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched) != nullptr) {
            shown = true;
        }
        return false;
    }
};

}  // namespace

class WindowLoadTest : public QObject {
    Q_OBJECT

private slots:
    void resultArrivesInASlot();
    void shortLoadShowsNoProgress();
    void cancelChangesNothing();
    void newerLoadReplacesTheRunningOne();
    void closeDuringALoadEndsTheProgram();
    void closeDuringALoadEndsTheStartedProgram();
    void unusedOpenKeepsTheCurrentFile_data();
    void unusedOpenKeepsTheCurrentFile();
    void headStartIsTakenOverWhenItReadsTheSameWay_data();
    void headStartIsTakenOverWhenItReadsTheSameWay();
    void loadWithoutAThreadStillArrivesInASlot();
};

// File_Draw returns while the file is read; the table arrives whole, read on the loader thread
// and taken on the window's.
void WindowLoadTest::resultArrivesInASlot() {
    HoldingLoader loader;
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const QString caption = session->form.windowTitle();
    session->form.setFileLoader(loader);
    QSignalSpy ended(&session->form, &Form1::loadEnded);
    QThread* takenOn = nullptr;
    connect(&session->form, &Form1::loadEnded, this, [&] { takenOn = QThread::currentThread(); });

    session->form.File_Draw(fixture(QStringLiteral("twins.csv")));
    QCOMPARE(session->form.loadState(), WindowLoad::State::Loading);
    QTRY_VERIFY(loader.held);
    QCOMPARE(session->form.windowTitle(), caption);
    QCOMPARE(session->form.table().Label(1), std::string_view("p1"));
    // The window goes on meanwhile.
    moveMouse(session->plot(), QPointF(100, 100), Qt::NoButton, Qt::NoModifier);
    moveMouse(session->plot(), QPointF(110, 95), Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(session->status(), QStringLiteral("Sh1=20/Sh2=25/X=319.5/Y=199.5/Size=190"));

    loader.released = true;
    QVERIFY(ended.wait(Session::kLoadWait));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().value<Form1::LoadOutcome>(), Form1::LoadOutcome::Drawn);
    QCOMPARE(session->form.loadState(), WindowLoad::State::Idle);
    QCOMPARE(session->form.windowTitle(),
             QStringLiteral("Quelmora ver.1.1.2 Quelmora Project / twins.csv :4"));
    QCOMPARE(session->form.table().Label(1), std::string_view("low"));
    QVERIFY(loader.thread.load() != std::this_thread::get_id());
    QCOMPARE(takenOn, qApp->thread());
}

void WindowLoadTest::shortLoadShowsNoProgress() {
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const ProgressWatch watch;
    QCOMPARE(session->draw(fixture(QStringLiteral("twins.csv"))), Form1::LoadOutcome::Drawn);
    QVERIFY(!watch.shown);
    QVERIFY(session->form.findChild<QProgressDialog*>() == nullptr);
}

void WindowLoadTest::cancelChangesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString big = folder.filePath(QStringLiteral("big.csv"));
    QVERIFY(writeRows(big, 200000));
    HoldingLoader loader;
    auto session = shownSession(quelmora::test::fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const auto slot = std::size_t{2};
    pressMouse(session->plot(),
               QPointF(session->form.table().ScreenX[slot], session->form.table().ScreenY[slot]),
               Qt::RightButton);
    const QString caption = session->form.windowTitle();
    const QImage plot = session->form.plotImage();
    const PointTable table = session->form.table();
    session->form.setFileLoader(loader);

    // Once the dialog shows the progress, the user cancels.
    QString shownText;
    int shownValue = -1;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* dialog = session->form.findChild<QProgressDialog*>();
        if (dialog == nullptr || !dialog->isVisible() || dialog->value() <= 0) {
            return;
        }
        answer.stop();
        shownText = dialog->labelText();
        shownValue = dialog->findChild<QProgressBar*>()->value() * 100 /
                     dialog->findChild<QProgressBar*>()->maximum();
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    answer.start(10);

    QCOMPARE(session->draw(big), Form1::LoadOutcome::Cancelled);
    QVERIFY(loader.held);
    QCOMPARE(shownText, QStringLiteral("「big.csv」を読み込んでいます：1,234,567 行"));
    QCOMPARE(shownValue, 50);
    QVERIFY(session->reporter.reasons.isEmpty());
    QCOMPARE(session->form.windowTitle(), caption);
    QCOMPARE(session->form.plotImage(), plot);
    QVERIFY(session->form.table() == table);
    QVERIFY(session->form.findChild<QProgressDialog*>() == nullptr);

    // The window goes on: the next load of the same file is drawn.
    RegularFileLoader plain;
    session->form.setFileLoader(plain);
    QCOMPARE(session->draw(big), Form1::LoadOutcome::Drawn);
    QCOMPARE(session->form.table().Count, 200000);
}

// A drop, F5 or Ctrl+O during a load stops it: only the newer file is drawn, told once.
void WindowLoadTest::newerLoadReplacesTheRunningOne() {
    HoldingLoader loader;
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    loader.heldFile = localFilePath(fixture(QStringLiteral("zeros.csv")));
    session->form.setFileLoader(loader);
    QSignalSpy ended(&session->form, &Form1::loadEnded);

    session->form.File_Draw(fixture(QStringLiteral("zeros.csv")));
    QTRY_VERIFY(loader.held);
    QCOMPARE(session->draw(fixture(QStringLiteral("twins.csv"))), Form1::LoadOutcome::Drawn);
    QVERIFY(loader.stopSeen);
    QVERIFY(session->loadsEnded());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(session->form.windowTitle(),
             QStringLiteral("Quelmora ver.1.1.2 Quelmora Project / twins.csv :4"));
    QVERIFY(session->reporter.reasons.isEmpty());
}

void WindowLoadTest::closeDuringALoadEndsTheProgram() {
    HoldingLoader loader;
    auto session = shownSession(fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    session->form.setFileLoader(loader);
    QSignalSpy ended(&session->form, &Form1::programEnded);
    QSignalSpy loads(&session->form, &Form1::loadEnded);

    session->form.File_Draw(fixture(QStringLiteral("twins.csv")));
    QTRY_VERIFY(loader.held);
    QVERIFY(session->form.close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(session->form.hasEnded());
    QVERIFY(!session->form.isVisible());
    QCOMPARE(session->form.loadState(), WindowLoad::State::Idle);
    QTRY_VERIFY(loader.stopSeen);
    QVERIFY(loads.isEmpty());
    QVERIFY(session->reporter.reasons.isEmpty());
}

// Through the start routine: the program returns from its event loop.
void WindowLoadTest::closeDuringALoadEndsTheStartedProgram() {
    Module1 module;
    ScriptedChooser chooser;
    chooser.answers = QStringList{fixture(QStringLiteral("points.csv"))};
    RecordingReporter reporter;
    HoldingLoader loader;
    bool closed = false;

    // Once the window shows its first file: F5 with a load that holds, then a close.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        Form1* form = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<Form1*>(widget);
                candidate && candidate->isVisible()) {
                form = candidate;
            }
        }
        if (form == nullptr) {
            return;
        }
        poll.stop();
        form->setFileLoader(loader);
        form->runCommand(commandOfKind(CommandKind::Reload));
        QTRY_VERIFY(loader.held);
        closed = form->close();
    });
    poll.start(10);
    const quelmora::test::StartRun run = quelmora::test::runStartRoutine(module, chooser, reporter);
    QCOMPARE(run.code, 0);
    QVERIFY(closed);
    QVERIFY(!run.timedOut);
    QVERIFY(loader.stopSeen);
    QVERIFY(reporter.reasons.isEmpty());
}

void WindowLoadTest::unusedOpenKeepsTheCurrentFile_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("cancelled");  // the load ends as cancelled
    QTest::addColumn<int>("reasons");
    QTest::newRow("refused") << fixture(QStringLiteral("broken.csv")) << false << 1;
    QTest::newRow("missing") << fixture(QStringLiteral("missing.csv")) << false << 1;
    QTest::newRow("cancelled") << fixture(QStringLiteral("twins.csv")) << true << 0;
}

// After a Ctrl+O whose file is not drawn, the caption, CurrentFile and F5 stay with the shown file.
void WindowLoadTest::unusedOpenKeepsTheCurrentFile() {
    QFETCH(QString, chosen);
    QFETCH(bool, cancelled);
    QFETCH(int, reasons);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString shown = folder.filePath(QStringLiteral("shown.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("points.csv")), shown));
    CancelledLoader cancelling;
    auto session = shownSession(shown);
    QVERIFY(session);
    const QString caption = session->form.windowTitle();
    if (cancelled) {
        session->form.setFileLoader(cancelling);
    }
    session->chooser.answers = QStringList{chosen};
    session->form.openAndDraw();
    QVERIFY(session->loadsEnded());
    QCOMPARE(session->reporter.reasons.size(), reasons);
    QCOMPARE(session->form.windowTitle(), caption);
    QCOMPARE(session->module.CurrentFile, shown);

    // F5 reads the shown file again, as it now stands.
    RegularFileLoader plain;
    session->form.setFileLoader(plain);
    {
        QFile file(shown);
        QVERIFY(file.open(QIODevice::Append));
        file.write("p5,2,2,2\n");
    }
    session->form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session->form));
    QTest::keyClick(&session->form, Qt::Key_F5);
    QVERIFY(session->loadsEnded());
    QCOMPARE(session->form.windowTitle(),
             QStringLiteral("Quelmora ver.1.1.2 Quelmora Project / shown.csv :5"));
    QCOMPARE(session->reporter.reasons.size(), reasons);
}

void WindowLoadTest::headStartIsTakenOverWhenItReadsTheSameWay_data() {
    QTest::addColumn<bool>("excludedWhenBegun");
    QTest::addColumn<bool>("taken");
    QTest::newRow("begun as the window reads the file") << false << true;
    QTest::newRow("begun with an exclusion the window does not have") << true << false;
}

// A load begun as the program starts is the window's first load when it reads the file as the
// window does, and gives what the window's own load gives; begun otherwise, it is stopped and the
// window reads the file itself. Either way the reloads go on as ever.
void WindowLoadTest::headStartIsTakenOverWhenItReadsTheSameWay() {
    QFETCH(bool, excludedWhenBegun);
    QFETCH(bool, taken);

    // zeros.csv: 10 rows, 3 of them with a 0, all kept without the exclusion.
    StartOptions options;
    options.file = fixture(QStringLiteral("zeros.csv"));
    options.excludeEnabled = false;
    LoadHeadStart headStart(fileLoadRequest(options.file, Exclusion{excludedWhenBegun, 0.0},
                                            options.columns, options.scaling));
    Session session;
    QCOMPARE(
        session.outcomeOf(
            &Form1::loadSequenceEnded, [&] { session.form.runLoadSequence(options, &headStart); },
            Form1::StartOutcome::Ended),
        Form1::StartOutcome::Ready);
    QCOMPARE(headStart.taken(), taken);
    QCOMPARE(session.form.windowTitle(),
             QStringLiteral("Quelmora ver.1.1.2 Quelmora Project / zeros.csv :10"));
    Session plain;
    QCOMPARE(plain.runLoadSequence(options), Form1::StartOutcome::Ready);
    QVERIFY(session.form.table() == plain.form.table());

    QCOMPARE(session.draw(fixture(QStringLiteral("points.csv"))), Form1::LoadOutcome::Drawn);
    QCOMPARE(session.form.table().Count, 4);
    QVERIFY(session.reporter.reasons.isEmpty());
}

// Where the system gives no loader thread, the file is read on the window's thread instead, and
// the result still comes in a slot: nothing waits forever for a thread that never started.
void WindowLoadTest::loadWithoutAThreadStillArrivesInASlot() {
    QWidget owner;
    WindowLoad load(&owner, kProgressDelay,
                    [](const std::function<void()>& /*body*/) -> std::thread {
                        throw std::system_error(
                            std::make_error_code(std::errc::resource_unavailable_try_again));
                    });
    RegularFileLoader loader;
    QSignalSpy ended(&load, &WindowLoad::finished);
    load.start(loader, fileLoadRequest(fixture(QStringLiteral("zeros.csv")), Exclusion{},
                                       std::nullopt, AxisScaling{}));
    QCOMPARE(ended.count(), 0);
    QVERIFY(ended.wait(Session::kLoadWait));
    ReadResult result = load.takeResult();
    QVERIFY(static_cast<bool>(result));
    // zeros.csv: 10 rows, 3 of them dropped as holding a 0.
    QCOMPARE(result.value().Count, 7);
    QCOMPARE(load.state(), WindowLoad::State::Idle);
}

QTEST_MAIN(WindowLoadTest)
#include "window_load_test.moc"
