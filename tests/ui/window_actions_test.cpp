// The window's clipboard, help and quit keys, driven with real key events on the real Form1.

#include <fcntl.h>
#include <unistd.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "ui/help_window.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::fixture;
using quelmora::test::moveMouse;
using quelmora::test::pick;
using quelmora::test::Session;
using quelmora::test::turnWheel;

// Lets Qt Test hold StartOptions in a table column and QFETCH read it back. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(quelmora::StartOptions)

namespace {

/// Makes the window active and sends it the key @p key with @p modifiers, as the user would.
bool press(Form1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Shortcuts go to the active window, and another one, such as the help, may be active by now.
    // If the window does not become active in time, the result is false and no key is sent.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        return false;
    }
    QTest::keyClick(&form, key, modifiers);
    return true;
}

/// The way the view is changed before it is copied.
enum class Change {
    None,
    KeysAndWheel,
    DragZRatio,
    CommandsAndAspect,
    // The text box and the drawn data then disagree, and the copied command has to follow the
    // drawing.
    ExclusionTypedNotReloaded,
    ExclusionReloaded,
    DotSizeKeys,
};

/// Starts @p session on @p file with @p options and changes its view by @p change.
bool startAndChange(Session& session, StartOptions options, const QString& file, Change change) {
    // The options are taken by value, so setting the file here leaves the caller's row as it was.
    options.file = file;
    if (session.runLoadSequence(options) != Form1::StartOutcome::Ready) {
        return false;
    }
    // The window is shown after the load has succeeded, and the changes wait until it is exposed,
    // so keys and mouse events meet a laid-out plot.
    session.form.show();
    if (!QTest::qWaitForWindowExposed(&session.form)) {
        return false;
    }
    QWidget* plot = session.plot();
    switch (change) {
        case Change::None:
            break;
        case Change::KeysAndWheel:
            plot->setFocus();
            QTest::keyClick(plot, Qt::Key_Left);
            QTest::keyClick(plot, Qt::Key_Up, Qt::ShiftModifier);
            QTest::keyClick(plot, Qt::Key_Plus);
            turnWheel(plot, QPoint(0, -120), QPointF(101, 77));
            break;
        case Change::DragZRatio:
            // 0.7 - 0.63 is not 0.07 in doubles: the copy must keep every digit.
            moveMouse(plot, QPointF(300, 200), Qt::NoButton, Qt::NoModifier);
            // The move above, without a button, sets where the drag starts. From 300 to 237 is 63
            // pixels, which makes the 0.63 taken off the ratio.
            moveMouse(plot, QPointF(237, 200), Qt::LeftButton,
                      Qt::ShiftModifier | Qt::ControlModifier);
            break;
        case Change::CommandsAndAspect:
            pick(session, QStringLiteral("向き：上面"));
            pick(session, QStringLiteral("補助線 表示/非表示"));
            pick(session, QStringLiteral("サイズ：大"));
            plot->setFocus();
            QTest::keyClick(plot, Qt::Key_A);
            break;
        case Change::ExclusionTypedNotReloaded:
            // No reload follows, so this text has not been applied to the points on show.
            session.child<QLineEdit>("Text1")->setText(QStringLiteral("5"));
            break;
        case Change::DotSizeKeys:
            plot->setFocus();
            QTest::keyClick(plot, Qt::Key_BracketLeft);
            QTest::keyClick(plot, Qt::Key_BracketLeft);
            QTest::keyClick(plot, Qt::Key_Down);
            break;
        case Change::ExclusionReloaded:
            // Digits followed by letters: the command has to carry what the reload made of this
            // text, as the pictures are compared afterwards.
            session.child<QLineEdit>("Text1")->setText(QStringLiteral("5abc"));
            pick(session, QStringLiteral("再描画"));
            break;
    }
    return true;
}

}  // namespace

class WindowActionsTest : public QObject {
    Q_OBJECT

private slots:
    void copiesThePlotAsCtrlSSavesIt();
    void copiedCommandDrawsTheSamePicture_data();
    void copiedCommandDrawsTheSamePicture();
    void nothingToCopyBeforeAFile();
    void helpShowsAndLeavesTheWindowUsable();
    void ctrlQEndsTheProgram();
    void readsTheStandardInputOnce();
};

