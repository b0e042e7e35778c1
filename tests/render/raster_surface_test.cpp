#include "render/raster_surface.h"

#include <cmath>
#include <limits>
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

/// The straightforward drawing: each dot and then its ring with plain QPainter calls, in order,
/// on an image of @p scale device pixels to a plot pixel.
QImage paintOneByOne(const std::vector<RingedDot>& dots, int dotWidth, float ringRadius,
                     double scale) {
    QImage image(static_cast<int>(RasterSurface::kPlotWidth * scale),
                 static_cast<int>(RasterSurface::kPlotHeight * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const RingedDot& dot : dots) {
        if (!std::isfinite(dot.x) || !std::isfinite(dot.y)) {
            continue;  // nothing to draw, as QPainter would draw something somewhere
        }
        const QPointF centre(dot.x, dot.y);
        painter.setPen(QPen(toQColor(dot.colour), dotWidth, Qt::SolidLine, Qt::RoundCap));
        // A wide dot is centred on the middle of pixel (x, y); a 1-pixel dot is that pixel.
        painter.drawPoint(dotWidth > 1 ? centre + QPointF(0.5, 0.5) : centre);
        if (ringRadius >= 0.0F) {  // dots too small for a ring have none
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, ringRadius, ringRadius);
        }
    }
    return image;
}

