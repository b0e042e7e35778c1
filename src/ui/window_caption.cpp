#include "ui/window_caption.h"

#include <algorithm>

#include "data/number_text.h"
#include "ui/version.h"

namespace quelmora {

QString getBaseName(const QString& path) {
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

QString loadedCaption(const QString& baseName, std::int32_t count) {
    return QStringLiteral("Quelmora ver.%1.%2.%3 %4 / %5 :%6")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision)
        .arg(QString::fromUtf8(kAuthorCredit), baseName,
             QString::fromStdString(numberText(static_cast<double>(count))));
}

}  // namespace quelmora
