// What the desktop hands the program: file names that are not UTF-8 (from the command line, the
// open dialog and a drop), Qt's own dialogs in the user's language, and no settings file left
// behind by the open dialog.

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "ui/desktop_session.h"
#include "ui/file_chooser.h"
#include "ui/file_path.h"
#include "ui/form1.h"
#include "ui/interface_language.h"
#include "ui/module1.h"
#include "ui/window_caption.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::dropOn;
using quelmora::test::Session;
using quelmora::test::shownSession;

namespace {

/// 東京 in Shift_JIS: not UTF-8.
const QByteArray kShiftJisName = QByteArray("\x93\x8c\x8b\x9e.csv");

const QByteArray kPoints = "t,x,y,z\na,1,2,3\nb,2,3,4\nc,3,1,2\n";

/// Writes @p bytes to the file whose name is the bytes @p name in @p folder; returns its name.
QString writeRawNamed(const QTemporaryDir& folder, const QByteArray& name,
                      const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return {};
    }
    const bool written = ::write(descriptor, bytes.constData(),
                                 static_cast<std::size_t>(bytes.size())) == bytes.size();
    ::close(descriptor);
    return written ? fileNameFromBytes(path) : QString();
}

/// Returns what the file whose name is the bytes @p name in @p folder holds (up to 4 KiB).
QByteArray readRawNamed(const QTemporaryDir& folder, const QByteArray& name) {
    const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return {};
    }
    QByteArray bytes(4096, '\0');
    const ssize_t got = ::read(descriptor, bytes.data(), static_cast<std::size_t>(bytes.size()));
    ::close(descriptor);
    bytes.resize(got < 0 ? 0 : got);
    return bytes;
}

/// The names of the entries of @p folder as their bytes, as Qt cannot list those that are not
/// UTF-8.
QList<QByteArray> rawEntries(const QTemporaryDir& folder) {
    QList<QByteArray> names;
    DIR* listing = ::opendir(QFile::encodeName(folder.path()).constData());
    if (listing == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names.append(name);
        }
    }
    ::closedir(listing);
    return names;
}

/// The file name as the open dialog lists it: decoded as UTF-8, U+FFFD for what is not.
QString listedName(const QString& name) {
    return QString::fromUtf8(fileNameBytes(name));
}

}  // namespace

class DesktopSessionTest : public QObject {
    Q_OBJECT

private slots:
    void fileNamesRoundTrip_data();
    void fileNamesRoundTrip();
    void captionReadsTheNameAsItsBytesMean_data();
    void captionReadsTheNameAsItsBytesMean();
    void commandLineOpensANameThatIsNotUtf8();
    void renderRefusesATargetThatIsNotUtf8_data();
    void renderRefusesATargetThatIsNotUtf8();
    void dropOpensANameThatIsNotUtf8();
    void openDialogTakesANameThatIsNotUtf8();
    void qtDialogsSpeakJapanese();
    void startRoutineAsksWithTheOpenDialog_data();
    void startRoutineAsksWithTheOpenDialog();
};

void DesktopSessionTest::fileNamesRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("/tmp/run.csv") << QStringLiteral("/tmp/run.csv");
    QTest::newRow("UTF-8") << QByteArray("/tmp/東京.csv") << QStringLiteral("/tmp/東京.csv");
    QTest::newRow("Shift_JIS") << QByteArray("/tmp/") + kShiftJisName
                               << QStringLiteral("/tmp/\uFFFD\uFFFD\uFFFD\uFFFD.csv");
    QTest::newRow("cut UTF-8 sequence")
        << QByteArray("a\xE6\x9D") << QStringLiteral("a\uFFFD\uFFFD");
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xB2\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("mixed") << QByteArray("東\xFF京") << QStringLiteral("東\uFFFD京");
}

void DesktopSessionTest::fileNamesRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = fileNameFromBytes(bytes);
    QCOMPARE(fileNameBytes(name), bytes);
    QCOMPARE(shownFileName(name), shown);
    QCOMPARE(QByteArray::fromStdString(localFilePath(name).string()), bytes);
}

