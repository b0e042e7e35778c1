#include "render/drawing_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "data/parallel_parts.h"
#include "render/dot_stamp.h"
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

// The centre map: a cell per whole plot pixel of the view's plot and of a margin around it
// wide enough that a dot centred beyond it shows no pixel of the plot (the widest dot and its
// ring reach 8 pixels from their centre, plot_style.h).
constexpr int kMargin = 8;

/// Points from which on the placing is split over several threads.
constexpr std::int32_t kThreadedFrom = 100000;
/// Points whose centres the covered-dot check tests together before meeting them one by one.
constexpr std::int32_t kGroup = 8;
/// The groups are tested in a chunk after one in which fewer than one point in this many found
/// a new centre: then most groups find none.
constexpr std::size_t kGroupedBelow = 16;

/// Where a point comes in a far-to-near drawing: its depth level above its index, so that the
/// keys of the points grow in the order they are drawn.
[[nodiscard]] constexpr std::uint64_t depthKey(std::int32_t level, std::int32_t index) {
    return (static_cast<std::uint64_t>(level) << 32U) | static_cast<std::uint32_t>(index);
}

/// The depth key of a point with its colour index in the lowest bits, below those of its
/// index: the keys grow in the same order.
constexpr unsigned kColourBits = 8;
static_assert(ColourScale::kUsed <= (1 << kColourBits));
[[nodiscard]] constexpr std::uint64_t colouredDepthKey(std::int32_t level, std::int32_t index,
                                                       std::int32_t colour) {
    return (depthKey(level, index) << kColourBits) | static_cast<std::uint32_t>(colour);
}

[[nodiscard]] bool taken(std::span<const std::uint64_t> bits, std::int32_t cell) {
    const auto at = static_cast<std::size_t>(cell);
    return ((bits[at / 64U] >> (at % 64U)) & 1U) != 0;
}

void take(std::span<std::uint64_t> bits, std::int32_t cell) {
    const auto at = static_cast<std::size_t>(cell);
    bits[at / 64U] |= std::uint64_t{1} << (at % 64U);
}

/// The size of the centre map of a plot.
struct CentreMap {
    int plotWidth = 0;
    int plotHeight = 0;
    int width = 0;  ///< cells per row
    int cells = 0;
    std::size_t words = 0;  ///< 64-bit words of a bit per cell
};

[[nodiscard]] CentreMap centreMapOf(int plotWidth, int plotHeight) {
    CentreMap map{plotWidth, plotHeight, plotWidth + (2 * kMargin), 0, 0};
    map.cells = map.width * (plotHeight + (2 * kMargin));
    map.words = (static_cast<std::size_t>(map.cells) + 63U) / 64U;
    return map;
}

/// Where cells of @p map put their dots: each cell's plot position, worked out without a division.
class CellPlaces {
public:
    explicit CellPlaces(const CentreMap& map) : m_width(map.width), m_perRow(1.0 / map.width) {}

    /// The dot at the centre of cell @p cell, of colour @p colour.
    [[nodiscard]] RingedDot dotAt(std::int32_t cell, Colour colour) const {
        // The cell is whole and below 2^31, its row below the map's height, so
        // (cell + 0.5) / width lies at least 0.5 / width from a whole number and a product by
        // the reciprocal rounds down to the same row.
        const auto row = static_cast<int>((cell + 0.5) * m_perRow);
        const int column = cell - (row * m_width);
        return {static_cast<float>(column - kMargin), static_cast<float>(row - kMargin), colour};
    }

private:
    int m_width;
    double m_perRow;
};

#if defined(__x86_64__)
// GCC takes the undefined vectors that several of its AVX-512 intrinsics start from for values
// that may be read uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
/// Whether the drawing may use the vector instructions meetVectors takes.
[[nodiscard]] bool vectorMeeting() {
    static const bool has = avx512Drawing() && __builtin_cpu_supports("avx512cd") != 0;
    return has;
}

