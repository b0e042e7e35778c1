/*
 * Keeps the standard descriptors occupied and reports why a write to the standard output failed. A
 * descriptor held by holdClosedStandardStreams refuses writes with EBADF, which
 * standardOutputReason words as a closed output.
 */
#include "ui/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <QCoreApplication>

namespace quelmora {

void holdClosedStandardStreams() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // errno counts only after a result of -1.
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is the closed one; should it not be, it is moved there.
        const int held = ::open("/dev/null", O_RDONLY);
        // A descriptor that already landed on the right number must stay open.
        if (held >= 0 && held != descriptor) {
            ::dup2(held, descriptor);
            ::close(held);
        }
    }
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
