// The real program's --render under a process limit that leaves it fewer threads than it would
// use, down to none besides its own: it draws with the threads it gets, the same pixels, and
// neither hangs nor aborts.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "child_program.h"
#include "image_check.h"

namespace quelmora {
namespace {

constexpr int kPoints = 150000;
// The user a root test run drops to: the process limit binds every user but root.
constexpr int kNobody = 65534;

/// The folder of the data file, the pictures and the child's home, open to the user it runs as.
class LimitFolder {
public:
    LimitFolder() {
        m_root = std::filesystem::path(m_folder.path().toStdString());
        std::filesystem::permissions(m_root, std::filesystem::perms::all);
        std::ofstream data(m_root / "points.csv");
        data << "title,x,y,z\n";
        for (int i = 0; i < kPoints; ++i) {
            data << 'p' << i << ',' << (i % 1000) << ',' << ((i * 7) % 977) << ','
                 << ((i * 13) % 1013) + 1 << '\n';
        }
    }

    [[nodiscard]] QString file(const char* name) const {
        return QString::fromStdString((m_root / name).string());
    }
    [[nodiscard]] QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    std::filesystem::path m_root;
};

struct Outcome {
    bool ended = false;  ///< by itself, not by a signal
    int exitCode = -1;
    std::string errors;
};

/// Runs --render of the points with @p options into @p png, with at most @p processes processes
/// and threads of its user (0: no limit); a hang fails the case and its child is killed.
Outcome render(const LimitFolder& folder, const QStringList& options, const QString& png,
               int processes) {
    QStringList command;
    if (processes > 0) {
        if (::geteuid() == 0) {
            command << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(kNobody)
                    << QStringLiteral("--regid=%1").arg(kNobody)
                    << QStringLiteral("--clear-groups");
        }
        command << QStringLiteral("prlimit") << QStringLiteral("--nproc=%1").arg(processes)
                << QStringLiteral("--");
    }
    command << QStringLiteral(QUELMORA_PROGRAM) << QStringLiteral("--render") << png << options
            << folder.file("points.csv");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (processes > 0) {
        // In a sanitizer build the leak check at exit runs in a task of its own, which the limit
        // refuses; the unlimited render is checked for leaks.
        const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           sanitizer + (sanitizer.isEmpty() ? "" : ":") + "detect_leaks=0");
    }
    program.setProcessEnvironment(environment);
    test::dieWithTheTest(program);
    program.start(command.takeFirst(), command);
    Outcome outcome;
    outcome.ended = test::waitForChild(program);
    if (!outcome.ended) {
        return outcome;
    }
    outcome.exitCode = program.exitCode();
    outcome.errors = program.readAllStandardError().toStdString();
    return outcome;
}

TEST(HostileLimit, RenderUnderAProcessLimitDrawsTheSamePixels) {
    struct Case {
        const char* name;
        int processes;  ///< RLIMIT_NPROC of the child's user
        QStringList options;
    };
    const Case cases[] = {
        {"NoThreadBesidesTheMainOne", 1, {}},
        {"OneMoreThread", 2, {}},
        {"TwoMoreThreads", 3, {}},
        {"FewerThreadsThanAsked", 5, {}},
        // A picture of more pixels, with the legend: more than 256 colours to write.
        {"SharpPictureWithoutAThread", 1, {"--scale", "2", "--legend"}},
        {"SharpPictureWithOneMoreThread", 2, {"--scale", "2", "--legend"}},
    };
    const LimitFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome free = render(folder, c.options, folder.file("free.png"), 0);
        ASSERT_TRUE(free.ended);
        ASSERT_EQ(free.exitCode, 0) << free.errors;
        const QImage expected(folder.file("free.png"));
        ASSERT_FALSE(expected.isNull());

        const QString png = folder.file(c.name) + QStringLiteral(".png");
        const Outcome limited = render(folder, c.options, png, c.processes);
        ASSERT_TRUE(limited.ended);
        ASSERT_EQ(limited.exitCode, 0) << limited.errors;
        EXPECT_EQ(test::firstDifference(QImage(png), expected), std::nullopt);
    }
}

}  // namespace
}  // namespace quelmora