void DesktopSessionTest::captionReadsTheNameAsItsBytesMean_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    // The Shift_JIS bytes are those of Python's cp932 codec for the names shown.
    QTest::newRow("UTF-8") << QByteArray("/tmp/東京.csv") << QStringLiteral("東京.csv");
    QTest::newRow("Shift_JIS") << QByteArray("/tmp/") + kShiftJisName << QStringLiteral("東京.csv");
    QTest::newRow("Shift_JIS trail byte 0x5C")
        << QByteArray("/tmp/\x95\x5C\x8E\xA6.csv") << QStringLiteral("表示.csv");
    QTest::newRow("Shift_JIS folder, UTF-8 name")
        << QByteArray("/\x93\x8c\x8b\x9e/run.csv") << QStringLiteral("run.csv");
    QTest::newRow("UTF-8 with a bad byte")
        << QByteArray("/tmp/東\xFF京.csv") << QStringLiteral("東\uFFFD京.csv");
    QTest::newRow("neither") << QByteArray("\x85\x40.csv") << QStringLiteral("\uFFFD@.csv");
    QTest::newRow("backslash") << QByteArray("/tmp/a\\b.csv") << QStringLiteral("b.csv");
}

void DesktopSessionTest::captionReadsTheNameAsItsBytesMean() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QCOMPARE(captionBaseName(fileNameFromBytes(bytes)), caption);
}

void DesktopSessionTest::commandLineOpensANameThatIsNotUtf8() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(!writeRawNamed(folder, kShiftJisName, kPoints).isEmpty());
    // The shell hands the name's own bytes to the program.
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec \"$0\" --render plot.png \"$(printf '\\223\\214\\213\\236.csv')\""),
         QStringLiteral(QUELMORA_PROGRAM)});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("plot.png"))));
}

void DesktopSessionTest::renderRefusesATargetThatIsNotUtf8_data() {
    QTest::addColumn<QString>("target");  // printf's form of OUT's bytes
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("the data file")
        << QStringLiteral("\\223\\214\\213\\236.csv") << QByteArray("is the data file FILE itself");
    QTest::newRow("another name") << QStringLiteral("\\223\\214.png")
                                  << QByteArray("writes only to names in UTF-8");
}

// A picture is never written under another name than the one given, nor over the data file.
void DesktopSessionTest::renderRefusesATargetThatIsNotUtf8() {
    QFETCH(QString, target);
    QFETCH(QByteArray, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(!writeRawNamed(folder, kShiftJisName, kPoints).isEmpty());
    QProcess program;
    program.setWorkingDirectory(folder.path());
    // The reasons as an English desktop shows them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" --render \"$(printf '%1')\" "
                                  "\"$(printf '\\223\\214\\213\\236.csv')\"")
                       .arg(target),
                   QStringLiteral(QUELMORA_PROGRAM)});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(errors.contains(reason), errors.constData());
    QCOMPARE(rawEntries(folder), QList<QByteArray>{kShiftJisName});
    QCOMPARE(readRawNamed(folder, kShiftJisName), kPoints);
    // Qt cannot name the file to remove it with the folder.
    ::unlink((QFile::encodeName(folder.path()) + '/' + kShiftJisName).constData());
}

void DesktopSessionTest::dropOpensANameThatIsNotUtf8() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = writeRawNamed(folder, kShiftJisName, kPoints);
    QVERIFY(!name.isEmpty());
    auto session = shownSession(quelmora::test::fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    // A file manager sends the name's bytes percent-encoded.
    QMimeData mimeData;
    mimeData.setUrls(
        {QUrl::fromEncoded("file://" + QFile::encodeName(folder.path()).toPercentEncoding("/") +
                           "/" + kShiftJisName.toPercentEncoding())});
    QVERIFY(dropOn(session->plot(), mimeData).dropAccepted);
    QTRY_COMPARE(session->form.table().Count, 3);
    QVERIFY(session->reporter.reasons.isEmpty());
    // The caption reads the name as its bytes mean, never with replacement characters.
    QCOMPARE(session->form.windowTitle(),
             quelmora::test::loadedCaptionFor(QStringLiteral("東京.csv"), QStringLiteral("3")));
}

