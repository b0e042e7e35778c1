#pragma once

#include <string>
#include <variant>

#include <QByteArray>
#include <QImage>

namespace quelmora {

/// Why an image could not be encoded: the PNG library's own message.
struct PngEncodeError {
    std::string message;
};

using PngEncoding = std::variant<QByteArray, PngEncodeError>;

/// Returns @p image as the bytes of a PNG file, encoded for speed rather than size: no row
/// filter, zlib level 1 with run-length matches, and an 8-bit palette when the image holds at
/// most 256 colours (RGB, or RGBA for an image with an alpha channel, otherwise). Lossless:
/// decoding the bytes gives every pixel of @p image back. A null image cannot be encoded.
[[nodiscard]] PngEncoding encodePng(const QImage& image);

}  // namespace quelmora
