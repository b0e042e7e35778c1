#include "render/dot_stamp.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <QtGlobal>

namespace quelmora {

namespace {

/// A multiple of every stamp period (drawing_scale.h).
constexpr int kPeriodMultiple = 4;

/// Copies @p n (1 to 16) pixels as two fixed-size copies that meet or overlap, each writing
/// only pixels of the run, so that no call and no per-pixel loop is needed.
template <int kWide>
[[gnu::always_inline]] inline void copyEnds(QRgb* to, const QRgb* from, int n) {
    std::memcpy(to, from, kWide * sizeof(QRgb));
    std::memcpy(to + n - kWide, from + n - kWide, kWide * sizeof(QRgb));
}

[[gnu::always_inline]] inline void copyRun(QRgb* to, const QRgb* from, int n) {
    if (n >= 8) {
        copyEnds<8>(to, from, n);
    } else if (n >= 4) {
        copyEnds<4>(to, from, n);
    } else if (n >= 2) {
        copyEnds<2>(to, from, n);
    } else {
        *to = *from;
    }
}

/// Writes the pixels of @p from whose bits @p bits sets to the same columns of @p to, each run
/// of neighbouring columns in one copy: a dot's row is one or a few such runs.
void copyRuns(QRgb* to, const QRgb* from, std::uint32_t bits) {
    while (bits != 0) {
        const int first = std::countr_zero(bits);
        const int run = std::countr_one(bits >> static_cast<unsigned>(first));
        copyRun(to + first, from + first, run);
        // A run is at most a chunk (16 columns) wide, so the shifts stay below 32.
        bits &= ~(((std::uint32_t{1} << static_cast<unsigned>(run)) - 1U)
                  << static_cast<unsigned>(first));
    }
}

#if defined(__x86_64__)
/// The rows of one chunk of stampUnder, each row's fresh pixels written in one masked store of
/// the chunk's 16 pixels; returns whether any was.
__attribute__((target("avx512f"))) bool stampChunkMasked(
    QRgb* target, qsizetype rowPixels, std::uint8_t* coverage, std::size_t rowBytes, unsigned shift,
    const std::uint32_t* chunkMask, std::ptrdiff_t maskStride, const QRgb* chunkPixels,
    std::ptrdiff_t pixelStride, int rows) {
    bool wrote = false;
    for (int row = 0; row < rows; ++row) {
        const std::uint64_t taken = CoverageMask::load(coverage);
        const std::uint32_t fresh = *chunkMask & ~static_cast<std::uint32_t>(taken >> shift);
        if (fresh != 0) {
            CoverageMask::store(coverage, taken | (static_cast<std::uint64_t>(fresh) << shift));
            _mm512_mask_storeu_epi32(target, static_cast<__mmask16>(fresh),
                                     _mm512_loadu_si512(chunkPixels));
            wrote = true;
        }
        coverage += rowBytes;
        target += rowPixels;
        chunkMask += maskStride;
        chunkPixels += pixelStride;
    }
    return wrote;
}
#endif

}  // namespace

bool avx512Drawing() {
#if defined(__x86_64__)
    static const bool has =
        __builtin_cpu_supports("avx512f") != 0 && !qEnvironmentVariableIsSet("QUELMORA_NO_AVX512");
    return has;
#else
    return false;
#endif
}

std::optional<DotStamp> DotStamp::capture(const std::function<void(QPainter&, QPointF)>& paint,
                                          int reach, double scale, QPoint phase) {
    // A multiple of every stamp period from the canvas corner, so that the centre has the phase.
    const int base = (reach + kPeriodMultiple - 1) / kPeriodMultiple * kPeriodMultiple;
    const QPointF centre(base + phase.x(), base + phase.y());
    const auto anchorX = static_cast<int>(std::floor(scale * centre.x()));
    const auto anchorY = static_cast<int>(std::floor(scale * centre.y()));
    const int width = static_cast<int>(std::ceil(scale * (centre.x() + reach))) + 1;
    const int height = static_cast<int>(std::ceil(scale * (centre.y() + reach))) + 1;
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        paint(painter, centre);
    }

