#include "render/clear_look.h"

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "image_check.h"
#include "plot_fixture.h"
#include "render/depth_order.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "view/projection.h"

namespace quelmora {
namespace {

using test::kJapanese;
using test::palette;
using test::pixelOf;

PointTable tableOf(const std::vector<std::array<double, 3>>& points) {
    PointTable table;
    for (const auto& [x, y, z] : points) {
        table.appendPoint("p", x, y, z);
    }
    table.AxisName = {"温度", "相対湿度", "日照時間"};
    return table;
}

RenderSettings styled(PlotStyle style) {
    RenderSettings settings;
    settings.style = style;
    return settings;
}

ViewState viewAt(double sh1, double sh2) {
    ViewState view;
    setSh1(view, sh1);
    setSh2(view, sh2);
    return view;
}

struct OrderCase {
    const char* name;
    double sh1;
    double sh2;
    std::vector<std::array<double, 3>> points;
    std::vector<std::int32_t> farToNear;
};

// The viewer looks down on the top view (high z is near), along +y in the front view (small y
// is near), up from below at Sh2 -90 (low z is near), and along -x at Sh1 90 (large x is near).
TEST(DepthOrderTest, OrdersPointsFarToNearInEveryView) {
    const OrderCase cases[] = {
        {"top", 0, 90, {{0.5, 0.5, 1.0}, {0.5, 0.5, 0.0}, {0.5, 0.5, 0.5}}, {2, 3, 1}},
        {"front", 0, 0, {{0.5, 0.0, 0.5}, {0.5, 1.0, 0.5}, {0.5, 0.4, 0.5}}, {2, 3, 1}},
        {"below", 0, -90, {{0.5, 0.5, 0.0}, {0.5, 0.5, 1.0}}, {2, 1}},
        {"side", 90, 0, {{1.0, 0.5, 0.5}, {0.0, 0.5, 0.5}}, {2, 1}},
        {"ties keep index order",
         0,
         90,
         {{0.1, 0.2, 0.5}, {0.9, 0.8, 0.5}, {0.3, 0.3, 0.5}},
         {1, 2, 3}},
    };
    for (const OrderCase& row : cases) {
        SCOPED_TRACE(row.name);
        const PointTable table = tableOf(row.points);
        DepthOrder order;
        const std::span<const std::int32_t> got = order.orderOf(table, viewAt(row.sh1, row.sh2));
        EXPECT_EQ(std::vector<std::int32_t>(got.begin(), got.end()), row.farToNear);
    }
}

TEST(DepthOrderTest, SortsAgainOnlyWhenTheAnglesOrTheTableChange) {
    const PointTable table = tableOf({{0, 0, 0}, {1, 1, 1}});
    DepthOrder order;
    ViewState view;
    (void)order.orderOf(table, view);
    pan(view, 10, 10);
    scaleView(view, -20);
    adjustZRatio(view, 10);
    (void)order.orderOf(table, view);
    EXPECT_EQ(order.sorts(), 1);
    rotate(view, 1, 0);
    (void)order.orderOf(table, view);
    EXPECT_EQ(order.sorts(), 2);
    const PointTable other = tableOf({{0, 0, 0}, {1, 1, 1}, {0.5, 0.5, 0.5}});
    EXPECT_EQ(order.orderOf(other, view).size(), 3U);
    EXPECT_EQ(order.sorts(), 3);
}

// A low blue point and a high red one at the same x and y, the high one first in the file: the
// top view shows the low one over it in the plain look, the high one in the clear look, with
// or without the covered dots left out, and the read-out names the one shown.
TEST(ClearLookTest, TopViewShowsTheHighPointOverTheLowOne) {
    const ColourScale scale = palette();
    const ViewState view = viewAt(0, 90);
    for (const std::int32_t skipFrom : {DrawingCache::kSkipFrom, 0}) {
        SCOPED_TRACE(testing::Message() << "skip from " << skipFrom);
        for (const Look look : {Look::Plain, Look::Clear}) {
            SCOPED_TRACE(look == Look::Clear ? "clear" : "plain");
            PointTable table = tableOf({{0.3, 0.6, 1.0}, {0.3, 0.6, 0.0}});
            RasterSurface surface;
            DrawingCache cache;
            cache.setSkipFrom(skipFrom);
            (void)drawPlot(surface, table, view, scale, kJapanese, cache,
                           styled({look, kDefaultDotSize}));
            const PlotPosition high = cache.screenPosition(table, 1).value();
            const PlotPosition low = cache.screenPosition(table, 2).value();
            const int x = static_cast<int>(high.x);
            const int y = static_cast<int>(high.y);
            ASSERT_EQ(low.x, high.x);
            ASSERT_EQ(low.y, high.y);
            const std::int32_t shown = look == Look::Clear ? 1 : 2;
            const int colourIndex = shown == 1 ? ColourScale::kUsed - 1 : 0;
            EXPECT_EQ(surface.image().pixel(x, y), pixelOf(colourAt(scale, colourIndex)));
            EXPECT_EQ(cache.pointAt(static_cast<float>(x), static_cast<float>(y)), shown);
        }
    }
}

/// A text on its backing as drawn.
struct BackedText {
    TextBox box;
    float x = 0.0F;
    float y = 0.0F;
    std::string text;
};

/// A raster surface that also keeps the boxes filled on it, each with the text drawn next.
class BoxKeepingSurface final : public test::RasterForwardingSurface {
public:
    std::vector<BackedText> boxes;

