#include "ui/plot_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace quelmora {

namespace {

/// The message for a write of @p path that failed for @p reason, on one line: control
/// characters of the path (a file name may hold line breaks) become blanks.
[[nodiscard]] QString saveFailure(const QString& path, const QString& reason) {
    QString shown = QDir::toNativeSeparators(path);
    for (QChar& character : shown) {
        if (character.category() == QChar::Other_Control) {
            character = QLatin1Char(' ');
        }
    }
    return QStringLiteral("ファイル「%1」に画像を保存できません（%2）。").arg(shown, reason);
}

}  // namespace

QString suggestedImagePath(const QString& dataFile) {
    const QFileInfo data(dataFile);
    return QDir(data.absolutePath())
        .filePath(data.completeBaseName() + QLatin1Char('.') + QLatin1StringView(kPngSuffix));
}

std::optional<PngWriteFailure> writePngFile(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return PngWriteFailure{PngWriteFailure::Step::Open, file.errorString()};
    }
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return PngWriteFailure{PngWriteFailure::Step::Encode, {}};
    }
    if (!file.commit()) {
        return PngWriteFailure{PngWriteFailure::Step::Commit, file.errorString()};
    }
    return std::nullopt;
}

std::optional<QString> savePlotImage(const QImage& image, const QString& path) {
    const std::optional<PngWriteFailure> failure = writePngFile(image, path);
    if (!failure) {
        return std::nullopt;
    }
    return saveFailure(path, failure->step == PngWriteFailure::Step::Encode
                                 ? QStringLiteral("PNG に変換できません")
                                 : failure->reason);
}

}  // namespace quelmora
