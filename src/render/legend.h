#pragma once

#include <vector>

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "data/point_table.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

class QPainter;

namespace quelmora {

/// Rows of the strip that a saved plot with a legend has below the plot.
inline constexpr int kLegendHeight = 88;

/// What the legend strip under a saved plot shows.
struct Legend {
    /// The z bounds of the kept rows in file units (ZMin..ZMax), mapped as the points' colours
    /// are.
    AxisScale z;
    /// false when the table keeps no row: the colour scale then carries no ticks.
    bool hasRows = false;
    /// The z axis name as the plot shows it (decorated with the bounds when rows are kept).
    QString zAxisName;
    QString statusLine;
};

/// Returns the legend of the plot of @p table drawn with @p view.
[[nodiscard]] Legend legendFor(const PointTable& table, const ViewState& view);

/// One tick of the colour scale.
struct LegendTick {
    double value = 0.0;  ///< in z's file units
    QString text;        ///< value in the number text form
    int column = 0;      ///< column of the scale (0 at its left end) where value lies
};

/// Returns the ticks of @p legend's colour scale, left to right, for a scale @p scaleWidth
/// columns wide: the multiples of the smallest step of 1, 2 or 5 times a power of ten that
/// gives at most six of them between the z bounds, coarser where their texts would touch; the
/// value itself at the middle when the bounds are equal; none when no row is kept.
[[nodiscard]] std::vector<LegendTick> legendTicks(const Legend& legend, int scaleWidth);

/// The font of the legend's texts: the window's caption font, drawn without antialiasing.
[[nodiscard]] QFont legendFont();

/// Fills a bar of @p width x @p height pixels with boxes 0..67 of @p scale, box i from column
/// width*i/67 to column width*(i+1)/67 (both included, whole columns), each box over the one
/// before it. Box 67 starts at the right edge, so the bar shows entries 0..66, blue at the left,
/// as the window's colour bar does.
void drawColourScale(QPainter& painter, const ColourScale& scale, int width, int height);

/// Returns where the colour scale of the legend lies in the image plotWithLegend makes of a
/// plot of @p plotSize: its columns are those of legendTicks, 0 at the left.
[[nodiscard]] QRect legendScaleArea(const QSize& plotSize);

/// Returns @p plot with the legend strip, kLegendHeight rows as wide as the plot, appended below
/// it: the colour scale of @p scale with @p legend's ticks, z axis name and status line. The
/// rows of @p plot are copied unchanged.
[[nodiscard]] QImage plotWithLegend(const QImage& plot, const ColourScale& scale,
                                    const Legend& legend);

}  // namespace quelmora
