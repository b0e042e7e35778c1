#include "ui/kept_rows.h"

namespace quelmora {

QString keptRowsText(const PointTable& table) {
    return QStringLiteral("保持 %1 行／除外 %2 行").arg(table.Count).arg(table.DroppedRows);
}

}  // namespace quelmora
