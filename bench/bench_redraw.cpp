// Benchmarks: redraw of the frame and every point, as on each mouse move of a drag, and the
// hover hit test after a drawing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include <QLocale>

#include "data/axis_scales.h"
#include "data/point_table.h"
#include "random_table.h"
#include "render/drag_subset.h"
#include "render/drawing_cache.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

namespace {

using namespace quelmora;

/// Times the window's drawing (Jiku then Byoga) of @p table in the start view into @p surface,
/// with the window's drawing cache kept from one drawing to the next.
void timeDrawing(benchmark::State& state, PointTable& table, RasterSurface& surface,
                 const RenderSettings& settings = {}) {
    const ViewState view;
    ColourScale scale;
    fillPalette(scale);
    DrawingCache cache;
    const QLocale locale;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        benchmark::DoNotOptimize(drawPlot(surface, table, view, scale, locale, cache, settings));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table.Count));
}

/// Draws range(0) random points into the plot image at @p drawingScale.
void redraw(benchmark::State& state, double drawingScale) {
    PointTable table =
        bench::randomTable(static_cast<std::size_t>(state.range(0)), {"x", "y", "z"});
    RasterSurface surface(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight, drawingScale);
    timeDrawing(state, table, surface);
}

void BM_Redraw(benchmark::State& state) {
    redraw(state, 1.0);
}

// As on a screen of twice the density: 1280 x 800 device pixels.
void BM_RedrawScale2(benchmark::State& state) {
    redraw(state, 2.0);
}

// A drawing whose x axis name and one labelled point's label are 100 MB each, as a file with such
// a header and row gives.
void BM_RedrawHugeName(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    constexpr std::size_t kHuge = 100000000;
    PointTable table = bench::randomTable(count - 1, {"x", "y", "z"});
    table.appendPoint(std::string(kHuge, 'L'), 0.5, 0.5, 0.5);
    table.AxisName[0] = std::string(kHuge, 'X') + "(0-1)";
    (void)table.addLabel(static_cast<std::int32_t>(count));
    RasterSurface surface;
    timeDrawing(state, table, surface);
}

// As BM_Redraw, with one scale for all axes, a base-10 z axis and ticks: a cloud over a 4 x 4
// base whose z spans four decades, so that the box stays about a cube and as many dots show as
// in BM_Redraw.
void BM_RedrawScaled(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    PointTable loaded;
    loaded.reserve(count, count * 4);
    std::mt19937 random(42U);
    std::uniform_real_distribution<double> base(0.0, 4.0);
    std::uniform_real_distribution<double> decades(0.0, 4.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = base(random);
        const double y = base(random);
        const double z = std::pow(10.0, decades(random));
        loaded.appendPoint(std::to_string(i + 1), x, y, z);
    }
    loaded.AxisName = {"x", "y", "z"};
    loaded.XMax = 4.0;
    loaded.YMax = 4.0;
    loaded.ZMin = 1.0;
    loaded.ZMax = 10000.0;
    AxisScaling logZ;
    logZ.logarithmic[2] = true;
    PointTable table = applyScaling(std::move(loaded), logZ);
    RasterSurface surface;
    timeDrawing(state, table, surface, {Aspect::Equal, true});
}

// A drag's frames over range(0) random points: the view turns a degree before every drawing of
// the drag's part of them (dragSubset, as the window draws while the button is held), and once at
// the end every point is drawn, as when the button is let go. A table is made once a size.
void BM_DragSubset(benchmark::State& state) {
    PointTable table =
        bench::randomTable(static_cast<std::size_t>(state.range(0)), {"x", "y", "z"});
    const PointTable subset = dragSubset(table, 2000000);
    PointTable drawn = subset;
    ViewState view;
    ColourScale scale;
    fillPalette(scale);
    RasterSurface surface;
    DrawingCache cache;
    const QLocale locale;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        rotate(view, 1.0, 0.0);
        benchmark::DoNotOptimize(drawPlot(surface, drawn, view, scale, locale, cache));
        benchmark::ClobberMemory();
    }
    DrawingCache released;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(drawPlot(surface, table, view, scale, locale, released));
    state.counters["release_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["part_points"] = subset.Count;
}

// The point under the pointer after a drawing, at positions spread over the plot.
void BM_Hover(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    PointTable table = bench::randomTable(count, {"x", "y", "z"});
    const ViewState view;
    ColourScale scale;
    fillPalette(scale);
    RasterSurface surface;
    DrawingCache cache;
    (void)drawPlot(surface, table, view, scale, QLocale(), cache);
    std::mt19937 random(5U);
    std::uniform_real_distribution<float> across(0.0F, 640.0F);
    std::uniform_real_distribution<float> down(0.0F, 400.0F);
    std::int64_t found = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        found += cache.pointAt(across(random), down(random)) > 0 ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
    state.counters["found_share"] =
        static_cast<double>(found) /
        static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}

}  // namespace

BENCHMARK(BM_Redraw)->Arg(10000)->Arg(100000)->Arg(1000000)->Arg(4000000)->Arg(10000000)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_RedrawScaled)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawScale2)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawHugeName)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragSubset)
    ->Arg(20000000)
    ->Arg(100000000)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hover)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
