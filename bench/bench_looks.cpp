// Benchmarks: redraw of every point in the plain and the clear look, on today's plot and on a
// 1920 x 1080 one, with the view still (the depth order kept) and turning (sorted every time).

#include <benchmark/benchmark.h>

#include <random>
#include <span>
#include <string>

#include <QLocale>

#include "data/point_table.h"
#include "random_table.h"
#include "render/clear_look.h"
#include "render/drawing_cache.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

namespace {

using namespace quelmora;

enum class Turning { No, Yes };
/// Whether the view is framed as the clear look frames it, whatever the look.
enum class Framed { AsTheLook, Yes };

/// Draws range(0) random points on a range(1) x range(2) plot in @p look, from the start view
/// of that plot (framed in the clear look, or with Framed::Yes in either); with Turning::Yes
/// the view turns a degree before every drawing, as on each mouse move of a drag.
void redrawLook(benchmark::State& state, Look look, Turning turning,
                Framed framed = Framed::AsTheLook) {
    PointTable table = bench::randomTable(static_cast<std::size_t>(state.range(0)),
                                          {"x(0-1)", "y(0-1)", "z(0-1)"});
    const auto width = static_cast<int>(state.range(1));
    const auto height = static_cast<int>(state.range(2));
    ViewState view = startView(width, height);
    const PlotStyle style{look, kDefaultDotSize};
    RenderSettings settings;
    settings.style = style;
    if (look == Look::Clear || framed == Framed::Yes) {
        frameView(view, table, PlotStyle{Look::Clear, kDefaultDotSize});
    }
    RasterSurface surface(width, height);
    ColourScale scale;
    fillPalette(scale);
    DrawingCache cache;
    const QLocale locale;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        if (turning == Turning::Yes) {
            rotate(view, 1.0, 0.0);
        }
        benchmark::DoNotOptimize(drawPlot(surface, table, view, scale, locale, cache, settings));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table.Count));
}

void BM_RedrawPlain(benchmark::State& state) {
    redrawLook(state, Look::Plain, Turning::No);
}

void BM_RedrawClear(benchmark::State& state) {
    redrawLook(state, Look::Clear, Turning::No);
}

/// The plain look on the view the clear look draws: what the clear look's depth order costs
/// beside its framing.
void BM_RedrawPlainFramed(benchmark::State& state) {
    redrawLook(state, Look::Plain, Turning::No, Framed::Yes);
}

void BM_RedrawPlainTurning(benchmark::State& state) {
    redrawLook(state, Look::Plain, Turning::Yes);
}

void BM_RedrawClearTurning(benchmark::State& state) {
    redrawLook(state, Look::Clear, Turning::Yes);
}

enum class Stage { Placing, Drawing };

/// One stage of BM_RedrawPlain alone: the placing of the points into dots (DrawingCache), or
/// the drawing of those dots (RasterSurface::ringedDots), with the view still.
void plainStage(benchmark::State& state, Stage stage) {
    PointTable table = bench::randomTable(static_cast<std::size_t>(state.range(0)),
                                          {"x(0-1)", "y(0-1)", "z(0-1)"});
    const auto width = static_cast<int>(state.range(1));
    const auto height = static_cast<int>(state.range(2));
    const ViewState view = startView(width, height);
    RasterSurface surface(width, height);
    ColourScale scale;
    fillPalette(scale);
    DrawingCache cache;
    std::span<const RingedDot> dots = cache.placePoints(table, view, scale, table.Count);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        if (stage == Stage::Placing) {
            dots = cache.placePoints(table, view, scale, table.Count);
        } else {
            surface.ringedDots(dots, kDefaultDotSize, ringRadiusFor(kDefaultDotSize), kBlack);
        }
        benchmark::DoNotOptimize(dots.data());
        benchmark::ClobberMemory();
    }
    state.counters["dots"] = static_cast<double>(dots.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table.Count));
}

void BM_PlainPlacing(benchmark::State& state) {
    plainStage(state, Stage::Placing);
}

void BM_PlainDrawing(benchmark::State& state) {
    plainStage(state, Stage::Drawing);
}

void plotSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({1000000, 640, 400})->Args({1000000, 1920, 1080});
    benchmark->ArgNames({"points", "width", "height"})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_RedrawPlain)->Apply(plotSizes);
BENCHMARK(BM_RedrawClear)->Apply(plotSizes);
BENCHMARK(BM_RedrawPlainFramed)->Apply(plotSizes);
BENCHMARK(BM_RedrawPlainTurning)->Apply(plotSizes);
BENCHMARK(BM_PlainPlacing)->Apply(plotSizes);
BENCHMARK(BM_PlainDrawing)->Apply(plotSizes);
BENCHMARK(BM_RedrawClearTurning)->Apply(plotSizes);
