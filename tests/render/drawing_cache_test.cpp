#include "render/drawing_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "render/depth_order.h"
#include "view/colour_scale.h"
#include "view/projection.h"

namespace quelmora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

ColourScale palette() {
    ColourScale scale;
    fillPalette(scale);
    return scale;
}

/// Whether two doubles are the same to the last bit (NaN included).
bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

/// The front view with unit scales and the origin at the bottom-left: a hand-made point
/// (x, y, 399 - z) lands on the whole plot pixel (floor(x), floor(z)) from the top... so point
/// (x, 0, 399 - row) is centred on (x, row) for whole x and row.
ViewState pixelView() {
    ViewState view;
    applyPreset(view, Preset::Front);
    setSize(view, 1.0);
    setOrigin(view, 0.0, 400.0);
    setZRatio(view, 1.0);
    return view;
}

/// Points centred on the plot pixels @p centres, in that order.
PointTable tableAt(const std::vector<std::pair<double, double>>& centres) {
    PointTable table;
    for (const auto& [x, row] : centres) {
        table.appendPoint("", x, 0.0, 399.0 - row);
    }
    return table;
}

/// Places every point of @p table in a fresh cache that leaves covered dots out from
/// @p skipFrom points on and works on @p threads threads.
struct Placed {
    DrawingCache cache;
    std::vector<RingedDot> dots;
};
/// With @p shares, the threads share the work out so, whatever their times.
Placed place(PointTable& table, const ViewState& view, std::int32_t skipFrom, int threads = 1,
             const std::vector<double>& shares = {}) {
    Placed placed;
    placed.cache.setSkipFrom(skipFrom);
    placed.cache.setThreads(threads);
    placed.cache.fixShares(shares);
    table.ScreenX.assign(static_cast<std::size_t>(table.Count) + 1, 0.0);
    table.ScreenY.assign(static_cast<std::size_t>(table.Count) + 1, 0.0);
    const std::span<const RingedDot> dots =
        placed.cache.placePoints(table, view, palette(), table.Count);
    placed.dots.assign(dots.begin(), dots.end());
    return placed;
}

std::string describe(const RingedDot& dot) {
    return "(" + std::to_string(dot.x) + ", " + std::to_string(dot.y) + ") colour " +
           std::to_string(dot.colour);
}

/// The dots a drawing of @p table shows in index order: with @p skip, only those with no later
/// point at the same centre, and only centres within 8 pixels of the plot.
std::vector<std::string> expectedDots(const PointTable& table, const ViewState& view, bool skip) {
    const ColourScale scale = palette();
    std::vector<std::string> dots;
    std::set<std::pair<double, double>> later;
    for (std::int32_t i = table.Count; i >= 1; --i) {
        const PlotPosition at = projectPoint(view, table.X(i), table.Y(i), table.Z(i));
        const RingedDot dot{static_cast<float>(at.x), static_cast<float>(at.y),
                            colourAt(scale, colourIndex(table.Z(i)))};
        if (skip) {
            const bool near = at.x >= -8 && at.x <= 647 && at.y >= -8 && at.y <= 407;
            if (!near || !later.insert({at.x, at.y}).second) {
                continue;
            }
        }
        dots.push_back(describe(dot));
    }
    std::reverse(dots.begin(), dots.end());
    return dots;
}

/// Describes the first dot where @p got and @p want differ; empty when they are equal.
std::string firstDifferentDot(const std::vector<RingedDot>& got,
                              const std::vector<RingedDot>& want) {
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (std::bit_cast<std::uint32_t>(got[i].x) != std::bit_cast<std::uint32_t>(want[i].x) ||
            std::bit_cast<std::uint32_t>(got[i].y) != std::bit_cast<std::uint32_t>(want[i].y) ||
            got[i].colour != want[i].colour) {
            return "dot " + std::to_string(i) + ": " + describe(got[i]) + " instead of " +
                   describe(want[i]);
        }
    }
    return got.size() == want.size() ? std::string() : "different numbers of dots";
}

std::vector<std::string> described(const std::vector<RingedDot>& dots) {
    std::vector<std::string> out;
    out.reserve(dots.size());
    for (const RingedDot& dot : dots) {
        out.push_back(describe(dot));
    }
    return out;
}

struct TableCase {
    const char* name;
    void (*make)(PointTable& table);
};

