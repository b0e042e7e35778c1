#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPointF>

#include "render/coverage_mask.h"

namespace quelmora {

/// The pixels that one aliased, opaque drawing around a whole-pixel centre writes, kept relative
/// to that centre so that the same pixels can be written at any other whole-pixel centre without
/// painting again. Aliased raster drawing at whole-pixel offsets covers the same pixels wherever
/// it lands, which is what makes a stamp equal to the painting it was taken from. A stamp is only
/// written where it fits inside the image: where the image edge cuts a drawing, the painter's
/// clipping need not cover the same pixels as cutting the stamp would.
class DotStamp {
public:
    /// Paints with @p paint (given a painter set up for aliased drawing and the centre point) on
    /// a transparent square reaching @p reach pixels from the centre each way, and keeps what it
    /// covered. Returns nullopt when a pixel is only partly covered or the drawing touches the
    /// square's border, as then the stamp could not reproduce it.
    [[nodiscard]] static std::optional<DotStamp> capture(
        const std::function<void(QPainter&, QPointF)>& paint, int reach);

    /// Whether the stamp with its centre at (x, y) lies wholly inside a @p width by @p height
    /// image.
    [[nodiscard]] bool fitsInside(int x, int y, int width, int height) const {
        return x - m_left >= 0 && x + m_right < width && y - m_top >= 0 && y + m_bottom < height;
    }

    /// Writes the stamp with its centre at pixel (x, y) of @p image (32-bit formats only), where
    /// it fits inside.
    void stampInto(QImage& image, int x, int y) const;

    /// Writes the pixels of the stamp centred at (x, y) that @p covered does not hold yet into
    /// 32-bit pixel rows starting at @p bits, @p rowPixels apart, and marks all its pixels in
    /// @p covered. The stamp must fit inside the image (see fitsInside).
    void stampUnder(QRgb* bits, qsizetype rowPixels, CoverageMask& covered, int x, int y) const;

private:
    /// Pixels of a row are kept in chunks of 16 columns from the stamp's left edge, each with a
    /// bit per column that is set where the stamp covers the pixel.
    static constexpr int kChunkWidth = 16;

    std::vector<std::uint32_t> m_masks;  ///< per row, per chunk
    std::vector<QRgb> m_pixels;          ///< per row, per chunk, kChunkWidth pixels
    int m_chunks = 0;                    ///< chunks per row
    int m_top = 0;                       ///< rows covered above the centre
    int m_bottom = 0;                    ///< rows covered below the centre
    int m_left = 0;                      ///< columns covered left of the centre
    int m_right = 0;                     ///< columns covered right of the centre
};

}  // namespace quelmora
