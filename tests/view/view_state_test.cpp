/*
 * Checks the start values of a view and how presets, rotation, panning, scaling and z ratio
 * changes alter it. The sines and cosines of the two angles are kept beside the angles, so much of
 * the checking is about when that cache is rebuilt. Tests write fields directly to set up a case,
 * which leaves the cache behind, then call one operation and compare the fields. The preset tests
 * run from parameter tables, with start values chosen so that an untouched field can be told from
 * a changed one.
 */
#include "view/view_state.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quelmora {
namespace {

double sinDegrees(double degrees) {
    // The cache is compared for exact equality, so this must use the view's own pi and this order
    // of operations. Another pi, or dividing first, could change the last bits.
    return std::sin(ViewState::PiValue * degrees / 180.0);
}
double cosDegrees(double degrees) {
    return std::cos(ViewState::PiValue * degrees / 180.0);
}

// Call this after an operation that must leave the cache in step with both angles.
void expectCacheMatchesAngles(const ViewState& view) {
    EXPECT_EQ(view.sin1, sinDegrees(view.Sh1));
    EXPECT_EQ(view.cos1, cosDegrees(view.Sh1));
    EXPECT_EQ(view.sin2, sinDegrees(view.Sh2));
    EXPECT_EQ(view.cos2, cosDegrees(view.Sh2));
}

// The start view's Sh1, Sh2, origin, size and z ratio show in the start status line and the start
// projection of the cube's corners (tests/render, tests/view); what those leave open is checked
// here. The cache of the start angles follows the ten-decimal pi: sin and cos of
// 3.1415926535 x 30 / 180, worked out to 40 digits apart from the code, sit about 1.3e-11 away
// from those of the true 30 degrees.
TEST(ViewStateTest, StartsWithTheCacheOfTheTenDecimalPiAndTheAuxiliaryBox) {
    const ViewState view;
    constexpr double kSin = 0.4999999999870394624004901543353643279553;
    constexpr double kCos = 0.8660254037919214166355131386392884932109;
    // This allows only for rounding in the last bits. It is far below the gap of at least 7e-12 to
    // the true sine and cosine, so a more exact pi would fail here.
    constexpr double kRounding = 2e-16;
    EXPECT_NEAR(view.sin1, kSin, kRounding);
    EXPECT_NEAR(view.cos1, kCos, kRounding);
    EXPECT_NEAR(view.sin2, kSin, kRounding);
    EXPECT_NEAR(view.cos2, kCos, kRounding);
    EXPECT_TRUE(view.ShowAux);
}

struct AnglePresetCase {
    // The name becomes part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    Preset preset;
    double sh1;
    double sh2;
    // These flags tell which pair of cached values the preset must rebuild; the other pair must
    // keep its stale value.
    bool sh1CacheChanges;
    bool sh2CacheChanges;
};

class AnglePresetTest : public testing::TestWithParam<AnglePresetCase> {};

// Starts from a view whose caches are deliberately stale, so a preset that should leave a cache
// alone shows it by keeping the stale values.
TEST_P(AnglePresetTest, SetsAnglesAndOnlyTheirCaches) {
    const AnglePresetCase& c = GetParam();
    ViewState view;
    // No preset in the table sets 12 or -45, so finding them afterwards proves that the angle was
    // left alone.
    view.Sh1 = 12.0;
    view.Sh2 = -45.0;
    // A sine or cosine cannot be 7, so a rebuilt cache can never be mistaken for a stale one.
    constexpr double kStale = 7.0;
    view.sin1 = view.cos1 = view.sin2 = view.cos2 = kStale;

    applyPreset(view, c.preset);

    EXPECT_EQ(view.Sh1, c.sh1);
    EXPECT_EQ(view.Sh2, c.sh2);
    EXPECT_EQ(view.sin1, c.sh1CacheChanges ? sinDegrees(c.sh1) : kStale);
    EXPECT_EQ(view.cos1, c.sh1CacheChanges ? cosDegrees(c.sh1) : kStale);
    EXPECT_EQ(view.sin2, c.sh2CacheChanges ? sinDegrees(c.sh2) : kStale);
    EXPECT_EQ(view.cos2, c.sh2CacheChanges ? cosDegrees(c.sh2) : kStale);
}

// Rows for a single angle repeat the starting value of the other one. Sh1Zero, for example,
// expects 0 and -45, with only the first pair of caches rebuilt.
INSTANTIATE_TEST_SUITE_P(
    Presets, AnglePresetTest,
    testing::Values(
        AnglePresetCase{"Oblique", Preset::Oblique, 30, 30, true, true},
        AnglePresetCase{"Top", Preset::Top, 0, 90, true, true},
        AnglePresetCase{"Front", Preset::Front, 0, 0, true, true},
        AnglePresetCase{"Sh1Zero", Preset::Sh1Zero, 0, -45, true, false},
        AnglePresetCase{"Sh1Ninety", Preset::Sh1Ninety, 90, -45, true, false},
        AnglePresetCase{"Sh1MinusNinety", Preset::Sh1MinusNinety, -90, -45, true, false},
        AnglePresetCase{"Sh2Zero", Preset::Sh2Zero, 12, 0, false, true},
        AnglePresetCase{"Sh2Ninety", Preset::Sh2Ninety, 12, 90, false, true},
        AnglePresetCase{"Sh2MinusNinety", Preset::Sh2MinusNinety, 12, -90, false, true}),
    [](const testing::TestParamInfo<AnglePresetCase>& info) { return info.param.name; });

struct PlacementPresetCase {
    const char* name;
    Preset preset;
    double originX;
    double originY;
    double size;
    double zRatio;
};

class PlacementPresetTest : public testing::TestWithParam<PlacementPresetCase> {};

TEST_P(PlacementPresetTest, SetsOriginSizeAndZRatio) {
    const PlacementPresetCase& c = GetParam();
    ViewState view;
    // These start values match no preset result, so a row that expects 10, 20, 42 or 0.25 means
    // that the preset must not touch that field.
    view.OriginX = 10.0;
    view.OriginY = 20.0;
    view.Size = view.Size2 = 42.0;
    view.ZRatio = 0.25;
    // The copy holds the fields that placement presets must leave unchanged.
    const ViewState before = view;

    applyPreset(view, c.preset);

    EXPECT_EQ(view.OriginX, c.originX);
    EXPECT_EQ(view.OriginY, c.originY);
    EXPECT_EQ(view.Size, c.size);
    EXPECT_EQ(view.Size2, c.size);
    EXPECT_EQ(view.ZRatio, c.zRatio);
    EXPECT_EQ(view.Sh1, before.Sh1);
    EXPECT_EQ(view.Sh2, before.Sh2);
    EXPECT_EQ(view.ShowAux, before.ShowAux);
}

// The size presets also move the origin, the position presets keep the size of 42, and the z ratio
// presets change nothing but the ratio.
INSTANTIATE_TEST_SUITE_P(
    Presets, PlacementPresetTest,
    testing::Values(
        PlacementPresetCase{"SizeLarge", Preset::SizeLarge, 130, 380, 350, 0.25},
        PlacementPresetCase{"SizeSmall", Preset::SizeSmall, 319.5, 199.5, 190, 0.25},
        PlacementPresetCase{"PositionBottom", Preset::PositionBottom, 130, 380, 42, 0.25},
        PlacementPresetCase{"PositionCentre", Preset::PositionCentre, 319.5, 199.5, 42, 0.25},
        PlacementPresetCase{"ZRatio07", Preset::ZRatio07, 10, 20, 42, 0.7},
        PlacementPresetCase{"ZRatio10", Preset::ZRatio10, 10, 20, 42, 1.0}),
    [](const testing::TestParamInfo<PlacementPresetCase>& info) { return info.param.name; });

TEST(ViewStateTest, ToggleAuxFlipsEachTime) {
    ViewState view;
    // The view starts with ShowAux true, so the first toggle clears it and the second restores it.
    applyPreset(view, Preset::ToggleAux);
    EXPECT_FALSE(view.ShowAux);
    applyPreset(view, Preset::ToggleAux);
    EXPECT_TRUE(view.ShowAux);
}

// dx is subtracted from Sh1 and dy is added to Sh2: from 30, 30 a move of 5, -4 gives 25, 26.
struct RotateCase {
    double sh1;
    double sh2;
    double dx;
    double dy;
    double expectedSh1;
    double expectedSh2;
};

TEST(ViewStateTest, RotateJumpsToTheOppositeLimit) {
    const RotateCase cases[] = {
        {30, 30, 5, -4, 25, 26},
        {0, 179, 0, 3, 0, -180},       // 182 jumps to -180
        {-179, 0, 5, 0, 180, 0},       // -184 jumps to 180
        {-180, 180, 0, 0, -180, 180},  // the limits themselves stay
        {180, -180, 0, 0, 180, -180},
        {170, -170, -10, -10, 180, -180},  // reaching a limit exactly is not leaving the range
        {0, 0, 400, -400, 180, 180},       // far beyond a limit: the opposite limit, no wrap
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Sh1 " << c.sh1 << " Sh2 " << c.sh2 << " dx " << c.dx << " dy " << c.dy);
        ViewState view;
        // Writing the angles directly leaves the cache at the start angles. Rows with no movement
        // therefore pass only if rotate rebuilds the cache even when neither angle changes.
        view.Sh1 = c.sh1;
        view.Sh2 = c.sh2;
        rotate(view, c.dx, c.dy);
        EXPECT_EQ(view.Sh1, c.expectedSh1);
        EXPECT_EQ(view.Sh2, c.expectedSh2);
        expectCacheMatchesAngles(view);
    }
}

TEST(ViewStateTest, PanClampsTheOrigin) {
    struct Case {
        double dx;
        double dy;
        double originX;
        double originY;
    };
    // The start origin is 319.5, 199.5 and the allowed range is 0 to 630 across and 0 to 400 down.
    // So 10.5, -20 gives 330, 179.5, while 400, 300 stops at 630, 400.
    const Case cases[] = {
        {10.5, -20, 330, 179.5},
        {-400, -300, 0, 0},
        {400, 300, 630, 400},
        {310.5, 200.5, 630, 400},  // exactly at the upper limits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        ViewState view;
        pan(view, c.dx, c.dy);
        EXPECT_EQ(view.OriginX, c.originX);
        EXPECT_EQ(view.OriginY, c.originY);
    }
}

TEST(ViewStateTest, ScaleKeepsSize2EqualToSize) {
    struct Case {
        double dx;
        double size;
    };
    // The size starts at 190 and stays within 0 to 350: -191 would give -1 and is held at 0, and
    // 161 would give 351 and is held at 350.
    const Case cases[] = {{10, 200}, {-191, 0}, {-190, 0}, {161, 350}, {1000, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx);
        ViewState view;
        scaleView(view, c.dx);
        EXPECT_EQ(view.Size, c.size);
        EXPECT_EQ(view.Size2, c.size);
    }
}

TEST(ViewStateTest, ZRatioAdjustmentIsClamped) {
    struct Case {
        double dx;
        double zRatio;
    };
    // One unit of dx changes the ratio by 0.01, starting from 0.7. A move of -71 would reach -0.01
    // and stops at 0; 31 would reach 1.01 and stops at 1.
    const Case cases[] = {{10, 0.7 + 0.1}, {-5, 0.7 - 0.05}, {-71, 0}, {31, 1}, {500, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx);
        ViewState view;
        adjustZRatio(view, c.dx);
        // The sum is compared with a few units of rounding allowed, as 0.7 and 0.1 have no exact
        // binary form.
        EXPECT_DOUBLE_EQ(view.ZRatio, c.zRatio);
    }
}

}  // namespace
}  // namespace quelmora
