#pragma once

#include "data/point_table.h"
#include "render/plot_style.h"
#include "view/projection.h"

namespace quelmora {

/// How the three axes share the plot.
enum class Aspect {
    PerAxis,  ///< each axis spans the unit cube on its own
    Equal,    ///< one scale for all: the longest range spans 0..1, the others keep their share
};

/// Choices of a plot drawing beside the view; the defaults draw the plot as it has always been.
struct RenderSettings {
    Aspect aspect = Aspect::PerAxis;
    /// Tick marks and values in the file's units along the three axes.
    bool ticks = false;
    /// The look and the dot size.
    PlotStyle style;
    friend bool operator==(const RenderSettings&, const RenderSettings&) = default;
};

/// The box the points of @p table are drawn in under @p aspect: the unit cube, or with equal
/// aspect each axis's range of placed values (log10 units on a logarithmic axis) over the
/// longest of them. A table whose ranges are not all finite and non-negative, or all 0, gets
/// the unit cube.
[[nodiscard]] BoxExtent boxExtent(const PointTable& table, Aspect aspect);

}  // namespace quelmora
