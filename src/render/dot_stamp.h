#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPointF>

namespace quelmora {

/// The pixels that one aliased, opaque drawing around a whole-pixel centre writes, kept relative
/// to that centre so that the same pixels can be written at any other whole-pixel centre without
/// painting again. Aliased raster drawing at whole-pixel offsets covers the same pixels wherever
/// it lands, which is what makes a stamp equal to the painting it was taken from.
class DotStamp {
public:
    /// Widest stamp kept as fixed-width rows for the fast write.
    static constexpr int kRowWidth = 16;

    /// Paints with @p paint (given a painter set up for aliased drawing and the centre point) on
    /// a transparent square reaching @p reach pixels from the centre each way, and keeps what it
    /// covered. Returns nullopt when a pixel is only partly covered or the drawing touches the
    /// square's border, as then the stamp could not reproduce it.
    [[nodiscard]] static std::optional<DotStamp> capture(
        const std::function<void(QPainter&, QPointF)>& paint, int reach);

    /// Whether the stamp with its centre at (x, y) lies wholly inside a @p width by @p height
    /// image. Only then is it written: where a drawing is cut by the image edge, the painter's
    /// clipping need not cover the same pixels as cutting the stamp would.
    [[nodiscard]] bool fitsInside(int x, int y, int width, int height) const {
        return x - m_left >= 0 && x + m_right < width && y - m_top >= 0 && y + m_bottom < height;
    }

    /// Writes the stamp with its centre at pixel (x, y) of @p image (32-bit formats only), where
    /// it fits inside.
    void stampInto(QImage& image, int x, int y) const;

    /// Writes the stamp with its centre at (x, y) into 32-bit pixel rows starting at @p bits,
    /// @p rowPixels apart, of an image @p width pixels wide; it must fit inside (see fitsInside).
    void stampInto(QRgb* bits, qsizetype rowPixels, int width, int x, int y) const;

private:
    struct Span {
        int dy = 0;      ///< row relative to the centre
        int dx = 0;      ///< first column relative to the centre
        int length = 0;  ///< covered pixels in a row from dx on
        int offset = 0;  ///< first pixel of the span in m_pixels
    };

    /// One row of a narrow stamp, from column -m_left on: the pixels and, per pixel, all ones
    /// where the stamp covers it and zero where the image shows through.
    struct Row {
        std::array<QRgb, static_cast<std::size_t>(kRowWidth)> pixels{};
        std::array<QRgb, static_cast<std::size_t>(kRowWidth)> mask{};
    };

    static void writeRows(QRgb* target, qsizetype rowPixels, const Row* rows, std::size_t rowCount);

    /// Covered pixels as row spans; written where masked rows would not fit.
    std::vector<Span> m_spans;
    std::vector<QRgb> m_pixels;
    /// The same pixels as masked rows m_top above to m_bottom below the centre, when narrow.
    std::vector<Row> m_rows;
    int m_top = 0;
    int m_bottom = 0;
    int m_left = 0;
    int m_right = 0;
};

}  // namespace quelmora