    void text(float x, float y, std::string_view text) override {
        if (!boxes.empty() && boxes.back().text.empty()) {
            boxes.back().x = x;
            boxes.back().y = y;
            boxes.back().text = std::string(text);
        }
        raster.text(x, y, text);
    }
    [[nodiscard]] TextSize textSize(std::string_view text) override {
        return raster.textSize(text);
    }
    void fillRect(float x, float y, float width, float height, Colour colour) override {
        boxes.push_back({{x, y, width, height}});
        raster.fillRect(x, y, width, height, colour);
    }
    void ringedDots(std::span<const RingedDot> dots, int dotWidth, float ringRadius,
                    Colour ringColour) override {
        raster.ringedDots(dots, dotWidth, ringRadius, ringColour);
    }
};

/// The whole pixels inside @p box.
QRect pixelsOf(const TextBox& box) {
    const int left = static_cast<int>(std::ceil(box.x));
    const int top = static_cast<int>(std::ceil(box.y));
    return {left, top, static_cast<int>(std::floor(box.x + box.width)) - left,
            static_cast<int>(std::floor(box.y + box.height)) - top};
}

// A cloud dense enough that dots lie under the names and labels: each text's box shows what
// the text alone on a white backing shows, pixel for pixel, and neither a dot's colour nor a
// line of the box.
TEST(ClearLookTest, NamesAndLabelsOverDotsStayReadable) {
    const ColourScale scale = palette();
    std::vector<std::array<double, 3>> points;
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            for (int k = 0; k <= 4; ++k) {
                points.push_back({i / 40.0, j / 40.0, k / 4.0});
            }
        }
    }
    for (const std::int32_t skipFrom : {DrawingCache::kSkipFrom, 0}) {
        SCOPED_TRACE(testing::Message() << "skip from " << skipFrom);
        PointTable table = tableOf(points);
        ASSERT_TRUE(table.addLabel(4000));
        ASSERT_TRUE(table.addLabel(4001));
        ViewState view;
        frameView(view, table, {});
        BoxKeepingSurface surface;
        DrawingCache cache;
        cache.setSkipFrom(skipFrom);
        (void)drawClearPlot(surface, table, view, scale, kJapanese, cache,
                            styled({Look::Clear, 9}));
        // The names and labels, not the ticks' values, which come before them.
        std::erase_if(surface.boxes, [](const BackedText& backed) {
            return backed.text != "温度" && backed.text != "相対湿度" &&
                   backed.text != "日照時間" && backed.text != "p";
        });
        ASSERT_EQ(surface.boxes.size(), 5U);

        // The same drawing without texts shows dots where the texts go.
        PointTable unnamed = table;
        unnamed.AxisName = {"", "", ""};
        unnamed.clearLabels();
        BoxKeepingSurface bare;
        (void)drawClearPlot(bare, unnamed, view, scale, kJapanese, cache, styled({Look::Clear, 9}));

        const QImage& image = surface.raster.image();
        int textsOverDots = 0;
        for (const BackedText& backed : surface.boxes) {
            SCOPED_TRACE(backed.text);
            const QRect area = pixelsOf(backed.box);
            EXPECT_TRUE(image.rect().contains(area)) << area.x() << ", " << area.y();
            RasterSurface alone;
            alone.text(backed.x, backed.y, backed.text);
            bool dotBelow = false;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y) | 0xFF000000U;
                    ASSERT_EQ(test::describe(pixel), test::describe(alone.image().pixel(x, y)))
                        << "pixel (" << x << ", " << y << ")";
                    const QRgb under = bare.raster.image().pixel(x, y) | 0xFF000000U;
                    dotBelow =
                        dotBelow || qRed(under) != qGreen(under) || qGreen(under) != qBlue(under);
                }
            }
            EXPECT_TRUE(test::hasDarkPixel(image, area));
            textsOverDots += dotBelow ? 1 : 0;
        }
        EXPECT_GE(textsOverDots, 3);
        // The labels of two neighbouring points are moved apart; no text covers another.
        for (std::size_t i = 0; i < surface.boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < surface.boxes.size(); ++j) {
                EXPECT_FALSE(surface.boxes[i].box.overlaps(surface.boxes[j].box))
                    << surface.boxes[i].text << " and " << surface.boxes[j].text;
            }
        }
    }
}

