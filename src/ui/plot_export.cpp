#include "ui/plot_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "render/png_writer.h"
#include "ui/output_target.h"
#include "ui/standard_output.h"

namespace quelmora {

namespace {

/// @p path as a message names it, on one line: control characters (a file name may hold line
/// breaks) become blanks.
[[nodiscard]] QString shownPath(const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    for (QChar& character : shown) {
        if (character.category() == QChar::Other_Control) {
            character = QLatin1Char(' ');
        }
    }
    return shown;
}

/// Returns the text @p text of the context "PlotExport" in the interface's language.
[[nodiscard]] QString exportText(const char* text) {
    return QCoreApplication::translate("PlotExport", text);
}

/// The message for a write of @p path that failed for @p reason, on one line.
[[nodiscard]] QString saveFailure(const QString& path, const QString& reason) {
    return exportText(
               QT_TRANSLATE_NOOP("PlotExport", "ファイル「%1」に画像を保存できません（%2）。"))
        .arg(shownPath(path), reason);
}

/// The system's text for the error number @p error ("No space left on device").
[[nodiscard]] QString systemReason(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

[[nodiscard]] PngWriteFailure failure(PngWriteFailure::Step step, QString reason) {
    return PngWriteFailure{step, std::move(reason)};
}

/// Returns @p image encoded as PNG, or why it could not be.
[[nodiscard]] std::variant<QByteArray, PngWriteFailure> encoded(const QImage& image) {
    PngEncoding png = encodePng(image);
    if (const auto* error = std::get_if<PngEncodeError>(&png)) {
        return failure(PngWriteFailure::Step::Encode,
                       QCoreApplication::translate("PngWriter", error->message.c_str()));
    }
    return std::get<QByteArray>(std::move(png));
}

/// Writes all of @p bytes to the open descriptor @p descriptor; returns the error number of the
/// write that failed, or 0.
[[nodiscard]] int writeAll(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

/// Writes @p bytes through a temporary file beside @p path that replaces it once complete.
[[nodiscard]] PngWrite replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a failed write shows in write(): a failure to flush the buffer while
    // committing goes unnoticed, and the short file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure(PngWriteFailure::Step::Open, file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(PngWriteFailure::Step::Write, reason);
    }
    if (!file.commit()) {
        return failure(file.error() == QFileDevice::WriteError ? PngWriteFailure::Step::Write
                                                               : PngWriteFailure::Step::Commit,
                       file.errorString());
    }
    return {};
}

/// Why a terminal is not written into.
constexpr char kNotToATerminal[] =
    QT_TRANSLATE_NOOP("PlotExport", "a PNG is not written to a terminal");

/// Why a block device or a socket is not written into.
constexpr char kOtherKind[] =
    QT_TRANSLATE_NOOP("PlotExport", "neither a regular file, a pipe nor a character device");

/// What kind of file exists at a path, as far as a PNG write is concerned.
enum class TargetKind { Absent, Regular, PipeOrDevice, Folder, Other };

[[nodiscard]] TargetKind kindOf(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        return TargetKind::Regular;
    }
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
        return TargetKind::PipeOrDevice;
    }
    if (S_ISDIR(status.st_mode)) {
        return TargetKind::Folder;
    }
    return TargetKind::Other;
}

[[nodiscard]] TargetKind kindOf(const QByteArray& path) {
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        return TargetKind::Absent;
    }
    return kindOf(status);
}

/// Writes @p bytes into the pipe or character device at @p path as it stands. It is opened
/// without O_CREAT, so nothing new is made should it have gone meanwhile; should a regular file
/// have taken its place, that one is replaced as a whole.
[[nodiscard]] PngWrite writeInto(const QString& path, const QByteArray& bytes) {
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return failure(PngWriteFailure::Step::Open, systemReason(errno));
    }
    struct stat status {};
    const TargetKind kind = ::fstat(descriptor, &status) == 0 ? kindOf(status) : TargetKind::Other;
    if (kind != TargetKind::PipeOrDevice) {
        ::close(descriptor);
        return kind == TargetKind::Regular
                   ? replaceFile(path, bytes)
                   : failure(PngWriteFailure::Step::Refuse, exportText(kOtherKind));
    }
    // A terminal shows text, not the bytes of a picture, whatever name it was given by.
    if (::isatty(descriptor) != 0) {
        ::close(descriptor);
        return failure(PngWriteFailure::Step::Refuse, exportText(kNotToATerminal));
    }
    const int writeError = writeAll(descriptor, bytes);
    const int closeError = ::close(descriptor) != 0 ? errno : 0;
    if (writeError != 0 || closeError != 0) {
        return failure(PngWriteFailure::Step::Write,
                       systemReason(writeError != 0 ? writeError : closeError));
    }
    return {};
}

}  // namespace

