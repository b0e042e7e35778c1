// Hostile places to write a picture to: the data file itself, pipes, devices, the standard
// output and full file systems, through the real program's --render and through the save of
// the window. Nothing is replaced that should not be, and a failure says the system's reason.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "child_program.h"
#include "ui/form1.h"
#include "ui/plot_export.h"
#include "window_test_support.h"

namespace quelmora {
namespace {

const QString kSample = QStringLiteral(QUELMORA_EXAMPLES "/sample.csv");
constexpr char kDiskFull[] = "No space left on device";

struct ProgramRun {
    int exitCode = -1;
    QByteArray printed;
    std::string errors;
};

/// Where the program's standard output goes.
enum class Output {
    Captured,  ///< a pipe the test reads (ProgramRun::printed)
    Closed,    ///< nowhere: the program starts without it
    Full,      ///< /dev/full, where every write fails as on a full disk
    Terminal,  ///< the terminal of Launch::terminal
    Appended,  ///< appended to the file Launch::file
};

/// How the program is started, besides its arguments.
struct Launch {
    Output output = Output::Captured;
    QString file;           ///< for Output::Appended
    QByteArray terminal;    ///< a terminal's device: the program's controlling terminal
    QStringList variables;  ///< environment changes: "NAME=value" sets, "NAME" removes
};

/// A pseudo-terminal held by the test; terminal() names the side the program gets.
class PseudoTerminal {
public:
    PseudoTerminal() : m_main(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (m_main >= 0 && ::grantpt(m_main) == 0 && ::unlockpt(m_main) == 0) {
            m_terminal = QByteArray(::ptsname(m_main));
        }
    }
    ~PseudoTerminal() {
        if (m_main >= 0) {
            ::close(m_main);
        }
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    [[nodiscard]] const QByteArray& terminal() const { return m_terminal; }

private:
    int m_main;
    QByteArray m_terminal;
};

/// Runs the real program with @p arguments in @p folder, outside a desktop session, on the
/// offscreen platform unless @p launch says otherwise.
ProgramRun runProgram(const QString& folder, const QStringList& arguments,
                      const Launch& launch = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Its reasons are those of an English desktop.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    for (const QString& change : launch.variables) {
        const qsizetype equals = change.indexOf(QLatin1Char('='));
        if (equals < 0) {
            environment.remove(change);
        } else {
            environment.insert(change.left(equals), change.mid(equals + 1));
        }
    }
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    if (launch.output == Output::Full) {
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
    } else if (launch.output == Output::Appended) {
        program.setStandardOutputFile(launch.file, QIODevice::Append);
    }
    // In the child, after its standard channels are set up: a session of its own with the
    // terminal as its controlling one, and the standard output closed or on the terminal.
    const Output output = launch.output;
    const std::string terminal = launch.terminal.toStdString();
    program.setChildProcessModifier([output, terminal] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!terminal.empty() && ::setsid() >= 0) {
            const int descriptor = ::open(terminal.c_str(), O_RDWR);
            if (descriptor >= 0) {
                ::ioctl(descriptor, TIOCSCTTY, 0);
                if (output == Output::Terminal) {
                    ::dup2(descriptor, STDOUT_FILENO);
                }
                ::close(descriptor);
            }
        }
        if (output == Output::Closed) {
            ::close(STDOUT_FILENO);
        }
    });
    program.start(QStringLiteral(QUELMORA_PROGRAM), arguments);
    ProgramRun run;
    if (!test::waitForChild(program)) {
        return run;
    }
    run.exitCode = program.exitCode();
    run.printed = program.readAllStandardOutput();
    run.errors = program.readAllStandardError().toStdString();
    return run;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

/// A folder of the test's own, with the sample plot rendered into reference.png.
class OutputTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        const ProgramRun run =
            runProgram(m_folder.path(), {"--render", path("reference.png"), kSample});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        m_reference = QImage(path("reference.png"));
        ASSERT_FALSE(m_reference.isNull());
    }

    [[nodiscard]] QString path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    QImage m_reference;
};

