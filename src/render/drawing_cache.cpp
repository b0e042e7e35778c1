#include "render/drawing_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "data/parallel_parts.h"
#include "render/drawing_threads.h"
#include "view/projection.h"

// A function marked so is compiled for AVX2 processors too, the version chosen as the program
// loads; a build with QUELMORA_NO_CLONES has the default version only.
#if defined(QUELMORA_NO_CLONES)
#define QUELMORA_AVX2_CLONE
#else
#define QUELMORA_AVX2_CLONE __attribute__((target_clones("avx2", "default")))
#endif

namespace quelmora {

namespace {

// The centre map: a cell per whole plot pixel of the 640 x 400 plot and of a margin around it
// wide enough that a dot centred beyond it shows no pixel of the plot (a dot and its ring reach
// 6 pixels from their centre).
constexpr int kPlotWidth = 640;
constexpr int kPlotHeight = 400;
constexpr int kMargin = 8;
constexpr int kMapWidth = kPlotWidth + (2 * kMargin);
constexpr int kMapHeight = kPlotHeight + (2 * kMargin);
constexpr int kMapCells = kMapWidth * kMapHeight;
constexpr std::size_t kMapWords = (static_cast<std::size_t>(kMapCells) + 63U) / 64U;
/// The cell of a point with no cell: not a number, or beyond the margin.
constexpr std::int32_t kNoCell = -1;

/// Points from which on the placing is split over several threads.
constexpr std::int32_t kThreadedFrom = 100000;

[[nodiscard]] bool taken(const std::vector<std::uint64_t>& bits, std::int32_t cell) {
    const auto at = static_cast<std::size_t>(cell);
    return ((bits[at / 64U] >> (at % 64U)) & 1U) != 0;
}

void take(std::vector<std::uint64_t>& bits, std::int32_t cell) {
    const auto at = static_cast<std::size_t>(cell);
    bits[at / 64U] |= std::uint64_t{1} << (at % 64U);
}

/// Points placed in one go, small enough for the per-block results to stay in the first-level
/// cache.
constexpr std::int32_t kBlock = 256;

/// Everything the placing of a point needs besides its file values.
struct Placing {
    std::array<AxisFactors, 3> axes;
    std::array<const double*, 3> values;  ///< the placed values of each axis, slots 0..Count
    ViewState view;
    BoxExtent extent;
};

/// Where a block of points lands, besides the screen positions.
struct BlockResult {
    std::array<std::int32_t, kBlock> cell{};
    std::array<std::int32_t, kBlock> colourIndex{};
};

// Normalisation (in the factor form of AxisScale), point projection, colour index and centre cell
// of @p n points; all of them free of branches, so that the loop vectorises where the processor
// allows.
QUELMORA_AVX2_CLONE void placeBlock(const Placing& placing, const double* __restrict xs,
                                    const double* __restrict ys, const double* __restrict zs,
                                    std::int32_t n, double* __restrict screenX,
                                    double* __restrict screenY, std::int32_t* __restrict cells,
                                    std::int32_t* __restrict colourIndexes) {
    const AxisFactors ax = placing.axes[0];
    const AxisFactors ay = placing.axes[1];
    const AxisFactors az = placing.axes[2];
    const ViewState view = placing.view;
    const BoxExtent extent = placing.extent;
    for (std::int32_t j = 0; j < n; ++j) {
        const double x = ax.normalised(xs[j]);
        const double y = ay.normalised(ys[j]);
        const double z = az.normalised(zs[j]);
        // The box scales where a point goes, not its colour; a scale of 1 changes no bit.
        const PlotPosition at = projectPoint(view, x * extent.x, y * extent.y, z * extent.z);
        screenX[j] = at.x;
        screenY[j] = at.y;
        colourIndexes[j] = colourIndex(z);
        const bool inside = at.x >= -kMargin && at.x < kPlotWidth + kMargin && at.y >= -kMargin &&
                            at.y < kPlotHeight + kMargin;
        const double column = inside ? at.x + kMargin : 0.0;
        const double row = inside ? at.y + kMargin : 0.0;
        const std::int32_t cell =
            static_cast<std::int32_t>(column) + (static_cast<std::int32_t>(row) * kMapWidth);
        cells[j] = inside ? cell : kNoCell;
    }
}

/// Places points first..first + n - 1 of @p placing.
void placeBlockAt(const Placing& placing, PointTable& table, std::size_t first, std::int32_t n,
                  BlockResult& block) {
    placeBlock(placing, placing.values[0] + first, placing.values[1] + first,
               placing.values[2] + first, n, table.ScreenX.data() + first,
               table.ScreenY.data() + first, block.cell.data(), block.colourIndex.data());
}

[[nodiscard]] Placing placingOf(const PointTable& table, const ViewState& view,
                                const BoxExtent& extent) {
    return {{table.scale(Axis::X).placed().factors(), table.scale(Axis::Y).placed().factors(),
             table.scale(Axis::Z).placed().factors()},
            {table.placedValues(Axis::X).data(), table.placedValues(Axis::Y).data(),
             table.placedValues(Axis::Z).data()},
            view,
            extent};
}

/// Splits points 1..count into @p parts runs, part p from first(p) to first(p + 1) - 1.
[[nodiscard]] std::int32_t partStart(std::int32_t count, int parts, int part) {
    return 1 + static_cast<std::int32_t>(static_cast<std::int64_t>(count) * part / parts);
}

}  // namespace

DrawingCache::DrawingCache() : m_threads(drawingThreads()) {}

void DrawingCache::setThreads(int threads) {
    m_threads = std::max(threads, 1);
}

std::span<const RingedDot> DrawingCache::placePoints(PointTable& table, const ViewState& view,
                                                     const ColourScale& scale, std::int32_t count,
                                                     const BoxExtent& extent) {
    count = std::max(count, 0);
    if (count >= m_skipFrom && count > 0) {
        placeShownDots(table, view, scale, count, extent);
    } else {
        placeEveryDot(table, view, scale, count, extent);
    }
    return m_dots;
}

void DrawingCache::placeEveryDot(PointTable& table, const ViewState& view, const ColourScale& scale,
                                 std::int32_t count, const BoxExtent& extent) {
    m_bookkeeping = Bookkeeping::EveryDot;
    m_dots.resize(static_cast<std::size_t>(count));
    const Placing placing = placingOf(table, view, extent);
    const int parts = count >= kThreadedFrom ? m_threads : 1;
    runParts(parts, [&](int part) {
        BlockResult block;
        const std::int32_t end = partStart(count, parts, part + 1);
        for (std::int32_t first = partStart(count, parts, part); first < end; first += kBlock) {
            const std::int32_t n = std::min(kBlock, end - first);
            const auto at = static_cast<std::size_t>(first);
            placeBlockAt(placing, table, at, n, block);
            for (std::int32_t j = 0; j < n; ++j) {
                const auto slot = at + static_cast<std::size_t>(j);
                m_dots[slot - 1] = {
                    static_cast<float>(table.ScreenX[slot]),
                    static_cast<float>(table.ScreenY[slot]),
                    colourAt(scale, block.colourIndex[static_cast<std::size_t>(j)])};
            }
        }
    });
}

void DrawingCache::placeShownDots(PointTable& table, const ViewState& view,
                                  const ColourScale& scale, std::int32_t count,
                                  const BoxExtent& extent) {
    m_bookkeeping = Bookkeeping::Centres;
    const int parts = count >= kThreadedFrom ? m_threads : 1;
    // Room for everything the parts keep is made here, so that they only fill it.
    m_partCentres.resize(static_cast<std::size_t>(parts));
    m_partShown.resize(static_cast<std::size_t>(parts));
    for (int part = 0; part < parts; ++part) {
        const auto at = static_cast<std::size_t>(part);
        m_partCentres[at].assign(kMapWords, 0U);
        m_partShown[at].clear();
        m_partShown[at].reserve(static_cast<std::size_t>(std::min(
            partStart(count, parts, part + 1) - partStart(count, parts, part), kMapCells)));
    }
    const Placing placing = placingOf(table, view, extent);

    // Each part places its run of points from the last block to the first and keeps, of every
    // centre, only the highest index it meets there.
    runParts(parts, [&](int part) {
        std::vector<std::uint64_t>& seen = m_partCentres[static_cast<std::size_t>(part)];
        std::vector<Shown>& shown = m_partShown[static_cast<std::size_t>(part)];
        BlockResult block;
        const std::int32_t begin = partStart(count, parts, part);
        const std::int32_t end = partStart(count, parts, part + 1);
        for (std::int32_t last = end; last > begin;) {
            const std::int32_t n = std::min(kBlock, last - begin);
            const std::int32_t first = last - n;
            const auto at = static_cast<std::size_t>(first);
            placeBlockAt(placing, table, at, n, block);
            for (std::int32_t j = n; j-- > 0;) {
                const std::int32_t cell = block.cell[static_cast<std::size_t>(j)];
                if (cell == kNoCell || taken(seen, cell)) {
                    continue;
                }
                take(seen, cell);
                shown.push_back({cell, first + j, block.colourIndex[static_cast<std::size_t>(j)]});
            }
            last = first;
        }
    });

    // The parts from the last to the first: a centre belongs to the highest index of all.
    m_shownCentres.assign(kMapWords, 0U);
    m_topmost.resize(static_cast<std::size_t>(kMapCells));
    m_dots.clear();
    for (int part = parts; part-- > 0;) {
        for (const Shown& point : m_partShown[static_cast<std::size_t>(part)]) {
            if (taken(m_shownCentres, point.centre)) {
                continue;
            }
            take(m_shownCentres, point.centre);
            m_topmost[static_cast<std::size_t>(point.centre)] = point.index;
            const int column = (point.centre % kMapWidth) - kMargin;
            const int row = (point.centre / kMapWidth) - kMargin;
            m_dots.push_back({static_cast<float>(column), static_cast<float>(row),
                              colourAt(scale, point.colourIndex)});
        }
    }
    std::reverse(m_dots.begin(), m_dots.end());
}

std::int32_t DrawingCache::pointAt(float x, float y) const {
    if (!(x >= 0.0F && x < kPlotWidth && y >= 0.0F && y < kPlotHeight)) {
        return 0;
    }
    const auto column = static_cast<int>(std::floor(x));
    const auto row = static_cast<int>(std::floor(y));
    constexpr int kReach = kHoverRadius * kHoverRadius;
    if (m_bookkeeping == Bookkeeping::EveryDot) {
        for (std::size_t i = m_dots.size(); i-- > 0;) {
            const double across = static_cast<double>(m_dots[i].x) - column;
            const double down = static_cast<double>(m_dots[i].y) - row;
            if ((across * across) + (down * down) <= kReach) {
                return static_cast<std::int32_t>(i + 1);
            }
        }
        return 0;
    }
    std::int32_t topmost = 0;
    for (int down = -kHoverRadius; down <= kHoverRadius; ++down) {
        for (int across = -kHoverRadius; across <= kHoverRadius; ++across) {
            if ((across * across) + (down * down) > kReach) {
                continue;
            }
            const int cell = (column + across + kMargin) + ((row + down + kMargin) * kMapWidth);
            if (taken(m_shownCentres, cell)) {
                topmost = std::max(topmost, m_topmost[static_cast<std::size_t>(cell)]);
            }
        }
    }
    return topmost;
}

}  // namespace quelmora