QString suggestedImagePath(const QString& dataFile) {
    const QFileInfo data(dataFile);
    return QDir(data.absolutePath())
        .filePath(data.completeBaseName() + QLatin1Char('.') + QLatin1StringView(kPngSuffix));
}

PngWrite writePngFile(const QImage& image, const QString& path, PngTargets targets) {
    const QByteArray localPath = QFile::encodeName(path);
    const TargetKind kind = kindOf(localPath);
    if (kind == TargetKind::Folder) {
        return failure(PngWriteFailure::Step::Refuse, systemReason(EISDIR));
    }
    if (kind == TargetKind::PipeOrDevice && targets == PngTargets::RegularOnly) {
        return failure(PngWriteFailure::Step::Refuse,
                       exportText(QT_TRANSLATE_NOOP("PlotExport", "not a regular file")));
    }
    if (kind == TargetKind::Other) {
        return failure(PngWriteFailure::Step::Refuse, exportText(kOtherKind));
    }

    std::variant<QByteArray, PngWriteFailure> png = encoded(image);
    if (auto* encodeFailure = std::get_if<PngWriteFailure>(&png)) {
        return std::move(*encodeFailure);
    }
    const QByteArray& bytes = std::get<QByteArray>(png);
    if (kind == TargetKind::PipeOrDevice && namesClosedStandardOutput(path)) {
        return failure(PngWriteFailure::Step::Write, standardOutputReason(EBADF));
    }
    return kind == TargetKind::PipeOrDevice ? writeInto(path, bytes) : replaceFile(path, bytes);
}

PngWrite writePngToStandardOutput(const QImage& image) {
    if (::isatty(STDOUT_FILENO) != 0) {
        return failure(PngWriteFailure::Step::Refuse, exportText(kNotToATerminal));
    }
    std::variant<QByteArray, PngWriteFailure> png = encoded(image);
    if (auto* encodeFailure = std::get_if<PngWriteFailure>(&png)) {
        return std::move(*encodeFailure);
    }
    if (const int error = writeAll(STDOUT_FILENO, std::get<QByteArray>(png)); error != 0) {
        return failure(PngWriteFailure::Step::Write, standardOutputReason(error));
    }
    return {};
}

WriteResult<QString> savePlotImage(const QImage& image, const QString& path) {
    const PngWrite written = writePngFile(image, path);
    if (written) {
        return {};
    }
    const PngWriteFailure& failure = written.error();
    switch (failure.step) {
        case PngWriteFailure::Step::Encode:
            return saveFailure(path,
                               exportText(QT_TRANSLATE_NOOP("PlotExport", "PNG に変換できません")));
        case PngWriteFailure::Step::Refuse:
            return saveFailure(
                path, exportText(QT_TRANSLATE_NOOP("PlotExport", "通常のファイルではありません")));
        case PngWriteFailure::Step::Open:
        case PngWriteFailure::Step::Write:
        case PngWriteFailure::Step::Commit:
            break;
    }
    return saveFailure(path, failure.reason);
}

std::optional<QString> saveRefusal(const QString& path, const QString& dataFile) {
    switch (checkTarget(path, dataFile)) {
        case TargetCheck::Allowed:
            return std::nullopt;
        case TargetCheck::DataFile:
            if (QFileInfo(path).absoluteFilePath() == QFileInfo(dataFile).absoluteFilePath()) {
                return saveFailure(path, exportText(QT_TRANSLATE_NOOP(
                                             "PlotExport", "表示中のデータファイルです")));
            }
            return saveFailure(
                path,
                exportText(QT_TRANSLATE_NOOP("PlotExport", "表示中のデータファイル「%1」です"))
                    .arg(shownPath(dataFile)));
        case TargetCheck::LinkToOther:
            break;
    }
    return saveFailure(
        path,
        exportText(QT_TRANSLATE_NOOP("PlotExport", "リンク先「%1」は .png ファイルではありません"))
            .arg(shownPath(linkEnd(path))));
}

QString replaceQuestion(const QString& path) {
    const QString target = linkEnd(path);
    if (target == path) {
        return exportText(QT_TRANSLATE_NOOP("PlotExport",
                                            "ファイル「%1」は既にあります。置き換えますか？"))
            .arg(shownPath(path));
    }
    return exportText(
               QT_TRANSLATE_NOOP("PlotExport",
                                 "「%1」はファイル「%2」へのリンクです。「%2」を置き換えますか？"))
        .arg(shownPath(path), shownPath(target));
}

}  // namespace quelmora
