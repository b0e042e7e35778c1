#include "ui/kept_rows.h"

namespace quelmora {

QString keptRowsText(const PointTable& table) {
    QString text = QStringLiteral("保持 %1 行／除外 %2 行").arg(table.Count).arg(table.DroppedRows);
    if (table.MissingRows > 0) {
        text += QStringLiteral("／欠損 %1 行").arg(table.MissingRows);
    }
    if (table.OutOfRangeRows > 0) {
        text += QStringLiteral("／範囲外 %1 行").arg(table.OutOfRangeRows);
    }
    return text;
}

}  // namespace quelmora