/// The meeting of placeShownDots on points j - 1 down to 0 of a chunk, 16 at a time, each met
/// as the point-by-point meeting meets it: written as the next kept point, the count moving on
/// only past a centre not seen before. The centre bits of a run of 16 points are read and
/// written at once, so it stops before a run that meets a word of them twice. @p kept holds the
/// kept points' centre cells and indexes in pairs, and has, like @p keptColours, room for 16
/// more than are kept. Returns the points still to meet: fewer than 16, or that run and those
/// before it.
__attribute__((target("avx512f,avx512cd"))) std::int32_t meetVectors(
    const std::int32_t* cells, const std::uint8_t* chunkColours, std::int32_t first, std::int32_t j,
    std::uint64_t* seen, std::int32_t* kept, std::uint8_t* keptColours, std::size_t& count) {
    const __m512i reversed = _mm512_set_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i lanes = _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i one = _mm512_set1_epi64(1);
    const __m512i bitOfWord = _mm512_set1_epi32(63);
    for (; j >= 16; j -= 16) {
        // Lane l holds point j - 1 - l of the chunk, so that the lanes go from the last point on.
        const __m512i cell = _mm512_permutexvar_epi32(reversed, _mm512_loadu_si512(cells + j - 16));
        const __m512i word = _mm512_srli_epi32(cell, 6);
        const __m512i sameWord = _mm512_conflict_epi32(word);
        if (_mm512_test_epi32_mask(sameWord, sameWord) != 0) {
            break;
        }
        // The words and bits of lanes 0..7 and 8..15, as 64-bit lanes.
        const __m256i wordLow = _mm512_castsi512_si256(word);
        const __m256i wordHigh = _mm512_extracti64x4_epi64(word, 1);
        const __m512i bit = _mm512_and_si512(cell, bitOfWord);
        const __m512i maskLow =
            _mm512_sllv_epi64(one, _mm512_cvtepu32_epi64(_mm512_castsi512_si256(bit)));
        const __m512i maskHigh =
            _mm512_sllv_epi64(one, _mm512_cvtepu32_epi64(_mm512_extracti64x4_epi64(bit, 1)));
        const __m512i wasLow = _mm512_i32gather_epi64(wordLow, seen, 8);
        const __m512i wasHigh = _mm512_i32gather_epi64(wordHigh, seen, 8);
        const __mmask8 newLow = _mm512_testn_epi64_mask(wasLow, maskLow);
        const __mmask8 newHigh = _mm512_testn_epi64_mask(wasHigh, maskHigh);
        _mm512_i32scatter_epi64(seen, wordLow, _mm512_or_si512(wasLow, maskLow), 8);
        _mm512_i32scatter_epi64(seen, wordHigh, _mm512_or_si512(wasHigh, maskHigh), 8);
        // The kept ones, each its cell and, above it, its index.
        const __m512i index = _mm512_sub_epi32(_mm512_set1_epi32(first + j - 1), lanes);
        const __m512i pairsLow = _mm512_or_si512(
            _mm512_cvtepu32_epi64(_mm512_castsi512_si256(cell)),
            _mm512_slli_epi64(_mm512_cvtepu32_epi64(_mm512_castsi512_si256(index)), 32));
        const __m512i pairsHigh = _mm512_or_si512(
            _mm512_cvtepu32_epi64(_mm512_extracti64x4_epi64(cell, 1)),
            _mm512_slli_epi64(_mm512_cvtepu32_epi64(_mm512_extracti64x4_epi64(index, 1)), 32));
        const auto lowKept = static_cast<std::size_t>(std::popcount(static_cast<unsigned>(newLow)));
        _mm512_storeu_si512(kept + (2 * count), _mm512_maskz_compress_epi64(newLow, pairsLow));
        _mm512_storeu_si512(kept + (2 * (count + lowKept)),
                            _mm512_maskz_compress_epi64(newHigh, pairsHigh));
        const auto isNew = static_cast<__mmask16>(static_cast<unsigned>(newLow) |
                                                  (static_cast<unsigned>(newHigh) << 8U));
        const __m512i colour = _mm512_permutexvar_epi32(
            reversed, _mm512_cvtepu8_epi32(_mm_loadu_si128(
                          reinterpret_cast<const __m128i*>(chunkColours + j - 16))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(keptColours + count),
                         _mm512_cvtepi32_epi8(_mm512_maskz_compress_epi32(isNew, colour)));
        count += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(isNew)));
    }
    return j;
}
#pragma GCC diagnostic pop
#endif

/// Points placed in one go, small enough for the per-block results to stay in the first-level
/// cache.
constexpr std::int32_t kBlock = 256;

/// Everything the placing of a point needs besides its file values.
struct Placing {
    std::array<AxisFactors, 3> axes;
    std::array<const double*, 3> values;  ///< the placed values of each axis, slots 0..Count
    ViewState view;
    BoxExtent extent;
    CentreMap map;
};

/// Where a block of points lands, besides the screen positions.
struct BlockResult {
    std::array<std::int32_t, kBlock> cell{};
    std::array<std::int32_t, kBlock> colourIndex{};
};

/// What a placing stores of each point besides its cell: its screen position and colour index,
/// nothing, or its colour index alone.
enum class Positions { Store, Skip, ColoursOnly };

// Normalisation (in the factor form of AxisScale), point projection and centre cell of @p n
// points, and with Positions::Store their screen positions and colour indexes; all of them free
// of branches, so that the loop vectorises where the processor allows.
template <Positions kPositions>
[[gnu::always_inline]] inline void placeBlockBody(
    const Placing& placing, const double* __restrict xs, const double* __restrict ys,
    const double* __restrict zs, std::int32_t n, double* __restrict screenX,
    double* __restrict screenY, std::int32_t* __restrict cells,
    std::int32_t* __restrict colourIndexes, std::uint8_t* __restrict colours = nullptr) {
    const AxisFactors ax = placing.axes[0];
    const AxisFactors ay = placing.axes[1];
    const AxisFactors az = placing.axes[2];
    const ViewState view = placing.view;
    const BoxExtent extent = placing.extent;
    const int plotWidth = placing.map.plotWidth;
    const int plotHeight = placing.map.plotHeight;
    const int mapWidth = placing.map.width;
    const std::int32_t noCell = placing.map.cells;
    for (std::int32_t j = 0; j < n; ++j) {
        const double x = ax.normalised(xs[j]);
        const double y = ay.normalised(ys[j]);
        const double z = az.normalised(zs[j]);
        // The box scales where a point goes, not its colour; a scale of 1 changes no bit.
        const PlotPosition at = projectPoint(view, x * extent.x, y * extent.y, z * extent.z);
        if constexpr (kPositions == Positions::Store) {
            screenX[j] = at.x;
            screenY[j] = at.y;
            colourIndexes[j] = colourIndex(z);
        }
        if constexpr (kPositions == Positions::ColoursOnly) {
            colours[j] = static_cast<std::uint8_t>(colourIndex(z));
        }
        const bool inside = at.x >= -kMargin && at.x < plotWidth + kMargin && at.y >= -kMargin &&
                            at.y < plotHeight + kMargin;
        const double column = inside ? at.x + kMargin : 0.0;
        const double row = inside ? at.y + kMargin : 0.0;
        const std::int32_t cell =
            static_cast<std::int32_t>(column) + (static_cast<std::int32_t>(row) * mapWidth);
        // A point with no cell (not a number, or beyond the margin) is put at an extra cell
        // past the map.
        cells[j] = inside ? cell : noCell;
    }
}

QUELMORA_AVX2_CLONE void placeBlock(const Placing& placing, const double* __restrict xs,
                                    const double* __restrict ys, const double* __restrict zs,
                                    std::int32_t n, double* __restrict screenX,
                                    double* __restrict screenY, std::int32_t* __restrict cells,
                                    std::int32_t* __restrict colourIndexes) {
    placeBlockBody<Positions::Store>(placing, xs, ys, zs, n, screenX, screenY, cells,
                                     colourIndexes);
}