struct PlaceCase {
    const char* name;
    double x;
    double y;
    std::vector<TextBox> taken;
    TextBox expected;
};

// A 60 x 20 label beside a 9-pixel dot, whose ring of radius 5 reaches 6 pixels, in a 640 x 400
// plot.
TEST(ClearLookTest, LabelsStayInsideThePlotAndAsideOfEarlierTexts) {
    const TextBox size{0, 0, 60, 20};
    const PlaceCase cases[] = {
        {"right of the dot", 100, 100, {}, {106, 90, 60, 20}},
        {"left of the dot at the right edge", 600, 100, {}, {534, 90, 60, 20}},
        {"inside at the top", 100, 2, {}, {106, 0, 60, 20}},
        {"inside at the bottom", 100, 398, {}, {106, 380, 60, 20}},
        {"below an earlier text", 100, 100, {{100, 85, 80, 20}}, {106, 110, 60, 20}},
        {"above when below is taken too",
         100,
         100,
         {{100, 95, 80, 10}, {100, 108, 80, 20}},
         {106, 70, 60, 20}},
    };
    for (const PlaceCase& row : cases) {
        SCOPED_TRACE(row.name);
        const TextBox got = labelPlace(row.x, row.y, size, {}, 640, 400, row.taken);
        EXPECT_DOUBLE_EQ(got.x, row.expected.x);
        EXPECT_DOUBLE_EQ(got.y, row.expected.y);
        for (const TextBox& other : row.taken) {
            EXPECT_FALSE(got.overlaps(other));
        }
    }
}

struct DotSizeCase {
    const char* name;
    int dotSize;
    int colouredReach;  ///< pixels right of the centre in the dot's colour
    bool ringed;
};

// One dot alone: its colour reaches half the size from its centre, and a black ring lies
// beyond it from 5 pixels on. (The clear look draws its ticks over the lone dot of a shrunken
// view; its dots are those of the same batch, compared in the headless render tests.)
TEST(ClearLookTest, DotSizeSetsTheDotAndItsRing) {
    const ColourScale scale = palette();
    const DotSizeCase cases[] = {
        {"one pixel", 1, 0, false},     {"three, no ring", 3, 1, false},
        {"four, no ring", 4, 2, false}, {"five, ringed", 5, 2, true},
        {"nine as today", 9, 4, true},  {"fifteen", 15, 6, true},
    };
    for (const Look look : {Look::Plain}) {
        for (const DotSizeCase& row : cases) {
            SCOPED_TRACE(testing::Message() << row.name << (look == Look::Clear ? " clear" : ""));
            PointTable table = tableOf({{0.5, 0.5, 0.5}});
            table.AxisName = {"", "", ""};
            ViewState view;
            view.ShowAux = false;
            setSize(view, 0.0);  // the frame shrinks to the origin, the dot sits on it
            RasterSurface surface;
            DrawingCache cache;
            (void)drawPlot(surface, table, view, scale, kJapanese, cache,
                           styled({look, row.dotSize}));
            const int x = static_cast<int>(table.ScreenX[1]) + 20;
            const int y = static_cast<int>(table.ScreenY[1]);
            // Move the dot off the frame's lines: draw it again 20 pixels to the right.
            view.OriginX += 20;
            (void)drawPlot(surface, table, view, scale, kJapanese, cache,
                           styled({look, row.dotSize}));
            const QRgb colour = pixelOf(colourAt(scale, 33));
            for (int across = 0; across <= row.colouredReach; ++across) {
                EXPECT_EQ(surface.image().pixel(x + across, y), colour) << across;
            }
            bool black = false;
            for (int across = row.colouredReach + 1; across <= 9; ++across) {
                black = black || surface.image().pixel(x + across, y) == qRgb(0, 0, 0);
            }
            EXPECT_EQ(black, row.ringed);
        }
    }
}

