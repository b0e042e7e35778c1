#include "render/dot_stamp.h"

#include <algorithm>
#include <cstring>

namespace quelmora {

// Writes kRowWidth-pixel masked rows; the fixed width lets the compiler turn each row into a few
// vector selects. Only called where every row lies wholly inside the image.
__attribute__((target_clones("avx2", "default"))) void DotStamp::writeRows(QRgb* target,
                                                                           qsizetype rowPixels,
                                                                           const Row* rows,
                                                                           std::size_t rowCount) {
    constexpr auto kWidth = static_cast<std::size_t>(kRowWidth);
    for (std::size_t row = 0; row < rowCount; ++row) {
        const Row& source = rows[row];
        for (std::size_t column = 0; column < kWidth; ++column) {
            const QRgb mask = source.mask[column];
            target[column] = (source.pixels[column] & mask) | (target[column] & ~mask);
        }
        target += rowPixels;
    }
}

std::optional<DotStamp> DotStamp::capture(const std::function<void(QPainter&, QPointF)>& paint,
                                          int reach) {
    const int side = (2 * reach) + 1;
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        paint(painter, QPointF(reach, reach));
    }

    DotStamp stamp;
    bool anyCovered = false;
    for (int row = 0; row < side; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(row));
        int column = 0;
        while (column < side) {
            if (qAlpha(line[column]) == 0) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < side && qAlpha(line[column]) == 255) {
                ++column;
            }
            if (column == start) {
                return std::nullopt;  // partly covered: not an aliased opaque drawing
            }
            if (row == 0 || row == side - 1 || start == 0 || column == side) {
                return std::nullopt;  // reaches the border: the square was too small
            }
            const Span span{row - reach, start - reach, column - start,
                            static_cast<int>(stamp.m_pixels.size())};
            stamp.m_pixels.insert(stamp.m_pixels.end(), line + start, line + column);
            stamp.m_spans.push_back(span);
            if (!anyCovered) {
                stamp.m_top = -span.dy;
                stamp.m_left = -span.dx;
                stamp.m_right = span.dx;
                anyCovered = true;
            }
            stamp.m_bottom = span.dy;
            stamp.m_left = std::max(stamp.m_left, -span.dx);
            stamp.m_right = std::max(stamp.m_right, span.dx + span.length - 1);
        }
    }

    if (anyCovered && stamp.m_left + stamp.m_right + 1 <= kRowWidth) {
        const int rowCount = stamp.m_top + stamp.m_bottom + 1;
        stamp.m_rows.resize(static_cast<std::size_t>(rowCount));
        for (const Span& span : stamp.m_spans) {
            const int rowIndex = span.dy + stamp.m_top;
            Row& row = stamp.m_rows[static_cast<std::size_t>(rowIndex)];
            for (int i = 0; i < span.length; ++i) {
                const int column = span.dx + stamp.m_left + i;
                const int pixel = span.offset + i;
                row.pixels[static_cast<std::size_t>(column)] =
                    stamp.m_pixels[static_cast<std::size_t>(pixel)];
                row.mask[static_cast<std::size_t>(column)] = 0xFFFFFFFFU;
            }
        }
    }
    return stamp;
}

void DotStamp::stampInto(QImage& image, int x, int y) const {
    if (!fitsInside(x, y, image.width(), image.height())) {
        return;
    }
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    stampInto(bits, image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), image.width(), x,
              y);
}

void DotStamp::stampInto(QRgb* bits, qsizetype rowPixels, int width, int x, int y) const {
    // The masked rows are kRowWidth wide from the stamp's left edge, which may reach past the
    // right edge of the image even where the covered pixels do not.
    if (!m_rows.empty() && x - m_left + kRowWidth <= width) {
        writeRows(bits + ((y - m_top) * rowPixels) + x - m_left, rowPixels, m_rows.data(),
                  m_rows.size());
        return;
    }
    for (const Span& span : m_spans) {
        std::memcpy(bits + ((y + span.dy) * rowPixels) + x + span.dx, m_pixels.data() + span.offset,
                    static_cast<std::size_t>(span.length) * sizeof(QRgb));
    }
}

}  // namespace quelmora