/// The centre cells of placeBlock alone.
QUELMORA_AVX2_CLONE void placeBlockCells(const Placing& placing, const double* __restrict xs,
                                         const double* __restrict ys, const double* __restrict zs,
                                         std::int32_t n, std::int32_t* __restrict cells) {
    placeBlockBody<Positions::Skip>(placing, xs, ys, zs, n, nullptr, nullptr, cells, nullptr);
}

/// The centre cells of placeBlock, and its colour indexes.
QUELMORA_AVX2_CLONE void placeBlockCellsColours(const Placing& placing, const double* __restrict xs,
                                                const double* __restrict ys,
                                                const double* __restrict zs, std::int32_t n,
                                                std::int32_t* __restrict cells,
                                                std::uint8_t* __restrict colours) {
    placeBlockBody<Positions::ColoursOnly>(placing, xs, ys, zs, n, nullptr, nullptr, cells, nullptr,
                                           colours);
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
            extent,
            centreMapOf(view.plotWidth, view.plotHeight)};
}

/// Splits points 1..count into @p parts runs, part p from first(p) to first(p + 1) - 1.
[[nodiscard]] std::int32_t partStart(std::int32_t count, int parts, int part) {
    return 1 + static_cast<std::int32_t>(static_cast<std::int64_t>(count) * part / parts);
}

}  // namespace

DrawingCache::DrawingCache() : m_threads(drawingThreads()) {}

namespace {

template <typename Vector>
void releaseVector(Vector& vector) {
    Vector().swap(vector);
}

}  // namespace

void DrawingCache::releaseWorkingMemory() {
    makeTopmost();  // from what is given back
    m_depthOrder = DepthOrder();
    m_sortedValues = DepthSortedValues();
    releaseVector(m_shownDepths);
    releaseVector(m_sortedDepths);
    releaseVector(m_levelStarts);
    releaseVector(m_partLevelStarts);
    releaseVector(m_partLevelRange);
    releaseVector(m_partCentreWords);
    releaseVector(m_partKeyWords);
    releaseVector(m_partKeys);
    releaseVector(m_partDepths);
    releaseVector(m_laterCentres);
    releaseVector(m_laterWords);
    releaseVector(m_writeListed);
    releaseVector(m_orderedDots);
    releaseVector(m_partCentres);
    releaseVector(m_partShown);
    releaseVector(m_partColours);
    releaseVector(m_partChunks);
}

void DrawingCache::setThreads(int threads) {
    m_threads = std::max(threads, 1);
}

std::span<const RingedDot> DrawingCache::placePoints(PointTable& table, const ViewState& view,
                                                     const ColourScale& scale, std::int32_t count,
                                                     const BoxExtent& extent) {
    count = std::max(count, 0);
    m_plotWidth = view.plotWidth;
    m_plotHeight = view.plotHeight;
    m_drawOrder.clear();
    m_ranked = false;
    m_placedSorted = false;
    m_farToNearKey.reset();
    count = std::min(count, table.Count);
    rememberPlacing(table, view, count, extent);
    if (count >= m_skipFrom && count > 0) {
        // No screen positions are written during such a drawing: they are worked out where asked.
        table.ScreenX = {0.0};
        table.ScreenY = {0.0};
        placeShownDots(table, view, scale, count, extent);
        return std::span<const RingedDot>(m_dots).subspan(m_dotsFrom);
    }
    const auto room = static_cast<std::size_t>(count) + 1;
    table.ScreenX.resize(std::max(table.ScreenX.size(), room), 0.0);
    table.ScreenY.resize(std::max(table.ScreenY.size(), room), 0.0);
    placeEveryDot(table, view, scale, count, extent);
    return m_dots;
}

void DrawingCache::rememberPlacing(const PointTable& table, const ViewState& view,
                                   std::int32_t count, const BoxExtent& extent) {
    const Placing placing = placingOf(table, view, extent);
    m_placedAxes = placing.axes;
    m_placedView = view;
    m_placedExtent = extent;
    m_placedCount = count;
}

