// The watch of the shown data file on the real Form1: writes in place, renames over it, failures
// shown without a message box, bursts, and the W key.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "ui/file_path.h"
#include "ui/file_watch.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::loadedCaptionFor;
using quelmora::test::pressMouse;
using quelmora::test::screenPosition;
using quelmora::test::Session;
using quelmora::test::writeFile;

namespace {

const QByteArray kThree = "t,x,y,z\na,1,2,3\nb,2,3,4\nc,3,1,2\n";
const QByteArray kFive = "t,x,y,z\na,1,2,3\nb,2,3,4\nc,3,1,2\nd,4,4,4\ne,5,2,1\n";
const QByteArray kSix = "t,x,y,z\na,1,2,3\nb,2,3,4\nc,3,1,2\nd,4,4,4\ne,5,2,1\nf,6,1,6\n";

/// Saves as editors and loggers do: a temporary file beside @p path, renamed over it.
bool replaceByRename(const QString& path, const QByteArray& bytes) {
    const QString temporary = path + QStringLiteral(".tmp~");
    return writeFile(temporary, bytes) && std::rename(QFile::encodeName(temporary).constData(),
                                                      QFile::encodeName(path).constData()) == 0;
}

/// How the shown file is changed on disk.
enum class Save { InPlace, Rename };

/// A window watching data.csv (three points, the first one labelled) in a folder of its own.
struct WatchedWindow {
    QTemporaryDir folder;
    QString data = folder.filePath(QStringLiteral("data.csv"));
    Session session;

    bool start(bool watch = true) {
        if (!folder.isValid() || !writeFile(data, kThree)) {
            return false;
        }
        StartOptions options;
        options.file = data;
        options.watch = watch;
        if (session.runLoadSequence(options) != Form1::StartOutcome::Ready) {
            return false;
        }
        session.form.show();
        if (!QTest::qWaitForWindowExposed(&session.form)) {
            return false;
        }
        pressMouse(session.plot(), screenPosition(session.form, 1), Qt::RightButton);
        // A view of the user's own, which a reload must keep.
        session.plot()->setFocus();
        QTest::keyClick(session.plot(), Qt::Key_Left);
        return session.form.table().Count == 3 && session.form.table().LabelCount() == 1;
    }
    QString caption(const char* count) {
        return loadedCaptionFor(QStringLiteral("data.csv"), QString::fromLatin1(count));
    }
    QLabel* note() { return session.child<QLabel>("watchNote"); }
};

constexpr int kWait = 10000;

}  // namespace

class FileWatchTest : public QObject {
    Q_OBJECT

private slots:
    void reloadsAndKeepsViewAndLabels_data();
    void reloadsAndKeepsViewAndLabels();
    void failedReloadKeepsThePlotAndSaysWhy();
    void newerChangeReplacesARunningReload();
    void userLoadIsNotReplaced();
    void wKeySwitchesTheWatch();
    void burstTellsOnceAndRenamesAreFollowed();
};

void FileWatchTest::reloadsAndKeepsViewAndLabels_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("in place, twice") << int(Save::InPlace) << int(Save::InPlace);
    QTest::newRow("renamed over, then in place") << int(Save::Rename) << int(Save::InPlace);
    QTest::newRow("renamed over twice") << int(Save::Rename) << int(Save::Rename);
}

void FileWatchTest::reloadsAndKeepsViewAndLabels() {
    QFETCH(int, first);
    QFETCH(int, second);
    WatchedWindow window;
    QVERIFY(window.start());
    const double sh1 = window.session.form.view().Sh1;
    QCOMPARE(sh1, 35.0);

    const auto save = [&](int how, const QByteArray& bytes) {
        return how == int(Save::Rename) ? replaceByRename(window.data, bytes)
                                        : writeFile(window.data, bytes);
    };
    QVERIFY(save(first, kFive));
    QTRY_COMPARE_WITH_TIMEOUT(window.session.form.windowTitle(), window.caption("5"), kWait);
    // The second save proves the watch followed the file a rename put in place.
    QVERIFY(save(second, kSix));
    QTRY_COMPARE_WITH_TIMEOUT(window.session.form.windowTitle(), window.caption("6"), kWait);

    const PointTable& table = window.session.form.table();
    QCOMPARE(table.Count, 6);
    QCOMPARE(table.LabelCount(), 1);
    QCOMPARE(window.session.form.view().Sh1, sh1);
    QVERIFY(window.session.reporter.reasons.isEmpty());
    QVERIFY(!window.note()->isVisible());
}

