#pragma once

#include <QString>

#include "data/point_table.h"

namespace quelmora {

/// Returns how many rows the last load kept and dropped: "保持 166 行／除外 199 行".
[[nodiscard]] QString keptRowsText(const PointTable& table);

}  // namespace quelmora