/// Through which way a target is tried.
enum class Through {
    Both,        ///< --render and Ctrl+S in the window
    RenderOnly,  ///< --render only: the window's save cannot reach it
    SaveOnly,    ///< Ctrl+S only: --render's is APipeStaysAPipeAndGetsThePng
};

/// How the file a row names is made, in a folder holding data.csv (the data file, a copy of
/// the sample), notes.txt ("notes") and other.png ("earlier").
enum class Made {
    AsItIs,          ///< the row names what is there, or nothing
    LinkToData,      ///< the target a symbolic link to data.csv
    HardLinkToData,  ///< the target a second name of data.csv
    LinkToNotes,     ///< the target a symbolic link to notes.txt
    LinkToGone,      ///< the target a symbolic link to gone.txt, which does not exist
    ChainToNotes,    ///< the target a link to step.png, a link to notes.txt
    LinkToOther,     ///< the target a symbolic link to other.png
    LinkToNew,       ///< the target a symbolic link to new.png, which does not exist yet
    Folder,          ///< the target a folder
    Pipe,            ///< the target a named pipe
};

/// A hostile place to write the picture to, through --render and Ctrl+S.
struct TargetCase {
    const char* name;
    const char* target;  ///< in the folder; "/..." as it stands; "@tty" a terminal's device
    Made made;
    Through through;
    int renderExit;            ///< the exit status of --render TARGET data.csv
    const char* renderReason;  ///< in the first line of its stderr ("" for none)
    const char* saveReason;    ///< in the message Ctrl+S reports; nullptr: the save succeeds
    const char* written;       ///< the file in the folder that gets the PNG; nullptr: none
    const char* asked;         ///< the file the replace question names; nullptr: no question
};

const TargetCase kTargetCases[] = {
    {"DataFileByItsFullPath", "@data.csv", Made::AsItIs, Through::Both, 2, "is the data file",
     "（表示中のデータファイルです）", nullptr, nullptr},
    {"DataFileByItsName", "data.csv", Made::AsItIs, Through::RenderOnly, 2, "is the data file",
     nullptr, nullptr, nullptr},
    {"DataFileThroughTheFolder", "./data.csv", Made::AsItIs, Through::Both, 2, "is the data file",
     "（表示中のデータファイルです）", nullptr, nullptr},
    {"LinkToTheDataFile", "link.png", Made::LinkToData, Through::Both, 2, "is the data file",
     "表示中のデータファイル「@data.csv」です", nullptr, nullptr},
    {"SecondNameOfTheDataFile", "hard.png", Made::HardLinkToData, Through::Both, 2,
     "is the data file", "表示中のデータファイル「@data.csv」です", nullptr, nullptr},
    {"LinkToATextFile", "plot.png", Made::LinkToNotes, Through::Both, 2,
     "'plot.png' is a link to '@notes.txt', which is not a .png file",
     "リンク先「@notes.txt」は .png ファイルではありません", nullptr, nullptr},
    {"LinkToAMissingTextFile", "plot.png", Made::LinkToGone, Through::Both, 2,
     "is a link to '@gone.txt'", "リンク先「@gone.txt」は .png ファイルではありません", nullptr,
     nullptr},
    {"ChainOfLinksToATextFile", "plot.png", Made::ChainToNotes, Through::Both, 2,
     "is a link to '@notes.txt'", "リンク先「@notes.txt」は .png ファイルではありません", nullptr,
     nullptr},
    {"LinkToAnotherPng", "plot.png", Made::LinkToOther, Through::Both, 0, "", nullptr, "other.png",
     "other.png"},
    {"LinkToANewPng", "plot.png", Made::LinkToNew, Through::Both, 0, "", nullptr, "new.png",
     nullptr},
    {"AnExistingPng", "other.png", Made::AsItIs, Through::Both, 0, "", nullptr, "other.png",
     "other.png"},
    {"ANewPng", "plot.png", Made::AsItIs, Through::Both, 0, "", nullptr, "plot.png", nullptr},
    {"AFolder", "pictures.png", Made::Folder, Through::Both, 1, "Is a directory",
     "に画像を保存できません", nullptr, nullptr},
    {"APipe", "pipe.png", Made::Pipe, Through::SaveOnly, 0, "", "（通常のファイルではありません）",
     nullptr, nullptr},
    {"AFullDevice", "/dev/full", Made::AsItIs, Through::Both, 1, "No space left on device",
     "（通常のファイルではありません）", nullptr, nullptr},
    {"ATerminalByItsName", "@tty", Made::AsItIs, Through::Both, 1,
     "a PNG is not written to a terminal", "（通常のファイルではありません）", nullptr, nullptr},
    {"TheControllingTerminal", "/dev/tty", Made::AsItIs, Through::RenderOnly, 1,
     "a PNG is not written to a terminal", nullptr, nullptr, nullptr},
};

