#pragma once

#include <string>

#include <QLocale>

#include "data/point_table.h"
#include "render/drawing_cache.h"
#include "render/drawing_surface.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

namespace quelmora {

/// Draws the frame: clears @p surface, draws the three axes from the corner projection with the
/// decorated axis names at their ends (cut as shownText cuts them), and the nine dotted lines of
/// the box when ShowAux is on.
void Jiku(DrawingSurface& surface, const PointTable& table, const ViewState& view);

/// Draws every point 1..Count as DrawTea would, then the user's labels in the order they were
/// made at the stored screen positions (labels above Count are skipped). Returns the status line.
/// The points go to the surface as one batch (DrawingSurface::ringedDots), whose pixels equal
/// calling DrawTea on each point in index order; from DrawingCache::kSkipFrom points on, the
/// batch leaves out the dots that a later dot at the same centre covers (see DrawingCache).
/// Every point's ScreenX and ScreenY are stored all the same. @p cache keeps the buffers and
/// the centres of this drawing for the next drawing and for DrawingCache::pointAt.
std::string Byoga(DrawingSurface& surface, PointTable& table, const ViewState& view,
                  const ColourScale& scale, const QLocale& locale, DrawingCache& cache);
/// Byoga with a fresh cache.
std::string Byoga(DrawingSurface& surface, PointTable& table, const ViewState& view,
                  const ColourScale& scale, const QLocale& locale);

/// Draws the whole plot, Jiku then Byoga, and returns the status line: the one drawing of the
/// window and of a headless render alike.
std::string drawPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                     const ColourScale& scale, const QLocale& locale, DrawingCache& cache);
/// drawPlot with a fresh cache.
std::string drawPlot(DrawingSurface& surface, PointTable& table, const ViewState& view,
                     const ColourScale& scale, const QLocale& locale);

/// Projects point @p i at (X, Y, z), stores the result as its ScreenX/ScreenY, and draws a
/// 9-pixel dot in its palette colour with a black ring of radius 5 around it.
void DrawTea(DrawingSurface& surface, PointTable& table, const ViewState& view,
             const ColourScale& scale, int i, double X, double Y, double z);

/// Draws the label text of point @p index (labelText, cut as shownText cuts it) with its top-left
/// corner at its stored screen position.
void drawLabel(DrawingSurface& surface, const PointTable& table, int index, const QLocale& locale);

}  // namespace quelmora