std::optional<PlotPosition> DrawingCache::screenPosition(const PointTable& table,
                                                         std::int32_t index) const {
    const auto slot = static_cast<std::size_t>(index);
    if (index >= 1 && index <= table.placedPoints()) {
        return PlotPosition{table.ScreenX[slot], table.ScreenY[slot]};
    }
    if (index < 1 || index > std::min(m_placedCount, table.Count)) {
        return std::nullopt;
    }
    // The arithmetic of placeBlockBody, point by point.
    const double x = m_placedAxes[0].normalised(table.placedValues(Axis::X)[slot]);
    const double y = m_placedAxes[1].normalised(table.placedValues(Axis::Y)[slot]);
    const double z = m_placedAxes[2].normalised(table.placedValues(Axis::Z)[slot]);
    return projectPoint(m_placedView, x * m_placedExtent.x, y * m_placedExtent.y,
                        z * m_placedExtent.z);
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
                                  const BoxExtent& extent, const DepthSortedValues* sorted) {
    m_bookkeeping = Bookkeeping::Centres;
    Placing placing = placingOf(table, view, extent);
    if (sorted != nullptr) {
        placing.values = sorted->values();
    }
    const CentreMap& map = placing.map;
    m_mapWidth = map.width;
    const int parts = count >= kThreadedFrom ? m_threads : 1;
    // Points 1..count are split as the parts' times in the placings before say, part p taking
    // 1 + m_partStarts[p] to m_partStarts[p + 1]; any split keeps the same dots.
    m_partStarts.resize(static_cast<std::size_t>(parts) + 1);
    m_placingShares.split(static_cast<std::size_t>(count), m_partStarts);
    // Room for everything the parts keep is made here, so that they only fill it.
    m_partCentres.resize(static_cast<std::size_t>(parts));
    m_partShown.resize(static_cast<std::size_t>(parts));
    m_partColours.resize(static_cast<std::size_t>(parts));
    for (int part = 0; part < parts; ++part) {
        const auto at = static_cast<std::size_t>(part);
        // A bit for the extra cell past the map; each part clears its own.
        m_partCentres[at].resize((static_cast<std::size_t>(map.cells) / 64U) + 1);
        const auto most =
            std::min(m_partStarts[at + 1] - m_partStarts[at], static_cast<std::size_t>(map.cells));
        // Room for one more point than are kept, and 16 more for a run of them written at once.
        if (m_partShown[at].size() < most + 17) {
            m_partShown[at].resize(most + 17);
        }
        if (m_partColours[at].size() < most + 17) {
            m_partColours[at].resize(most + 17);
        }
    }

    // Each part takes its run of points in chunks from the last to the first and keeps, of every
    // centre, only the highest index it meets there. A chunk is placed from its first point on,
    // so that the values are read forward through memory, and its cells are then met from its
    // last point back. The meeting has no branch: every point is written as the next kept one,
    // and the count moves on only past a centre not seen before, so a crowded plot whose centres
    // fall in no order costs no mispredicted branches. A point with no cell counts as met at an
    // extra cell past the map, seen from the start.
    const std::int32_t noCell = map.cells;
    m_partChunks.resize(static_cast<std::size_t>(parts));
    m_partShownCount.resize(static_cast<std::size_t>(parts));
#if defined(__x86_64__)
    const bool vectors = vectorMeeting();
    static_assert(sizeof(Shown) == 2 * sizeof(std::int32_t) && offsetof(Shown, centre) == 0 &&
                      offsetof(Shown, index) == sizeof(std::int32_t),
                  "a kept point is its centre cell and its index");
#endif
    m_partTook.assign(static_cast<std::size_t>(parts), 0.0);
    runParts(parts, [&](int part) {
        const auto started = std::chrono::steady_clock::now();
        const auto at = static_cast<std::size_t>(part);
        std::uint64_t* seen = m_partCentres[at].data();
        std::fill(m_partCentres[at].begin(), m_partCentres[at].end(), 0U);
        take(m_partCentres[at], noCell);
        Shown* shown = m_partShown[at].data();
        std::uint8_t* colours = m_partColours[at].data();
        std::size_t kept = 0;
        ChunkResult& chunk = m_partChunks[at];
        chunk.cell.resize(static_cast<std::size_t>(kChunk));
        chunk.colour.resize(static_cast<std::size_t>(kChunk));
        const auto begin = static_cast<std::int32_t>(m_partStarts[at]) + 1;
        const auto end = static_cast<std::int32_t>(m_partStarts[at + 1]) + 1;
        bool grouped = false;
        for (std::int32_t last = end; last > begin;) {
            const std::int32_t n = std::min(kChunk, last - begin);
            const std::int32_t first = last - n;
            const auto from = static_cast<std::size_t>(first);
            std::int32_t* cells = chunk.cell.data();
            std::uint8_t* chunkColours = chunk.colour.data();
            placeBlockCellsColours(placing, placing.values[0] + from, placing.values[1] + from,
                                   placing.values[2] + from, n, cells, chunkColours);
            const auto meet = [&](std::int32_t j) {
                const std::int32_t cell = cells[j];
                const auto bit = static_cast<std::size_t>(cell);
                const std::uint64_t word = seen[bit / 64U];
                const std::uint64_t mask = std::uint64_t{1} << (bit % 64U);
                seen[bit / 64U] = word | mask;
                shown[kept] = {cell, first + j};
                colours[kept] = chunkColours[j];
                kept += (word & mask) == 0 ? 1U : 0U;
            };
            // Groups whose centres have all been seen, as most are in a crowded plot, change
            // nothing and are passed over after reading their bits alone; while many points
            // still find new centres (the last chunk, a sparse plot) they are not looked for.
            const std::size_t keptBefore = kept;
            std::int32_t j = n;
            for (; grouped && j >= kGroup; j -= kGroup) {
                std::uint64_t unseen = 0;
                for (std::int32_t k = j - kGroup; k < j; ++k) {
                    const auto bit = static_cast<std::size_t>(cells[k]);
                    unseen |= ~(seen[bit / 64U] >> (bit % 64U));
                }
                if ((unseen & 1U) != 0) {
                    for (std::int32_t k = j; k-- > j - kGroup;) {
                        meet(k);
                    }
                }
            }
#if defined(__x86_64__)
            // The points of a chunk in which many find new centres, 16 at a time, and a run of
            // 16 that meets a word of centre bits twice one by one.
            while (vectors && !grouped && j >= 16) {
                j = meetVectors(cells, chunkColours, first, j, seen, &shown->centre, colours, kept);
                if (j >= 16) {
                    for (const std::int32_t runStart = j - 16; j > runStart;) {
                        meet(--j);
                    }
                }
            }
#endif
            while (j-- > 0) {
                meet(j);
            }
            grouped = (kept - keptBefore) * kGroupedBelow < static_cast<std::size_t>(n);
            last = first;
        }
        m_partShownCount[at] = kept;
        m_partTook[at] = secondsSince(started);
    });
    if (parts > 1) {
        m_placingShares.tellSplit(m_partTook, m_partStarts);
    }

    // A centre belongs to the highest index of all: a part's point shows where no later part
    // met its centre. The centres that the parts after each one met, and those of all, are
    // found by the threads for runs of the words; those after the last part but one are the
    // last part's own, and the last part has none after it.
    const std::size_t words = map.words;
    const auto partCount = static_cast<std::size_t>(parts);
    m_laterCentres.resize(partCount);
    m_laterWords.assign(partCount, nullptr);
    for (std::size_t part = 0; part + 1 < partCount; ++part) {
        if (part + 2 < partCount) {
            m_laterCentres[part].resize(words);
            m_laterWords[part] = m_laterCentres[part].data();
        } else {
            m_laterWords[part] = m_partCentres[part + 1].data();
        }
    }
    m_shownCentres.resize(words);
    runParts(parts, [&](int thread) {
        const std::size_t from = words * static_cast<std::size_t>(thread) / partCount;
        const std::size_t to = words * (static_cast<std::size_t>(thread) + 1) / partCount;
        for (std::size_t part = partCount - 1; part-- > 0;) {
            if (part + 2 < partCount) {
                const std::uint64_t* after = m_laterWords[part + 1];
                const std::uint64_t* next = m_partCentres[part + 1].data();
                std::uint64_t* later = m_laterCentres[part].data();
                for (std::size_t word = from; word < to; ++word) {
                    later[word] = after[word] | next[word];
                }
            }
        }
        const std::uint64_t* first = m_partCentres.front().data();
        const std::uint64_t* after = m_laterWords.front();
        for (std::size_t word = from; word < to; ++word) {
            m_shownCentres[word] = first[word] | (after != nullptr ? after[word] : 0U);
        }
    });
    if (static_cast<std::size_t>(noCell) / 64U < words) {
        m_shownCentres[static_cast<std::size_t>(noCell) / 64U] &=
            ~(std::uint64_t{1} << (static_cast<std::size_t>(noCell) % 64U));
    }
    // The dots of the kept points that no later part hides are written by the threads in shares
    // of about equal work: a point of the last part, which has no later part, has its dot
    // written, and costs about half as much again as one checked against the later parts'
    // centres, of which most are hidden (as measured on two cores). Each run of a part's points
    // that one thread writes puts its dots in index order at the end of a region of the buffer as
    // large as the run, the regions in the order of the parts and of the points; the dots are then
    // closed up towards the last part's, which fill their regions. The points all stay kept: the
    // pointer's map, made from the parts in order, takes at each centre the last.
    const auto workOf = [partCount](std::size_t part) -> std::size_t {
        return part + 1 == partCount ? 3 : 2;
    };
    std::size_t work = 0;
    for (std::size_t part = 0; part < partCount; ++part) {
        work += m_partShownCount[part] * workOf(part);
    }
    // Each thread's share of the work, from how long the threads took for theirs before: the
    // work from m_writeFrom[t] to m_writeFrom[t + 1] is thread t's.
    m_writeFrom.resize(partCount + 1);
    m_writingShares.split(work, m_writeFrom);
    m_writeShares.clear();
    std::size_t room = 0;
    std::size_t workBefore = 0;
    for (std::size_t part = 0; part < partCount; ++part) {
        const std::size_t kept = m_partShownCount[part];
        const std::size_t each = workOf(part);
        // The first point of the part's run that thread t writes: the first whose work starts
        // at or past the thread's share.
        const auto firstOf = [&](std::size_t thread) {
            const std::size_t from = m_writeFrom[thread];
            return from <= workBefore ? 0 : std::min(kept, (from - workBefore + each - 1) / each);
        };
        room += kept;
        for (std::size_t thread = 0; thread < partCount; ++thread) {
            const std::size_t first = firstOf(thread);
            const std::size_t last = thread + 1 == partCount ? kept : firstOf(thread + 1);
            if (first < last) {
                // The kept points come highest index first: the run lies below those before it.
                m_writeShares.push_back(
                    {static_cast<int>(thread), part, first, last, room - first, 0});
            }
        }
        workBefore += kept * each;
    }
    m_dots.resize(room);
    m_topmostMade = false;
    const CellPlaces places(map);
    m_writeListed.resize(partCount);
    m_partTook.assign(partCount, 0.0);
    runParts(parts, [&](int thread) {
        const auto started = std::chrono::steady_clock::now();
        for (WriteShare& share : m_writeShares) {
            if (share.thread != thread) {
                continue;
            }
            const Shown* shown = m_partShown[share.part].data();
            const std::uint8_t* colours = m_partColours[share.part].data();
            RingedDot* end = m_dots.data() + share.end;
            if (share.part + 1 == partCount) {
                for (std::size_t k = share.first; k < share.last; ++k) {
                    *(end - 1 - (k - share.first)) =
                        places.dotAt(shown[k].centre, colourAt(scale, colours[k]));
                }
                share.shows = share.last - share.first;
                continue;
            }
            // No branch: every point is listed as the next one, and the count moves on only past
            // one that no later part hides; the dots of those listed are then written.
            const std::uint64_t* later = m_laterWords[share.part];
            LargeVector<std::uint32_t>& listed = m_writeListed[static_cast<std::size_t>(thread)];
            if (listed.size() < share.last - share.first) {
                listed.resize(share.last - share.first);
            }
            std::size_t shows = 0;
            for (std::size_t k = share.first; k < share.last; ++k) {
                const auto bit = static_cast<std::size_t>(shown[k].centre);
                listed[shows] = static_cast<std::uint32_t>(k);
                shows += ((later[bit / 64U] >> (bit % 64U)) & 1U) == 0 ? 1U : 0U;
            }
            for (std::size_t at = 0; at < shows; ++at) {
                const std::uint32_t k = listed[at];
                *(end - 1 - at) = places.dotAt(shown[k].centre, colourAt(scale, colours[k]));
            }
            share.shows = shows;
        }
        m_partTook[static_cast<std::size_t>(thread)] = secondsSince(started);
    });
    if (parts > 1) {
        m_writingShares.tellSplit(m_partTook, m_writeFrom);
    }
    // Closed up from the highest region down: the parts from the last, and a part's runs in
    // their order, which goes down the buffer.
    std::size_t first = room;
    for (std::size_t part = partCount; part-- > 0;) {
        for (const WriteShare& share : m_writeShares) {
            if (share.part != part) {
                continue;
            }
            if (share.end != first) {
                std::copy_backward(
                    m_dots.begin() + static_cast<std::ptrdiff_t>(share.end - share.shows),
                    m_dots.begin() + static_cast<std::ptrdiff_t>(share.end),
                    m_dots.begin() + static_cast<std::ptrdiff_t>(first));
            }
            first -= share.shows;
        }
    }
    m_dotsFrom = first;
}