// Points at nine places, each place's points all at the same depth and spread over every part
// of the placing: points of one depth are drawn in file order, so the pointer finds the last
// point of each place, whatever the threads.
TEST(ClearLookTest, FarToNearShowsTheLastOfEqualDepthsAtACentre) {
    constexpr int kPoints = 150000;
    const std::array<double, 3> spots{0.1, 0.5, 0.9};
    std::vector<std::array<double, 3>> points;
    for (int i = 0; i < kPoints; ++i) {
        const int place = (i * 7) % 9;
        points.push_back({spots.at(static_cast<std::size_t>(place % 3)),
                          spots.at(static_cast<std::size_t>(place / 3)), 0.5});
    }
    const ViewState view = viewAt(20, 60);
    for (const int threads : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        PointTable table = tableOf(points);
        DrawingCache cache;
        cache.setThreads(threads);
        const auto dots = cache.placePointsFarToNear(table, view, palette(), table.Count);
        EXPECT_EQ(dots.size(), 9U);
        // The last point of each place is among the last nine points of the file.
        for (std::int32_t last = kPoints - 8; last <= kPoints; ++last) {
            const PlotPosition at = cache.screenPosition(table, last).value();
            EXPECT_EQ(cache.pointAt(static_cast<float>(at.x), static_cast<float>(at.y)), last);
        }
    }
}

}  // namespace
}  // namespace quelmora

namespace quelmora {
namespace {

// Enough points for the far-to-near placing to be split over threads, many on shared centres:
// the dots, their order and the read-outs are those of one thread.
TEST(ClearLookTest, ThreadedFarToNearPlacingEqualsOneThread) {
    std::mt19937 random(7U);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> lattice(0, 30);
    std::vector<std::array<double, 3>> points;
    for (int i = 0; i < 150000; ++i) {
        if (i % 2 == 0) {
            points.push_back({lattice(random) / 30.0, lattice(random) / 30.0, unit(random)});
        } else {
            points.push_back({unit(random), unit(random), unit(random)});
        }
    }
    const ColourScale scale = palette();
    const ViewState view = viewAt(20, 60);
    // Room for the screen positions, as a drawing makes it.
    const auto sized = [&points] {
        PointTable table = tableOf(points);
        table.ScreenX.resize(points.size() + 1);
        table.ScreenY.resize(points.size() + 1);
        return table;
    };
    PointTable oneTable = sized();
    DrawingCache one;
    one.setThreads(1);
    const std::vector<RingedDot> oneDots = [&] {
        const auto dots = one.placePointsFarToNear(oneTable, view, scale, oneTable.Count);
        return std::vector<RingedDot>(dots.begin(), dots.end());
    }();
    for (const int threads : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        PointTable table = sized();
        DrawingCache cache;
        cache.setThreads(threads);
        const auto dots = cache.placePointsFarToNear(table, view, scale, table.Count);
        ASSERT_EQ(dots.size(), oneDots.size());
        for (std::size_t i = 0; i < dots.size(); ++i) {
            ASSERT_TRUE(dots[i].x == oneDots[i].x && dots[i].y == oneDots[i].y &&
                        dots[i].colour == oneDots[i].colour)
                << "dot " << i;
        }
        EXPECT_EQ(table.ScreenX, oneTable.ScreenX);
        for (std::int32_t i = 1; i <= table.Count; i += 11) {
            const PlotPosition want = projectPoint(view, table.X(i), table.Y(i), table.Z(i));
            ASSERT_EQ(cache.screenPosition(table, i), want) << "point " << i;
        }
        for (float x = 0.0F; x < 640.0F; x += 7.5F) {
            for (float y = 0.0F; y < 400.0F; y += 9.5F) {
                ASSERT_EQ(cache.pointAt(x, y), one.pointAt(x, y)) << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace quelmora
