#pragma once

#include <QString>

#include "data/point_table.h"

namespace quelmora {

/// Returns how many rows the last load kept and dropped: "保持 166 行／除外 199 行", followed by
/// "／欠損 K 行" when K > 0 rows held a missing value, and "／範囲外 R 行" when R > 0 rows lay
/// outside a fixed range or not above 0 on a base-10 axis.
[[nodiscard]] QString keptRowsText(const PointTable& table);

}  // namespace quelmora