void DrawingCache::makeTopmost() const {
    if (m_topmostMade) {
        return;
    }
    m_topmostMade = true;
    if (m_bookkeeping != Bookkeeping::Centres || (m_ranked && !m_placedSorted)) {
        return;  // placed otherwise since
    }
    // Each centre has one point in a part, and the later parts' points come last. After a
    // placing of the sorted values the points are positions in their order, the one drawn last
    // the greatest, and each centre's point is looked up too.
    m_topmost.resize(m_shownCentres.size() * 64U);
    if (m_placedSorted) {
        m_topIndex.resize(m_topmost.size());
    }
    for (std::size_t part = 0; part < m_partShownCount.size(); ++part) {
        const Shown* shown = m_partShown[part].data();
        for (std::size_t k = 0; k < m_partShownCount[part]; ++k) {
            const auto cell = static_cast<std::size_t>(shown[k].centre);
            m_topmost[cell] = shown[k].index;
            if (m_placedSorted) {
                m_topIndex[cell] = m_sortedValues.pointAt(shown[k].index);
            }
        }
    }
}

std::int32_t DrawingCache::pointAt(float x, float y) const {
    if (!(x >= 0.0F && x < static_cast<float>(m_plotWidth) && y >= 0.0F &&
          y < static_cast<float>(m_plotHeight))) {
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
                return pointDrawnAt(static_cast<std::int32_t>(i + 1));
            }
        }
        return 0;
    }
    makeTopmost();
    // The point drawn last at a centre: the highest index there, or in a far-to-near drawing
    // the greatest depth key, its level in m_topmost and its index in m_topIndex.
    const auto drawnLast = [this](std::size_t cell) {
        return m_ranked ? depthKey(m_topmost[cell], m_topIndex[cell])
                        : static_cast<std::uint64_t>(m_topmost[cell]);
    };
    std::uint64_t topmost = 0;
    bool found = false;
    for (int down = -kHoverRadius; down <= kHoverRadius; ++down) {
        for (int across = -kHoverRadius; across <= kHoverRadius; ++across) {
            if ((across * across) + (down * down) > kReach) {
                continue;
            }
            const int cell = (column + across + kMargin) + ((row + down + kMargin) * m_mapWidth);
            if (taken(m_shownCentres, cell) &&
                (!found || drawnLast(static_cast<std::size_t>(cell)) > topmost)) {
                topmost = drawnLast(static_cast<std::size_t>(cell));
                found = true;
            }
        }
    }
    if (!found) {
        return 0;
    }
    return static_cast<std::int32_t>(topmost & 0xFFFFFFFFU);
}

