#include "render/raster_surface.h"

#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>
#include <QPen>

#include "image_check.h"
#include "view/colour_scale.h"

namespace quelmora {
namespace {

using test::firstDifference;
using test::pixelOf;

[[nodiscard]] QColor toQColor(Colour colour) {
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}

/// The straightforward drawing: each dot and then its ring with plain QPainter calls, in order.
QImage paintOneByOne(const std::vector<RingedDot>& dots, int dotWidth, float ringRadius) {
    QImage image(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const RingedDot& dot : dots) {
        const QPointF centre(dot.x, dot.y);
        painter.setPen(QPen(toQColor(dot.colour), dotWidth, Qt::SolidLine, Qt::RoundCap));
        // A wide dot is centred on the middle of pixel (x, y); a 1-pixel dot is that pixel.
        painter.drawPoint(dotWidth > 1 ? centre + QPointF(0.5, 0.5) : centre);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, ringRadius, ringRadius);
    }
    return image;
}

/// A few hundred overlapping dots in palette colours, spread over the plot and past every edge,
/// with some exactly on the first and last rows and columns.
std::vector<RingedDot> scatteredDots(bool wholePixels) {
    ColourScale scale;
    fillPalette(scale);
    std::mt19937 random(20180509U);
    std::uniform_real_distribution<float> across(-20.0F, 660.0F);
    std::uniform_real_distribution<float> down(-20.0F, 420.0F);
    std::uniform_int_distribution<int> index(0, ColourScale::kUsed - 1);
    std::vector<RingedDot> dots;
    const auto add = [&](float x, float y) {
        if (wholePixels) {
            x = std::floor(x);
            y = std::floor(y);
        }
        dots.push_back({x, y, colourAt(scale, index(random))});
    };
    for (int i = 0; i < 400; ++i) {
        add(across(random), down(random));
    }
    const float edgesX[] = {-6, -5, -4, 0, 1, 638, 639, 640, 643, 644, 645};
    const float edgesY[] = {-6, -5, -4, 0, 1, 398, 399, 400, 403, 404, 405};
    for (const float x : edgesX) {
        add(x, 200);
        add(x, edgesY[static_cast<std::size_t>(index(random)) % std::size(edgesY)]);
    }
    for (const float y : edgesY) {
        add(320, y);
    }
    // Far outside the plot, and one that cannot be drawn at all.
    add(-5000, 100);
    add(100, 1.0e7F);
    return dots;
}

struct StampCase {
    const char* name;
    int dotWidth;
    float ringRadius;
    bool wholePixels;
};

void PrintTo(const StampCase& c, std::ostream* out) {
    *out << c.name;
}

class RingedDotsTest : public testing::TestWithParam<StampCase> {};

TEST_P(RingedDotsTest, EqualsPaintingEachDotAndRing) {
    const StampCase& c = GetParam();
    const std::vector<RingedDot> dots = scatteredDots(c.wholePixels);

    RasterSurface fast;
    fast.ringedDots(dots, c.dotWidth, c.ringRadius, kBlack);

    const std::optional<std::string> difference =
        firstDifference(fast.image(), paintOneByOne(dots, c.dotWidth, c.ringRadius));
    EXPECT_FALSE(difference) << *difference;
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, RingedDotsTest,
    testing::Values(StampCase{"PlotDots", 9, 5.0F, true}, StampCase{"EvenWidth", 10, 6.0F, true},
                    StampCase{"ThinDot", 1, 2.0F, true}, StampCase{"WideRing", 3, 12.5F, true},
                    StampCase{"SubPixelPositions", 9, 5.0F, false}),
    [](const testing::TestParamInfo<StampCase>& info) { return info.param.name; });

/// Makes an image of the picture @p rows: '.' white, '#' black, 'o' @p dotColour.
QImage picture(const std::vector<std::string>& rows, Colour dotColour) {
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char pixel = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            image.setPixel(x, y,
                           pixel == '#'   ? pixelOf(kBlack)
                           : pixel == 'o' ? pixelOf(dotColour)
                                          : qRgb(255, 255, 255));
        }
    }
    return image;
}

// The footprint of one point at pixel (7, 7): a 9-pixel round dot over columns and rows 3 to 11,
// inside a ring of radius 5 that leaves a pixel of white at its four diagonal corners.
TEST(RasterSurfaceTest, OneDotAndItsRingCoverExactlyTheirPixels) {
    const Colour red = makeColour(255, 1, 0);
    const QImage expected = picture(
        {
            "................",
            "................",
            ".....#####......",
            "....#.ooo.#.....",
            "...#ooooooo#....",
            "..#.ooooooo.#...",
            "..#ooooooooo#...",
            "..#ooooooooo#...",
            "..#ooooooooo#...",
            "..#.ooooooo.#...",
            "...#ooooooo#....",
            "....#.ooo.#.....",
            ".....#####......",
            "................",
            "................",
            "................",
        },
        red);

    RasterSurface batch(16, 16);
    const RingedDot dot{7.0F, 7.0F, red};
    batch.ringedDots(std::span(&dot, 1), 9, 5.0F, kBlack);
    const auto batchDifference = firstDifference(batch.image(), expected);
    EXPECT_FALSE(batchDifference) << *batchDifference;

    RasterSurface single(16, 16);
    single.setColour(red);
    single.setPenWidth(9);
    single.filledDot(7.0F, 7.0F);
    single.setPenWidth(1);
    single.circle(7.0F, 7.0F, 5.0F, kBlack);
    const auto singleDifference = firstDifference(single.image(), expected);
    EXPECT_FALSE(singleDifference) << *singleDifference;
}

}  // namespace
}  // namespace quelmora
