#pragma once

#include <optional>
#include <string>

#include <QImage>
#include <QPoint>
#include <QRect>

#include "view/colour_scale.h"

namespace quelmora::test {

/// Opaque 32-bit pixel value of @p colour, as QPainter writes it into an RGB32 image.
[[nodiscard]] inline QRgb pixelOf(Colour colour) {
    return qRgb(redOf(colour), greenOf(colour), blueOf(colour));
}

[[nodiscard]] inline std::string describe(QRgb pixel) {
    return "(" + std::to_string(qRed(pixel)) + ", " + std::to_string(qGreen(pixel)) + ", " +
           std::to_string(qBlue(pixel)) + ")";
}

/// Returns a description of the first pixel (row by row) where @p actual and @p expected differ,
/// or nullopt when they are equal.
[[nodiscard]] inline std::optional<std::string> firstDifference(const QImage& actual,
                                                                const QImage& expected) {
    if (actual.size() != expected.size()) {
        return "sizes differ";
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb got = actual.pixel(x, y) | 0xFF000000U;
            const QRgb want = expected.pixel(x, y) | 0xFF000000U;
            if (got != want) {
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + describe(got) + " instead of " + describe(want);
            }
        }
    }
    return std::nullopt;
}

/// Whether @p image has a pixel darker than mid-grey inside @p area.
[[nodiscard]] inline bool hasDarkPixel(const QImage& image, const QRect& area) {
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace quelmora::test
