#include "render/legend.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QStringList>

#include "image_check.h"
#include "plot_fixture.h"
#include "view/colour_scale.h"

namespace quelmora {
namespace {

using test::palette;

constexpr int kScaleWidth = 600;  // the scale of a 640-pixel plot

Legend legendOver(double minimum, double maximum, bool hasRows = true) {
    Legend legend;
    legend.z = {minimum, maximum};
    legend.hasRows = hasRows;
    legend.zAxisName = QStringLiteral("高さ(z)(1-7)");
    legend.statusLine = QStringLiteral("Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190");
    return legend;
}

QStringList textsOf(const std::vector<LegendTick>& ticks) {
    QStringList texts;
    for (const LegendTick& tick : ticks) {
        texts.append(tick.text);
    }
    return texts;
}

struct TickCase {
    const char* name;
    double minimum;
    double maximum;
    bool hasRows;
    QStringList texts;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

const TickCase kTickCases[] = {
    {"WholeFives", 0.0, 20.0, true, {"0", "5", "10", "15", "20"}},
    {"InsideTheBounds", 1.7, 13.5, true, {"2", "4", "6", "8", "10", "12"}},
    {"AcrossZero", -1.0, 29.6, true, {"0", "5", "10", "15", "20", "25"}},
    {"NegativeSteps", -1.0, 0.0, true, {"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0"}},
    {"SmallFractions", 0.001, 0.0025, true, {"0.001", "0.0015", "0.002", "0.0025"}},
    {"WidestBounds", -1e308, 1e308, true, {"-1E+308", "-5E+307", "0", "5E+307", "1E+308"}},
    {"OneValue", 3.0, 3.0, true, {"3"}},
    {"NoRowKept", 0.0, 0.0, false, {}},
};

class LegendTicks : public testing::TestWithParam<TickCase> {};

TEST_P(LegendTicks, AreRoundValuesInFileUnits) {
    const TickCase& c = GetParam();
    const std::vector<LegendTick> ticks =
        legendTicks(legendOver(c.minimum, c.maximum, c.hasRows), kScaleWidth);
    EXPECT_EQ(textsOf(ticks), c.texts);
    // Each stands where a point of its value gets its colour: value v at column W * (v - min)
    // / (max - min), the last column for the maximum, the middle for a single value.
    for (const LegendTick& tick : ticks) {
        const double z = AxisScale{c.minimum, c.maximum}.normalised(tick.value);
        EXPECT_EQ(tick.column, std::min(static_cast<int>(kScaleWidth * z), kScaleWidth - 1))
            << tick.text.toStdString();
    }
}

// A base-10 z reads at its powers of ten, each where its colour lies: 10 a third of the way from
// 1 to 1000.
TEST(LegendTicksTest, ABase10ScaleReadsAtThePowersOfTen) {
    Legend legend = legendOver(1.0, 1000.0);
    legend.z.logarithmic = true;
    const std::vector<LegendTick> ticks = legendTicks(legend, kScaleWidth);
    EXPECT_EQ(textsOf(ticks), (QStringList{"1", "10", "100", "1000"}));
    const std::vector<int> columns{0, kScaleWidth / 3, 2 * kScaleWidth / 3, kScaleWidth - 1};
    for (std::size_t i = 0; i < std::min(ticks.size(), columns.size()); ++i) {
        EXPECT_NEAR(ticks[i].column, columns[i], 1) << ticks[i].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Legend, LegendTicks, testing::ValuesIn(kTickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Legend, TickTextsNeverTouch) {
    // Texts of twenty characters: the six steps that fit between the bounds would not fit side
    // by side.
    const std::vector<LegendTick> ticks =
        legendTicks(legendOver(1.23456789012345e20, 1.23456789012395e20), kScaleWidth);
    EXPECT_GE(ticks.size(), 2U);
    const QFontMetrics metrics(legendFont());
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const int halves = (metrics.horizontalAdvance(ticks[i - 1].text) +
                            metrics.horizontalAdvance(ticks[i].text)) /
                           2;
        EXPECT_GT(ticks[i].column - ticks[i - 1].column, halves)
            << ticks[i - 1].text.toStdString() << " and " << ticks[i].text.toStdString();
    }
}

QImage plotImage() {
    QImage plot(640, 400, QImage::Format_RGB32);
    plot.fill(Qt::white);
    for (int y = 0; y < plot.height(); y += 7) {
        for (int x = 0; x < plot.width(); x += 3) {
            plot.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        }
    }
    return plot;
}

TEST(Legend, AppendsTheStripAndKeepsThePlot) {
    const QImage plot = plotImage();
    const QImage image = plotWithLegend(plot, palette(), legendOver(0.0, 20.0));

    EXPECT_EQ(image.size(), QSize(640, 400 + kLegendHeight));
    const std::optional<std::string> difference =
        test::firstDifference(image.copy(plot.rect()), plot);
    EXPECT_FALSE(difference) << *difference;
}

// A plot drawn at a finer scale gets a strip as fine: the picture is the scaled one throughout.
TEST(Legend, FollowsTheScaleOfThePlot) {
    QImage plot = plotImage().scaled(1280, 800);
    plot.setDevicePixelRatio(2.0);
    const QImage image = plotWithLegend(plot, palette(), legendOver(0.0, 20.0));

    EXPECT_EQ(image.size(), QSize(1280, 800 + 2 * kLegendHeight));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    const std::optional<std::string> difference =
        test::firstDifference(image.copy(plot.rect()), plot);
    EXPECT_FALSE(difference) << *difference;
    // The strip at scale 1, shown at twice the size, is the strip at scale 2 in its layout: the
    // scale's left end lies at twice its column.
    const QImage single = plotWithLegend(plotImage(), palette(), legendOver(0.0, 20.0));
    const QRect area = legendScaleArea(QSize(640, 400));
    const int row = area.top() + area.height() / 2;
    const int column = area.left() + 3;
    EXPECT_NE(single.pixel(column, row), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2 * column, 2 * row), single.pixel(column, row));
}

TEST(Legend, ShowsThePaletteUnderEachTick) {
    const ColourScale scale = palette();
    const Legend legend = legendOver(0.0, 20.0);
    const QImage image = plotWithLegend(plotImage(), scale, legend);
    const QRect area = legendScaleArea(QSize(640, 400));
    ASSERT_EQ(area.width(), kScaleWidth);

    // Blue at the left, the entries in order, as the window's colour bar shows them.
    for (const LegendTick& tick : legendTicks(legend, area.width())) {
        const int entry = std::min(colourIndex(legend.z.normalised(tick.value)), 66);
        EXPECT_EQ(image.pixel(area.left() + tick.column, area.center().y()),
                  test::pixelOf(colourAt(scale, entry)))
            << tick.text.toStdString();
        // The tick mark under the scale.
        EXPECT_TRUE(
            test::hasDarkPixel(image, QRect(area.left() + tick.column, area.bottom() + 2, 1, 3)));
    }
}

TEST(Legend, WithoutRowsShowsNoTicks) {
    const QImage image = plotWithLegend(plotImage(), palette(), legendOver(0.0, 0.0, false));
    const QRect area = legendScaleArea(QSize(640, 400));
    // Nothing between the scale and the status line below it.
    EXPECT_FALSE(test::hasDarkPixel(image, QRect(0, area.bottom() + 2, 640, 20)));
    // The scale itself is still there.
    EXPECT_EQ(image.pixel(area.left(), area.center().y()), test::pixelOf(colourAt(palette(), 0)));
}

}  // namespace
}  // namespace quelmora