void WindowActionsTest::copiesThePlotAsCtrlSSavesIt() {
    Session session;
    QVERIFY(
        startAndChange(session, {}, fixture(QStringLiteral("fixture.csv")), Change::KeysAndWheel));
    // A labelled point is part of the picture as shown.
    QTest::mouseClick(session.plot(), Qt::RightButton, Qt::NoModifier, QPoint(320, 200));
    // Emptied first, so an image left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    QVERIFY(press(session.form, Qt::Key_C, Qt::ControlModifier));
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(640, 400));  // the plot's size at start
    QCOMPARE(copied.devicePixelRatio(), 1.0);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The session's saver answers with this path, so Ctrl+S writes the file without a dialog.
    session.saver.answer = folder.filePath(QStringLiteral("saved.png"));
    QVERIFY(press(session.form, Qt::Key_S, Qt::ControlModifier));
    const QImage saved(session.saver.answer);
    QVERIFY(!saved.isNull());
    // Both go to one pixel format first, because images that look alike can differ in format after
    // passing through a file or the clipboard.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             saved.convertToFormat(QImage::Format_RGB32));
}

void WindowActionsTest::copiedCommandDrawsTheSamePicture_data() {
    // The change travels as an int, which needs no metatype declaration, and is cast back in the
    // test.
    QTest::addColumn<int>("change");
    QTest::addColumn<StartOptions>("options");
    QTest::addColumn<QString>("fileName");

    const QString plain = QStringLiteral("fixture.csv");
    QTest::newRow("start view") << static_cast<int>(Change::None) << StartOptions{} << plain;
    QTest::newRow("keys and wheel")
        << static_cast<int>(Change::KeysAndWheel) << StartOptions{} << plain;
    QTest::newRow("z ratio dragged")
        << static_cast<int>(Change::DragZRatio) << StartOptions{} << plain;
    QTest::newRow("commands and the A key")
        << static_cast<int>(Change::CommandsAndAspect) << StartOptions{} << plain;
    StartOptions scaled;
    // Just the third axis is logarithmic, while the first gets a range with a negative end and a
    // fraction. A command that mixed up the axes or dropped a sign or digit would draw another
    // picture.
    scaled.scaling.logarithmic = {false, false, true};
    scaled.scaling.range[0] = AxisRange{-3.0, 30.5};
    scaled.render.ticks = true;
    scaled.labels = LabelMode::Text;
    QTest::newRow("log, range, ticks and label options")
        << static_cast<int>(Change::None) << scaled << plain;
    StartOptions everyRow;
    everyRow.excludeEnabled = false;
    QTest::newRow("no exclusion") << static_cast<int>(Change::None) << everyRow << plain;
    QTest::newRow("exclusion typed, not yet reloaded")
        << static_cast<int>(Change::ExclusionTypedNotReloaded) << StartOptions{} << plain;
    QTest::newRow("exclusion reloaded")
        << static_cast<int>(Change::ExclusionReloaded) << StartOptions{} << plain;
    StartOptions larger;
    // A plot that is not the default 640 by 400, so the command has to carry the size as well.
    larger.view = startView(800, 500);
    QTest::newRow("larger plot, smaller dots")
        << static_cast<int>(Change::DotSizeKeys) << larger << plain;
    // The leading dash could be read as an option, the quote would open a string, $HOME would be
    // expanded, and the semicolon would end the command. The copied line has to keep them all as
    // plain text.
    QTest::newRow("file name for the shell to keep")
        << static_cast<int>(Change::KeysAndWheel) << StartOptions{}
        << QStringLiteral("-it's $HOME; data.csv");
}