/// A fresh folder for one row of kTargetCases, and what it held before.
class TargetFolder {
public:
    explicit TargetFolder(const TargetCase& row) : m_row(row) {
        QFile::copy(kSample, path("data.csv"));
        writeFile(path("notes.txt"), "notes");
        writeFile(path("other.png"), "earlier");
        const QString target = located({});
        const auto linkTo = [&](const char* name) {
            EXPECT_TRUE(QFile::link(QString::fromLatin1(name), target));
        };
        switch (row.made) {
            case Made::AsItIs:
                break;
            case Made::LinkToData:
                linkTo("data.csv");
                break;
            case Made::HardLinkToData:
                EXPECT_EQ(::link(QFile::encodeName(path("data.csv")).constData(),
                                 QFile::encodeName(target).constData()),
                          0);
                break;
            case Made::LinkToNotes:
                linkTo("notes.txt");
                break;
            case Made::LinkToGone:
                linkTo("gone.txt");
                break;
            case Made::ChainToNotes:
                EXPECT_TRUE(QFile::link(QStringLiteral("notes.txt"), path("step.png")));
                linkTo("step.png");
                break;
            case Made::LinkToOther:
                linkTo("other.png");
                break;
            case Made::LinkToNew:
                linkTo("new.png");
                break;
            case Made::Folder:
                EXPECT_TRUE(QDir(m_folder.path()).mkdir(target));
                break;
            case Made::Pipe:
                EXPECT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
                break;
        }
        m_listed = entriesOf(m_folder.path());
        m_wasLink = QFileInfo(target).isSymLink();
    }

    [[nodiscard]] QString folder() const { return m_folder.path(); }
    [[nodiscard]] QString path(const QString& name) const { return m_folder.filePath(name); }

    /// A row's text with "@" standing for the folder (and "@tty" for @p terminal).
    [[nodiscard]] QString expand(const char* text, const QByteArray& terminal) const {
        QString expanded = QString::fromUtf8(text);
        expanded.replace(QStringLiteral("@tty"), QString::fromLatin1(terminal));
        return expanded.replace(QLatin1Char('@'), m_folder.path() + QLatin1Char('/'));
    }

    /// The row's target as a full path (expand, then against the folder).
    [[nodiscard]] QString located(const QByteArray& terminal) const {
        const QString target = expand(m_row.target, terminal);
        return QFileInfo(target).isAbsolute() ? target : path(target);
    }

    /// The PNG went into the row's file alone, and nothing else changed; @p target (located)
    /// is a link still when it was one.
    void expectOnlyTheWrittenFile(const QImage& expected, const QString& target) const {
        EXPECT_EQ(contentsOf(path("data.csv")), contentsOf(kSample));
        EXPECT_EQ(contentsOf(path("notes.txt")), "notes");
        QStringList listed = m_listed;
        const QString written = QString::fromLatin1(m_row.written);
        if (m_row.written != nullptr) {
            EXPECT_EQ(QImage(path(written)).convertToFormat(QImage::Format_RGB32),
                      expected.convertToFormat(QImage::Format_RGB32));
            if (!listed.contains(written)) {
                listed.append(written);
                listed.sort();
            }
        }
        if (written != QStringLiteral("other.png")) {
            EXPECT_EQ(contentsOf(path("other.png")), "earlier");
        }
        EXPECT_EQ(entriesOf(m_folder.path()), listed);
        // A link is followed, never replaced by a file of its own.
        EXPECT_EQ(QFileInfo(target).isSymLink(), m_wasLink);
    }

private:
    const TargetCase& m_row;
    QTemporaryDir m_folder;
    QStringList m_listed;
    bool m_wasLink = false;
};

