// Benchmarks: redraw of the frame and every point, as on each mouse move of a drag.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include <QLocale>

#include "data/point_table.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

namespace {

using namespace quelmora;

// Random normalised points in the start view, drawn with Jiku then Byoga into the plot image.
void BM_Redraw(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    PointTable table;
    table.reserve(count, count * 4);
    std::mt19937 random(42U);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = unit(random);
        const double y = unit(random);
        const double z = unit(random);
        table.appendPoint(std::to_string(i + 1), x, y, z);
    }
    table.AxisName = {"x", "y", "z"};
    const ViewState view;
    ColourScale scale;
    fillPalette(scale);
    RasterSurface surface;
    const QLocale locale;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        Jiku(surface, table, view);
        benchmark::DoNotOptimize(Byoga(surface, table, view, scale, locale));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

}  // namespace

BENCHMARK(BM_Redraw)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
