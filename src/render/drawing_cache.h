#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "data/point_table.h"
#include "render/depth_order.h"
#include "render/depth_sorted_values.h"
#include "render/drawing_surface.h"
#include "render/large_pages.h"
#include "render/work_shares.h"
#include "view/colour_scale.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace quelmora {

/// What a plot drawing keeps for the next one and for the pointer: the dot buffer, which would
/// otherwise be made afresh on every drawing, and which point the last drawing shows topmost at
/// each whole-pixel centre. The window owns one and hands it to every drawing (Byoga); a drawing
/// without one uses a fresh one.
///
/// Every dot of a drawing has the same footprint around its whole-pixel centre, so a dot with a
/// later dot at the same centre is wholly covered by it. From skipFrom() points on, a drawing
/// leaves such dots out, and those too far outside the plot to show any pixel; the picture is
/// the same.
class DrawingCache {
public:
    /// Points from which on covered dots are left out by default: below it the bookkeeping
    /// costs more than it saves.
    static constexpr std::int32_t kSkipFrom = 50000;
    /// Points of a run placed in one go when covered dots are left out: their cells stay in the
    /// second-level cache while the run is met from its last point back.
    static constexpr std::int32_t kChunk = 16384;
    /// Plot pixels from a point's centre within which the pointer rests on it: its ring, about.
    static constexpr int kHoverRadius = 6;

    DrawingCache();

    /// Points up to which a far-to-near drawing whose view has not turned since the drawing
    /// before keeps the placed values sorted far to near (DepthSortedValues, 28 bytes a point)
    /// and places them as an index-order drawing places the table's.
    static constexpr std::int32_t kSortedUpTo = 1 << 22;

    /// Sets the number of points from which on covered dots are left out (kSkipFrom to start).
    void setSkipFrom(std::int32_t points) { m_skipFrom = points; }
    /// Sets the number of points up to which sorted values are kept (kSortedUpTo to start; 0
    /// keeps none).
    void setSortedUpTo(std::int32_t points) { m_sortedUpTo = points; }
    /// Splits the placing of many points over @p threads threads (at least 1); drawingThreads()
    /// to start with. The results do not depend on it.
    void setThreads(int threads);
    /// Fixes the shares of the points and of the dots that each thread of a placing that
    /// leaves covered dots out takes, for as many threads as @p shares holds (see
    /// WorkShares::fix); by default they follow how long each thread took before. The dots do
    /// not depend on them.
    void fixShares(std::span<const double> shares) {
        m_placingShares.fix(shares);
        m_writingShares.fix(shares);
    }

    /// Places points 1..@p count (at most Count) of @p table under @p view and returns the dots
    /// to draw, in index order, with the colour of their z. Below skipFrom points it stores each
    /// point's ScreenX and ScreenY in the table; from there on it stores none and empties those
    /// columns (screenPosition() works them out when asked). The dots are those of DrawTea on each
    /// point in turn, less any that a later dot at the same centre covers and any too far outside
    /// the plot to show, from skipFrom points on. Valid until the next call. The points are placed
    /// in the box of
    /// @p extent (their normalised coordinates times its edges); their colour follows their
    /// normalised z alone.
    std::span<const RingedDot> placePoints(PointTable& table, const ViewState& view,
                                           const ColourScale& scale, std::int32_t count,
                                           const BoxExtent& extent = {});

    /// Places points 1..@p count (at most Count) as placePoints does, storing each point's ScreenX
    /// and ScreenY below skipFrom points and none from there on, and returns their dots far to
    /// near in the view (DepthOrder) instead of in index order, less those that a later dot of
    /// that order at the same centre covers, from skipFrom points on. Below skipFrom points the
    /// order is worked out again only when the table or the view's angles have changed; from
    /// there on each drawing finds each centre's nearest point by its depth level and sorts only
    /// the shown ones, but for one of at most kSortedUpTo points whose view has the angles of the
    /// far-to-near drawing before: that one reads the values sorted far to near. Valid until the
    /// next call.
    std::span<const RingedDot> placePointsFarToNear(PointTable& table, const ViewState& view,
                                                    const ColourScale& scale, std::int32_t count,
                                                    const BoxExtent& extent = {});