TEST_F(OutputTest, RenderWritesOnlyWhereItMay) {
    for (const TargetCase& row : kTargetCases) {
        if (row.through == Through::SaveOnly) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const TargetFolder folder(row);
        const PseudoTerminal terminal;
        const bool needsTerminal =
            std::string_view(row.target) == "@tty" || std::string_view(row.target) == "/dev/tty";
        if (needsTerminal && terminal.terminal().isEmpty()) {
            ADD_FAILURE() << "no pseudo-terminal can be opened here";
            continue;
        }
        const QString target = folder.expand(row.target, terminal.terminal());
        Launch launch;
        launch.terminal = terminal.terminal();
        const ProgramRun run =
            runProgram(folder.folder(), {"--render", target, folder.path("data.csv")}, launch);

        EXPECT_EQ(run.exitCode, row.renderExit) << run.errors;
        const std::string firstLine = run.errors.substr(0, run.errors.find('\n'));
        EXPECT_NE(firstLine.find(folder.expand(row.renderReason, {}).toStdString()),
                  std::string::npos)
            << run.errors;
        if (row.renderExit == 0) {
            EXPECT_EQ(run.errors, "");
        } else if (row.renderExit == 1) {
            EXPECT_EQ(run.errors, "quelmora: cannot write " + target.toStdString() + ": " +
                                      row.renderReason + "\n");
        }
        folder.expectOnlyTheWrittenFile(m_reference, folder.located(terminal.terminal()));
    }
}

/// Presses Ctrl+S in @p form, as the user would.
void pressSave(Form1& form) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
}

TEST_F(OutputTest, SavingThePlotWritesOnlyWhereItMay) {
    for (const TargetCase& row : kTargetCases) {
        if (row.through == Through::RenderOnly) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const TargetFolder folder(row);
        const PseudoTerminal terminal;
        const QString target = folder.located(terminal.terminal());
        auto session = test::shownSession(folder.path("data.csv"));
        ASSERT_TRUE(session);
        session->saver.answer = target;

        pressSave(session->form);

        if (row.saveReason == nullptr) {
            EXPECT_EQ(session->reporter.reasons, QStringList());
        } else {
            EXPECT_EQ(session->reporter.reasons.size(), 1);
            const QString reason = session->reporter.reasons.value(0);
            EXPECT_TRUE(reason.startsWith(QStringLiteral("ファイル「%1」").arg(target)))
                << reason.toStdString();
            EXPECT_TRUE(reason.contains(folder.expand(row.saveReason, {}))) << reason.toStdString();
        }
        EXPECT_EQ(session->saver.questions.size(), row.asked == nullptr ? 0 : 1);
        if (row.asked != nullptr && !session->saver.questions.isEmpty()) {
            // The question names the file that is replaced, a link's end rather than the link.
            const QString& question = session->saver.questions.front();
            EXPECT_TRUE(question.contains(
                QStringLiteral("「%1」").arg(folder.path(QString::fromLatin1(row.asked)))))
                << question.toStdString();
            EXPECT_TRUE(question.endsWith(QStringLiteral("置き換えますか？")))
                << question.toStdString();
        }
        folder.expectOnlyTheWrittenFile(session->form.plotImage(), target);
    }
}

/// The standard output, named "-" or otherwise, written into wherever it goes.
struct StandardOutputCase {
    const char* name;
    const char* target;
    bool stats;  ///< with --stats
    Output output;
    int exitCode;
    const char* reason;  ///< in the first line of stderr
};

