#include "render/png_writer.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include <png.h>
#include <zlib.h>

#include <QtGlobal>

namespace quelmora {

namespace {

/// A PNG of a plot is mostly runs of one colour, which level 1 with run-length matches packs
/// nearly as small as the default level does, in a fraction of the time.
constexpr int kZlibLevel = 1;
constexpr std::size_t kPaletteColours = 256;

/// An opaque image as a palette and one palette index per pixel, row after row.
struct PaletteImage {
    std::vector<png_color> palette;
    std::vector<std::uint8_t> indices;
};

/// Returns @p image (opaque, 32 bits a pixel) as palette indices, the colours in the order they
/// first occur; nullopt when it holds more than 256 colours.
[[nodiscard]] std::optional<PaletteImage> paletteImage(const QImage& image) {
    // Open addressing over twice as many slots as a palette has colours; a slot holds a colour
    // with its alpha byte set, so 0 marks an empty one.
    constexpr std::size_t kSlots = 2 * kPaletteColours;
    struct Slot {
        QRgb colour = 0;
        std::uint8_t index = 0;
    };
    std::vector<Slot> buckets(kSlots);
    const auto slotOf = [](QRgb colour) {
        return static_cast<std::size_t>((colour * 0x9E3779B1U) >> 23U) & (kSlots - 1);
    };

    PaletteImage result;
    result.palette.reserve(kPaletteColours);
    const auto width = static_cast<std::size_t>(image.width());
    result.indices.resize(width * static_cast<std::size_t>(image.height()));
    std::uint8_t* index = result.indices.data();
    QRgb lastColour = 0;
    std::uint8_t lastIndex = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (std::size_t x = 0; x < width; ++x, ++index) {
            const QRgb colour = row[x] | 0xFF000000U;
            if (colour != lastColour) {
                std::size_t slot = slotOf(colour);
                while (buckets[slot].colour != 0 && buckets[slot].colour != colour) {
                    slot = (slot + 1) & (kSlots - 1);
                }
                if (buckets[slot].colour == 0) {
                    if (result.palette.size() == kPaletteColours) {
                        return std::nullopt;
                    }
                    buckets[slot] = {colour, static_cast<std::uint8_t>(result.palette.size())};
                    result.palette.push_back({static_cast<png_byte>(qRed(colour)),
                                              static_cast<png_byte>(qGreen(colour)),
                                              static_cast<png_byte>(qBlue(colour))});
                }
                lastColour = colour;
                lastIndex = buckets[slot].index;
            }
            *index = lastIndex;
        }
    }
    return result;
}

/// Returns @p image in @p format, converted on the calling thread. Qt shares a conversion of more
/// than 2 x 65536 pixels out over its global thread pool and waits for it; under a process limit
/// the system may refuse the pool its thread, whose tasks then never run. A strip of at most
/// 65536 pixels (or of one row) Qt converts on the calling thread; pixels convert one by one, so
/// the result is the same.
[[nodiscard]] QImage convertedHere(const QImage& image, QImage::Format format) {
    if (image.format() == format) {
        return image;
    }
    constexpr int kStripPixels = 1 << 16;
    QImage result(image.size(), format);
    if (result.isNull()) {
        return result;
    }
    const int width = image.width();
    const int rows = std::max(1, kStripPixels / width);
    const auto lineBytes = static_cast<std::size_t>(result.bytesPerLine());
    for (int top = 0; top < image.height(); top += rows) {
        const int count = std::min(rows, image.height() - top);
        const QImage strip = image.copy(0, top, width, count).convertToFormat(format);
        if (strip.isNull()) {
            return {};
        }
        for (int line = 0; line < count; ++line) {
            std::memcpy(result.scanLine(top + line), strip.constScanLine(line),
                        std::min(lineBytes, static_cast<std::size_t>(strip.bytesPerLine())));
        }
    }
    return result;
}

/// Where libpng's output and its reason for failing go.
struct Output {
    QByteArray bytes;
    std::string error;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    if (!output->error.empty()) {
        return;
    }
    // No exception may cross libpng's frames: a failed append is reported after the write.
    try {
        output->bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    } catch (const std::bad_alloc&) {
        output->error = QT_TRANSLATE_NOOP("PngWriter", "out of memory");
    }
}

void flushNothing(png_structp /*png*/) {}

[[noreturn]] void reportError(png_structp png, png_const_charp message) {
    static_cast<Output*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// What one encoding writes: the header fields and a pointer to each row.
struct Layout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colourType = PNG_COLOR_TYPE_RGB;
    const std::vector<png_color>* palette = nullptr;
    const std::uint8_t* firstRow = nullptr;
    std::size_t rowBytes = 0;
};

/// Writes the whole PNG of @p layout through @p png; false when libpng reported an error. Holds
/// no object with a destructor, as libpng leaves it by longjmp.
bool writeImage(png_structp png, png_infop info, const Layout& layout) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_IHDR(png, info, layout.width, layout.height, 8, layout.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (layout.palette != nullptr) {
        png_set_PLTE(png, info, layout.palette->data(), static_cast<int>(layout.palette->size()));
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kZlibLevel);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    const std::uint8_t* row = layout.firstRow;
    for (png_uint_32 y = 0; y < layout.height; ++y, row += layout.rowBytes) {
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

/// Encodes @p layout with libpng into the bytes of a PNG file, or the reason it failed.
[[nodiscard]] PngEncoding encodeLayout(const Layout& layout) {
    Output output;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, reportError, ignoreWarning);
    if (png == nullptr) {
        return PngEncodeError{QT_TRANSLATE_NOOP("PngWriter", "the PNG library could not start")};
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return PngEncodeError{QT_TRANSLATE_NOOP("PngWriter", "the PNG library could not start")};
    }
    png_set_write_fn(png, &output, appendBytes, flushNothing);
    const bool written = writeImage(png, info, layout);
    png_destroy_write_struct(&png, &info);
    if (!written || !output.error.empty()) {
        return PngEncodeError{
            output.error.empty()
                ? std::string(QT_TRANSLATE_NOOP("PngWriter", "the PNG could not be encoded"))
                : output.error};
    }
    return std::move(output.bytes);
}

}  // namespace

PngEncoding encodePng(const QImage& image) {
    if (image.isNull()) {
        return PngEncodeError{QT_TRANSLATE_NOOP("PngWriter", "the image is empty")};
    }
    Layout layout;
    layout.width = static_cast<png_uint_32>(image.width());
    layout.height = static_cast<png_uint_32>(image.height());

    if (!image.hasAlphaChannel()) {
        const QImage opaque = convertedHere(image, QImage::Format_RGB32);
        if (opaque.isNull()) {
            return PngEncodeError{QT_TRANSLATE_NOOP("PngWriter", "out of memory")};
        }
        if (const std::optional<PaletteImage> indexed = paletteImage(opaque)) {
            layout.colourType = PNG_COLOR_TYPE_PALETTE;
            layout.palette = &indexed->palette;
            layout.firstRow = indexed->indices.data();
            layout.rowBytes = static_cast<std::size_t>(image.width());
            return encodeLayout(layout);
        }
    }
    // Byte-ordered formats hold the channels in the order PNG writes them on every machine.
    const bool alpha = image.hasAlphaChannel();
    const QImage rows =
        convertedHere(image, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (rows.isNull()) {
        return PngEncodeError{QT_TRANSLATE_NOOP("PngWriter", "out of memory")};
    }
    layout.colourType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    layout.firstRow = rows.constBits();
    layout.rowBytes = static_cast<std::size_t>(rows.bytesPerLine());
    return encodeLayout(layout);
}

}  // namespace quelmora