// Hand-made tables whose coordinates meet every branch of the normalisation, the colour index
// and the margin: bounds equal (every value in the middle), bounds whose difference overflows,
// values beyond the bounds and values that are not numbers.
const TableCase kTables[] = {
    {"Ordinary",
     [](PointTable& table) {
         for (const double z : {0.0, 0.5, 1.0, -0.01, 68.0 / 67.0, 0.999, 1.0e-300, -0.0}) {
             table.appendPoint("", 0.25, 0.75, z);
             table.appendPoint("", 0.25, 0.75, z);  // the same centre again
         }
     }},
    {"EqualBounds",
     [](PointTable& table) {
         table.XMin = table.XMax = 3.0;
         table.ZMin = table.ZMax = -2.0;
         for (const double value : {3.0, 7.0, -1.0e308, kInfinity}) {
             table.appendPoint("", value, 0.3, value);
         }
     }},
    {"OverflowingBounds",
     [](PointTable& table) {
         table.YMin = -1.0e308;
         table.YMax = 1.5e308;
         table.ZMin = -1.7e308;
         table.ZMax = 1.7e308;
         for (const double value : {-1.0e308, 0.0, 1.0e308, 1.5e308, 3.0e300}) {
             table.appendPoint("", 0.5, value, value);
         }
     }},
    {"BeyondThePlotAndNotNumbers",
     [](PointTable& table) {
         for (const double value : {-3.0, 2.5, 40.0, 1.0e300, -kInfinity, kNaN}) {
             table.appendPoint("", value, 0.5, 0.5);
             table.appendPoint("", 0.5, value, 0.5);
             table.appendPoint("", 0.5, 0.5, value);
         }
     }},
};

class DrawingCachePlacing : public testing::TestWithParam<TableCase> {};

// With and without the covered-centre check, every point's screen position is the point
// projection's to the last bit and the dots are those the plain rules give.
TEST_P(DrawingCachePlacing, PlacesEveryPointAsTheProjectionDoes) {
    ViewState view;
    applyPreset(view, Preset::SizeLarge);
    rotate(view, -25, 10);
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "covered dots left out" : "every dot");
        PointTable table;
        GetParam().make(table);
        const Placed placed = place(table, view, skip ? 0 : DrawingCache::kSkipFrom);
        for (std::int32_t i = 1; i <= table.Count; ++i) {
            const PlotPosition at = projectPoint(view, table.X(i), table.Y(i), table.Z(i));
            const PlotPosition got = placed.cache.screenPosition(table, i).value();
            EXPECT_TRUE(sameBits(got.x, at.x))
                << "point " << i << ": " << got.x << " instead of " << at.x;
            EXPECT_TRUE(sameBits(got.y, at.y))
                << "point " << i << ": " << got.y << " instead of " << at.y;
        }
        EXPECT_FALSE(placed.cache.screenPosition(table, table.Count + 1));
        EXPECT_EQ(described(placed.dots), expectedDots(table, view, skip));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, DrawingCachePlacing, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// On a base-10 axis and in a box other than the cube, a point goes where the projection puts its
// normalised coordinates times the box's edges, to the last bit, and its colour follows its own
// normalised z, whatever the box.
TEST(DrawingCacheTest, PlacesLogAxesInABoxAsTheProjectionDoes) {
    PointTable table;
    for (const double value : {1.0, 3.0, 10.0, 42.0, 999.0, 1000.0}) {
        table.appendPoint("", value, value / 1000.0, value);
    }
    table.XMin = table.ZMin = 1.0;
    table.XMax = table.ZMax = 1000.0;
    table.setLogarithmic(Axis::X);
    table.setLogarithmic(Axis::Z);
    ViewState view;
    rotate(view, -25, 10);
    const BoxExtent extent{1.0, 0.3, 0.05};
    const ColourScale scale = palette();
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "covered dots left out" : "every dot");
        DrawingCache cache;
        cache.setSkipFrom(skip ? 0 : DrawingCache::kSkipFrom);
        table.ScreenX.assign(static_cast<std::size_t>(table.Count) + 1, 0.0);
        table.ScreenY.assign(static_cast<std::size_t>(table.Count) + 1, 0.0);
        const std::span<const RingedDot> dots =
            cache.placePoints(table, view, scale, table.Count, extent);
        // Left out, the dot of 999 lies under that of 1000; kept, dot i - 1 is point i's.
        ASSERT_EQ(dots.size(), skip ? 5U : 6U);
        for (std::int32_t i = 1; i <= table.Count; ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            const auto slot = static_cast<std::size_t>(i);
            const PlotPosition at = projectPoint(view, table.X(i) * extent.x, table.Y(i) * extent.y,
                                                 table.Z(i) * extent.z);
            const PlotPosition got = cache.screenPosition(table, i).value();
            EXPECT_TRUE(sameBits(got.x, at.x));
            EXPECT_TRUE(sameBits(got.y, at.y));
            if (!skip) {
                EXPECT_EQ(dots[slot - 1].colour, colourAt(scale, colourIndex(table.Z(i))));
            }
        }
    }
    // log10 of 10 is a third of the way from log10(1) to log10(1000).
    EXPECT_NEAR(table.Z(3), 1.0 / 3.0, 1e-15);
}