void WindowActionsTest::copiedCommandDrawsTheSamePicture() {
    QFETCH(int, change);
    QFETCH(StartOptions, options);
    QFETCH(QString, fileName);

    // Declared before the session and so destroyed after it: the data file exists as long as the
    // form does.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString data = folder.filePath(fileName);
    QVERIFY(QFile::copy(fixture(QStringLiteral("fixture.csv")), data));
    Session session;
    QVERIFY(startAndChange(session, options, data, static_cast<Change>(change)));
    QGuiApplication::clipboard()->clear();
    QVERIFY(press(session.form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
    const QString command = QGuiApplication::clipboard()->text();
    QVERIFY2(command.startsWith(QStringLiteral("quelmora --")), qPrintable(command));

    // The copied line as a user pastes it into a shell, with the program on the PATH.
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString programFolder = QFileInfo(QStringLiteral(QUELMORA_PROGRAM)).absolutePath();
    // The folder goes in front of the old PATH, so the program built with this test is found
    // before an installed one of the same name.
    environment.insert(QStringLiteral("PATH"), programFolder + QLatin1Char(':') +
                                                   environment.value(QStringLiteral("PATH")));
    shell.setProcessEnvironment(environment);
    // The relative "out.png" lands in this folder and is removed with it.
    shell.setWorkingDirectory(folder.path());
    // A real shell reads the line, so the quoting is tested by the rules it was written for.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), command + QStringLiteral(" --render out.png")});
    // Also false when the shell could not be started, not just when 30 seconds have passed.
    QVERIFY(shell.waitForFinished(30000));
    // Compared before the exit code, so when the program fails its own message appears in the test
    // output.
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    QCOMPARE(shell.exitCode(), 0);
    const QImage rendered(folder.filePath(QStringLiteral("out.png")));
    QVERIFY(!rendered.isNull());
    // Drawn at scale 1.0, one image pixel for each plot pixel, to match the rendered file whatever
    // the screen's scaling.
    const QImage shown = session.form.plotImageAt(1.0);
    QCOMPARE(shown.size(), QSize(session.form.view().plotWidth, session.form.view().plotHeight));
    QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32),
             shown.convertToFormat(QImage::Format_RGB32));
}

