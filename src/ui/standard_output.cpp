#include "ui/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>
#include <QFile>

namespace quelmora {

namespace {

/// Links followed from a file name before it is taken not to name the standard output.
constexpr int kMostLinks = 40;

/// Whether holdClosedStandardStreams held the standard output.
bool& heldStandardOutput() {
    static bool held = false;
    return held;
}

}  // namespace

void holdClosedStandardStreams() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is the closed one; should it not be, it is moved there.
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != descriptor) {
            ::dup2(held, descriptor);
            ::close(held);
        }
        if (held >= 0 && descriptor == STDOUT_FILENO) {
            heldStandardOutput() = true;
        }
    }
}

bool namesClosedStandardOutput(const QString& path) {
    if (!heldStandardOutput()) {
        return false;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path ownDescriptors = fs::canonical("/proc/self/fd", error);
    if (error) {
        return false;
    }
    // Each link is followed by hand: the last one, to the held /dev/null, must not be.
    fs::path at = fs::absolute(fs::path(QFile::encodeName(path).toStdString()), error);
    for (int link = 0; link <= kMostLinks && !error; ++link) {
        const fs::path folder = fs::weakly_canonical(at.parent_path(), error);
        if (error) {
            return false;
        }
        if (folder == ownDescriptors && at.filename() == "1") {
            return true;
        }
        const fs::path step = folder / at.filename();
        if (!fs::is_symlink(step, error)) {
            return false;
        }
        const fs::path target = fs::read_symlink(step, error);
        at = target.is_absolute() ? target : folder / target;
    }
    return false;
}

QString standardOutputReason(int error) {
    if (error == EBADF) {
        return QCoreApplication::translate("StandardOutput", "the standard output is closed");
    }
    return QString::fromStdString(std::generic_category().message(error));
}

WriteResult<QString> printToStandardOutput(const QByteArray& text) {
    // Cleared so that an older error is not reported; if the failure sets none, EIO is used.
    errno = 0;
    const bool written = std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()),
                                     stdout) == static_cast<std::size_t>(text.size());
    // The flush comes first so that it runs even after a short write; errors of buffered text
    // appear only here.
    if (std::fflush(stdout) != 0 || !written || std::ferror(stdout) != 0) {
        const int error = errno != 0 ? errno : EIO;
        // A flag left set would make the next call fail as well.
        std::clearerr(stdout);
        return standardOutputReason(error);
    }
    return {};
}

QByteArray standardOutputFailure(const QString& reason) {
    return QCoreApplication::translate("StandardOutput",
                                       "quelmora: cannot write to the standard output: %1")
        .arg(reason)
        .toUtf8();
}

}  // namespace quelmora
