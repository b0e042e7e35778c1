/*
 * Builds the text that names a file and the program in the window. A path is cut to its last part,
 * control characters become printable symbols, and the caption joins version, credit, file name
 * and row count.
 */
#include "ui/window_caption.h"

#include <algorithm>

#include <QCoreApplication>

#include "data/number_text.h"
#include "ui/file_path.h"
#include "ui/version.h"

namespace quelmora {

QString getBaseName(const QString& path) {
    // lastIndexOf gives -1 for a missing separator, so with neither present mid(0) returns the
    // whole path; "a/b.csv" gives 1 and "b.csv".
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

QString captionBaseName(const QString& path) {
    return getBaseName(decodedFileName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)));
}

QString captionFileName(const QString& name) {
    constexpr char16_t kControlPictures = 0x2400;
    constexpr char16_t kDelete = 0x7F;
    constexpr char16_t kDeletePicture = 0x2421;
    QString shown = name;
    for (QChar& character : shown) {
        const char16_t code = character.unicode();
        if (code < u' ') {
            character = QChar(static_cast<char16_t>(kControlPictures + code));
        } else if (code == kDelete) {
            character = QChar(kDeletePicture);
        }
    }
    return shown;
}

QString loadedCaption(const QString& baseName, std::int32_t count) {
    // The last three values go in with one arg call, so a "%6" inside a file name is not taken for
    // a placeholder.
    return QCoreApplication::translate("WindowCaption", "Quelmora ver.%1.%2.%3 %4 / %5 :%6")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision)
        .arg(QString::fromUtf8(kAuthorCredit), baseName,
             QString::fromStdString(numberText(static_cast<double>(count))));
}

}  // namespace quelmora