const StandardOutputCase kStandardOutputCases[] = {
    {"DashAppendedToTheDataFile", "-", false, Output::Appended, 2, "is the data file"},
    {"NamedAppendedToTheDataFile", "/dev/stdout", false, Output::Appended, 2, "is the data file"},
    {"DescriptorAppendedToTheDataFile", "/proc/self/fd/1", false, Output::Appended, 2,
     "is the data file"},
    {"StatsAppendedToTheDataFile", "plot.png", true, Output::Appended, 2,
     "goes into the data file"},
    {"DashOnATerminal", "-", false, Output::Terminal, 1, "a PNG is not written to a terminal"},
    {"NamedOnATerminal", "/dev/stdout", false, Output::Terminal, 1,
     "a PNG is not written to a terminal"},
    {"DescriptorOnATerminal", "/proc/self/fd/1", false, Output::Terminal, 1,
     "a PNG is not written to a terminal"},
};

TEST_F(OutputTest, TheStandardOutputIsWrittenIntoOnlyWhereItMay) {
    const QString data = path("data.csv");
    ASSERT_TRUE(QFile::copy(kSample, data));
    for (const StandardOutputCase& row : kStandardOutputCases) {
        SCOPED_TRACE(row.name);
        const PseudoTerminal terminal;
        Launch launch;
        launch.output = row.output;
        launch.file = data;
        launch.terminal = terminal.terminal();
        QStringList arguments{"--render", row.target, data};
        if (row.stats) {
            arguments.prepend("--stats");
        }
        const ProgramRun run = runProgram(m_folder.path(), arguments, launch);

        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_NE(run.errors.substr(0, run.errors.find('\n')).find(row.reason), std::string::npos)
            << run.errors;
        EXPECT_EQ(contentsOf(data), contentsOf(kSample));
        EXPECT_EQ(entriesOf(m_folder.path()), (QStringList{"data.csv", "reference.png"}));
    }
}