// The dialog lists the name with U+FFFD; picking it opens the file it stands for.
void DesktopSessionTest::openDialogTakesANameThatIsNotUtf8() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = writeRawNamed(folder, kShiftJisName, kPoints);
    QVERIFY(!name.isEmpty());
    QTimer answer;
    answer.setSingleShot(true);
    bool answered = false;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            answer.start(10);
            return;
        }
        answered = true;
        dialog->selectFile(listedName(name));
        QDialog* asDialog = dialog;
        asDialog->accept();
    });
    answer.start(0);
    DialogFileChooser chooser;
    std::optional<QString> picked;
    chooser.chooseFile(nullptr, {QStringLiteral("全て (*)")}, folder.path(),
                       [&](const QString& path) { picked = path; });
    QTRY_VERIFY(picked);
    QVERIFY(answered);
    const QString chosen = *picked;
    QCOMPARE(fileNameBytes(chosen), fileNameBytes(name));
    // Qt's dialogs keep a history; none of it is written.
    QVERIFY2(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).isEmpty(),
             qPrintable(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).entryList().join(u' ')));
}

void DesktopSessionTest::qtDialogsSpeakJapanese() {
    QVERIFY(installQtTranslations(*qApp, QLocale(QLocale::Japanese, QLocale::Japan)));
    const QString open = QCoreApplication::translate("QFileDialog", "&Open");
    QVERIFY2(open != QStringLiteral("&Open"), qPrintable(open));
    QVERIFY2(open.contains(QStringLiteral("開")), qPrintable(open));
}

void DesktopSessionTest::startRoutineAsksWithTheOpenDialog_data() {
    QTest::addColumn<bool>("answered");  // at start; then Ctrl+O and ファイル are cancelled
    QTest::newRow("cancelled at start") << false;
    QTest::newRow("answered at start") << true;
}

// The start routine with Qt's open dialog: it asks before the window shows, and a cancel ends
// the program; once a file is chosen the window shows; a cancelled Ctrl+O keeps the program
// running, a cancelled ファイル ends it.
void DesktopSessionTest::startRoutineAsksWithTheOpenDialog() {
    QFETCH(bool, answered);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString data = writeRawNamed(folder, "run.csv", kPoints);
    QVERIFY(!data.isEmpty());

    Module1 module;
    DialogFileChooser chooser;
    quelmora::test::RecordingReporter reporter;
    QStringList steps;
    // The open dialog that the window @p form shows now, once it shows; null when none does.
    const auto openDialog = [](const Form1* form) -> QFileDialog* {
        QFileDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr && dialog->isVisible();
        });
        return shown && dialog->parentWidget() == form ? dialog : nullptr;
    };
    QTimer::singleShot(0, qApp, [&] {
        Form1* form = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<Form1*>(widget)) {
                form = candidate;
            }
        }
        QFileDialog* dialog = openDialog(form);
        if (form == nullptr || dialog == nullptr) {
            QFAIL("no open dialog over the window at start");
        }
        QVERIFY(!form->isVisible());
        steps.append(QStringLiteral("asked"));
        if (!answered) {
            dialog->reject();
            return;
        }
        dialog->selectFile(data);
        QDialog* asDialog = dialog;
        asDialog->accept();
        QTRY_VERIFY(form->isVisible());
        steps.append(QStringLiteral("shown"));

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
        dialog = openDialog(form);
        QVERIFY(dialog != nullptr);
        dialog->reject();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(form->isVisible());
        QVERIFY(!form->hasEnded());
        steps.append(QStringLiteral("Ctrl+O cancelled"));

        auto* combo = form->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QVERIFY(combo != nullptr);
        const int entry = combo->findText(QStringLiteral("ファイル"));
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
        dialog = openDialog(form);
        QVERIFY(dialog != nullptr);
        dialog->reject();
        steps.append(QStringLiteral("ファイル cancelled"));
    });
    const quelmora::test::StartRun run = quelmora::test::runStartRoutine(module, chooser, reporter);
    QCOMPARE(run.code, 0);
    QVERIFY(!run.timedOut);
    const QStringList expected =
        answered ? QStringList{"asked", "shown", "Ctrl+O cancelled", "ファイル cancelled"}
                 : QStringList{"asked"};
    QCOMPARE(steps, expected);
    QCOMPARE(module.CurrentFile, QString());
    QVERIFY(reporter.reasons.isEmpty());
}

// The settings of Qt's dialogs go to a folder of the test's own, which must stay empty.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QApplication application(argc, argv);
    keepQtSettingsUnwritten();
    DesktopSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_session_test.moc"