namespace {

/// Points placed in one go far to near: their cells and keys stay in the first-level cache.
constexpr std::int32_t kDepthBlock = 1024;
/// Points ahead of the one met whose key is asked for from memory.
constexpr std::int32_t kKeysAhead = 32;
/// Dots from which on their making is split over the placing's parts.
constexpr std::size_t kDotsThreadedFrom = 16384;
/// Dots of one depth level that are each put where the count of those before it says.
constexpr std::uint32_t kPlacedByCountUpTo = 16;
/// Dots of one depth level that are put in order one by one; more are sorted by the digits of
/// their indexes.
constexpr std::ptrdiff_t kInsertedUpTo = 32;
/// Bits of an index a pass of that sort takes.
constexpr unsigned kDigitBits = 11;

/// The coloured depth keys of points first..first + n - 1, whose values @p xs, @p ys and @p zs
/// start at point first; the colour as placeBlock works it out.
QUELMORA_AVX2_CLONE void depthKeysOf(const DepthLevels& levels, const AxisFactors& zAxis,
                                     const double* __restrict xs, const double* __restrict ys,
                                     const double* __restrict zs, std::int32_t n,
                                     std::int32_t first, std::uint64_t* __restrict keys) {
    for (std::int32_t j = 0; j < n; ++j) {
        keys[j] = colouredDepthKey(levels.levelOf(xs[j], ys[j], zs[j]), first + j,
                                   colourIndex(zAxis.normalised(zs[j])));
    }
}

/// Sorts @p items, all of one depth level, by their keys: up to kInsertedUpTo items by
/// insertion, more by the digits of the lowest @p indexBits bits of their keys, least
/// significant first, through @p spare (as many items).
template <typename Item>
void sortLevel(std::span<Item> items, std::span<Item> spare, unsigned indexBits) {
    if (std::ssize(items) <= kInsertedUpTo) {
        for (std::size_t k = 1; k < items.size(); ++k) {
            const Item item = items[k];
            std::size_t at = k;
            for (; at > 0 && items[at - 1].key > item.key; --at) {
                items[at] = items[at - 1];
            }
            items[at] = item;
        }
        return;
    }
    constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
    std::span<Item> from = items;
    std::span<Item> to = spare;
    for (unsigned shift = 0; shift < indexBits; shift += kDigitBits) {
        std::array<std::size_t, kDigits + 1> starts{};
        for (const Item& item : from) {
            ++starts[((item.key >> shift) & (kDigits - 1)) + 1];
        }
        for (std::size_t digit = 1; digit <= kDigits; ++digit) {
            starts[digit] += starts[digit - 1];
        }
        for (const Item& item : from) {
            to[starts[(item.key >> shift) & (kDigits - 1)]++] = item;
        }
        std::swap(from, to);
    }
    if (from.data() != items.data()) {
        std::copy(from.begin(), from.end(), items.begin());
    }
}

}  // namespace

