#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>

#include "render/coverage_mask.h"

namespace quelmora {

/// Whether this processor draws stamps with AVX-512 (masked stores of a stamp row, and the tests
/// of many dots at once); QUELMORA_NO_AVX512 in the environment keeps the plain ways, so that
/// the tests run them on any processor.
[[nodiscard]] bool avx512Drawing();

/// The pixels that one aliased, opaque drawing around a plot position writes, kept relative to
/// that position's device pixel (its anchor) so that the same pixels can be written at another
/// anchor without painting again. Aliased raster drawing moved by a whole number of device
/// pixels covers the same pixels wherever it lands, which is what makes a stamp equal to the
/// painting it was taken from. A stamp is only written where it fits inside the image: where the
/// image edge cuts a drawing, the painter's clipping need not cover the same pixels as cutting
/// the stamp would.
///
/// Device pixels are plot pixels times the drawing scale. At scale k a whole plot position x lies
/// at device position k * x, so its anchor is floor(k * x); two whole plot positions whose
/// drawings differ by a whole number of device pixels are those with the same phase, x modulo the
/// stamp period of the scale (drawing_scale.h).
class DotStamp {
public:
    /// Paints with @p paint (given a painter in plot units, set up for aliased drawing on a
    /// canvas of device pixel ratio @p scale, and the centre point) around a whole plot position
    /// whose remainders modulo 4 are @p phase, on a transparent canvas reaching @p reach plot
    /// pixels from it each way, and keeps what it covered. Returns nullopt when a pixel is only
    /// partly covered or the drawing touches the canvas border, as then the stamp could not
    /// reproduce it.
    [[nodiscard]] static std::optional<DotStamp> capture(
        const std::function<void(QPainter&, QPointF)>& paint, int reach, double scale = 1.0,
        QPoint phase = {});

    /// Whether the stamp anchored at device pixel (x, y) lies wholly inside a @p width by
    /// @p height image.
    [[nodiscard]] bool fitsInside(int x, int y, int width, int height) const {
        return x - m_left >= 0 && x + m_right < width && y - m_top >= 0 && y + m_bottom < height;
    }
    /// Rows the stamp covers above and below its anchor.
    [[nodiscard]] int rowsAbove() const { return m_top; }
    [[nodiscard]] int rowsBelow() const { return m_bottom; }
    /// Columns the stamp covers left and right of its anchor.
    [[nodiscard]] int columnsLeft() const { return m_left; }
    [[nodiscard]] int columnsRight() const { return m_right; }

    /// Writes the stamp anchored at pixel (x, y) of @p image (32-bit formats only), where it
    /// fits inside.
    void stampInto(QImage& image, int x, int y) const;

    /// Writes the pixels of the stamp anchored at (x, y) that lie in rows @p firstRow to
    /// @p lastRow and that @p covered does not hold yet into 32-bit pixel rows starting at
    /// @p bits, @p rowPixels apart, and marks all its pixels of those rows in @p covered. The
    /// stamp must fit inside the image (see fitsInside). Returns whether it wrote any pixel.
    bool stampUnder(QRgb* bits, qsizetype rowPixels, CoverageMask& covered, int x, int y,
                    int firstRow, int lastRow) const;

private:
    /// Pixels of a row are kept in chunks of 16 columns from the stamp's left edge, each with a
    /// bit per column that is set where the stamp covers the pixel.
    static constexpr int kChunkWidth = 16;

    std::vector<std::uint32_t> m_masks;  ///< per row, per chunk
    std::vector<QRgb> m_pixels;          ///< per row, per chunk, kChunkWidth pixels
    int m_chunks = 0;                    ///< chunks per row
    int m_top = 0;                       ///< rows covered above the anchor
    int m_bottom = 0;                    ///< rows covered below the anchor
    int m_left = 0;                      ///< columns covered left of the anchor
    int m_right = 0;                     ///< columns covered right of the anchor
};

}  // namespace quelmora