TEST_F(OutputTest, APipeStaysAPipeAndGetsThePng) {
    const QByteArray fifo = QFile::encodeName(path("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The reader opens the pipe as the program does, so the two meet; should the program never
    // open it, the test opens it for writing itself to let the reader go.
    QByteArray received;
    std::thread reader([&] {
        const int descriptor = ::open(fifo.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            return;
        }
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0) {
            received.append(buffer, static_cast<qsizetype>(count));
        }
        ::close(descriptor);
    });

    const ProgramRun run = runProgram(m_folder.path(), {"--render", "pipe", kSample});
    const int release = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (release >= 0) {
        ::close(release);
    }
    reader.join();

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    struct stat status {};
    ASSERT_EQ(::stat(fifo.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(QImage::fromData(received, "PNG"), m_reference);
    EXPECT_EQ(entriesOf(m_folder.path()), (QStringList{"pipe", "reference.png"}));
}

TEST_F(OutputTest, SavingThePlotRefusesAPipeRatherThanWaitForAReader) {
    const QByteArray fifo = QFile::encodeName(path("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    const WriteResult<QString> saved = savePlotImage(m_reference, path("pipe"));

    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains(QStringLiteral("通常のファイルではありません")))
        << saved.error().toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(fifo.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(OutputTest, TheStandardOutputGetsThePng) {
    for (const char* out : {"-", "/dev/stdout"}) {
        const ProgramRun run = runProgram(m_folder.path(), {"--render", out, kSample});

        EXPECT_EQ(run.exitCode, 0) << out << ": " << run.errors;
        EXPECT_EQ(run.errors, "") << out;
        EXPECT_EQ(QImage::fromData(run.printed, "PNG"), m_reference) << out;
        EXPECT_EQ(entriesOf(m_folder.path()), QStringList{"reference.png"}) << out;
    }
    // The counts would end up inside the PNG.
    for (const char* out : {"-", "/dev/stdout"}) {
        const ProgramRun run = runProgram(m_folder.path(), {"--stats", "--render", out, kSample});
        EXPECT_EQ(run.exitCode, 2) << out;
        EXPECT_EQ(run.printed, QByteArray()) << out;
    }
}

TEST_F(OutputTest, AFullDeviceIsReportedAsFull) {
    const ProgramRun run = runProgram(m_folder.path(), {"--render", "/dev/full", kSample});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, std::string("quelmora: cannot write /dev/full: ") + kDiskFull + "\n");
}

/// Where the program prints what it has to say: a failed write is said on stderr, exit 1.
struct PrintCase {
    const char* name;
    QStringList arguments;
    Output output;
    int exitCode;
    const char* errors;  ///< stderr as a whole
};

const PrintCase kPrintCases[] = {
    {"HelpIntoAPipe", {"--help"}, Output::Captured, 0, ""},
    {"HelpIntoAFullDevice",
     {"--help"},
     Output::Full,
     1,
     "quelmora: cannot write to the standard output: No space left on device\n"},
    {"VersionIntoAFullDevice",
     {"--version"},
     Output::Full,
     1,
     "quelmora: cannot write to the standard output: No space left on device\n"},
    {"StatsIntoAFullDevice",
     {"--stats", "--render", "plot.png", kSample},
     Output::Full,
     1,
     "quelmora: cannot write to the standard output: No space left on device\n"},
    {"HelpWithTheOutputClosed",
     {"--help"},
     Output::Closed,
     1,
     "quelmora: cannot write to the standard output: the standard output is closed\n"},
    {"StatsWithTheOutputClosed",
     {"--stats", "--render", "plot.png", kSample},
     Output::Closed,
     1,
     "quelmora: cannot write to the standard output: the standard output is closed\n"},
    {"PngWithTheOutputClosed",
     {"--render", "-", kSample},
     Output::Closed,
     1,
     "quelmora: cannot write -: the standard output is closed\n"},
    // Names of the standard output are the standard output, not the /dev/null holding its place.
    {"PngIntoDevStdoutWithTheOutputClosed",
     {"--render", "/dev/stdout", kSample},
     Output::Closed,
     1,
     "quelmora: cannot write /dev/stdout: the standard output is closed\n"},
    {"PngIntoDevFdWithTheOutputClosed",
     {"--render", "/dev/fd/1", kSample},
     Output::Closed,
     1,
     "quelmora: cannot write /dev/fd/1: the standard output is closed\n"},
    {"PngIntoProcFdWithTheOutputClosed",
     {"--render", "/proc/self/fd/1", kSample},
     Output::Closed,
     1,
     "quelmora: cannot write /proc/self/fd/1: the standard output is closed\n"},
    {"PngIntoTheNullDeviceWithTheOutputClosed",
     {"--render", "/dev/null", kSample},
     Output::Closed,
     0,
     ""},
};

TEST_F(OutputTest, WhatCannotBePrintedIsSaidAndFails) {
    for (const PrintCase& row : kPrintCases) {
        SCOPED_TRACE(row.name);
        Launch launch;
        launch.output = row.output;
        const ProgramRun run = runProgram(m_folder.path(), row.arguments, launch);

        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.errors, row.errors);
        if (row.output == Output::Captured) {
            EXPECT_TRUE(run.printed.startsWith("Usage: quelmora")) << run.printed.toStdString();
        }
    }
}

/// An environment that names a display, or shapes one: a PNG needs none, and is the same.
struct DisplayCase {
    const char* name;
    QStringList variables;
};

const DisplayCase kDisplayCases[] = {
    {"WaylandWithoutAServer",
     {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE=wayland"}},
    {"XcbWithoutADisplay", {"QT_QPA_PLATFORM=xcb", "DISPLAY", "XDG_SESSION_TYPE=x11"}},
    {"XcbWithAnUnreachableDisplay", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:999"}},
    {"AnUnknownPlatform", {"QT_QPA_PLATFORM=nosuch"}},
    {"ADesktopTheme", {"QT_QPA_PLATFORMTHEME=gtk3", "XDG_CURRENT_DESKTOP=GNOME"}},
    {"ScaledScreens", {"QT_SCALE_FACTOR=2", "QT_SCREEN_SCALE_FACTORS=1.5"}},
    {"AFontResolution", {"QT_FONT_DPI=144"}},
};

TEST_F(OutputTest, ThePngIsDrawnWithoutADisplay) {
    for (const DisplayCase& row : kDisplayCases) {
        SCOPED_TRACE(row.name);
        Launch launch;
        launch.variables = row.variables;
        const ProgramRun run =
            runProgram(m_folder.path(), {"--render", path("plot.png"), kSample}, launch);

        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(QImage(path("plot.png")), m_reference);
        QFile::remove(path("plot.png"));
    }
}

/// A tmpfs of a few pages mounted over a folder of the test's and filled to the last byte, with
/// plot.png holding "earlier" in it. Mounting needs root; elsewhere the tests skip.
class FullFileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_mountPoint = QFile::encodeName(m_folder.filePath("full"));
        ASSERT_TRUE(QDir(m_folder.path()).mkdir("full"));
        if (::mount("tmpfs", m_mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0700") != 0) {
            GTEST_SKIP() << "a tmpfs cannot be mounted here (" << std::strerror(errno)
                         << "); mounting needs root";
        }
        m_mounted = true;
        writeFile(path("plot.png"), "earlier");
        // Fill what is left, a page at a time, until the file system says it is full.
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        filler.close();
        m_listed = entriesOf(folder());
    }

    void TearDown() override {
        if (m_mounted) {
            ::umount2(m_mountPoint.constData(), MNT_DETACH);
        }
    }

    [[nodiscard]] QString folder() const { return QFile::decodeName(m_mountPoint); }
    [[nodiscard]] QString path(const QString& name) const { return QDir(folder()).filePath(name); }

    /// The old file is kept and nothing else is left behind.
    void expectUntouched() const {
        EXPECT_EQ(contentsOf(path("plot.png")), "earlier");
        EXPECT_EQ(entriesOf(folder()), m_listed);
    }

    QTemporaryDir m_folder;
    QByteArray m_mountPoint;
    bool m_mounted = false;
    QStringList m_listed;
};

TEST_F(FullFileSystemTest, RenderSaysTheDiskIsFullAndKeepsTheOldFile) {
    // A PNG of one point is smaller than a write buffer: it too must not slip through.
    const QString onePoint = m_folder.filePath("one.csv");
    writeFile(onePoint, "one,x,y,z\np,1,2,3\n");
    for (const QString& data : {kSample, onePoint}) {
        const ProgramRun run = runProgram(m_folder.path(), {"--render", path("plot.png"), data});

        EXPECT_EQ(run.exitCode, 1) << data.toStdString();
        EXPECT_EQ(run.errors, "quelmora: cannot write " + path("plot.png").toStdString() + ": " +
                                  kDiskFull + "\n");
        expectUntouched();
    }
}

TEST_F(FullFileSystemTest, SavingThePlotSaysTheDiskIsFullAndKeepsTheOldFile) {
    QImage plot(640, 400, QImage::Format_RGB32);
    plot.fill(Qt::white);
    plot.setPixel(10, 10, qRgb(0, 0, 255));

    const WriteResult<QString> saved = savePlotImage(plot, path("plot.png"));

    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains(QString::fromLatin1(kDiskFull)))
        << saved.error().toStdString();
    EXPECT_TRUE(saved.error().contains(path("plot.png"))) << saved.error().toStdString();
    expectUntouched();

    // Ctrl+S in the window, replacing plot.png once asked.
    auto session = test::shownSession(kSample);
    ASSERT_TRUE(session);
    session->saver.answer = path("plot.png");
    pressSave(session->form);
    EXPECT_EQ(session->saver.questions.size(), 1);
    ASSERT_EQ(session->reporter.reasons.size(), 1);
    const QString& reason = session->reporter.reasons.front();
    EXPECT_TRUE(reason.contains(QString::fromLatin1(kDiskFull))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(path("plot.png"))) << reason.toStdString();
    expectUntouched();
}

}  // namespace
}  // namespace quelmora