// Enough points for the placing to be split over threads, many of them on shared centres:
// split evenly, as the threads' times share the work out in the placing after, and in uneven
// shares, one of them empty.
TEST(DrawingCacheTest, ThreadedPlacingEqualsOneThread) {
    std::mt19937 random(3U);
    std::uniform_real_distribution<double> unit(-0.1, 1.1);
    std::uniform_int_distribution<int> lattice(0, 40);
    PointTable table;
    for (int i = 0; i < 150000; ++i) {
        if (i % 3 == 0) {
            table.appendPoint("", lattice(random) / 40.0, lattice(random) / 40.0, 0.5);
        } else {
            table.appendPoint("", unit(random), unit(random), unit(random));
        }
    }
    const ViewState view;
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "covered dots left out" : "every dot");
        const std::int32_t skipFrom = skip ? 0 : table.Count + 1;
        PointTable oneTable = table;
        const Placed one = place(oneTable, view, skipFrom, 1);
        if (skip) {
            EXPECT_EQ(described(one.dots), expectedDots(table, view, true));
        }
        struct Split {
            int threads;
            std::vector<double> shares;  ///< empty: by the threads' times
        };
        const Split splits[] = {{2, {}},
                                {3, {}},
                                {4, {}},
                                {2, {0.85, 0.15}},
                                {2, {0.0, 1.0}},
                                {3, {0.2, 0.7, 0.1}},
                                {4, {0.1, 0.1, 0.1, 0.7}}};
        for (const auto& [threads, shares] : splits) {
            SCOPED_TRACE(testing::Message()
                         << threads << " threads, " << shares.size() << " fixed shares");
            PointTable threadedTable = table;
            Placed threaded = place(threadedTable, view, skipFrom, threads, shares);
            EXPECT_EQ(firstDifferentDot(threaded.dots, one.dots), "");
            const std::span<const RingedDot> again =
                threaded.cache.placePoints(threadedTable, view, palette(), table.Count);
            EXPECT_EQ(firstDifferentDot({again.begin(), again.end()}, one.dots), "");
            for (std::int32_t i = 1; i <= table.Count; i += 7) {
                const PlotPosition got = threaded.cache.screenPosition(threadedTable, i).value();
                const PlotPosition want = one.cache.screenPosition(oneTable, i).value();
                ASSERT_TRUE(sameBits(got.x, want.x) && sameBits(got.y, want.y)) << "point " << i;
            }
            for (const auto& [x, y] : {std::pair{320.0F, 200.0F}, {100.5F, 300.25F}}) {
                EXPECT_EQ(threaded.cache.pointAt(x, y), one.cache.pointAt(x, y));
            }
        }
    }
}

struct HoverCase {
    const char* name;
    std::vector<std::pair<double, double>> centres;  ///< of points 1, 2, ...
    float x;
    float y;
    std::int32_t expected;
};

void PrintTo(const HoverCase& c, std::ostream* out) {
    *out << c.name;
}

