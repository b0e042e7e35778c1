#include "render/plot_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "render/axis_ticks.h"
#include "render/clear_look.h"
#include "render/label_text.h"
#include "render/shown_text.h"
#include "render/status_line.h"
#include "view/projection.h"

namespace quelmora {

namespace {

constexpr int kDotWidth = 9;
constexpr float kRingRadius = 5.0F;

struct Corner {
    int x;
    int y;
    int z;
};

/// The dotted edges of the unit cube that are not axes, in drawing order.
constexpr std::array<std::array<Corner, 2>, 9> kAuxEdges{{
    {{{1, 0, 1}, {1, 0, 0}}},
    {{{1, 0, 1}, {1, 1, 1}}},
    {{{1, 0, 1}, {0, 0, 1}}},
    {{{0, 1, 1}, {1, 1, 1}}},
    {{{0, 1, 1}, {0, 1, 0}}},
    {{{0, 1, 1}, {0, 0, 1}}},
    {{{1, 1, 0}, {1, 0, 0}}},
    {{{1, 1, 0}, {0, 1, 0}}},
    {{{1, 1, 0}, {1, 1, 1}}},
}};

void lineBetween(DrawingSurface& surface, PlotPosition from, PlotPosition to) {
    surface.line(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                 static_cast<float>(to.y), kBlack);
}

/// Makes room for the screen position of every point of @p table.
void sizeScreenColumns(PointTable& table) {
    const auto room = static_cast<std::size_t>(std::max(table.Count, 0)) + 1;
    table.ScreenX.resize(room, 0.0);
    table.ScreenY.resize(room, 0.0);
}

/// Projects point @p i, stores its screen position and returns where and in which colour its
/// dot goes.
[[nodiscard]] RingedDot placePoint(PointTable& table, const ViewState& view,
                                   const ColourScale& scale, int i, double X, double Y, double z) {
    const PlotPosition screen = projectPoint(view, X, Y, z);
    const auto at = static_cast<std::size_t>(i);
    table.ScreenX[at] = screen.x;
    table.ScreenY[at] = screen.y;
    return {static_cast<float>(screen.x), static_cast<float>(screen.y),
            colourAt(scale, colourIndex(z))};
}

constexpr double kTickMark = 4.0;    ///< length of a tick mark, plot pixels
constexpr double kTickGap = 2.0;     ///< from the mark's end to the text's backing
constexpr double kBackingPad = 1.0;  ///< backing beyond the text on every side

/// A tick as drawn: where it meets its axis, the unit vector in plot pixels its mark points
/// along, and its text.
struct PlacedTick {
    PlotPosition base;
    PlotPosition direction;
    std::string text;

