#pragma once

#include <QLocale>
#include <QString>

#include "data/point_table.h"

namespace quelmora {

/// Returns the axis name of @p axis as the file's header gives it: the table's name without the
/// bounds a load appends to it, cut as the plot cuts names (shownText).
[[nodiscard]] QString headerAxisName(const PointTable& table, Axis axis);

/// Returns the text shown for point @p index (1..Count) under the pointer: its label as the plot
/// shows it, its data row, its x, y and z as the file holds them (the header's axis names, the
/// number text rule), and whether it is labelled (a middle click removes the label).
[[nodiscard]] QString pointToolTip(const PointTable& table, int index, const QLocale& locale);

/// Returns the z value in the file's units at @p fraction (0 at the left end, 1 at the right) of
/// the colour bar, with z's header name, to the precision one pixel of a bar @p barWidth pixels
/// wide resolves; empty when no point is loaded.
[[nodiscard]] QString colourBarToolTip(const PointTable& table, double fraction, int barWidth);

/// Returns the caption of the colour bar at @p tenth tenths of its width (0..10): z there in the
/// file's units, to a hundredth of z's range, as the number text writes it; empty when no point
/// is loaded.
[[nodiscard]] QString colourBarCaption(const PointTable& table, int tenth);

}  // namespace quelmora
