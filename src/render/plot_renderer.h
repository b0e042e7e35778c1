#pragma once

#include <string>

#include <QLocale>

#include "data/point_table.h"
#include "render/drawing_cache.h"
#include "render/drawing_surface.h"
#include "render/render_settings.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

namespace quelmora {

/// Draws the frame: clears @p surface, draws the three axes from the corner projection with the
/// decorated axis names at their ends (cut as shownText cuts them), and the nine dotted lines of
/// the box when ShowAux is on. The frame is that of the box of @p extent (the unit cube by
/// default).
void Jiku(DrawingSurface& surface, const PointTable& table, const ViewState& view,
          const BoxExtent& extent = {});

/// Draws the lines of the frame of the box of @p extent without the names and without clearing:
/// the three axes solid, then the nine dotted lines of the box when ShowAux is on.
void drawFrameLines(DrawingSurface& surface, const ViewState& view, const BoxExtent& extent = {});

/// Draws every point 1..Count as DrawTea would, then the user's labels in the order they were
/// made at the stored screen positions (labels above Count are skipped). Returns the status line.
/// The points go to the surface as one batch (DrawingSurface::ringedDots), whose pixels equal
/// calling DrawTea on each point in index order; from DrawingCache::kSkipFrom points on, the
/// batch leaves out the dots that a later dot at the same centre covers (see DrawingCache).
/// Every point's ScreenX and ScreenY are those of DrawTea: stored below that many points, from
/// there on worked out where asked (DrawingCache::screenPosition). @p cache keeps the buffers and
/// the centres of this drawing for the next drawing and for DrawingCache::pointAt. The points
/// are placed in the box of @p extent; the dots are @p style's size, ringed from
/// kRingedFromDotSize on.
std::string Byoga(DrawingSurface& surface, PointTable& table, const ViewState& view,
                  const ColourScale& scale, const QLocale& locale, DrawingCache& cache,
                  const BoxExtent& extent = {}, const PlotStyle& style = {});
/// Byoga with a fresh cache.
std::string Byoga(DrawingSurface& surface, PointTable& table, const ViewState& view,
                  const ColourScale& scale, const QLocale& locale);

/// Draws the whole plot, Jiku then Byoga, and returns the status line: the one drawing of the
/// window and of a headless render alike. @p settings choose the box (boxExtent), whether the
/// ticks are drawn over the points (drawTicks), and the look and dot size (the clear look:
/// drawClearPlot); the defaults draw the plot as Jiku and Byoga do.
std::string drawPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                     const ColourScale& scale, const QLocale& locale, DrawingCache& cache,
                     const RenderSettings& settings = {});
/// drawPlot with a fresh cache.
std::string drawPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                     const ColourScale& scale, const QLocale& locale,
                     const RenderSettings& settings = {});

/// Draws the ticks of the three axes of the box of @p extent (axisTicks): a 4-pixel mark from the
/// axis away from the box and the tick's text beyond it on a white backing, moved inside the
/// plot where it would cross an edge. Drawn after the points, the marks before the texts, so no
/// dot or line crosses a text; a text that would cover an axis name or an earlier text is left
/// out. A table with no rows has no ticks.
void drawTicks(DrawingSurface& surface, const PointTable& table, const ViewState& view,
               const BoxExtent& extent);

/// Projects point @p i at (X, Y, z), stores the result as its ScreenX/ScreenY, and draws a
/// 9-pixel dot in its palette colour with a black ring of radius 5 around it.
void DrawTea(DrawingSurface& surface, PointTable& table, const ViewState& view,
             const ColourScale& scale, int i, double X, double Y, double z);

/// Draws the label text of point @p index (labelText, cut as shownText cuts it) with its top-left
/// corner at its screen position in the last drawing through @p cache.
void drawLabel(DrawingSurface& surface, const PointTable& table, const DrawingCache& cache,
               int index, const QLocale& locale);

}  // namespace quelmora