    [[nodiscard]] PlotPosition markEnd() const {
        return {base.x + (kTickMark * direction.x), base.y + (kTickMark * direction.y)};
    }
};

/// Draws the text of @p tick beyond its mark on a backing kept inside @p view's plot. A text
/// whose backing would cover one of @p taken is left out; a drawn one is added to them.
void drawTickText(DrawingSurface& surface, const ViewState& view, const PlacedTick& tick,
                  std::vector<TextBox>& taken) {
    const PlotPosition end = tick.markEnd();
    const PlotPosition direction = tick.direction;
    const TextSize size = surface.textSize(tick.text);
    const double width = static_cast<double>(size.width) + (2.0 * kBackingPad);
    const double height = static_cast<double>(size.height) + (2.0 * kBackingPad);
    // The backing's centre: far enough along the direction for its near side to clear the mark.
    const double reach =
        kTickGap + (std::abs(direction.x) * width * 0.5) + (std::abs(direction.y) * height * 0.5);
    const TextBox backing{std::clamp(end.x + (reach * direction.x) - (width * 0.5), 0.0,
                                     std::max(0.0, view.plotWidth - width)),
                          std::clamp(end.y + (reach * direction.y) - (height * 0.5), 0.0,
                                     std::max(0.0, view.plotHeight - height)),
                          width, height};
    if (std::any_of(taken.begin(), taken.end(),
                    [&](const TextBox& other) { return backing.overlaps(other); })) {
        return;
    }
    taken.push_back(backing);
    surface.fillRect(static_cast<float>(backing.x), static_cast<float>(backing.y),
                     static_cast<float>(width), static_cast<float>(height), kBackingColour);
    surface.text(static_cast<float>(backing.x + kBackingPad),
                 static_cast<float>(backing.y + kBackingPad), tick.text);
}

/// The ticks of the three axes of the box of @p extent, in axis order.
[[nodiscard]] std::vector<PlacedTick> placedTicks(const PointTable& table, const ViewState& view,
                                                  const BoxExtent& extent) {
    const std::array<double, 3> edges{extent.x, extent.y, extent.z};
    std::vector<PlacedTick> placed;
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        const auto along = static_cast<std::size_t>(axis);
        // Marks point away from the box: off the x axis towards -y, off the others towards -x.
        const std::size_t away = axis == Axis::X ? 1 : 0;
        // Where the away direction collapses on the screen: down from x and y, left from z.
        const PlotPosition fallback =
            axis == Axis::Z ? PlotPosition{-1.0, 0.0} : PlotPosition{0.0, 1.0};
        for (const AxisTick& tick : axisTicks(table.scale(axis))) {
            std::array<double, 3> at{};
            at.at(along) = tick.position * edges.at(along);
            const PlotPosition base = projectAt(view, at[0], at[1], at[2]);
            at.at(away) = -1.0;
            const PlotPosition off = projectAt(view, at[0], at[1], at[2]);
            const PlotPosition direction{off.x - base.x, off.y - base.y};
            const double length = std::hypot(direction.x, direction.y);
            if (!std::isfinite(base.x) || !std::isfinite(base.y)) {
                continue;
            }
            placed.push_back({base,
                              length > 1e-6
                                  ? PlotPosition{direction.x / length, direction.y / length}
                                  : fallback,
                              tick.text});
        }
    }
    return placed;
}

// The box's other edges, dotted, when the view shows them.
void drawAuxEdges(DrawingSurface& surface, const ViewState& view, const BoxExtent& extent) {
    if (!view.ShowAux) {
        return;
    }
    surface.setLineStyle(LineStyle::Dotted);
    for (const auto& [from, to] : kAuxEdges) {
        lineBetween(surface, projectBoxCorner(view, extent, from.x, from.y, from.z),
                    projectBoxCorner(view, extent, to.x, to.y, to.z));
    }
    surface.setLineStyle(LineStyle::Solid);
}

}  // namespace