    /// Whether the last drawing read values sorted far to near (see placePointsFarToNear).
    [[nodiscard]] bool placedSorted() const { return m_placedSorted; }

    /// Gives back the memory a placing works in and the depth order it keeps for the next one,
    /// which may take bytes per point, keeping what pointAt() and screenPosition() read. The next
    /// placing makes them again and gives the same dots.
    void releaseWorkingMemory();

    /// Returns the whole-pixel plot position point @p index (1..Count) of @p table received in
    /// the last drawing, its ScreenX and ScreenY: those the table holds, or where the table does
    /// not hold them, the position worked out again by the last drawing's arithmetic, to the last
    /// bit. None for an index the last drawing did not place.
    [[nodiscard]] std::optional<PlotPosition> screenPosition(const PointTable& table,
                                                             std::int32_t index) const;

    /// Returns the index (1..Count) of the point the last drawing shows topmost under the plot
    /// pixel holding plot position (x, y): of the points whose centre lies within kHoverRadius of
    /// that pixel (squared whole-pixel distance at most kHoverRadius squared), the one drawn last.
    /// Returns 0 when there is none, or when (x, y) lies outside the last drawing's plot.
    [[nodiscard]] std::int32_t pointAt(float x, float y) const;

private:
    /// One point kept by the covered-centre check.
    struct Shown {
        std::int32_t centre;  ///< cell of the centre map
        std::int32_t index;   ///< point index
    };

    /// How the last drawing's points can be found again.
    enum class Bookkeeping {
        EveryDot,  ///< m_dots holds every point, dot i - 1 for point i
        Centres,   ///< m_shownCentres and m_topmost hold the topmost point of each centre
    };

    /// The point drawn at position @p drawn (1 for the first) of the last drawing.
    [[nodiscard]] std::int32_t pointDrawnAt(std::int32_t drawn) const {
        return m_drawOrder.empty() ? drawn : m_drawOrder[static_cast<std::size_t>(drawn - 1)];
    }

    void rememberPlacing(const PointTable& table, const ViewState& view, std::int32_t count,
                         const BoxExtent& extent);
    void placeEveryDot(PointTable& table, const ViewState& view, const ColourScale& scale,
                       std::int32_t count, const BoxExtent& extent);
    /// Places points 1..@p count of @p table keeping at each centre the point of the highest
    /// index; with @p sorted, the values sorted far to near instead of the table's, its points
    /// in their order.
    void placeShownDots(PointTable& table, const ViewState& view, const ColourScale& scale,
                        std::int32_t count, const BoxExtent& extent,
                        const DepthSortedValues* sorted = nullptr);
    /// Writes into m_topmost the point of each centre of the last placeShownDots, unless done.
    void makeTopmost() const;
    /// Places points 1..@p count keeping at each centre the point drawn last far to near, into
    /// m_dots in that order.
    void placeNearestDots(PointTable& table, const ViewState& view, const ColourScale& scale,
                          std::int32_t count, const BoxExtent& extent);