/// Overlapping dots in palette colours, @p count of them spread over the plot and past every
/// edge (so that wherever the rows are split into bands, many dots cross from one band into the
/// next), then dots exactly on the first and last rows and columns, dots on and around the rows
/// where equal bands would meet, dots far outside and dots without a position.
std::vector<RingedDot> scatteredDots(bool wholePixels, int count) {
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
    for (int i = 0; i < count; ++i) {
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
    for (const float meeting : {100.0F, 133.0F, 200.0F, 266.0F, 300.0F}) {
        for (int offset = -7; offset <= 7; ++offset) {
            add(across(random), meeting + static_cast<float>(offset));
            add(across(random), meeting + static_cast<float>(offset) + 0.5F);
        }
    }
    // Far outside the plot, too far to be stamped, and without a position.
    const float infinity = std::numeric_limits<float>::infinity();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    add(-5000, 100);
    add(100, 1.0e7F);
    dots.push_back({notANumber, 100, colourAt(scale, 3)});
    dots.push_back({200, infinity, colourAt(scale, 4)});
    dots.push_back({-infinity, notANumber, colourAt(scale, 5)});
    return dots;
}

struct StampCase {
    const char* name;
    int dotWidth;
    float ringRadius;
    bool wholePixels;
    double scale;
    int dots;    ///< scattered over the plot
    bool bands;  ///< drawn in bands whatever their number
};

void PrintTo(const StampCase& c, std::ostream* out) {
    *out << c.name;
}

class RingedDotsTest : public testing::TestWithParam<StampCase> {};

// On one thread and in bands on several, the batch gives the pixels of painting each dot and
// then its ring in order, at every drawing scale: drawn first, when every stamp is still to be
// taken, and again over a cleared surface with the stamps it has, in bands split as the first
// drawing's times share the rows out and in uneven bands.
TEST_P(RingedDotsTest, EqualsPaintingEachDotAndRing) {
    const StampCase& c = GetParam();
    const std::vector<RingedDot> dots = scatteredDots(c.wholePixels, c.dots);
    const QImage expected = paintOneByOne(dots, c.dotWidth, c.ringRadius, c.scale);

    for (const int threads : {1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        RasterSurface fast(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight, c.scale);
        fast.setThreads(threads);
        fast.setBandsFrom(c.bands ? 0 : RasterSurface::kBandsFrom);
        const char* const drawings[] = {"first drawing",
                                        "second drawing, as the first one's times split it",
                                        "third drawing, in uneven bands"};
        for (std::size_t drawing = 0; drawing < std::size(drawings); ++drawing) {
            SCOPED_TRACE(drawings[drawing]);
            if (drawing == 1) {
                // The drawing after this one splits its rows with the first band's share empty
                // and one as large as all the others.
                std::vector<double> shares(static_cast<std::size_t>(threads), 0.0);
                shares.back() = 0.5;
                for (std::size_t band = 1; band + 1 < shares.size(); ++band) {
                    shares[band] = 0.5 / static_cast<double>(shares.size() - 2);
                }
                fast.fixBandShares(shares);
            }
            fast.clear();
            fast.ringedDots(dots, c.dotWidth, c.ringRadius, kBlack);
            EXPECT_EQ(fast.image().size(), expected.size());
            EXPECT_EQ(fast.image().devicePixelRatio(), c.scale);
            const std::optional<std::string> difference = firstDifference(fast.image(), expected);
            EXPECT_FALSE(difference) << *difference;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, RingedDotsTest,
    testing::Values(StampCase{"PlotDots", 9, 5.0F, true, 1.0, 400, false},
                    StampCase{"EvenWidth", 10, 6.0F, true, 1.0, 400, false},
                    StampCase{"ThinDot", 1, 2.0F, true, 1.0, 400, false},
                    StampCase{"WideRing", 3, 12.5F, true, 1.0, 400, false},
                    StampCase{"SubPixelPositions", 9, 5.0F, false, 1.0, 400, false},
                    StampCase{"Banded", 9, 5.0F, true, 1.0, 3000, true},
                    StampCase{"BandedSubPixel", 9, 5.0F, false, 1.0, 3000, true},
                    StampCase{"ScaleTwo", 9, 5.0F, true, 2.0, 400, false},
                    StampCase{"ScaleTwoBanded", 9, 5.0F, true, 2.0, 3000, true},
                    StampCase{"ScaleTwoSubPixel", 9, 5.0F, false, 2.0, 400, false},
                    StampCase{"ScaleThree", 9, 5.0F, true, 3.0, 400, true},
                    StampCase{"ScaleOneAndAHalf", 9, 5.0F, true, 1.5, 3000, true},
                    StampCase{"ScaleOneAndAQuarter", 9, 5.0F, true, 1.25, 400, false},
                    StampCase{"ScaleOneAndThreeQuarters", 10, 6.0F, true, 1.75, 400, false},
                    // So crowded that most dots are wholly covered by later ones, and whole
                    // blocks of pixels are before most dots are met.
                    StampCase{"Crowded", 9, 5.0F, true, 1.0, 20000, true},
                    StampCase{"CrowdedSubPixel", 9, 5.0F, false, 1.0, 20000, true},
                    StampCase{"CrowdedSmallDots", 3, -1.0F, true, 1.0, 40000, true},
                    StampCase{"CrowdedWidestDots", 15, 7.0F, true, 1.0, 20000, true},
                    StampCase{"CrowdedScaleTwo", 9, 5.0F, true, 2.0, 20000, true},
                    StampCase{"CrowdedScaleOneAndAHalf", 9, 5.0F, true, 1.5, 20000, true},
                    StampCase{"CrowdedScaleOneAndAQuarter", 15, 7.0F, true, 1.25, 20000, true},
                    // Stamps wider than the columns a test of covered pixels reads at once.
                    StampCase{"CrowdedWideRingScaleThree", 3, 12.5F, true, 3.0, 20000, true}),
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

// A plot of more than a million pixels is cleared in runs of rows on several threads: after a
// drawing that reaches every row, each pixel is white again, the last row and column too, on one
// thread and on three. A copy of the image taken before, as a saved picture is, keeps the
// drawing, and the next drawing equals it.
TEST(RasterSurfaceTest, ClearingALargePlotWhitensEveryPixel) {
    QImage white(1031, 1019, QImage::Format_RGB32);
    white.fill(qRgb(255, 255, 255));
    std::vector<RingedDot> dots;
    for (int y = 0; y < white.height(); y += 5) {
        dots.push_back({static_cast<float>((y * 7) % white.width()), static_cast<float>(y),
                        makeColour(0, 0, 255)});
    }
    dots.push_back({1030.0F, 1018.0F, makeColour(0, 0, 255)});
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        RasterSurface surface(white.width(), white.height());
        surface.setThreads(threads);
        surface.ringedDots(dots, 9, 5.0F, kBlack);
        ASSERT_NE(surface.image().pixel(1030, 1018), qRgb(255, 255, 255));
        const QImage kept = surface.image();
        surface.clear();
        const auto difference = firstDifference(surface.image(), white);
        EXPECT_FALSE(difference) << *difference;
        EXPECT_NE(kept.pixel(1030, 1018), qRgb(255, 255, 255));
        surface.ringedDots(dots, 9, 5.0F, kBlack);
        const auto again = firstDifference(surface.image(), kept);
        EXPECT_FALSE(again) << *again;
        surface.clear();
        const auto whiteAgain = firstDifference(surface.image(), white);
        EXPECT_FALSE(whiteAgain) << *whiteAgain;
    }
}

}  // namespace
}  // namespace quelmora
