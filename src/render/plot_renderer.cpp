#include "render/plot_renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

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

}  // namespace

void Jiku(DrawingSurface& surface, const PointTable& table, const ViewState& view) {
    surface.clear();
    const PlotPosition origin = projectCorner(view, 0, 0, 0);
    const std::array<PlotPosition, 3> ends{
        projectCorner(view, 1, 0, 0), projectCorner(view, 0, 1, 0), projectCorner(view, 0, 0, 1)};
    for (std::size_t axis = 0; axis < ends.size(); ++axis) {
        lineBetween(surface, origin, ends[axis]);
        const QByteArray name = shownText(table.AxisName[axis]).toUtf8();
        surface.text(static_cast<float>(ends[axis].x), static_cast<float>(ends[axis].y),
                     std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    }
    if (view.ShowAux) {
        surface.setLineStyle(LineStyle::Dotted);
        for (const auto& [from, to] : kAuxEdges) {
            lineBetween(surface, projectCorner(view, from.x, from.y, from.z),
                        projectCorner(view, to.x, to.y, to.z));
        }
        surface.setLineStyle(LineStyle::Solid);
    }
}

std::string Byoga(DrawingSurface& surface, PointTable& table, const ViewState& view,
                  const ColourScale& scale, const QLocale& locale, DrawingCache& cache) {
    std::string status = statusLine(view);

    // One batch for all points: it gives the pixels of DrawTea on each in turn, and a surface
    // may draw a whole batch in any order that keeps them.
    sizeScreenColumns(table);
    const std::span<const RingedDot> dots =
        cache.placePoints(table, view, scale, table.placedPoints());
    if (!dots.empty()) {
        surface.ringedDots(dots, kDotWidth, kRingRadius, kBlack);
    }

    // A labelled row that this table does not hold has index 0 and is not drawn.
    for (std::int32_t k = 1; k <= table.LabelCount(); ++k) {
        drawLabel(surface, table, table.LabelList(k), locale);
    }
    return status;
}

std::string Byoga(DrawingSurface& surface, PointTable& table, const ViewState& view,
                  const ColourScale& scale, const QLocale& locale) {
    DrawingCache cache;
    return Byoga(surface, table, view, scale, locale, cache);
}

std::string drawPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                     const ColourScale& scale, const QLocale& locale, DrawingCache& cache) {
    Jiku(surface, table, view);
    return Byoga(surface, table, view, scale, locale, cache);
}

std::string drawPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                     const ColourScale& scale, const QLocale& locale) {
    DrawingCache cache;
    return drawPlot(surface, table, view, scale, locale, cache);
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

void drawLabel(DrawingSurface& surface, const PointTable& table, int index, const QLocale& locale) {
    if (index < 1 || index > table.placedPoints()) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    const QByteArray text = labelText(table, index, locale).toUtf8();
    surface.text(static_cast<float>(table.ScreenX[at]), static_cast<float>(table.ScreenY[at]),
                 std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

}  // namespace quelmora