const HoverCase kHoverCases[] = {
    {"EmptyTable", {}, 320, 200, 0},
    {"OnTheCentre", {{100, 100}}, 100, 100, 1},
    {"SixPixelsAcross", {{100, 100}}, 106, 100, 1},
    {"SevenPixelsAcross", {{100, 100}}, 107, 100, 0},
    {"InsideTheRingDiagonally", {{100, 100}}, 104, 104, 1},
    {"BeyondTheRingDiagonally", {{100, 100}}, 105, 104, 0},
    {"PointerBetweenPixels", {{100, 100}}, 106.9F, 100.5F, 1},
    {"PointerBetweenPixelsBeyond", {{100, 100}}, 106.9F, 99.5F, 0},
    {"OverlapLaterWins", {{100, 100}, {104, 100}}, 102, 100, 2},
    {"OverlapOnlyTheEarlierReaches", {{100, 100}, {104, 100}}, 97, 100, 1},
    {"LaterPointFartherWins", {{100, 100}, {105, 100}}, 101, 100, 2},
    {"SameCentreLaterWins", {{200, 200}, {200, 200}, {50, 50}}, 201, 199, 2},
    {"EqualDistancesLaterWins", {{310, 100}, {300, 100}}, 305, 100, 2},
    {"TopLeftPixel", {{0, 0}}, 0, 0, 1},
    {"LeftOfThePlot", {{0, 0}}, -0.5F, 0, 0},
    {"BottomRightPixel", {{639, 399}}, 639, 399, 1},
    {"RightOfThePlot", {{639, 399}}, 640, 399, 0},
    {"BelowThePlot", {{639, 399}}, 639, 400, 0},
    {"CentreLeftOfThePlotRingShows", {{-4, 200}}, 2, 200, 1},
    {"CentreLeftOfThePlotOutOfReach", {{-4, 200}}, 3, 200, 0},
    {"CentreRightOfThePlot", {{645, 200}}, 639, 200, 1},
    {"CentreBelowThePlot", {{320, 405}}, 320, 399, 1},
    {"CentreFarOutside", {{-20, 200}}, 0, 200, 0},
    {"NoPositionNeverHits", {{kNaN, 200}, {100, kNaN}}, 100, 200, 0},
};

class DrawingCacheHover : public testing::TestWithParam<HoverCase> {};

