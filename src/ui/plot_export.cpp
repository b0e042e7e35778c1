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

std::optional<QString> savePlotImage(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return saveFailure(path, file.errorString());
    }
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return saveFailure(path, QStringLiteral("PNG に変換できません"));
    }
    if (!file.commit()) {
        return saveFailure(path, file.errorString());
    }
    return std::nullopt;
}

}  // namespace quelmora