void FileWatchTest::failedReloadKeepsThePlotAndSaysWhy() {
    WatchedWindow window;
    QVERIFY(window.start());
    const QImage before = window.session.form.plotImage();
    QVERIFY(writeFile(window.data, "t,x,y,z\na,1,2\n"));
    QTRY_VERIFY_WITH_TIMEOUT(window.note()->isVisible(), kWait);
    // No message box: the reason is on the plot, naming the file and its line.
    QVERIFY(window.session.reporter.reasons.isEmpty());
    QVERIFY2(window.note()->text().startsWith(QStringLiteral("読み直せません：")),
             qPrintable(window.note()->text()));
    QVERIFY(window.note()->toolTip().contains(QStringLiteral("data.csv")));
    QVERIFY(window.note()->toolTip().contains(QStringLiteral("2 行目")));
    QCOMPARE(window.session.form.windowTitle(), window.caption("3"));
    QCOMPARE(window.session.form.plotImage(), before);
    QCOMPARE(window.session.form.table().LabelCount(), 1);

    // The window stays usable, and the next good save clears the note.
    QTest::keyClick(window.session.plot(), Qt::Key_Left);
    QCOMPARE(window.session.form.view().Sh1, 40.0);
    QVERIFY(writeFile(window.data, kFive));
    QTRY_COMPARE_WITH_TIMEOUT(window.session.form.windowTitle(), window.caption("5"), kWait);
    QVERIFY(!window.note()->isVisible());
}

void FileWatchTest::newerChangeReplacesARunningReload() {
    quelmora::test::HoldingLoader loader;
    loader.heldFile = "/nonexistent/none.csv";
    WatchedWindow window;
    window.session.form.setFileLoader(loader);
    QVERIFY(window.start());
    loader.heldFile = localFilePath(window.data);
    QVERIFY(writeFile(window.data, kFive));
    QTRY_VERIFY_WITH_TIMEOUT(loader.held, kWait);
    QSignalSpy ended(&window.session.form, &Form1::loadEnded);
    QVERIFY(writeFile(window.data, kSix));
    // The held reload is stopped for the newer one rather than waited for.
    QTRY_VERIFY_WITH_TIMEOUT(loader.stopSeen, kWait);
    loader.released = true;
    QTRY_COMPARE_WITH_TIMEOUT(window.session.form.windowTitle(), window.caption("6"), kWait);
    QVERIFY(window.session.loadsEnded());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().value<Form1::LoadOutcome>(), Form1::LoadOutcome::Drawn);
}

void FileWatchTest::userLoadIsNotReplaced() {
    quelmora::test::HoldingLoader loader;
    loader.heldFile = "/nonexistent/none.csv";
    WatchedWindow window;
    window.session.form.setFileLoader(loader);
    QVERIFY(window.start());
    const QString other = window.folder.filePath(QStringLiteral("other.csv"));
    QVERIFY(writeFile(other, kSix));
    loader.heldFile = localFilePath(other);
    window.session.form.File_Draw(other);
    QTRY_VERIFY_WITH_TIMEOUT(loader.held, kWait);
    // The watched file changes while the user's load runs: the user's load goes on.
    QVERIFY(writeFile(window.data, kFive));
    QSignalSpy settled(&window.session.form, &Form1::loadEnded);
    loader.released = true;
    QVERIFY(settled.wait(kWait));
    QVERIFY(!loader.stopSeen);
    QCOMPARE(window.session.form.windowTitle(),
             loadedCaptionFor(QStringLiteral("other.csv"), QStringLiteral("6")));
    // From now on the file shown is the one watched.
    QVERIFY(writeFile(other, kThree));
    QTRY_COMPARE_WITH_TIMEOUT(window.session.form.windowTitle(),
                              loadedCaptionFor(QStringLiteral("other.csv"), QStringLiteral("3")),
                              kWait);
}

void FileWatchTest::wKeySwitchesTheWatch() {
    WatchedWindow window;
    QVERIFY(window.start(false));
    QVERIFY(!window.session.form.watching());
    QTest::keyClick(window.session.plot(), Qt::Key_W);
    QVERIFY(window.session.form.watching());
    QTRY_COMPARE(QToolTip::text(),
                 QStringLiteral("ファイルの監視：オン（ファイルが変わると読み直します）"));
    QVERIFY(replaceByRename(window.data, kFive));
    QTRY_COMPARE_WITH_TIMEOUT(window.session.form.windowTitle(), window.caption("5"), kWait);

    QTest::keyClick(window.session.plot(), Qt::Key_W);
    QVERIFY(!window.session.form.watching());
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("ファイルの監視：オフ"));
}

void FileWatchTest::burstTellsOnceAndRenamesAreFollowed() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString data = folder.filePath(QStringLiteral("data.csv"));
    const QString other = folder.filePath(QStringLiteral("other.log"));
    QVERIFY(writeFile(data, kThree));
    FileWatch watch;
    QSignalSpy changed(&watch, &FileWatch::changed);
    watch.watch(data);
    // Another file of the folder changing, then a burst of writes to the watched file: told
    // once, as one change.
    QVERIFY(writeFile(other, "x"));
    QVERIFY(writeFile(data, kFive));
    QVERIFY(writeFile(data, kSix));
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, kWait);
    QVERIFY(writeFile(other, "y"));
    QVERIFY(replaceByRename(data, kThree));
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, kWait);
    QVERIFY(fileStamp(data).exists);
    QVERIFY(!fileStamp(folder.filePath(QStringLiteral("none"))).exists);
}

QTEST_MAIN(FileWatchTest)
#include "file_watch_test.moc"
