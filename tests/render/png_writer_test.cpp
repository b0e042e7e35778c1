/*
 * Checks that encodePng loses no pixel and picks the smallest fitting PNG colour type. Each case
 * makes an image, encodes it, reads the colour type from the bytes and decodes them again to
 * compare with the original. The images lie on both sides of the limit of 256 palette colours,
 * with and without alpha.
 */
#include "render/png_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include "data/data_reader.h"
#include "image_check.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "view/colour_scale.h"

namespace quelmora {
namespace {

/// PNG colour types as IHDR names them.
enum class PngColours { Palette = 3, Rgb = 2, Rgba = 6 };

/// An image with @p colours distinct opaque colours, one to a pixel, on a white ground.
QImage distinctColours(int colours) {
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Fills row by row: colour 300 goes to pixel (12, 9) as (44, 1, 7). The image has 512 pixels,
    // so fewer colours than that must be asked for if any white is to remain; white then counts as
    // one more.
    for (int i = 0; i < colours; ++i) {
        image.setPixel(i % 32, i / 32, qRgb(i % 256, i / 256, 7));
    }
    return image;
}

QImage samplePlot() {
    PointTable table;
    const auto loaded = loadPointFile(
        table, QFile::encodeName(QStringLiteral(QUELMORA_EXAMPLES "/sample.csv")).toStdString(),
        {true, 0.0});
    EXPECT_TRUE(loaded) << loaded.error().message();
    ColourScale scale;
    fillPalette(scale);
    RasterSurface surface;
    (void)drawPlot(surface, table, ViewState{}, scale, QLocale());
    return surface.image();
}

QImage boxes() {
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(10, 20, 300, 100, QColor(0, 128, 255));
    painter.fillRect(200, 50, 30, 300, Qt::black);
    return image;
}

QImage translucent() {
    QImage image(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Alpha runs from 0 to 63 * 4 = 252, so no pixel is fully opaque and no two share an
            // alpha.
            image.setPixel(x, y, qRgba(x * 30, y * 30, 200, (x + 8 * y) * 4));
        }
    }
    return image;
}

QImage grey() {
    QImage image(5, 3, QImage::Format_Grayscale8);
    image.fill(100);
    image.setPixel(2, 1, qRgb(10, 10, 10));
    return image;
}

struct EncodeCase {
    const char* name;
    // A function rather than an image, so that drawing waits until the test runs instead of
    // happening while the static table is set up.
    QImage (*make)();
    PngColours colours;
};

void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}

const EncodeCase kEncodeCases[] = {
    {"FewColours", boxes, PngColours::Palette},
    {"OnePixel",
     [] {
         QImage image(1, 1, QImage::Format_RGB32);
         image.fill(qRgb(1, 2, 3));
         return image;
     },
     PngColours::Palette},
    {"FullPalette", [] { return distinctColours(255); }, PngColours::Palette},  // and white
    {"OneColourBeyondThePalette", [] { return distinctColours(256); }, PngColours::Rgb},
    {"DrawnPlot", samplePlot, PngColours::Rgb},
    {"Translucent", translucent, PngColours::Rgba},
    {"OtherFormat", grey, PngColours::Palette},
};

class PngEncode : public testing::TestWithParam<EncodeCase> {};

TEST_P(PngEncode, DecodesToTheSamePixels) {
    const EncodeCase& c = GetParam();
    const QImage image = c.make();

    const PngEncoding png = encodePng(image);

    const auto* bytes = std::get_if<QByteArray>(&png);
    ASSERT_NE(bytes, nullptr) << std::get<PngEncodeError>(png).message;
    ASSERT_GT(bytes->size(), 25);
    // The colour type is byte 25: it follows the 8-byte signature, the 8 bytes of chunk length and
    // name, 4 each of width and height, and the bit depth.
    EXPECT_EQ(static_cast<int>((*bytes)[25]), static_cast<int>(c.colours));
    const QImage decoded = QImage::fromData(*bytes, "PNG");
    ASSERT_FALSE(decoded.isNull());
    if (image.hasAlphaChannel()) {
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), image);
    } else {
        // Both sides are brought to one format first, because the decoded image may come back in
        // another, as with a palette or grey.
        const std::optional<std::string> difference =
            test::firstDifference(decoded.convertToFormat(QImage::Format_RGB32),
                                  image.convertToFormat(QImage::Format_RGB32));
        EXPECT_FALSE(difference) << *difference;
    }
}

INSTANTIATE_TEST_SUITE_P(PngWriter, PngEncode, testing::ValuesIn(kEncodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, RefusesAnEmptyImage) {
    const PngEncoding png = encodePng(QImage());
    ASSERT_TRUE(std::holds_alternative<PngEncodeError>(png));
    EXPECT_FALSE(std::get<PngEncodeError>(png).message.empty());
}

}  // namespace
}  // namespace quelmora