std::span<const RingedDot> DrawingCache::placePointsFarToNear(PointTable& table,
                                                              const ViewState& view,
                                                              const ColourScale& scale,
                                                              std::int32_t count,
                                                              const BoxExtent& extent) {
    count = std::clamp(count, 0, std::max(table.Count, 0));
    m_plotWidth = view.plotWidth;
    m_plotHeight = view.plotHeight;
    rememberPlacing(table, view, count, extent);
    m_orderedDots.clear();
    m_placedSorted = false;
    if (count < m_skipFrom) {
        m_farToNearKey.reset();
        // Every point is placed in index order; the dots are then taken in the depth order.
        const auto room = static_cast<std::size_t>(count) + 1;
        table.ScreenX.resize(std::max(table.ScreenX.size(), room), 0.0);
        table.ScreenY.resize(std::max(table.ScreenY.size(), room), 0.0);
        placeEveryDot(table, view, scale, count, extent);
        const std::span<const std::int32_t> order = m_depthOrder.orderOf(table, view);
        m_drawOrder.assign(order.begin(), order.begin() + count);
        m_ranked = false;
        m_orderedDots.reserve(static_cast<std::size_t>(count));
        for (const std::int32_t index : m_drawOrder) {
            m_orderedDots.push_back(m_dots[static_cast<std::size_t>(index - 1)]);
        }
        m_dots.swap(m_orderedDots);
        return m_dots;
    }
    // No screen positions are written during such a drawing: they are worked out where asked.
    table.ScreenX = {0.0};
    table.ScreenY = {0.0};
    m_drawOrder.clear();
    m_bookkeeping = Bookkeeping::Centres;
    m_ranked = true;
    const DepthOrder::Key key = DepthOrder::keyOf(table, view);
    const bool heldStill = m_farToNearKey == key;
    m_farToNearKey = key;
    if (heldStill && count == table.Count && count <= m_sortedUpTo) {
        // Sorted once for the view's angles, the values are drawn in their order as the plain
        // look draws the table's.
        if (!m_sortedValues.holds(key)) {
            m_sortedValues.sort(table, view, m_threads);
        }
        placeShownDots(table, view, scale, count, extent, &m_sortedValues);
        m_placedSorted = true;
        return std::span<const RingedDot>(m_dots).subspan(m_dotsFrom);
    }
    placeNearestDots(table, view, scale, count, extent);
    return m_dots;
}