    std::int32_t m_skipFrom = kSkipFrom;
    std::int32_t m_sortedUpTo = kSortedUpTo;
    /// What the last far-to-near drawing that left covered dots out drew, if any.
    std::optional<DepthOrder::Key> m_farToNearKey;
    DepthSortedValues m_sortedValues;
    /// Whether the last drawing placed m_sortedValues: the points its bookkeeping holds are
    /// positions in their order.
    bool m_placedSorted = false;
    /// How the last drawing placed its points, for screenPosition().
    std::array<AxisFactors, 3> m_placedAxes{};
    ViewState m_placedView;
    BoxExtent m_placedExtent;
    std::int32_t m_placedCount = 0;
    /// The last drawing's plot, and the cells per row of its centre map.
    int m_plotWidth = ViewState::kBaseWidth;
    int m_plotHeight = ViewState::kBaseHeight;
    int m_mapWidth = 0;
    int m_threads = 1;
    Bookkeeping m_bookkeeping = Bookkeeping::EveryDot;
    LargeVector<RingedDot> m_dots;
    /// The order the last drawing drew every point in, by index; empty for index order.
    LargeVector<std::int32_t> m_drawOrder;
    DepthOrder m_depthOrder;
    /// Whether the centre map holds the last drawing's depth keys: each centre's level in
    /// m_topmost and its point in m_topIndex.
    bool m_ranked = false;
    mutable LargeVector<std::int32_t> m_topIndex;
    /// A shown dot of a far-to-near drawing, the point drawn last at its centre.
    struct ShownDepth {
        std::uint64_t key;         ///< its depth level above its index
        std::int32_t centre;       ///< cell of the centre map
        std::int32_t colourIndex;  ///< of its z
    };
    /// The shown dots in the order they are drawn, and room to sort them in.
    LargeVector<ShownDepth> m_shownDepths;
    LargeVector<ShownDepth> m_sortedDepths;
    /// Where the shown dots of each depth level start in m_shownDepths, and for each part of the
    /// placing, where its own start.
    std::vector<std::uint32_t> m_levelStarts;
    std::vector<std::vector<std::uint32_t>> m_partLevelStarts;
    /// Per part of the placing: the lowest level of its shown dots and one past the highest.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_partLevelRange;
    /// Per part of the placing: its centre bits and keys, as the parts read each other's.
    std::vector<const std::uint64_t*> m_partCentreWords;
    std::vector<const std::uint64_t*> m_partKeyWords;
    /// Per part of the placing and cell: the coloured depth key of the point drawn last of those
    /// the part met there; read only where the part's centre bit is set.
    std::vector<LargeVector<std::uint64_t>> m_partKeys;
    /// Per part of the placing: the shown centres of its run of words.
    std::vector<LargeVector<ShownDepth>> m_partDepths;
    LargeVector<RingedDot> m_orderedDots;
    /// One bit per cell of the centre map: whether the last drawing has a point centred there.
    LargeVector<std::uint64_t> m_shownCentres;
    /// Per cell of the centre map, the highest point index centred there, or in a far-to-near
    /// drawing the depth level of the point drawn last there; read only where m_shownCentres is
    /// set. After a placing that leaves covered dots out in index order it is made from
    /// m_partShown when first asked for (makeTopmost), as most drawings never are.
    mutable LargeVector<std::int32_t> m_topmost;
    mutable bool m_topmostMade = true;
    /// Per part of the placing: the centres it has seen, and the points it keeps, highest index
    /// first.
    std::vector<LargeVector<std::uint64_t>> m_partCentres;
    std::vector<LargeVector<Shown>> m_partShown;
    /// Per part: the colour indexes of the dots of its kept points, in the same order.
    std::vector<LargeVector<std::uint8_t>> m_partColours;
    std::vector<std::size_t> m_partShownCount;
    /// How placeShownDots shares its points out over its parts, from how long each took before;
    /// and for the last one, where each part's points start and the time each step took on it.
    WorkShares m_placingShares;
    std::vector<std::size_t> m_partStarts;
    std::vector<double> m_partTook;
    /// Per part: the centres that the parts after it have seen (m_laterWords), held in
    /// m_laterCentres for the parts before the last but one.
    std::vector<LargeVector<std::uint64_t>> m_laterCentres;
    std::vector<const std::uint64_t*> m_laterWords;
    /// A run of one part's kept points whose dots one thread writes, at the end of the run's own
    /// region of the dot buffer.
    struct WriteShare {
        int thread = 0;
        std::size_t part = 0;
        std::size_t first = 0;  ///< the run's kept points first..last - 1, in the part's order
        std::size_t last = 0;
        std::size_t end = 0;    ///< one past the region's last dot
        std::size_t shows = 0;  ///< how many of them no later part hides
    };
    std::vector<WriteShare> m_writeShares;
    /// How the writing of the dots shares its work out over the threads, from how long each took
    /// before; and for the last one, where each thread's work starts.
    WorkShares m_writingShares;
    std::vector<std::size_t> m_writeFrom;
    /// Per thread: the kept points of its run, among those checked, that no later part hides.
    std::vector<LargeVector<std::uint32_t>> m_writeListed;
    /// Where the dots of a covered-dot drawing start in m_dots.
    std::size_t m_dotsFrom = 0;
    /// The centre cells and colour indexes of one chunk of a part's run.
    struct ChunkResult {
        LargeVector<std::int32_t> cell;
        LargeVector<std::uint8_t> colour;
    };
    std::vector<ChunkResult> m_partChunks;
};

}  // namespace quelmora
