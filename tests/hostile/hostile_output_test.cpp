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
#include <thread>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include "child_program.h"
#include "ui/plot_export.h"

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

TEST_F(OutputTest, TheDataFileIsNeverTheTarget) {
    const QString data = path("data.csv");
    QFile::copy(kSample, data);
    const QByteArray before = contentsOf(data);
    ASSERT_TRUE(QFile::link(data, path("link.png")));
    ASSERT_EQ(::link(QFile::encodeName(data).constData(),
                     QFile::encodeName(path("hard.png")).constData()),
              0);
    const QStringList listed = entriesOf(m_folder.path());

    for (const QString& out : {data, QStringLiteral("data.csv"), QStringLiteral("./data.csv"),
                               path("link.png"), path("hard.png")}) {
        const ProgramRun run = runProgram(m_folder.path(), {"--render", out, data});

        EXPECT_EQ(run.exitCode, 2) << out.toStdString();
        EXPECT_NE(run.errors.substr(0, run.errors.find('\n')).find("is the data file"),
                  std::string::npos)
            << run.errors;
        EXPECT_EQ(contentsOf(data), before) << out.toStdString();
        EXPECT_EQ(entriesOf(m_folder.path()), listed) << out.toStdString();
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
}

}  // namespace
}  // namespace quelmora
