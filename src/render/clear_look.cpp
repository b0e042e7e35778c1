/*
 * Lays out and draws the plot with its texts on backings. frameView chooses origin and scale
 * beforehand, and drawClearPlot draws with the view it is given; both size and offset axis names
 * through backedTextSize and nameReach, so the room reserved matches the room used. While drawing,
 * each text's final box joins a list that movedAside checks, so earlier texts keep their place:
 * axis names first, then labels in list order. The dots have to be placed through the cache before
 * the labels ask it for their positions.
 */
#include "render/clear_look.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include <QFontMetricsF>
#include <QGuiApplication>

#include "render/label_text.h"
#include "render/plot_renderer.h"
#include "render/shown_text.h"
#include "render/status_line.h"
#include "view/framing.h"
#include "view/projection.h"

namespace quelmora {

namespace {

/// The unit-cube ends of the x, y and z axes.
constexpr std::array<std::array<double, 3>, 3> kAxisEnds{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

/// Tries of other places for a label that overlaps a text before it.
constexpr int kLabelTries = 6;

/// Where a name box of @p size goes from the axis end at @p end: away from the cube's centre at
/// @p centre on each side, kNameGap from the end. As offsets from the end.
[[nodiscard]] FramedPoint nameReach(PlotPosition end, PlotPosition centre, TextBox size) {
    // Offsets are signed, with left below right: a name 40 wide spans 3 to 43 right of its end, or
    // -43 to -3 on the other side. An end level with the centre counts as right or below.
    FramedPoint reach;
    if (end.x >= centre.x) {
        reach.left = kNameGap;
        reach.right = kNameGap + size.width;
    } else {
        reach.left = -kNameGap - size.width;
        reach.right = -kNameGap;
    }
    if (end.y >= centre.y) {
        reach.top = kNameGap;
        reach.bottom = kNameGap + size.height;
    } else {
        reach.top = -kNameGap - size.height;
        reach.bottom = -kNameGap;
    }
    return reach;
}

[[nodiscard]] QByteArray nameOf(const PointTable& table, std::size_t axis) {
    return shownText(table.AxisName.at(axis)).toUtf8();
}

// The view borrows the bytes, so they must outlive its use; a temporary lasts only to the end of
// the full expression.
[[nodiscard]] std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

/// @p box moved inside the plot where it can be (its top-left corner first).
[[nodiscard]] TextBox keptInside(TextBox box, int plotWidth, int plotHeight) {
    // The lower bound is applied last, so a box too large for the plot starts at 0 and keeps the
    // start of its text: 120 wide at 30 in a plot of 100 goes to -20, then 0.
    box.x = std::max(std::min(box.x, plotWidth - box.width), 0.0);
    box.y = std::max(std::min(box.y, plotHeight - box.height), 0.0);
    return box;
}

void drawBacked(DrawingSurface& surface, const TextBox& box, std::string_view text) {
    surface.fillRect(static_cast<float>(box.x), static_cast<float>(box.y),
                     static_cast<float>(box.width), static_cast<float>(box.height), kBackingColour);
    surface.text(static_cast<float>(box.x + kBackingPadding),
                 static_cast<float>(box.y + kBackingPadding), text);
}

/// The pixels a dot of @p style and its ring reach from its centre.
[[nodiscard]] double dotReach(const PlotStyle& style) {
    return std::max(style.dotSize / 2.0, static_cast<double>(ringRadiusFor(style.dotSize))) + 1.0;
}

}  // namespace

TextBox backedTextSize(std::string_view text) {
    const QFontMetricsF metrics(QGuiApplication::font());
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Whole pixels, so that the backing covers every pixel the text may touch.
    return {0.0, 0.0, std::ceil(metrics.horizontalAdvance(shown)) + (2.0 * kBackingPadding),
            std::ceil(metrics.height()) + (2.0 * kBackingPadding)};
}

PlotPosition boxCentre(const ViewState& view, const BoxExtent& extent) {
    return projectUnrounded(view, 0.5 * extent.x, 0.5 * extent.y, 0.5 * extent.z);
}

void frameView(ViewState& view, const PointTable& table, const PlotStyle& style,
               const BoxExtent& extent) {
    // A copy at scale 1 serves to tell which side of the centre each axis end lies on; nameReach
    // takes nothing else from the projected positions.
    ViewState unit = view;
    setOrigin(unit, 0.0, 0.0);
    setSize(unit, 1.0);
    const PlotPosition centre = boxCentre(unit, extent);
    const double reach = dotReach(style);
    std::vector<FramedPoint> points;
    points.reserve(8 + kAxisEnds.size());
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 2, 1 and 0 of the corner number pick x, y and z: corner 5 (binary 101) is at full
        // x, zero y and full z.
        points.push_back({extent.x * ((corner >> 2) & 1), extent.y * ((corner >> 1) & 1),
                          extent.z * (corner & 1), -reach, reach, -reach, reach});
    }
    for (std::size_t axis = 0; axis < kAxisEnds.size(); ++axis) {
        const double x = kAxisEnds.at(axis)[0] * extent.x;
        const double y = kAxisEnds.at(axis)[1] * extent.y;
        const double z = kAxisEnds.at(axis)[2] * extent.z;
        if (nameOf(table, axis).isEmpty()) {
            continue;
        }
        // nameReach fills in only the pixel offsets; the axis end they belong to is set below.
        FramedPoint name = nameReach(projectUnrounded(unit, x, y, z), centre,
                                     backedTextSize(viewOf(nameOf(table, axis))));
        name.x = x;
        name.y = y;
        name.z = z;
        points.push_back(name);
    }
    fitView(view, points, kFrameMargin);
}

TextBox labelPlace(double x, double y, TextBox size, const PlotStyle& style, int plotWidth,
                   int plotHeight, const std::vector<TextBox>& taken) {
    const double reach = dotReach(style);
    TextBox first = size;
    first.x = x + reach;
    first.y = y - (size.height / 2.0);
    // With x 90, reach 5 and width 30 in a plot of 100, the right side would end at 125, so the
    // box starts at 55 instead.
    if (first.x + first.width > plotWidth) {
        first.x = x - reach - size.width;
    }
    // This comes before movedAside, which changes only y and so relies on x being settled.
    first = keptInside(first, plotWidth, plotHeight);
    return movedAside(first, plotHeight, taken);
}

TextBox movedAside(const TextBox& box, int plotHeight, const std::vector<TextBox>& taken) {
    const auto free = [&](const TextBox& place) {
        return std::none_of(taken.begin(), taken.end(),
                            [&](const TextBox& other) { return place.overlaps(other); });
    };
    if (free(box)) {
        return box;
    }
    // Down one height, up one, down two, ...
    for (int step = 1; step <= kLabelTries; ++step) {
        TextBox moved = box;
        const int steps = (step + 1) / 2;
        // From y 50 with height 20 the tries are 70, 30, 90, 10, 110 and -10.
        moved.y += (step % 2 == 1 ? 1.0 : -1.0) * steps * box.height;
        if (moved.y < 0.0 || moved.y + moved.height > plotHeight) {
            // Goes on rather than stopping, because the other direction may still have room.
            continue;
        }
        if (free(moved)) {
            return moved;
        }
    }
    // An overlapping text is preferred to a missing one.
    return box;
}

std::string drawClearPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                          const ColourScale& scale, const QLocale& locale, DrawingCache& cache,
                          const RenderSettings& settings) {
    const PlotStyle& style = settings.style;
    const BoxExtent extent = boxExtent(table, settings.aspect);
    surface.clear();
    drawFrameLines(surface, view, extent);
    std::string status = statusLine(view);

    const std::span<const RingedDot> dots =
        cache.placePointsFarToNear(table, view, scale, table.Count, extent);
    if (!dots.empty()) {
        surface.ringedDots(dots, style.dotSize, ringRadiusFor(style.dotSize), kBlack);
    }
    // Ticks are drawn over the dots but not entered in taken, so names and labels may cover them.
    drawTicks(surface, table, view, extent);

    std::vector<TextBox> taken;
    const PlotPosition centre = boxCentre(view, extent);
    for (std::size_t axis = 0; axis < kAxisEnds.size(); ++axis) {
        const double x = kAxisEnds.at(axis)[0] * extent.x;
        const double y = kAxisEnds.at(axis)[1] * extent.y;
        const double z = kAxisEnds.at(axis)[2] * extent.z;
        const QByteArray name = nameOf(table, axis);
        if (name.isEmpty()) {
            continue;
        }
        const PlotPosition end = projectUnrounded(view, x, y, z);
        TextBox box = backedTextSize(viewOf(name));
        const FramedPoint reach = nameReach(end, centre, box);
        box.x = end.x + reach.left;
        box.y = end.y + reach.top;
        // Clamping comes first so that the search for a free place starts from a box inside the
        // plot.
        box = movedAside(keptInside(box, view.plotWidth, view.plotHeight), view.plotHeight, taken);
        drawBacked(surface, box, viewOf(name));
        taken.push_back(box);
    }

    // LabelList counts from 1. Where two labels compete for a place, the earlier one in the list
    // gets it.
    for (std::int32_t k = 1; k <= table.LabelCount(); ++k) {
        const std::int32_t index = table.LabelList(k);
        const std::optional<PlotPosition> at = cache.screenPosition(table, index);
        // A point without a screen position gets no label and takes up no room.
        if (!at) {
            continue;
        }
        const QByteArray text = labelText(table, index, locale).toUtf8();
        const TextBox box = labelPlace(at->x, at->y, backedTextSize(viewOf(text)), style,
                                       view.plotWidth, view.plotHeight, taken);
        drawBacked(surface, box, viewOf(text));
        taken.push_back(box);
    }
    return status;
}

}  // namespace quelmora
