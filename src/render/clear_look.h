#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QLocale>

#include "data/point_table.h"
#include "render/drawing_cache.h"
#include "render/drawing_surface.h"
#include "render/plot_style.h"
#include "render/render_settings.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

namespace quelmora {

/// Pixels the clear look keeps free along each edge of the plot.
inline constexpr double kFrameMargin = 10.0;
/// Pixels between an axis end and its name, and around a text on its backing.
inline constexpr double kNameGap = 3.0;
inline constexpr double kBackingPadding = 2.0;
/// The colour of the backing under a text.
inline constexpr Colour kBackingColour = makeColour(255, 255, 255);

/// A box in plot pixels: its top-left corner and size.
struct TextBox {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    [[nodiscard]] bool overlaps(const TextBox& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

/// The size of UTF-8 @p text on its backing (padding included) in the font the plot's texts
/// are drawn in.
[[nodiscard]] TextBox backedTextSize(std::string_view text);

/// The centre of the box of @p extent (the unit cube by default) projected unrounded.
[[nodiscard]] PlotPosition boxCentre(const ViewState& view, const BoxExtent& extent = {});

/// Sets @p view's origin and scale so that the corners of the box of @p extent (the unit cube
/// by default), with the dots of @p style that may sit there, and the axis names of @p table as
/// drawClearPlot places them fill the view's plot within kFrameMargin of its edges, centred. The
/// angles and z ratio stay.
void frameView(ViewState& view, const PointTable& table, const PlotStyle& style,
               const BoxExtent& extent = {});

/// Draws the whole plot in the clear look and returns the status line (as Byoga does): the
/// lines of the frame of the box of @p settings (boxExtent), the dots of its style far to near
/// (DrawingCache::placePointsFarToNear, which stores or works out ScreenX and ScreenY), the ticks
/// (drawTicks, always in this look), then the axis names outside the cube's centre from their axis
/// ends and the user's labels beside their dots, each on a backing, kept inside the plot and
/// moved aside where it would cover a text drawn before it.
std::string drawClearPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                          const ColourScale& scale, const QLocale& locale, DrawingCache& cache,
                          const RenderSettings& settings);

/// Returns @p box, or where it is moved down or up in steps of its height, within the plot's
/// @p plotHeight rows, so as not to overlap any of @p taken (the first free place of a few;
/// @p box itself when none is free).
[[nodiscard]] TextBox movedAside(const TextBox& box, int plotHeight,
                                 const std::vector<TextBox>& taken);

/// Returns where drawClearPlot puts a label backing of @p size beside the dot at (x, y) of
/// @p style in a @p plotWidth x @p plotHeight plot: right of the dot, or left of it where the
/// right would cross the edge, inside the plot, and moved down or up in steps of its height
/// where it would overlap one of @p taken (the first free place of a few; the first place when
/// none is free).
[[nodiscard]] TextBox labelPlace(double x, double y, TextBox size, const PlotStyle& style,
                                 int plotWidth, int plotHeight, const std::vector<TextBox>& taken);

}  // namespace quelmora
