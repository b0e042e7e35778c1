/*
 * Checks how points of the unit cube land on the plot, through two routes. projectPoint gives
 * whole positions, rounded differently across and down, while projectCorner takes corner indices
 * and keeps the fractions. Both read the origin, size, z ratio and cached sines and cosines of the
 * view, so the tests either change those fields directly or apply a preset before projecting.
 */
#include "view/projection.h"

#include <gtest/gtest.h>

namespace quelmora {
namespace {

struct PointCase {
    double x;
    double y;
    double z;
    double screenX;
    double screenY;
};

TEST(ProjectionTest, StartViewPoints) {
    // For (1,1,1) the unrounded position is about 579.04, 49.55. Across rounds down to 579; down
    // rounds up to 50 and loses 1, giving 49.
    const PointCase cases[] = {
        {0, 0, 0, 319, 199}, {1, 0, 0, 484, 246}, {0, 1, 0, 414, 117},
        {0, 0, 1, 319, 84},  {1, 1, 1, 579, 49},
    };
    const ViewState view;
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ", " << c.z << ")");
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(projectPoint(view, c.x, c.y, c.z), (PlotPosition{c.screenX, c.screenY}));
    }
}

// The down value is rounded up and then less 1: a whole value v lands on row v - 1, anything
// else on the row just below it numerically.
TEST(ProjectionTest, DownValueRounding) {
    struct Case {
        double originY;
        double screenY;
    };
    // The point is the cube's origin, so OriginY alone decides the row. The last case shows that
    // the result is not held at 0: it becomes -1.
    const Case cases[] = {{200.0, 199}, {199.5, 199}, {199.25, 199}, {199.75, 199}, {0.0, -1}};
    ViewState view;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "OriginY " << c.originY);
        view.OriginY = c.originY;
        EXPECT_EQ(projectPoint(view, 0, 0, 0).y, c.screenY);
    }
}

TEST(ProjectionTest, AcrossValueRoundsDown) {
    ViewState view;
    const double origins[] = {319.0, 319.5, 319.999};
    for (const double originX : origins) {
        view.OriginX = originX;
        EXPECT_EQ(projectPoint(view, 0, 0, 0).x, 319) << "OriginX " << originX;
    }
}

TEST(ProjectionTest, FlatViewsCollapseAnAxisOntoTheOrigin) {
    struct Case {
        const char* name;
        Preset preset;
        double x;
        double y;
        double z;
    };
    // At Front both sines are 0, so y adds nothing across or down. At Top the cosine of Sh2 takes
    // z out of the down value.
    const Case cases[] = {
        {"front: y axis", Preset::Front, 0, 1, 0},
        {"top: z axis", Preset::Top, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState view;
        applyPreset(view, c.preset);
        const PlotPosition origin = projectCorner(view, 0, 0, 0);
        const PlotPosition end = projectCorner(view, static_cast<int>(c.x), static_cast<int>(c.y),
                                               static_cast<int>(c.z));
        // The ten-decimal pi leaves the cosine of 90 degrees slightly off zero, so the corners
        // agree only within a tolerance. The rounded points are equal because 199.5 is far from a
        // rounding step.
        EXPECT_NEAR(end.x, origin.x, 1e-6);
        EXPECT_NEAR(end.y, origin.y, 1e-6);
        EXPECT_EQ(projectPoint(view, c.x, c.y, c.z), projectPoint(view, 0, 0, 0));
    }
}

TEST(ProjectionTest, CornersFollowTheCornerTable) {
    ViewState view;
    // Fractional origins make any rounding in projectCorner show up.
    view.OriginX = 100.25;
    view.OriginY = 300.75;
    view.Size = view.Size2 = 200.0;
    view.ZRatio = 0.5;
    // The expected sums use the view's own cached values, so both sides start from identical
    // numbers.
    const double s1 = view.sin1;
    const double c1 = view.cos1;
    const double s2 = view.sin2;
    const double c2 = view.cos2;
    const double ox = view.OriginX;
    const double oy = view.OriginY;
    const double size = view.Size;
    const double zr = view.ZRatio;

    struct Case {
        int x;
        int y;
        int z;
        double across;
        double down;
    };
    // The comparison is exact, so the order of the terms matters: adding the same terms in another
    // order can change the last bit and fail the test.
    const Case cases[] = {
        {0, 0, 0, ox, oy},
        {1, 0, 0, ox + c1 * size, oy + s1 * s2 * size},
        {0, 1, 0, ox + s1 * size, oy - s2 * c1 * size},
        {0, 0, 1, ox, oy - c2 * zr * size},
        {1, 1, 0, ox + c1 * size + s1 * size, oy + s1 * s2 * size - c1 * s2 * size},
        {1, 0, 1, ox + c1 * size, oy - c2 * zr * size + s1 * s2 * size},
        {0, 1, 1, ox + s1 * size, oy - c2 * zr * size - s2 * c1 * size},
        {1, 1, 1, ox + c1 * size + s1 * size,
         oy - c2 * zr * size + s1 * s2 * size - c1 * s2 * size},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ", " << c.z << ")");
        EXPECT_EQ(projectCorner(view, c.x, c.y, c.z), (PlotPosition{c.across, c.down}));
    }
}

// The corner at (1,1,1) of the start view, worked out by hand: x 319.5 + 190*(cos 30 + sin 30),
// y 199.5 - 190*(0.7 cos 30 - sin 30 sin 30 + cos 30 sin 30).
TEST(ProjectionTest, StartViewFarCorner) {
    const PlotPosition corner = projectCorner(ViewState{}, 1, 1, 1);
    EXPECT_NEAR(corner.x, 579.04, 0.01);
    EXPECT_NEAR(corner.y, 49.55, 0.01);
}

}  // namespace
}  // namespace quelmora
