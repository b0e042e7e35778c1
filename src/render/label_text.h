#pragma once

#include <QLocale>
#include <QString>

#include "data/point_table.h"

namespace quelmora {

/// Returns the text shown for labelled point @p index: the label as it stands, or with
/// DateLabels on the label read as a date, written "yy/MM/dd" followed by "(" the locale's
/// abbreviated weekday ")" (18/05/09(水) in a Japanese locale); a label that does not read as a
/// date is shown as it stands. A label shown as it stands is cut as shownText cuts it.
[[nodiscard]] QString labelText(const PointTable& table, int index, const QLocale& locale);

}  // namespace quelmora