    // The covered rectangle, in canvas pixels; empty while nothing is covered.
    int top = height;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(row));
        for (int column = 0; column < width; ++column) {
            const int alpha = qAlpha(line[column]);
            if (alpha == 0) {
                continue;
            }
            if (alpha != 255) {
                return std::nullopt;  // partly covered: not an aliased opaque drawing
            }
            if (row == 0 || row == height - 1 || column == 0 || column == width - 1) {
                return std::nullopt;  // reaches the border: the canvas was too small
            }
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }

    DotStamp stamp;
    if (bottom < 0) {
        return stamp;  // covers nothing
    }
    stamp.m_top = anchorY - top;
    stamp.m_bottom = bottom - anchorY;
    stamp.m_left = anchorX - left;
    stamp.m_right = right - anchorX;
    stamp.m_chunks = (right - left + kChunkWidth) / kChunkWidth;
    const int rows = bottom - top + 1;
    const int chunks = rows * stamp.m_chunks;
    const auto chunkCount = static_cast<std::size_t>(chunks);
    stamp.m_masks.assign(chunkCount, 0U);
    stamp.m_pixels.assign(chunkCount * kChunkWidth, 0U);
    for (int row = 0; row < rows; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(top + row));
        for (int column = 0; column <= right - left; ++column) {
            const QRgb pixel = line[left + column];
            if (qAlpha(pixel) == 0) {
                continue;
            }
            const int chunk = (row * stamp.m_chunks) + (column / kChunkWidth);
            const int bit = column % kChunkWidth;
            stamp.m_masks[static_cast<std::size_t>(chunk)] |= 1U << static_cast<unsigned>(bit);
            const int pixelIndex = (chunk * kChunkWidth) + bit;
            stamp.m_pixels[static_cast<std::size_t>(pixelIndex)] = pixel;
        }
    }
    return stamp;
}

void DotStamp::stampInto(QImage& image, int x, int y) const {
    if (m_masks.empty() || !fitsInside(x, y, image.width(), image.height())) {
        return;
    }
    const std::uint32_t* mask = m_masks.data();
    const QRgb* pixels = m_pixels.data();
    const int left = x - m_left;
    for (int row = y - m_top; row <= y + m_bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        QRgb* start = line + left;
        for (int chunk = 0; chunk < m_chunks; ++chunk, ++mask, pixels += kChunkWidth) {
            copyRuns(start, pixels, *mask);
            start += kChunkWidth;
        }
    }
}

bool DotStamp::stampUnder(QRgb* bits, qsizetype rowPixels, CoverageMask& covered, int x, int y,
                          int firstRow, int lastRow) const {
    const int top = std::max(y - m_top, firstRow);
    const int rows = std::min(y + m_bottom, lastRow) - top + 1;
    if (rows <= 0 || m_masks.empty()) {
        return false;
    }
    const std::ptrdiff_t skipped =
        static_cast<std::ptrdiff_t>(top - (y - m_top)) * static_cast<std::ptrdiff_t>(m_chunks);
    const std::uint32_t* mask = m_masks.data() + skipped;
    const QRgb* pixels = m_pixels.data() + (skipped * kChunkWidth);
    const int left = x - m_left;
    const std::size_t rowBytes = covered.rowBytes();
    QRgb* line = bits + (top * rowPixels);
    // Each row's fresh pixels in one masked store where the processor has it.
    [[maybe_unused]] const bool masked = avx512Drawing();
    bool wrote = false;
    for (int chunk = 0; chunk < m_chunks; ++chunk) {
        const int start = left + (chunk * kChunkWidth);
        // The bits of 64 pixels from the byte holding `start` on: `start` is bit `shift`.
        std::uint8_t* coverage = covered.byteAt(start, top);
        const unsigned shift = static_cast<unsigned>(start) & 7U;
        QRgb* target = line + start;
        const std::uint32_t* chunkMask = mask + chunk;
        const QRgb* chunkPixels = pixels + (static_cast<std::ptrdiff_t>(chunk) * kChunkWidth);
#if defined(__x86_64__)
        static_assert(kChunkWidth == 16, "a chunk is one masked store of 16 pixels");
        if (masked) {
            wrote |= stampChunkMasked(target, rowPixels, coverage, rowBytes, shift, chunkMask,
                                      m_chunks, chunkPixels,
                                      static_cast<std::ptrdiff_t>(m_chunks) * kChunkWidth, rows);
            continue;
        }
#endif
        for (int row = 0; row < rows; ++row) {
            const std::uint64_t taken = CoverageMask::load(coverage);
            std::uint32_t fresh = *chunkMask & ~static_cast<std::uint32_t>(taken >> shift);
            if (fresh != 0) {
                CoverageMask::store(coverage, taken | (static_cast<std::uint64_t>(fresh) << shift));
                copyRuns(target, chunkPixels, fresh);
                wrote = true;
            }
            coverage += rowBytes;
            target += rowPixels;
            chunkMask += m_chunks;
            chunkPixels += static_cast<std::ptrdiff_t>(m_chunks) * kChunkWidth;
        }
    }
    return wrote;
}

}  // namespace quelmora
