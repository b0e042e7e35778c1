/*
 * Checks that start values, presets, limits and resizes follow the plot's width and height, and
 * that a cube can be framed or held in place. The growth tests build a view with startView, change
 * it and compare origin and size with the 640 x 400 values multiplied up. The framing tests set
 * the angles first, then fit or recentre the view, and measure the result through projectCorner,
 * cubeCentre and projectPoint. The tests share only the table of cube corners; each builds its own
 * view.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "view/framing.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace quelmora {
namespace {

struct CornerIndex {
    int x;
    int y;
    int z;
};

constexpr CornerIndex kCorners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                    {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};

// Twice the plot is today's picture twice as large: every corner lands at twice its place.
TEST(PlotGrowthTest, StartViewOfADoublePlotIsTheStartPictureTwiceAsLarge) {
    // A default ViewState already describes a 640 x 400 plot, so it serves as the reference for
    // the doubled one.
    const ViewState today;
    const ViewState doubled = startView(1280, 800);
    EXPECT_EQ(doubled.OriginX, 639.0);
    EXPECT_EQ(doubled.OriginY, 399.0);
    EXPECT_EQ(doubled.Size, 380.0);
    EXPECT_EQ(doubled.Size2, 380.0);
    for (const auto& [x, y, z] : kCorners) {
        SCOPED_TRACE(testing::Message() << "corner " << x << y << z);
        const PlotPosition small = projectCorner(today, x, y, z);
        const PlotPosition large = projectCorner(doubled, x, y, z);
        // This needs the unrounded projectCorner. Whole positions would not double: 319.5 rounds
        // down to 319, while its double is 639, not 638.
        EXPECT_DOUBLE_EQ(large.x, 2.0 * small.x);
        EXPECT_DOUBLE_EQ(large.y, 2.0 * small.y);
    }
}

TEST(PlotGrowthTest, StartViewOfTodaysPlotIsTheStartView) {
    const ViewState today;
    const ViewState start = startView(640, 400);
    EXPECT_EQ(start.OriginX, today.OriginX);
    EXPECT_EQ(start.OriginY, today.OriginY);
    EXPECT_EQ(start.Size, today.Size);
    EXPECT_EQ(start.plotWidth, 640);
    EXPECT_EQ(start.plotHeight, 400);
}

// The origin and size are the values expected after the preset. A position preset leaves the size
// alone, so in those rows size is the grown start size.
struct GrownCase {
    const char* name;
    int width;
    int height;
    Preset preset;
    double originX;
    double originY;
    double size;
};

// The 640 x 400 values (130, 380 and 350; the centre 319.5, 199.5 and 190) times the growth:
// across and down on their own, the scale by the smaller.
TEST(PlotGrowthTest, PlacingPresetsGrowWithThePlot) {
    // For 1920 x 1080 the growth is 3 across and 2.7 down. Large then gives 130 * 3 = 390, 380 *
    // 2.7 = 1026 and, by the smaller factor, 350 * 2.7 = 945.
    const GrownCase cases[] = {
        {"large on 1280x800", 1280, 800, Preset::SizeLarge, 260.0, 760.0, 700.0},
        {"small on 1280x800", 1280, 800, Preset::SizeSmall, 639.0, 399.0, 380.0},
        {"large on 1920x1080", 1920, 1080, Preset::SizeLarge, 390.0, 1026.0, 945.0},
        {"bottom on 320x200", 320, 200, Preset::PositionBottom, 65.0, 190.0, 95.0},
        {"centre on 1920x1080", 1920, 1080, Preset::PositionCentre, 958.5, 538.65, 513.0},
    };
    for (const GrownCase& row : cases) {
        SCOPED_TRACE(row.name);
        ViewState view = startView(row.width, row.height);
        applyPreset(view, row.preset);
        EXPECT_DOUBLE_EQ(view.OriginX, row.originX);
        EXPECT_DOUBLE_EQ(view.OriginY, row.originY);
        EXPECT_DOUBLE_EQ(view.Size, row.size);
    }
}

TEST(PlotGrowthTest, LimitsGrowWithThePlot) {
    ViewState view = startView(1280, 800);
    // The move is far past the edge, so the result is the limit itself: 630 and 400 of the 640 x
    // 400 plot, doubled.
    pan(view, 5000.0, 5000.0);
    EXPECT_EQ(view.OriginX, 1260.0);
    EXPECT_EQ(view.OriginY, 800.0);
    scaleView(view, 5000.0);
    EXPECT_EQ(view.Size, 700.0);
    EXPECT_EQ(view.Size2, 700.0);
}

// A resize keeps what is shown in the same place relative to the plot, and back again.
TEST(PlotGrowthTest, ResizeKeepsThePictureInPlace) {
    ViewState view;
    pan(view, -100.0, 50.0);  // origin 219.5, 249.5
    // Both directions grow by 2, so the panned origin goes to 439, 499. The second resize halves
    // it again, which shows that the pan survives and is not replaced by the start origin.
    resizePlot(view, 1280, 800);
    EXPECT_DOUBLE_EQ(view.OriginX, 439.0);
    EXPECT_DOUBLE_EQ(view.OriginY, 499.0);
    EXPECT_DOUBLE_EQ(view.Size, 380.0);
    resizePlot(view, 640, 400);
    EXPECT_DOUBLE_EQ(view.OriginX, 219.5);
    EXPECT_DOUBLE_EQ(view.OriginY, 249.5);
    EXPECT_DOUBLE_EQ(view.Size, 190.0);
}

struct FitCase {
    const char* name;
    int width;
    int height;
    double sh1;
    double sh2;
    double zRatio;
};

// Whatever the angles and the plot, every corner ends within the margin and the cube touches
// it on two opposite sides (it fills the plot one way).
TEST(FramingTest, FitPutsTheCubeWithinTheMarginAndFillsThePlot) {
    const FitCase cases[] = {
        {"oblique", 640, 400, 30, 30, 0.7},     {"top", 640, 400, 0, 90, 0.7},
        {"front", 640, 400, 0, 0, 0.7},         {"side", 640, 400, 90, 0, 1.0},
        {"wide plot", 1920, 1080, 30, 30, 0.7}, {"from below", 800, 800, -150, -60, 0.3},
        {"flat z", 640, 400, 45, 10, 0.0},
    };
    constexpr double kMargin = 10.0;
    for (const FitCase& row : cases) {
        SCOPED_TRACE(row.name);
        ViewState view = startView(row.width, row.height);
        // The angles and z ratio must be in place before fitView, because they decide how far the
        // cube extends; changing them afterwards would undo the fit.
        setSh1(view, row.sh1);
        setSh2(view, row.sh2);
        setZRatio(view, row.zRatio);
        std::vector<FramedPoint> points;
        for (const auto& [x, y, z] : kCorners) {
            // The four zeros are the reach around the point, so here only the bare corners count.
            points.push_back({static_cast<double>(x), static_cast<double>(y),
                              static_cast<double>(z), 0.0, 0.0, 0.0, 0.0});
        }
        fitView(view, points, kMargin);
        // The bounds start far outside the plot on the wrong side, so the first corner replaces
        // all four.
        double left = 1e9;
        double right = -1e9;
        double top = 1e9;
        double bottom = -1e9;
        for (const auto& [x, y, z] : kCorners) {
            const PlotPosition at = projectCorner(view, x, y, z);
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
        // The small allowance absorbs floating-point error where a corner sits exactly on the
        // margin.
        EXPECT_GE(left, kMargin - 1e-6);
        EXPECT_LE(right, row.width - kMargin + 1e-6);
        EXPECT_GE(top, kMargin - 1e-6);
        EXPECT_LE(bottom, row.height - kMargin + 1e-6);
        const bool fillsAcross = right - left >= row.width - (2 * kMargin) - 0.01;
        const bool fillsDown = bottom - top >= row.height - (2 * kMargin) - 0.01;
        // The size limit can stop the cube before it fills the plot. In the side row it is 350 by
        // 350 at the limit, short of both 620 across and 380 down.
        const bool atLimit = view.Size == sizeRange(view).high;
        EXPECT_TRUE(fillsAcross || fillsDown || atLimit)
            << "extent " << right - left << " x " << bottom - top;
        // Centred.
        EXPECT_NEAR(left, row.width - right, 1e-6);
        EXPECT_NEAR(top, row.height - bottom, 1e-6);
    }
}

// What reaches beyond a point (a name beside an axis end) counts as the point itself does.
TEST(FramingTest, ReachBesideAPointIsKeptInside) {
    ViewState view;
    // The second point reaches 120 to the right and 30 down. With a margin of 10 on a 640 x 400
    // plot, its outer edge must stay within 630 and 390.
    const std::vector<FramedPoint> points{{0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 120, 0, 30}};
    fitView(view, points, 10.0);
    const PlotPosition end = projectCorner(view, 1, 0, 0);
    EXPECT_LE(end.x + 120.0, 630.0 + 1e-6);
    EXPECT_LE(end.y + 30.0, 390.0 + 1e-6);
}

TEST(FramingTest, KeepCentreAtHoldsTheCentreThroughATurn) {
    ViewState view;
    // The centre has to be taken before the turn: rotate leaves the origin corner in place, so the
    // centre swings around it and keepCentreAt needs the old position to bring it back.
    const PlotPosition before = cubeCentre(view);
    rotate(view, 40.0, -25.0);
    keepCentreAt(view, before);
    const PlotPosition after = cubeCentre(view);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    // The centre by the point projection of the middle of the cube, an independent sum.
    const PlotPosition middle = projectPoint(view, 0.5, 0.5, 0.5);
    // A whole unit is allowed because projectPoint rounds its result, which can move it by up to 1
    // from the exact centre.
    EXPECT_NEAR(middle.x, before.x, 1.0);
    EXPECT_NEAR(middle.y, before.y, 1.0);
}

}  // namespace
}  // namespace quelmora