// The same answer from every dot of the drawing and from the centres the covered-dot check kept.
TEST_P(DrawingCacheHover, FindsTheTopmostPointWithinItsRing) {
    const HoverCase& c = GetParam();
    const ViewState view = pixelView();
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "covered dots left out" : "every dot");
        PointTable table = tableAt(c.centres);
        const Placed placed = place(table, view, skip ? 0 : DrawingCache::kSkipFrom);
        for (std::int32_t i = 1; i <= table.Count; ++i) {
            const auto& [x, row] = c.centres[static_cast<std::size_t>(i - 1)];
            if (!std::isnan(x) && !std::isnan(row)) {
                const PlotPosition got = placed.cache.screenPosition(table, i).value();
                ASSERT_EQ(got.x, x) << i;
                ASSERT_EQ(got.y, row) << i;
            }
        }
        EXPECT_EQ(placed.cache.pointAt(c.x, c.y), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Hover, DrawingCacheHover, testing::ValuesIn(kHoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over a crowded plot, every pixel gets the same answer from the kept centres as from every dot.
TEST(DrawingCacheTest, HoverAfterLeavingDotsOutEqualsHoverOverEveryDot) {
    std::mt19937 random(8U);
    std::uniform_real_distribution<double> across(-12.0, 652.0);
    std::uniform_real_distribution<double> down(-12.0, 412.0);
    std::vector<std::pair<double, double>> centres;
    centres.reserve(6000);
    for (int i = 0; i < 6000; ++i) {
        centres.emplace_back(std::floor(across(random)), std::floor(down(random)));
    }
    const ViewState view = pixelView();
    PointTable everyTable = tableAt(centres);
    PointTable keptTable = tableAt(centres);
    const Placed every = place(everyTable, view, DrawingCache::kSkipFrom);
    const Placed kept = place(keptTable, view, 0);
    ASSERT_LT(kept.dots.size(), every.dots.size());
    for (int y = -2; y < 402; ++y) {
        for (int x = -2; x < 642; ++x) {
            const auto px = static_cast<float>(x);
            const auto py = static_cast<float>(y);
            ASSERT_EQ(kept.cache.pointAt(px, py), every.cache.pointAt(px, py))
                << "at (" << x << ", " << y << ")";
        }
    }
}

// Giving back the working memory changes nothing the pointer is told, and the next placing gives
// the dots a fresh cache gives, in index order and far to near alike.
TEST(DrawingCacheTest, ReleasingItsWorkingMemoryKeepsAnswersAndDots) {
    std::mt19937 random(21U);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    PointTable table;
    for (int i = 0; i < 6000; ++i) {
        table.appendPoint("", unit(random), unit(random), unit(random));
    }
    ViewState view;
    rotate(view, 35, -10);
    const ColourScale scale = palette();
    for (const bool farToNear : {false, true}) {
        SCOPED_TRACE(farToNear ? "far to near" : "index order");
        const auto placeIn = [&](DrawingCache& cache) {
            cache.setSkipFrom(0);
            table.ScreenX.assign(static_cast<std::size_t>(table.Count) + 1, 0.0);
            table.ScreenY.assign(static_cast<std::size_t>(table.Count) + 1, 0.0);
            const std::span<const RingedDot> dots =
                farToNear ? cache.placePointsFarToNear(table, view, scale, table.Count)
                          : cache.placePoints(table, view, scale, table.Count);
            return std::vector<RingedDot>(dots.begin(), dots.end());
        };
        const auto answers = [&](const DrawingCache& cache) {
            std::vector<std::int32_t> found;
            for (int y = 0; y < 400; y += 3) {
                for (int x = 0; x < 640; x += 3) {
                    found.push_back(cache.pointAt(static_cast<float>(x), static_cast<float>(y)));
                }
            }
            for (const std::int32_t index : {1, 2999, 6000}) {
                const std::optional<PlotPosition> at = cache.screenPosition(table, index);
                found.push_back(at ? static_cast<std::int32_t>(at->x * 1000 + at->y) : -1);
            }
            return found;
        };
        DrawingCache cache;
        (void)placeIn(cache);
        const std::vector<std::int32_t> before = answers(cache);
        ASSERT_GT(std::count_if(before.begin(), before.end(), [](std::int32_t i) { return i > 0; }),
                  1000);
        cache.releaseWorkingMemory();
        EXPECT_EQ(answers(cache), before);
        const std::vector<RingedDot> again = placeIn(cache);
        DrawingCache fresh;
        EXPECT_EQ(firstDifferentDot(again, placeIn(fresh)), "");
    }
}

struct EdgeCase {
    const char* name;
    std::int32_t count;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr std::int32_t kChunk = DrawingCache::kChunk;
// Point counts that put the last point of a run on either side of the placing's chunk and block
// edges, with one thread and with two (whose second run, from 100,000 points on, starts mid-chunk).
const EdgeCase kEdgeCases[] = {
    {"OneBelowAChunk", kChunk - 1},
    {"OneChunk", kChunk},
    {"OnePastAChunk", kChunk + 1},
    {"TwoChunksAndABlockAndOne", (2 * kChunk) + 257},
    {"ThreeChunksLessOne", (3 * kChunk) - 1},
    {"SevenChunksAndOneOnTwoRuns", (7 * kChunk) + 1},
};

class DrawingCacheEdges : public testing::TestWithParam<EdgeCase> {};

// Points cycle over a lattice of centres with a period that no chunk or block divides, so that
// each chunk's points are covered by points of later chunks: the dots kept are those the plain
// rules give, every point lands where the projection puts it, and the pointer finds the point
// it finds over every dot.
TEST_P(DrawingCacheEdges, LeavesOutCoveredDotsAcrossChunks) {
    std::vector<std::pair<double, double>> centres;
    for (std::int32_t i = 0; i < GetParam().count; ++i) {
        const int k = i % 1009;
        centres.emplace_back(((k % 41) * 16) - 6, ((k / 41) * 17) - 5);
    }
    const ViewState view = pixelView();
    PointTable everyTable = tableAt(centres);
    const Placed every = place(everyTable, view, everyTable.Count + 1);
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        PointTable table = tableAt(centres);
        const Placed kept = place(table, view, 0, threads);
        ASSERT_LT(kept.dots.size(), every.dots.size());
        EXPECT_EQ(described(kept.dots), expectedDots(table, view, true));
        // None stored, every one worked out again as the plain drawing stored it.
        EXPECT_EQ(table.placedPoints(), 0);
        for (std::int32_t i = 1; i <= table.Count; ++i) {
            const PlotPosition got = kept.cache.screenPosition(table, i).value();
            const auto slot = static_cast<std::size_t>(i);
            ASSERT_TRUE(sameBits(got.x, everyTable.ScreenX[slot]) &&
                        sameBits(got.y, everyTable.ScreenY[slot]))
                << "point " << i;
        }
        for (int y = -1; y < 401; y += 3) {
            for (int x = -1; x < 641; x += 5) {
                const auto px = static_cast<float>(x);
                const auto py = static_cast<float>(y);
                ASSERT_EQ(kept.cache.pointAt(px, py), every.cache.pointAt(px, py))
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, DrawingCacheEdges, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

/// The dots a far-to-near drawing of @p table shows from skipFrom points on: every point's dot
/// in the depth order, less those with a later dot of that order at the same centre and those
/// centred more than 8 pixels outside the plot.
std::vector<std::string> expectedFarToNear(const PointTable& table, const ViewState& view) {
    const ColourScale scale = palette();
    DepthOrder depthOrder;
    const std::span<const std::int32_t> order = depthOrder.orderOf(table, view);
    std::vector<std::string> dots;
    std::set<std::pair<double, double>> later;
    for (auto index = order.rbegin(); index != order.rend(); ++index) {
        const PlotPosition at =
            projectPoint(view, table.X(*index), table.Y(*index), table.Z(*index));
        const bool near = at.x >= -8 && at.x <= 647 && at.y >= -8 && at.y <= 407;
        if (near && later.insert({at.x, at.y}).second) {
            dots.push_back(describe({static_cast<float>(at.x), static_cast<float>(at.y),
                                     colourAt(scale, colourIndex(table.Z(*index)))}));
        }
    }
    std::reverse(dots.begin(), dots.end());
    return dots;
}

struct FarToNearCase {
    const char* name;
    std::int32_t count;
    std::int32_t skipFrom;
};

void PrintTo(const FarToNearCase& c, std::ostream* out) {
    *out << c.name;
}

// Point counts on either side of where covered dots are left out and where the placing is split
// over threads (100,000 points), and with the end of a part of three or four threads, or of the
// whole run, one point either side of the placing's blocks of 256 and 1024 points.
const FarToNearCase kFarToNearCases[] = {
    {"OneBelowSkipping", DrawingCache::kSkipFrom - 1, DrawingCache::kSkipFrom},
    {"SkippingFromTheFirst", 5000, 0},
    {"Skipping", DrawingCache::kSkipFrom, DrawingCache::kSkipFrom},
    {"OneBelowThreads", 99999, 0},
    {"Threads", 100000, 0},
    {"OnePastThreads", 100001, 0},
    {"BlockEdgesOfThreeAndFourParts", 122881, 0},
    {"PastABlockOfFourParts", 4 * (30 * 1024 + 1), 0},
};

class DrawingCacheFarToNear : public testing::TestWithParam<FarToNearCase> {};

// Points of crowdedTable(), many at the same centre and depth step in every part of the placing,
// in tiltedView(): the dots are those of every dot in the depth order less the covered ones, and
// the pointer finds what it finds over every dot, on one to four threads.
/// @p count points on a coarse lattice, many at the same centre and depth step, among points
/// spread at random, some beyond the box and a few not numbers.
PointTable crowdedTable(std::int32_t count) {
    std::mt19937 random(11U);
    std::uniform_real_distribution<double> spread(-0.3, 1.3);
    std::uniform_int_distribution<int> lattice(0, 12);
    PointTable table;
    table.reserve(static_cast<std::size_t>(count), 0);
    for (std::int32_t i = 0; i < count; ++i) {
        if (i % 997 == 0) {
            table.appendPoint("", kNaN, 0.5, 0.5);
        } else if (i % 3 != 0) {
            table.appendPoint("", lattice(random) / 12.0, lattice(random) / 12.0,
                              lattice(random) / 12.0);
        } else {
            table.appendPoint("", spread(random), spread(random), spread(random));
        }
    }
    return table;
}

/// A tilted and enlarged view that puts some points of crowdedTable() off the map.
ViewState tiltedView() {
    ViewState view;
    setSh1(view, 20);
    setSh2(view, 60);
    setSize(view, view.Size * 1.8);
    return view;
}

TEST_P(DrawingCacheFarToNear, KeepsTheDotDrawnLastAtEachCentre) {
    PointTable table = crowdedTable(GetParam().count);
    const ViewState view = tiltedView();
    const ColourScale scale = palette();
    const std::vector<std::string> want = expectedFarToNear(table, view);

    // What the pointer finds over every dot, on a grid across the plot and its edges.
    std::vector<std::int32_t> wantFound;
    {
        DrawingCache every;
        every.setSkipFrom(table.Count + 1);
        (void)every.placePointsFarToNear(table, view, scale, table.Count);
        for (int y = -1; y < 401; y += 13) {
            for (int x = -1; x < 641; x += 17) {
                wantFound.push_back(every.pointAt(static_cast<float>(x), static_cast<float>(y)));
            }
        }
    }
    for (const int threads : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        DrawingCache cache;
        cache.setSkipFrom(GetParam().skipFrom);
        cache.setThreads(threads);
        const std::span<const RingedDot> dots =
            cache.placePointsFarToNear(table, view, scale, table.Count);
        if (table.Count < GetParam().skipFrom) {
            ASSERT_EQ(dots.size(), static_cast<std::size_t>(table.Count));
            continue;
        }
        const std::vector<std::string> got = described({dots.begin(), dots.end()});
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i], want[i]) << "dot " << i;
        }
        std::size_t k = 0;
        for (int y = -1; y < 401; y += 13) {
            for (int x = -1; x < 641; x += 17) {
                ASSERT_EQ(cache.pointAt(static_cast<float>(x), static_cast<float>(y)),
                          wantFound[k++])
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FarToNear, DrawingCacheFarToNear, testing::ValuesIn(kFarToNearCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A far-to-near drawing whose view has not turned since the one before reads the values sorted
// far to near: over a still view, moves, a zoom and a turn, on one and three threads, each
// drawing gives the dots, the pointer's answers and the screen positions of a drawing that finds
// each centre's nearest point afresh, and keeps them when its working memory is given back.
TEST(DrawingCacheFarToNearTest, SortedValuesDrawWhatEachDrawingFinds) {
    PointTable table = crowdedTable(120001);
    const ColourScale scale = palette();
    const ViewState start = tiltedView();
    ViewState moved = start;
    moved.OriginX += 37.0;
    moved.OriginY -= 21.0;
    ViewState zoomed = moved;
    setSize(zoomed, zoomed.Size * 0.7);
    ViewState turned = zoomed;
    rotate(turned, 25.0, -15.0);
    struct Drawing {
        ViewState view;
        bool sorted;  // whether it reads the sorted values
    };
    const Drawing drawings[] = {{start, false}, {start, true},   {moved, true},
                                {zoomed, true}, {turned, false}, {turned, true}};
    const auto answers = [&](const DrawingCache& cache) {
        std::vector<std::int32_t> found;
        for (int y = -1; y < 401; y += 7) {
            for (int x = -1; x < 641; x += 11) {
                found.push_back(cache.pointAt(static_cast<float>(x), static_cast<float>(y)));
            }
        }
        for (const std::int32_t index : {1, 998, 60000, 120001}) {
            const PlotPosition at = cache.screenPosition(table, index).value();
            found.push_back(static_cast<std::int32_t>(std::lround((at.x * 1000.0) + at.y)));
        }
        return found;
    };
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        DrawingCache cache;
        cache.setThreads(threads);
        for (std::size_t k = 0; k < std::size(drawings); ++k) {
            SCOPED_TRACE(testing::Message() << "drawing " << k);
            const ViewState& view = drawings[k].view;
            DrawingCache afresh;
            afresh.setSortedUpTo(0);
            afresh.setThreads(threads);
            const std::span<const RingedDot> want =
                afresh.placePointsFarToNear(table, view, scale, table.Count);
            const std::vector<std::string> wantDots = described({want.begin(), want.end()});
            const std::span<const RingedDot> got =
                cache.placePointsFarToNear(table, view, scale, table.Count);
            ASSERT_EQ(cache.placedSorted(), drawings[k].sorted);
            ASSERT_EQ(described({got.begin(), got.end()}), wantDots);
            const std::vector<std::int32_t> wantFound = answers(afresh);
            ASSERT_EQ(answers(cache), wantFound);
            if (drawings[k].sorted) {
                cache.releaseWorkingMemory();
                ASSERT_EQ(answers(cache), wantFound);
            }
        }
    }
}

}  // namespace
}  // namespace quelmora
