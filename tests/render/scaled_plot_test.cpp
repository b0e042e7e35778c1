// Plots whose axes keep the data's shape: one scale for all axes, base-10 axes, fixed ranges and
// ticks, drawn through the one plot drawing.

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/axis_scales.h"
#include "data/data_reader.h"
#include "plot_fixture.h"
#include "recording_surface.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "view/projection.h"

namespace quelmora {
namespace {

using test::kJapanese;
using test::palette;
using test::RecordingSurface;

PointTable loaded(const std::string& text, const AxisScaling& scaling = {}) {
    ReadResult result = readPointText(text, "test.csv", Exclusion{false, 0.0});
    EXPECT_TRUE(result);
    return applyScaling(std::move(result).value(), scaling);
}

/// The front view with the z axis at its full length.
ViewState frontView() {
    ViewState view;
    applyPreset(view, Preset::Front);
    setZRatio(view, 1.0);
    return view;
}

/// The numbers of a recorded call after its name.
std::vector<double> numbersOf(const std::string& call) {
    std::istringstream in(call);
    std::string name;
    in >> name;
    std::vector<double> numbers;
    double number = 0.0;
    while (in >> number) {
        numbers.push_back(number);
    }
    return numbers;
}

bool isCall(const std::string& call, const char* name) {
    return call.starts_with(std::string(name) + " ");
}

// A survey of 1000 m by 1000 m whose heights span 50 m.
constexpr char kSurvey[] =
    "t,east,north,height\n"
    "a,0,0,0\n"
    "b,1000,1000,50\n"
    "c,500,250,20\n";

TEST(ScaledPlotTest, EqualAspectDrawsTheDataBoxInsteadOfACube) {
    struct Case {
        const char* name;
        Aspect aspect;
        double widthOverHeight;  // of the frame in the front view
    };
    const std::vector<Case> cases{
        {"each axis its own scale: a cube", Aspect::PerAxis, 1.0},
        // 1000 m across against 50 m up.
        {"one scale: 20 times flatter than wide", Aspect::Equal, 20.0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PointTable table = loaded(kSurvey);
        RecordingSurface surface;
        (void)drawPlot(surface, table, frontView(), palette(), kJapanese, {row.aspect, false});
        double left = 1e9;
        double right = -1e9;
        double top = 1e9;
        double bottom = -1e9;
        for (const std::string& call : surface.calls) {
            if (!isCall(call, "line")) {
                continue;
            }
            const std::vector<double> line = numbersOf(call);
            left = std::min({left, line[0], line[2]});
            right = std::max({right, line[0], line[2]});
            top = std::min({top, line[1], line[3]});
            bottom = std::max({bottom, line[1], line[3]});
        }
        EXPECT_NEAR((right - left) / (bottom - top), row.widthOverHeight, 1e-5);
        // The highest point lies on the top of the box; the lowest on its floor.
        EXPECT_NEAR(table.ScreenY[2], std::ceil(top) - 1.0, 1.0);
        EXPECT_NEAR(table.ScreenY[1], std::ceil(bottom) - 1.0, 1.0);
        // The axis names keep their bounds.
        EXPECT_EQ(table.AxisName[2], "height(0-50)");
    }
}

TEST(ScaledPlotTest, ALogAxisPlacesDecadesEquallySpaced) {
    AxisScaling logZ;
    logZ.logarithmic[2] = true;
    PointTable table = loaded("t,x,y,z\na,1,1,1\nb,1,1,10\nc,1,1,100\nd,1,1,1000\n", logZ);
    ViewState view = frontView();
    setSize(view, 240.0);
    setOrigin(view, 100.0, 350.0);
    RasterSurface surface;
    (void)drawPlot(surface, table, view, palette(), kJapanese);
    // Three decades over the 240-pixel z axis: 80 pixels each, up to the rounding to pixels.
    for (std::size_t i = 2; i <= 4; ++i) {
        EXPECT_NEAR(table.ScreenY[i - 1] - table.ScreenY[i], 80.0, 1.0) << "point " << i;
    }
    EXPECT_NEAR(table.ScreenY[1] - table.ScreenY[4], 240.0, 1.0);
}

TEST(ScaledPlotTest, TwoFilesWithOneFixedZRangeColourAZAlike) {
    AxisScaling fixedZ;
    fixedZ.range[2] = AxisRange{0.0, 200.0};
    const ColourScale scale = palette();
    const auto colourOfSecond = [&](const char* text, const AxisScaling& scaling) {
        PointTable table = loaded(text, scaling);
        table.ScreenX.resize(static_cast<std::size_t>(table.Count) + 1);
        table.ScreenY.resize(static_cast<std::size_t>(table.Count) + 1);
        DrawingCache cache;
        return cache.placePoints(table, ViewState{}, scale, table.Count)[1].colour;
    };
    constexpr char kLow[] = "t,x,y,z\na,1,1,20\nb,2,2,50\n";
    constexpr char kHigh[] = "t,x,y,z\na,1,1,190\nb,2,2,50\nc,3,3,7\n";
    // 50 is a quarter of 0..200: palette entry floor(67 / 4) = 16 in both files.
    EXPECT_EQ(colourOfSecond(kLow, fixedZ), colourAt(scale, 16));
    EXPECT_EQ(colourOfSecond(kHigh, fixedZ), colourAt(scale, 16));
    // Each file's own bounds colour the same 50 apart: the top of one, near the foot of the other.
    EXPECT_NE(colourOfSecond(kLow, {}), colourOfSecond(kHigh, {}));
}

TEST(ScaledPlotTest, TicksGoOverThePointsOnBackingsInsideThePlot) {
    std::string text = "t,east,north,height\n";
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            text += "p," + std::to_string(25 * i) + "," + std::to_string(25 * j) + "," +
                    std::to_string((i * j) % 51) + "\n";
        }
    }
    PointTable table = loaded(text);
    ViewState view;
    setSize(view, 300.0);
    setOrigin(view, 200.0, 300.0);
    RecordingSurface surface;
    (void)drawPlot(surface, table, view, palette(), kJapanese, {Aspect::PerAxis, true});