void DrawingCache::placeNearestDots(PointTable& table, const ViewState& view,
                                    const ColourScale& scale, std::int32_t count,
                                    const BoxExtent& extent) {
    const Placing placing = placingOf(table, view, extent);
    const DepthLevels levels = depthLevelsOf(table, view);
    const CentreMap& map = placing.map;
    m_mapWidth = map.width;
    const auto cells = static_cast<std::size_t>(map.cells);
    const int parts = count >= kThreadedFrom ? m_threads : 1;
    const auto partCount = static_cast<std::size_t>(parts);
    // Each part keeps, per centre, the greatest coloured depth key of its points there, which is
    // that of the point drawn last; a point with no cell is met at an extra cell past the map. A
    // part's keys are read only where its bit of the centre is set, so they are never cleared.
    const auto noCell = static_cast<std::uint32_t>(map.cells);
    m_partCentres.resize(partCount);
    m_partKeys.resize(partCount);
    for (std::size_t part = 0; part < partCount; ++part) {
        m_partCentres[part].assign((cells / 64U) + 1, 0U);
        m_partKeys[part].resize(cells + 1);
    }
    runParts(parts, [&](int part) {
        std::uint64_t* seen = m_partCentres[static_cast<std::size_t>(part)].data();
        std::uint64_t* keys = m_partKeys[static_cast<std::size_t>(part)].data();
        std::array<std::int32_t, kDepthBlock> blockCells{};
        std::array<std::uint64_t, kDepthBlock> blockKeys{};
        std::array<std::uint32_t, kDepthBlock + kKeysAhead> blockBits{};
        const std::int32_t end = partStart(count, parts, part + 1);
        for (std::int32_t first = partStart(count, parts, part); first < end;
             first += kDepthBlock) {
            const std::int32_t n = std::min(kDepthBlock, end - first);
            const auto from = static_cast<std::size_t>(first);
            const double* xs = placing.values[0] + from;
            const double* ys = placing.values[1] + from;
            const double* zs = placing.values[2] + from;
            placeBlockCells(placing, xs, ys, zs, n, blockCells.data());
            depthKeysOf(levels, placing.axes[2], xs, ys, zs, n, first, blockKeys.data());
            // The bit of each point's centre, and past the block's last point that of the extra
            // cell, so that the keys ahead are asked for without a test.
            for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
                blockBits[j] = std::min(static_cast<std::uint32_t>(blockCells[j]), noCell);
            }
            std::fill_n(blockBits.begin() + n, kKeysAhead, noCell);
            // No branch: the key there counts only where the centre was met before, and the
            // greater one is written back. The keys are spread over more than the second-level
            // cache, so those of the points ahead are asked for early.
            for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
                __builtin_prefetch(keys + blockBits[j + kKeysAhead], 1);
                const std::uint32_t bit = blockBits[j];
                const std::uint64_t word = seen[bit / 64U];
                const std::uint64_t met = (word >> (bit % 64U)) & 1U;
                const std::uint64_t there = keys[bit] & (0U - met);
                keys[bit] = std::max(there, blockKeys[j]);
                seen[bit / 64U] = word | (std::uint64_t{1} << (bit % 64U));
            }
        }
    });

    // Each centre shows the greatest key any part met there, each part of the placing finding
    // those of a run of the map's words and counting them by level.
    m_shownCentres.resize(map.words);
    m_topmost.resize(cells);
    m_topIndex.resize(cells);
    m_partDepths.resize(partCount);
    m_partLevelStarts.resize(partCount);
    m_partLevelRange.resize(partCount);
    std::vector<const std::uint64_t*>& centresOf = m_partCentreWords;
    std::vector<const std::uint64_t*>& keysOf = m_partKeyWords;
    centresOf.resize(partCount);
    keysOf.resize(partCount);
    for (std::size_t part = 0; part < partCount; ++part) {
        centresOf[part] = m_partCentres[part].data();
        keysOf[part] = m_partKeys[part].data();
    }
    runParts(parts, [&](int part) {
        const auto self = static_cast<std::size_t>(part);
        LargeVector<ShownDepth>& shown = m_partDepths[self];
        shown.clear();
        std::vector<std::uint32_t>& perLevel = m_partLevelStarts[self];
        perLevel.assign(DepthLevels::kLevels, 0U);
        std::uint32_t lowest = DepthLevels::kLevels;
        std::uint32_t highest = 0;
        const std::size_t lastWord = map.words * (self + 1) / partCount;
        for (std::size_t word = map.words * self / partCount; word < lastWord; ++word) {
            std::uint64_t any = 0;
            for (const std::uint64_t* centres : centresOf) {
                any |= centres[word];
            }
            if ((word + 1) * 64U > cells) {
                any &= (std::uint64_t{1} << (cells % 64U)) - 1U;  // not the extra cell
            }
            m_shownCentres[word] = any;
            for (std::uint64_t bits = any; bits != 0; bits &= bits - 1) {
                const auto bit = static_cast<unsigned>(std::countr_zero(bits));
                const std::size_t at = (word * 64U) + bit;
                std::uint64_t best = 0;
                for (std::size_t other = 0; other < partCount; ++other) {
                    const std::uint64_t met = (centresOf[other][word] >> bit) & 1U;
                    best = std::max(best, keysOf[other][at] & (0U - met));
                }
                const std::uint64_t key = best >> kColourBits;
                const auto level = static_cast<std::uint32_t>(key >> 32U);
                m_topmost[at] = static_cast<std::int32_t>(level);
                m_topIndex[at] = static_cast<std::int32_t>(key & 0xFFFFFFFFU);
                ++perLevel[level];
                lowest = std::min(lowest, level);
                highest = std::max(highest, level);
                shown.push_back({key, static_cast<std::int32_t>(at),
                                 static_cast<std::int32_t>(best & ((1U << kColourBits) - 1U))});
            }
        }
        m_partLevelRange[self] = {lowest, highest + 1};
    });

    // The shown centres are sorted by level, each part putting its own where its level's start
    // and the counts of that level in the parts before it say; then each part takes a run of
    // levels of about as many centres, sorts those of each level by index and makes their dots.
    std::uint32_t lowest = DepthLevels::kLevels;
    std::uint32_t highest = 0;
    for (const auto& [low, high] : m_partLevelRange) {
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
    }
    highest = std::max(lowest, highest);
    m_levelStarts.resize(static_cast<std::size_t>(DepthLevels::kLevels) + 1);
    std::uint32_t shownCount = 0;
    for (std::size_t level = lowest; level < highest; ++level) {
        m_levelStarts[level] = shownCount;
        for (std::vector<std::uint32_t>& perLevel : m_partLevelStarts) {
            const std::uint32_t shownThere = perLevel[level];
            perLevel[level] = shownCount;
            shownCount += shownThere;
        }
    }
    m_levelStarts[highest] = shownCount;
    m_shownDepths.resize(shownCount);
    runParts(parts, [&](int part) {
        std::uint32_t* starts = m_partLevelStarts[static_cast<std::size_t>(part)].data();
        for (const ShownDepth& item : m_partDepths[static_cast<std::size_t>(part)]) {
            m_shownDepths[starts[item.key >> 32U]++] = item;
        }
    });
    const auto indexBits = static_cast<unsigned>(std::bit_width(static_cast<std::uint32_t>(count)));
    m_sortedDepths.resize(shownCount);
    m_dots.resize(shownCount);
    const CellPlaces places(map);
    const int dotParts = shownCount >= kDotsThreadedFrom ? parts : 1;
    const auto levelStarts =
        std::span<const std::uint32_t>(m_levelStarts).subspan(lowest, highest - lowest + 1);
    runParts(dotParts, [&](int part) {
        // The first level from the first centre of share @p share on.
        const auto levelAt = [&](int share) {
            const auto first = static_cast<std::uint32_t>(static_cast<std::uint64_t>(shownCount) *
                                                          static_cast<std::uint64_t>(share) /
                                                          static_cast<std::uint64_t>(dotParts));
            return static_cast<std::size_t>(
                std::lower_bound(levelStarts.begin(), levelStarts.end() - 1, first) -
                levelStarts.begin());
        };
        const std::size_t end = part + 1 == dotParts ? levelStarts.size() - 1 : levelAt(part + 1);
        for (std::size_t level = part == 0 ? 0 : levelAt(part); level < end; ++level) {
            const std::uint32_t first = levelStarts[level];
            const std::uint32_t size = levelStarts[level + 1] - first;
            const std::span<ShownDepth> items =
                std::span<ShownDepth>(m_shownDepths).subspan(first, size);
            RingedDot* dots = m_dots.data() + first;
            const auto dotOf = [&](const ShownDepth& item) {
                return places.dotAt(item.centre, colourAt(scale, item.colourIndex));
            };
            if (size <= kPlacedByCountUpTo) {
                // The keys differ: each dot goes where the count of smaller keys puts it, with
                // no branch to guess.
                for (const ShownDepth& item : items) {
                    std::size_t smaller = 0;
                    for (const ShownDepth& other : items) {
                        smaller += other.key < item.key ? 1U : 0U;
                    }
                    dots[smaller] = dotOf(item);
                }
                continue;
            }
            sortLevel(items, std::span<ShownDepth>(m_sortedDepths).subspan(first, size), indexBits);
            for (const ShownDepth& item : items) {
                *dots++ = dotOf(item);
            }
        }
    });
}

}  // namespace quelmora
