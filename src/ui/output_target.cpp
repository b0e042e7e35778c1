#include "ui/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include <QFileInfo>

#include "ui/file_path.h"
#include "ui/plot_export.h"

namespace quelmora {

namespace {

/// The most links a chain may hold, as the system follows them.
constexpr int kMostLinks = 40;

using Identity = std::pair<dev_t, ino_t>;

[[nodiscard]] Identity identityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

/// The device and inode of the file at @p path, links followed; nullopt when there is none.
[[nodiscard]] std::optional<Identity> fileIdentity(const QString& path) {
    struct stat status {};
    if (::stat(fileNameBytes(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return identityOf(status);
}

/// Whether a pipe or a character device is at @p path, links followed.
[[nodiscard]] bool isPipeOrDevice(const QString& path) {
    struct stat status {};
    return ::stat(fileNameBytes(path).constData(), &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode));
}

[[nodiscard]] bool isLink(const QString& path) {
    struct stat status {};
    return ::lstat(fileNameBytes(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

QString linkEnd(const QString& path) {
    QFileInfo end(path);
    for (int links = 0; end.isSymLink(); ++links) {
        if (links == kMostLinks) {
            return path;
        }
        end.setFile(end.symLinkTarget());
    }
    return end.filePath();
}

TargetCheck checkTarget(const QString& path, const QString& dataFile) {
    const std::optional<Identity> target = fileIdentity(path);
    if (target && target == fileIdentity(dataFile)) {
        return TargetCheck::DataFile;
    }
    if (!isLink(path) || isPipeOrDevice(path)) {
        return TargetCheck::Allowed;
    }
    return QFileInfo(linkEnd(path))
                       .suffix()
                       .compare(QLatin1StringView(kPngSuffix), Qt::CaseInsensitive) == 0
               ? TargetCheck::Allowed
               : TargetCheck::LinkToOther;
}

bool isStandardOutput(const QString& path) {
    struct stat status {};
    return ::fstat(STDOUT_FILENO, &status) == 0 && identityOf(status) == fileIdentity(path);
}

}  // namespace quelmora