void WindowActionsTest::nothingToCopyBeforeAFile() {
    Session session;
    session.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&session.form));
    // A known text rather than an empty clipboard: copying an empty image or command would
    // otherwise look the same as copying nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QVERIFY(press(session.form, Qt::Key_C, Qt::ControlModifier));
    QVERIFY(press(session.form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void WindowActionsTest::helpShowsAndLeavesTheWindowUsable() {
    Session session;
    QVERIFY(startAndChange(session, {}, fixture(QStringLiteral("fixture.csv")), Change::None));
    QVERIFY(press(session.form, Qt::Key_F1));
    auto* help = session.form.findChild<HelpWindow*>(QStringLiteral("helpWindow"));
    QVERIFY(help != nullptr);
    QTRY_VERIFY(help->isVisible());
    // A modal help would block the plot, which has to keep answering further down.
    QVERIFY(!help->isModal());
    QCOMPARE(help->windowModality(), Qt::NonModal);
    const QString text = help->findChild<QTextBrowser*>()->toPlainText();
    // A mouse action, a key and an entry of the command list, each with what it does.
    for (const QString& expected :
         {QStringLiteral("右クリック"), QStringLiteral("Ctrl+Shift+C"), QStringLiteral("F11"),
          QStringLiteral("ラベルクリア"), QStringLiteral("Z比：1.0"), QStringLiteral("終了")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    QVERIFY(!text.contains(QStringLiteral("-----")));

    // The plot still answers while the help is open.
    session.plot()->setFocus();
    QTest::keyClick(session.plot(), Qt::Key_Right);
    // The changed view proves that the key reached the plot.
    QCOMPARE(session.form.view().Sh1, 25.0);
    // A second F1 shows the same window again.
    help->close();
    QVERIFY(press(session.form, Qt::Key_F1));
    QTRY_VERIFY(help->isVisible());
    // The pointer from the first F1 is used again after close(), so closing must hide the window
    // and not delete it. A count of one shows that no second window was made.
    QCOMPARE(session.form.findChildren<HelpWindow*>().size(), 1);
}

void WindowActionsTest::ctrlQEndsTheProgram() {
    Session session;
    QVERIFY(startAndChange(session, {}, fixture(QStringLiteral("fixture.csv")), Change::None));
    // Help is opened first to check that quitting takes it away too, not just the main window.
    QVERIFY(press(session.form, Qt::Key_F1));
    auto* help = session.form.findChild<HelpWindow*>(QStringLiteral("helpWindow"));
    QVERIFY(help != nullptr);
    // The spy must exist before the key is sent, as it records just the signals sent after it was
    // made.
    QSignalSpy ended(&session.form, &Form1::programEnded);
    QVERIFY(press(session.form, Qt::Key_Q, Qt::ControlModifier));
    QCOMPARE(ended.size(), 1);
    QVERIFY(session.form.hasEnded());
    QVERIFY(!session.form.isVisible());
    QVERIFY(!help->isVisible());
}

/// Puts a pipe holding @p bytes in place of the standard input while it lives.
class PipedStandardInput {
public:
    explicit PipedStandardInput(const QByteArray& bytes) {
        // If the pipe cannot be made, the constructor leaves here with m_saved at -1 and m_ok
        // false, and the destructor then changes nothing.
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        // Written before anyone reads, so the bytes must fit in the pipe's buffer or this call
        // would block. Closing the writing end next is what lets the reader see the end of the
        // input.
        const bool written = ::write(ends[1], bytes.constData(),
                                     static_cast<std::size_t>(bytes.size())) == bytes.size();
        ::close(ends[1]);
        // Keeps the real standard input under another descriptor, so the destructor can put it
        // back.
        m_saved = ::dup(STDIN_FILENO);
        // The order of the conditions matters: the standard input is replaced only after the write
        // succeeded and a copy of the old one exists.
        m_ok = written && m_saved >= 0 && ::dup2(ends[0], STDIN_FILENO) == STDIN_FILENO;
        ::close(ends[0]);
    }
    ~PipedStandardInput() {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDIN_FILENO);
            ::close(m_saved);
        }
    }
    // Two objects with the same saved descriptor would restore and close it twice.
    PipedStandardInput(const PipedStandardInput&) = delete;
    PipedStandardInput& operator=(const PipedStandardInput&) = delete;
    [[nodiscard]] bool ok() const { return m_ok; }

private:
    int m_saved = -1;
    bool m_ok = false;
};

void WindowActionsTest::readsTheStandardInputOnce() {
    // Declared before the session, so the pipe stays in place until the form is gone. The first
    // line is the header, which leaves the three rows that the caption counts.
    const PipedStandardInput input("t,x,y,z\na,1,2,3\nb,2,3,4\nc,3,1,2\n");
    QVERIFY(input.ok());
    Session session;
    QVERIFY(startAndChange(session, {}, QStringLiteral("-"), Change::None));
    QCOMPARE(session.form.windowTitle(),
             quelmora::test::loadedCaptionFor(QStringLiteral("標準入力"), QStringLiteral("3")));
    const QImage shown = session.form.plotImage();

    // F5 has nothing to read again: it says so and keeps what is shown.
    QVERIFY(press(session.form, Qt::Key_F5));
    // Waits for the reload to end, so that its report is in place when the reasons are compared.
    QVERIFY(session.loadsEnded());
    QCOMPARE(session.reporter.reasons,
             QStringList{QStringLiteral(
                 "標準入力は始めに一度だけ読むので、読み直せません。表示はそのままです。")});
    // The pipe is already empty, so a reload that did read it again would lose these three points.
    QCOMPARE(session.form.table().Count, 3);
    QCOMPARE(session.form.plotImage(), shown);

    // The copied view reads the standard input again, and the watch has no file to follow.
    QVERIFY(press(session.form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
    // The dash stands last, in the place of the file name.
    QVERIFY2(QGuiApplication::clipboard()->text().endsWith(QStringLiteral(" 0.7 -")),
             qPrintable(QGuiApplication::clipboard()->text()));
    // Turning the watch on must not start a reload, which would find no more input; the count
    // stays at 3.
    session.form.setWatching(true);
    QCOMPARE(session.form.table().Count, 3);
}

// Makes this test a program of its own, so replacing the standard input affects no other test
// program.
QTEST_MAIN(WindowActionsTest)
#include "window_actions_test.moc"
