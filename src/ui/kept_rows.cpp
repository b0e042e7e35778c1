#include "ui/kept_rows.h"

#include <algorithm>
#include <cstdint>

#include <QCoreApplication>

namespace quelmora {

namespace {

/// Returns the count @p text of the context "KeptRows" with its %1 @p rows; the number chooses
/// the wording (one row, two rows) as the translation's plural forms say.
[[nodiscard]] QString rowCount(const char* text, std::int64_t rows) {
    const auto wording = static_cast<int>(std::min<std::int64_t>(rows, 1000000));
    return QCoreApplication::translate("KeptRows", text, nullptr, wording).arg(rows);
}

}  // namespace

QString keptRowsText(const PointTable& table) {
    const QString separator = QCoreApplication::translate("KeptRows", "／");
    QString text = rowCount(QT_TRANSLATE_N_NOOP("KeptRows", "保持 %1 行"), table.Count) +
                   separator +
                   rowCount(QT_TRANSLATE_N_NOOP("KeptRows", "除外 %1 行"), table.DroppedRows);
    if (table.MissingRows > 0) {
        text +=
            separator + rowCount(QT_TRANSLATE_N_NOOP("KeptRows", "欠損 %1 行"), table.MissingRows);
    }
    if (table.OutOfRangeRows > 0) {
        text += separator +
                rowCount(QT_TRANSLATE_N_NOOP("KeptRows", "範囲外 %1 行"), table.OutOfRangeRows);
    }
    return text;
}

}  // namespace quelmora