void Jiku(DrawingSurface& surface, const PointTable& table, const ViewState& view,
          const BoxExtent& extent) {
    surface.clear();
    const PlotPosition origin = projectBoxCorner(view, extent, 0, 0, 0);
    const std::array<PlotPosition, 3> ends{projectBoxCorner(view, extent, 1, 0, 0),
                                           projectBoxCorner(view, extent, 0, 1, 0),
                                           projectBoxCorner(view, extent, 0, 0, 1)};
    for (std::size_t axis = 0; axis < ends.size(); ++axis) {
        lineBetween(surface, origin, ends[axis]);
        const QByteArray name = shownText(table.AxisName[axis]).toUtf8();
        surface.text(static_cast<float>(ends[axis].x), static_cast<float>(ends[axis].y),
                     std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    }
    drawAuxEdges(surface, view, extent);
}

void drawFrameLines(DrawingSurface& surface, const ViewState& view, const BoxExtent& extent) {
    const PlotPosition origin = projectBoxCorner(view, extent, 0, 0, 0);
    for (const auto& end :
         {projectBoxCorner(view, extent, 1, 0, 0), projectBoxCorner(view, extent, 0, 1, 0),
          projectBoxCorner(view, extent, 0, 0, 1)}) {
        lineBetween(surface, origin, end);
    }
    drawAuxEdges(surface, view, extent);
}

std::string Byoga(DrawingSurface& surface, PointTable& table, const ViewState& view,
                  const ColourScale& scale, const QLocale& locale, DrawingCache& cache,
                  const BoxExtent& extent, const PlotStyle& style) {
    std::string status = statusLine(view);

    // One batch for all points: it gives the pixels of DrawTea on each in turn, and a surface
    // may draw a whole batch in any order that keeps them.
    const std::span<const RingedDot> dots =
        cache.placePoints(table, view, scale, std::max(table.Count, 0), extent);
    if (!dots.empty()) {
        surface.ringedDots(dots, style.dotSize, ringRadiusFor(style.dotSize), kBlack);
    }

    // A labelled row that this table does not hold has index 0 and is not drawn.
    for (std::int32_t k = 1; k <= table.LabelCount(); ++k) {
        drawLabel(surface, table, cache, table.LabelList(k), locale);
    }
    return status;
}

std::string Byoga(DrawingSurface& surface, PointTable& table, const ViewState& view,
                  const ColourScale& scale, const QLocale& locale) {
    DrawingCache cache;
    return Byoga(surface, table, view, scale, locale, cache);
}

std::string drawPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                     const ColourScale& scale, const QLocale& locale, DrawingCache& cache,
                     const RenderSettings& settings) {
    if (settings.style.look == Look::Clear) {
        return drawClearPlot(surface, table, view, scale, locale, cache, settings);
    }
    const BoxExtent extent = boxExtent(table, settings.aspect);
    Jiku(surface, table, view, extent);
    std::string status = Byoga(surface, table, view, scale, locale, cache, extent, settings.style);
    if (settings.ticks) {
        drawTicks(surface, table, view, extent);
    }
    return status;
}

std::string drawPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                     const ColourScale& scale, const QLocale& locale,
                     const RenderSettings& settings) {
    DrawingCache cache;
    return drawPlot(surface, table, view, scale, locale, cache, settings);
}

void drawTicks(DrawingSurface& surface, const PointTable& table, const ViewState& view,
               const BoxExtent& extent) {
    if (table.Count < 1) {
        return;
    }
    const std::vector<PlacedTick> ticks = placedTicks(table, view, extent);
    // Every mark first, so that no mark crosses a text drawn before it.
    for (const PlacedTick& tick : ticks) {
        lineBetween(surface, tick.base, tick.markEnd());
    }
    // The axis names keep their places; no tick text covers them or another tick text.
    std::vector<TextBox> taken;
    for (std::size_t axis = 0; axis < table.AxisName.size(); ++axis) {
        const PlotPosition end =
            projectBoxCorner(view, extent, axis == 0 ? 1 : 0, axis == 1 ? 1 : 0, axis == 2 ? 1 : 0);
        const QByteArray name = shownText(table.AxisName.at(axis)).toUtf8();
        const TextSize size = surface.textSize(
            std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
        taken.push_back(
            {end.x, end.y, static_cast<double>(size.width), static_cast<double>(size.height)});
    }
    for (const PlacedTick& tick : ticks) {
        drawTickText(surface, view, tick, taken);
    }
}

void DrawTea(DrawingSurface& surface, PointTable& table, const ViewState& view,
             const ColourScale& scale, int i, double X, double Y, double z) {
    if (i < 1 || i > table.Count) {
        return;
    }
    sizeScreenColumns(table);
    const RingedDot dot = placePoint(table, view, scale, i, X, Y, z);
    surface.setColour(dot.colour);
    surface.setPenWidth(kDotWidth);
    surface.filledDot(dot.x, dot.y);
    surface.setPenWidth(1);
    surface.circle(dot.x, dot.y, kRingRadius, kBlack);
    surface.setColour(kBlack);
}

void drawLabel(DrawingSurface& surface, const PointTable& table, const DrawingCache& cache,
               int index, const QLocale& locale) {
    const std::optional<PlotPosition> at = cache.screenPosition(table, index);
    if (!at) {
        return;
    }
    const QByteArray text = labelText(table, index, locale).toUtf8();
    surface.text(static_cast<float>(at->x), static_cast<float>(at->y),
                 std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

}  // namespace quelmora