    const auto lastDot =
        std::find_if(surface.calls.rbegin(), surface.calls.rend(),
                     [](const std::string& call) { return isCall(call, "circle"); });
    const auto firstBacking =
        std::find_if(surface.calls.begin(), surface.calls.end(),
                     [](const std::string& call) { return isCall(call, "rect"); });
    ASSERT_NE(firstBacking, surface.calls.end());
    EXPECT_LT(lastDot.base() - surface.calls.begin(), firstBacking - surface.calls.begin());

    std::vector<std::array<double, 4>> backings;
    std::vector<std::string> texts;
    for (auto call = firstBacking; call != surface.calls.end(); ++call) {
        if (!isCall(*call, "rect")) {
            continue;
        }
        const std::vector<double> rect = numbersOf(*call);
        SCOPED_TRACE(*call);
        EXPECT_EQ(static_cast<Colour>(rect[4]), 0xFFFFFFU);
        EXPECT_GE(rect[0], 0.0);
        EXPECT_GE(rect[1], 0.0);
        EXPECT_LE(rect[0] + rect[2], 640.0);
        EXPECT_LE(rect[1] + rect[3], 400.0);
        for (const auto& other : backings) {
            const bool apart = rect[0] >= other[0] + other[2] || other[0] >= rect[0] + rect[2] ||
                               rect[1] >= other[1] + other[3] || other[1] >= rect[1] + rect[3];
            EXPECT_TRUE(apart);
        }
        backings.push_back({rect[0], rect[1], rect[2], rect[3]});
        // The text follows its backing, one pixel in.
        ASSERT_NE(call + 1, surface.calls.end());
        const std::vector<double> at = numbersOf(*(call + 1));
        ASSERT_TRUE(isCall(*(call + 1), "text"));
        EXPECT_EQ(at[0], rect[0] + 1.0);
        EXPECT_EQ(at[1], rect[1] + 1.0);
        texts.push_back((call + 1)->substr((call + 1)->rfind(' ') + 1));
    }
    // 0..1000 m at steps of 200 along east and north, 0..50 m at steps of 10 up.
    for (const char* expected : {"200", "400", "600", "800", "10", "20", "30", "40"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
}

TEST(ScaledPlotTest, DefaultSettingsDrawAsJikuThenByoga) {
    PointTable table = loaded(kSurvey);
    PointTable same = loaded(kSurvey);
    RecordingSurface withSettings;
    RecordingSurface plain;
    (void)drawPlot(withSettings, table, ViewState{}, palette(), kJapanese, RenderSettings{});
    Jiku(plain, same, ViewState{});
    (void)Byoga(plain, same, ViewState{}, palette(), kJapanese);
    EXPECT_EQ(withSettings.calls, plain.calls);
}

}  // namespace
}  // namespace quelmora
