#include "render/raster_surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <QColor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPen>
#include <QString>

#include "data/parallel_parts.h"
#include "render/drawing_scale.h"
#include "render/drawing_threads.h"
#include "render/large_pages.h"

namespace quelmora {

namespace {

constexpr QRgb kBackground = 0xFFFFFFFFU;
/// The widest ring a stamp is taken for; wider drawings are painted.
constexpr float kMaxStampedRadius = 64.0F;
/// Dot positions at most this far from 0 are stamped; beyond it they are painted, which also
/// keeps the conversion to int defined.
constexpr float kMaxStampedPosition = 1.0e6F;
/// Buckets of a stamp set: a power of two above twice the palette's colours times the 16 phases
/// of a quarter-step scale.
constexpr std::size_t kStampBuckets = 4096;
/// A band holds at least this many device rows.
constexpr int kLeastBandRows = 32;

[[nodiscard]] QColor toQColor(Colour colour) {
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}

[[nodiscard]] bool finite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

/// A white image of @p width x @p height device pixels at @p scale, on large pages once it is
/// large, as every drawing sweeps over all of it.
QImage whiteImage(int width, int height, double scale) {
    QImage image;
    const qsizetype rowBytes = static_cast<qsizetype>(width) * qsizetype{sizeof(QRgb)};
    try {
        void* bits = allocateLarge(static_cast<std::size_t>(rowBytes) *
                                   static_cast<std::size_t>(std::max(height, 0)));
        image = QImage(
            static_cast<uchar*>(bits), width, height, rowBytes, QImage::Format_RGB32,
            [](void* info) { freeLarge(info); }, bits);
    } catch (const std::bad_alloc&) {
        image = QImage(width, height, QImage::Format_RGB32);  // null when there is no room
    }
    image.setDevicePixelRatio(scale);
    image.fill(kBackground);
    return image;
}

void preparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// A round dot is a point drawn with a round-capped pen of the dot's width. Aliased fills cover
// the pixels whose centres lie inside, and pixel (x, y) has its centre at (x + 0.5, y + 0.5), so
// a wide dot is centred there: a 9-pixel dot then covers columns x - 4 to x + 4, symmetric about
// its pixel like the rings and lines, which QPainter already places on whole pixels. A 1-pixel
// pen draws pixel (x, y) itself.
void paintDot(QPainter& painter, QPointF centre, Colour colour, int width) {
    painter.setPen(QPen(toQColor(colour), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(width > 1 ? centre + QPointF(0.5, 0.5) : centre);
}

// A radius below 0 draws no ring (ringedDots of small dots).
void paintCircle(QPainter& painter, QPointF centre, float radius, Colour colour) {
    if (radius < 0.0F) {
        return;
    }
    painter.setPen(QPen(toQColor(colour), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

/// What the test of a band's dots for those that would write nothing needs, as plain values, so
/// that it can run on vector registers.
struct HidingTest {
    const RingedDot* dots = nullptr;
    /// A dot whose device row (its y times the scale) lies above `above` or below `below` cannot
    /// reach the band.
    float above = 0.0F;
    float below = 0.0F;
    float scale = 1.0F;
    int quarters = 4;   ///< the scale in quarters
    int phaseMask = 0;  ///< the stamp period less 1
    int firstRow = 0;
    int lastRow = 0;
    int width = 0;
    int height = 0;
    bool stampable = false;
    int groups = 1;  ///< the most groups of 8 rows a stamp's rows can meet
    const std::uint8_t* fullColumns = nullptr;
    int rowBytes = 0;
    /// Per phase: how far its stamps reach from their anchor, and -1 where a stamp of it has
    /// been taken and none of its drawings had to be painted, else 0.
    std::array<std::int32_t, 16> up{};
    std::array<std::int32_t, 16> down{};
    std::array<std::int32_t, 16> left{};
    std::array<std::int32_t, 16> right{};
    std::array<std::int32_t, 16> known{};
};

/// Whether @p dot would write no pixel of the band: it cannot reach the band's rows, or it is a
/// stamp that lies wholly inside the image and there reaches none of them, or only columns of
/// the coverage mask's groups of 8 rows that are full. False where that is not known. Written
/// without branches: most dots of a crowded plot are hidden, in no order.
[[gnu::always_inline]] inline bool hiddenDot(const HidingTest& test, const RingedDot& dot) {
    const float deviceRow = dot.y * test.scale;
    const bool away =
        static_cast<int>(deviceRow < test.above) | static_cast<int>(deviceRow > test.below);
    // A position beyond the stamped ones, or not a number, is read as 0, which it is not.
    const auto within = [](float at) {
        return at >= -kMaxStampedPosition && at <= kMaxStampedPosition ? at : 0.0F;
    };
    const auto column = static_cast<int>(within(dot.x));
    const auto row = static_cast<int>(within(dot.y));
    const bool whole = static_cast<int>(static_cast<float>(column) == dot.x) &
                       static_cast<int>(static_cast<float>(row) == dot.y);
    const auto mask = static_cast<unsigned>(test.phaseMask);
    const std::size_t phase =
        ((static_cast<unsigned>(row) & mask) * 4U) + (static_cast<unsigned>(column) & mask);
    // The device pixel of a whole plot position: the floor of the position times the scale.
    const int anchorX = (column * test.quarters) >> 2;
    const int anchorY = (row * test.quarters) >> 2;
    const int left = anchorX - test.left[phase];
    const int right = anchorX + test.right[phase];
    const int top = anchorY - test.up[phase];
    const int bottom = anchorY + test.down[phase];
    const bool inside = static_cast<int>(test.stampable) & static_cast<int>(whole) &
                        static_cast<int>(test.known[phase] != 0) & static_cast<int>(left >= 0) &
                        static_cast<int>(right < test.width) & static_cast<int>(top >= 0) &
                        static_cast<int>(bottom < test.height);
    const int from = std::max(top, test.firstRow);
    const int to = std::min(bottom, test.lastRow);
    const bool missed = to < from;
    // Those that do not read full columns read some of the band's.
    const bool reads = inside && !missed;
    const int firstGroup = (reads ? from : test.firstRow) >> 3;
    const int lastGroup = (reads ? to : test.firstRow) >> 3;
    // A stamp wider than one read of full columns is never told hidden by them.
    const bool narrow = right - left < CoverageMask::kMostTestedColumns;
    const int firstColumn = reads && narrow ? left : 0;
    const int lastColumn = reads && narrow ? right : 0;
    bool full = narrow;
    for (int group = 0; group < test.groups; ++group) {
        full &= CoverageMask::columnsFull(test.fullColumns, static_cast<std::size_t>(test.rowBytes),
                                          firstColumn, lastColumn,
                                          std::min(firstGroup + group, lastGroup));
    }
    return away || (inside && (missed || full));
}

/// Lists in @p listed, from the last to the first, dots @p begin..@p end - 1 that hiddenDot
/// does not tell hidden; returns how many.
std::size_t listShown(const HidingTest& test, std::size_t begin, std::size_t end,
                      std::uint32_t* listed) {
    std::size_t shown = 0;
    for (std::size_t i = end; i-- > begin;) {
        listed[shown] = static_cast<std::uint32_t>(i);
        shown += hiddenDot(test, test.dots[i]) ? 0U : 1U;
    }
    return shown;
}

#if defined(__x86_64__)
// GCC takes the undefined vectors that several of its AVX-512 intrinsics start from for values
// that may be read uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
/// The full-column test of hiddenDot on the 16 dots whose positions are @p x and @p y: the lanes
/// of those that are stamps wholly inside the image that reach no row of the band, or only full
/// columns.
__attribute__((target("avx512f"), always_inline)) inline __mmask16 coveredLanes(
    const HidingTest& test, __m512 x, __m512 y) {
    const __m512 farthest = _mm512_set1_ps(kMaxStampedPosition);
    const __m512i phaseMask = _mm512_set1_epi32(test.phaseMask);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i firstRow = _mm512_set1_epi32(test.firstRow);
    const __m512i seven = _mm512_set1_epi32(7);
    const __m512i oneWide = _mm512_set1_epi64(1);
    const __mmask16 withinX = _mm512_cmp_ps_mask(_mm512_abs_ps(x), farthest, _CMP_LE_OQ);
    const __mmask16 withinY = _mm512_cmp_ps_mask(_mm512_abs_ps(y), farthest, _CMP_LE_OQ);
    const __m512i column = _mm512_cvttps_epi32(_mm512_maskz_mov_ps(withinX, x));
    const __m512i row = _mm512_cvttps_epi32(_mm512_maskz_mov_ps(withinY, y));
    const auto whole =
        static_cast<__mmask16>(_mm512_cmp_ps_mask(_mm512_cvtepi32_ps(column), x, _CMP_EQ_OQ) &
                               _mm512_cmp_ps_mask(_mm512_cvtepi32_ps(row), y, _CMP_EQ_OQ));
    const __m512i phase = _mm512_add_epi32(_mm512_slli_epi32(_mm512_and_si512(row, phaseMask), 2),
                                           _mm512_and_si512(column, phaseMask));
    const __m512i quarters = _mm512_set1_epi32(test.quarters);
    const __m512i anchorX = _mm512_srai_epi32(_mm512_mullo_epi32(column, quarters), 2);
    const __m512i anchorY = _mm512_srai_epi32(_mm512_mullo_epi32(row, quarters), 2);
    const __m512i left = _mm512_sub_epi32(
        anchorX, _mm512_permutexvar_epi32(phase, _mm512_loadu_si512(test.left.data())));
    const __m512i right = _mm512_add_epi32(
        anchorX, _mm512_permutexvar_epi32(phase, _mm512_loadu_si512(test.right.data())));
    const __m512i topRow = _mm512_sub_epi32(
        anchorY, _mm512_permutexvar_epi32(phase, _mm512_loadu_si512(test.up.data())));
    const __m512i bottomRow = _mm512_add_epi32(
        anchorY, _mm512_permutexvar_epi32(phase, _mm512_loadu_si512(test.down.data())));
    const __m512i knownHere =
        _mm512_permutexvar_epi32(phase, _mm512_loadu_si512(test.known.data()));
    const auto stampable = static_cast<__mmask16>(test.stampable ? 0xFFFFU : 0U);
    const auto inside =
        static_cast<__mmask16>(stampable & whole & _mm512_test_epi32_mask(knownHere, knownHere) &
                               _mm512_cmpge_epi32_mask(left, zero) &
                               _mm512_cmplt_epi32_mask(right, _mm512_set1_epi32(test.width)) &
                               _mm512_cmpge_epi32_mask(topRow, zero) &
                               _mm512_cmplt_epi32_mask(bottomRow, _mm512_set1_epi32(test.height)));
    const __m512i from = _mm512_max_epi32(topRow, firstRow);
    const __m512i to = _mm512_min_epi32(bottomRow, _mm512_set1_epi32(test.lastRow));
    const __mmask16 missed = _mm512_cmplt_epi32_mask(to, from);
    // Those that do not read full columns read some of the band's.
    const auto reads = static_cast<__mmask16>(inside & ~missed);
    const __m512i firstGroup = _mm512_srai_epi32(_mm512_mask_blend_epi32(reads, firstRow, from), 3);
    const __m512i lastGroup = _mm512_srai_epi32(_mm512_mask_blend_epi32(reads, firstRow, to), 3);
    // A stamp wider than one read of full columns is never told hidden by them.
    const __mmask16 narrow = _mm512_cmplt_epi32_mask(
        _mm512_sub_epi32(right, left), _mm512_set1_epi32(CoverageMask::kMostTestedColumns));
    const auto tested = static_cast<__mmask16>(reads & narrow);
    const __m512i firstColumn = _mm512_maskz_mov_epi32(tested, left);
    const __m512i lastColumn = _mm512_maskz_mov_epi32(tested, right);
    const __m512i columnByte = _mm512_srai_epi32(firstColumn, 3);
    const __m512i shift = _mm512_and_si512(firstColumn, seven);
    const __m512i count =
        _mm512_add_epi32(_mm512_sub_epi32(lastColumn, firstColumn), _mm512_set1_epi32(1));
    // The halves of 8 lanes, as 64-bit lanes.
    const __m512i shiftLow = _mm512_cvtepi32_epi64(_mm512_castsi512_si256(shift));
    const __m512i shiftHigh = _mm512_cvtepi32_epi64(_mm512_extracti64x4_epi64(shift, 1));
    const __m512i wantedLow = _mm512_sub_epi64(
        _mm512_sllv_epi64(oneWide, _mm512_cvtepi32_epi64(_mm512_castsi512_si256(count))), oneWide);
    const __m512i wantedHigh = _mm512_sub_epi64(
        _mm512_sllv_epi64(oneWide, _mm512_cvtepi32_epi64(_mm512_extracti64x4_epi64(count, 1))),
        oneWide);
    const __m512i rowBytes = _mm512_set1_epi32(test.rowBytes);
    auto full = narrow;
    for (int group = 0; group < test.groups; ++group) {
        const __m512i at =
            _mm512_min_epi32(_mm512_add_epi32(firstGroup, _mm512_set1_epi32(group)), lastGroup);
        const __m512i offset = _mm512_add_epi32(_mm512_mullo_epi32(at, rowBytes), columnByte);
        const __m512i low = _mm512_srlv_epi64(
            _mm512_i32gather_epi64(_mm512_castsi512_si256(offset), test.fullColumns, 1), shiftLow);
        const __m512i high = _mm512_srlv_epi64(
            _mm512_i32gather_epi64(_mm512_extracti64x4_epi64(offset, 1), test.fullColumns, 1),
            shiftHigh);
        const __mmask8 fullLow =
            _mm512_cmpeq_epi64_mask(_mm512_and_si512(low, wantedLow), wantedLow);
        const __mmask8 fullHigh =
            _mm512_cmpeq_epi64_mask(_mm512_and_si512(high, wantedHigh), wantedHigh);
        full = static_cast<__mmask16>(
            full & (static_cast<unsigned>(fullLow) | (static_cast<unsigned>(fullHigh) << 8U)));
    }
    return static_cast<__mmask16>(inside & static_cast<__mmask16>(missed | full));
}

/// listShown on 16 dots at a time, each lane of the vectors a dot, with the arithmetic of
/// hiddenDot: the dots near enough to the band are listed first, and then those of them that
/// the full columns do not hide. @p listed has room for 16 more than are listed.
__attribute__((target("avx512f"))) std::size_t listShownVectors(const HidingTest& test,
                                                                std::size_t begin, std::size_t end,
                                                                std::uint32_t* listed) {
    static_assert(sizeof(RingedDot) == 3 * sizeof(float), "a dot is x, y and its colour");
    // Lane l holds dot 15 - l of a run of 16, so that the lanes list the dots from the last on.
    // Its x lies at float 3 (15 - l) of the run's 48, its y one after: from the first 32 floats
    // for dots 0..10, from the last 16 for dots 11..15.
    alignas(64) std::array<std::int32_t, 16> fromFirst{};
    alignas(64) std::array<std::int32_t, 16> fromLastX{};
    alignas(64) std::array<std::int32_t, 16> fromLastY{};
    alignas(64) std::array<std::int32_t, 16> downward{};
    for (int lane = 0; lane < 16; ++lane) {
        const int dot = 15 - lane;
        const auto at = static_cast<std::size_t>(lane);
        fromFirst[at] = dot <= 10 ? 3 * dot : 0;
        fromLastX[at] = dot <= 10 ? lane : 16 + ((3 * dot) - 32);
        fromLastY[at] = dot <= 10 ? lane : 16 + ((3 * dot) + 1 - 32);
        downward[at] = dot;
    }
    const __m512i firstX = _mm512_load_si512(fromFirst.data());
    const __m512i firstY = _mm512_add_epi32(firstX, _mm512_set1_epi32(1));
    const __m512i lastX = _mm512_load_si512(fromLastX.data());
    const __m512i lastY = _mm512_load_si512(fromLastY.data());
    const __m512i lanes = _mm512_load_si512(downward.data());
    const __m512 above = _mm512_set1_ps(test.above);
    const __m512 below = _mm512_set1_ps(test.below);
    const __m512 scale = _mm512_set1_ps(test.scale);
    // The dots near the band: their positions and indexes, from the last on.
    constexpr std::size_t kRoom = 256 + 16;
    // Written before they are read: left without a value, as a fill would cost as much as the
    // test of a run.
    alignas(64) std::array<float, kRoom> nearX;
    alignas(64) std::array<float, kRoom> nearY;
    alignas(64) std::array<std::uint32_t, kRoom> nearIndex;
    std::size_t near = 0;
    std::size_t top = end;
    for (; top >= begin + 16 && near + 16 <= kRoom; top -= 16) {
        const std::size_t first = top - 16;
        const float* run = &test.dots[first].x;
        const __m512 a = _mm512_loadu_ps(run);
        const __m512 b = _mm512_loadu_ps(run + 16);
        const __m512 c = _mm512_loadu_ps(run + 32);
        const __m512 x = _mm512_permutex2var_ps(_mm512_permutex2var_ps(a, firstX, b), lastX, c);
        const __m512 y = _mm512_permutex2var_ps(_mm512_permutex2var_ps(a, firstY, b), lastY, c);
        const __m512 deviceRow = _mm512_mul_ps(y, scale);
        const auto kept = static_cast<__mmask16>(_mm512_cmp_ps_mask(deviceRow, above, _CMP_NLT_UQ) &
                                                 _mm512_cmp_ps_mask(deviceRow, below, _CMP_NGT_UQ));
        const __m512i indexes =
            _mm512_add_epi32(_mm512_set1_epi32(static_cast<std::int32_t>(first)), lanes);
        _mm512_storeu_ps(nearX.data() + near, _mm512_maskz_compress_ps(kept, x));
        _mm512_storeu_ps(nearY.data() + near, _mm512_maskz_compress_ps(kept, y));
        _mm512_storeu_si512(nearIndex.data() + near, _mm512_maskz_compress_epi32(kept, indexes));
        near += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(kept)));
    }
    std::size_t shown = 0;
    for (std::size_t k = 0; k < near; k += 16) {
        const auto lanesLeft = static_cast<unsigned>(std::min<std::size_t>(near - k, 16));
        const auto valid = static_cast<__mmask16>((std::uint32_t{1} << lanesLeft) - 1U);
        const __mmask16 covered =
            coveredLanes(test, _mm512_load_ps(nearX.data() + k), _mm512_load_ps(nearY.data() + k));
        const auto kept = static_cast<__mmask16>(valid & ~covered);
        _mm512_storeu_si512(listed + shown, _mm512_maskz_compress_epi32(
                                                kept, _mm512_load_si512(nearIndex.data() + k)));
        shown += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(kept)));
    }
    return shown + listShown(test, begin, top, listed + shown);
}
#pragma GCC diagnostic pop
#endif

}  // namespace

RasterSurface::RasterSurface(int width, int height, double scale)
    : m_plotWidth(width), m_plotHeight(height), m_threads(drawingThreads()) {
    m_scale = 0.0;  // so that setScale makes the image
    setScale(scale);
}

void RasterSurface::setScale(double scale) {
    scale = std::max(scale, 1.0);
    if (scale == m_scale) {
        return;
    }
    m_scale = scale;
    m_image = whiteImage(static_cast<int>(std::ceil(m_plotWidth * scale)),
                         static_cast<int>(std::ceil(m_plotHeight * scale)), scale);
    m_stamps = StampSet{};
    m_bands.clear();
}

void RasterSurface::setPlotSize(int width, int height) {
    if (width == m_plotWidth && height == m_plotHeight) {
        return;
    }
    m_plotWidth = width;
    m_plotHeight = height;
    const double scale = m_scale;
    m_scale = 0.0;  // so that setScale makes the image
    setScale(scale);
}

void RasterSurface::setThreads(int threads) {
    m_threads = std::max(threads, 1);
}

void RasterSurface::clear() {
    if (!m_image.isDetached()) {
        // Shared with a copy the caller keeps: a new image, rather than a copy to be whitened.
        m_image = whiteImage(m_image.width(), m_image.height(), m_scale);
        return;
    }
    // A large image is filled in runs of rows on the drawing threads.
    constexpr qsizetype kThreadedFillFrom = qsizetype{1} << 20;
    const int height = m_image.height();
    const qsizetype pixels = static_cast<qsizetype>(m_image.width()) * height;
    if (m_threads <= 1 || pixels < kThreadedFillFrom) {
        m_image.fill(kBackground);
        return;
    }
    uchar* bits = m_image.bits();
    const qsizetype rowBytes = m_image.bytesPerLine();
    const auto rowPixels =
        static_cast<std::size_t>(rowBytes / static_cast<qsizetype>(sizeof(QRgb)));
    runParts(m_threads, [&](int part) {
        const int first = height * part / m_threads;
        const int last = height * (part + 1) / m_threads;
        QRgb* from = reinterpret_cast<QRgb*>(bits + (first * rowBytes));
        std::fill_n(from, rowPixels * static_cast<std::size_t>(last - first), kBackground);
    });
}

void RasterSurface::setColour(Colour colour) {
    m_colour = colour;
}

void RasterSurface::setPenWidth(int width) {
    m_penWidth = width;
}

void RasterSurface::setLineStyle(LineStyle style) {
    m_lineStyle = style;
}

void RasterSurface::line(float x1, float y1, float x2, float y2, Colour colour) {
    if (!finite(x1, y1) || !finite(x2, y2)) {
        return;
    }
    QPainter painter(&m_image);
    preparePainter(painter);
    painter.setPen(QPen(toQColor(colour), m_penWidth,
                        m_lineStyle == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void RasterSurface::text(float x, float y, std::string_view text) {
    if (!finite(x, y) || text.empty()) {
        return;
    }
    QPainter painter(&m_image);
    preparePainter(painter);
    painter.setFont(QGuiApplication::font());
    painter.setPen(Qt::black);
    const QFontMetricsF metrics = painter.fontMetrics();
    painter.drawText(QPointF(x, static_cast<qreal>(y) + metrics.ascent()),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

TextSize RasterSurface::textSize(std::string_view text) {
    const QFontMetricsF metrics(QGuiApplication::font(), &m_image);
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {static_cast<float>(metrics.horizontalAdvance(shown)),
            static_cast<float>(metrics.height())};
}

void RasterSurface::fillRect(float x, float y, float width, float height, Colour colour) {
    if (!finite(x, y) || !finite(width, height)) {
        return;
    }
    QPainter painter(&m_image);
    preparePainter(painter);
    painter.fillRect(QRectF(x, y, width, height), toQColor(colour));
}

void RasterSurface::filledDot(float x, float y) {
    if (!finite(x, y)) {
        return;
    }
    QPainter painter(&m_image);
    preparePainter(painter);
    paintDot(painter, QPointF(x, y), m_colour, m_penWidth);
}

void RasterSurface::circle(float x, float y, float radius, Colour colour) {
    if (!finite(x, y)) {
        return;
    }
    QPainter painter(&m_image);
    preparePainter(painter);
    paintCircle(painter, QPointF(x, y), radius, colour);
}

void RasterSurface::paintUnder(const RingedDot& dot, int dotWidth, float ringRadius,
                               Colour ringColour, const Target& target, Band& band, int firstRow,
                               int lastRow) {
    if (!finite(dot.x, dot.y)) {
        return;
    }
    // The square the drawing can reach (a pixel more each way for a position between pixels),
    // in plot pixels and then in device pixels cut to the band; all of the image when the
    // ring's size is unknown.
    const double reach =
        std::isfinite(ringRadius)
            ? std::ceil(std::max(dotWidth / 2.0, static_cast<double>(ringRadius))) + 3.0
            : static_cast<double>(m_plotWidth + m_plotHeight);
    const double x = std::floor(static_cast<double>(dot.x));
    const double y = std::floor(static_cast<double>(dot.y));
    const double left = std::floor((x - reach) * m_scale);
    const double right = std::ceil((x + reach + 1.0) * m_scale);
    const double top = std::floor((y - reach) * m_scale);
    const double bottom = std::ceil((y + reach + 1.0) * m_scale);
    const int lastColumn = target.width - 1;
    if (right < 0.0 || left > lastColumn || bottom < firstRow || top > lastRow) {
        return;
    }
    const auto bound = [](double value, int low, int high) {
        return static_cast<int>(
            std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
    };
    const int fromColumn = bound(left, 0, lastColumn);
    const int toColumn = bound(right, 0, lastColumn);
    // Rows the painting can reach, all of which are cleared again, and the band's rows of them.
    const int fromRow = bound(top, 0, target.height - 1);
    const int toRow = bound(bottom, 0, target.height - 1);

    prepareScratch(band);
    if (band.scratch.isNull()) {
        return;  // no memory for it
    }
    {
        QPainter painter(&band.scratch);
        preparePainter(painter);
        const QPointF centre(dot.x, dot.y);
        paintDot(painter, centre, dot.colour, dotWidth);
        paintCircle(painter, centre, ringRadius, ringColour);
    }
    for (int row = fromRow; row <= toRow; ++row) {
        auto* painted = reinterpret_cast<QRgb*>(band.scratch.scanLine(row));
        const bool inBand = row >= firstRow && row <= lastRow;
        QRgb* line = target.bits + (row * target.rowPixels);
        for (int column = fromColumn; column <= toColumn; ++column) {
            if (qAlpha(painted[column]) == 0) {
                continue;
            }
            if (inBand && !m_covered.covered(column, row)) {
                line[column] = painted[column] | 0xFF000000U;
                m_covered.cover(column, row);
            }
            painted[column] = 0;
        }
    }
}

void RasterSurface::prepareScratch(Band& band) const {
    if (band.scratch.size() != m_image.size()) {
        band.scratch = QImage(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        band.scratch.setDevicePixelRatio(m_scale);
        band.scratch.fill(Qt::transparent);
    }
}

void RasterSurface::resetStamps(int dotWidth, float ringRadius, Colour ringColour) {
    m_stamps = StampSet{};
    // Room for every stamp the buckets can hold, so that stamps never move.
    m_stamps.buckets.resize(kStampBuckets);
    m_stamps.stamps.reserve(kStampBuckets / 2);
    m_stamps.dotWidth = dotWidth;
    m_stamps.ringRadius = ringRadius;
    m_stamps.ringColour = ringColour;
}

namespace {

[[nodiscard]] std::uint64_t stampKey(Colour colour, int phaseX, int phaseY) {
    return static_cast<std::uint64_t>(colour) | (static_cast<std::uint64_t>(phaseX) << 32U) |
           (static_cast<std::uint64_t>(phaseY) << 40U);
}

[[nodiscard]] std::uint64_t stampHash(std::uint64_t key) {
    return key * 0x9E3779B97F4A7C15ULL;
}

}  // namespace

[[gnu::always_inline]] inline const RasterSurface::StampSet::Bucket* RasterSurface::knownStamp(
    std::uint64_t key, Recent& recent) const {
    const StampSet& set = m_stamps;
    const std::uint64_t hash = stampHash(key);
    StampSet::Bucket& last = recent[static_cast<std::size_t>(hash >> 56U)];
    if (last.used && last.key == key) {
        return &last;
    }
    const std::size_t mask = set.buckets.size() - 1;
    std::size_t bucket = static_cast<std::size_t>(hash >> 52U) & mask;
    while (set.buckets[bucket].used) {
        if (set.buckets[bucket].key == key) {
            last = set.buckets[bucket];
            return &last;
        }
        bucket = (bucket + 1) & mask;
    }
    return nullptr;
}

[[gnu::always_inline]] inline const DotStamp* RasterSurface::stampFor(Colour colour, int phaseX,
                                                                      int phaseY) {
    const std::uint64_t key = stampKey(colour, phaseX, phaseY);
    if (const StampSet::Bucket* known = knownStamp(key, m_stamps.recent)) {
        return known->stamp;
    }
    return takeStamp(colour, phaseX, phaseY);
}

const DotStamp* RasterSurface::takeStamp(Colour colour, int phaseX, int phaseY) {
    StampSet& set = m_stamps;
    const std::uint64_t key = stampKey(colour, phaseX, phaseY);
    const std::size_t mask = set.buckets.size() - 1;
    std::size_t bucket = static_cast<std::size_t>(stampHash(key) >> 52U) & mask;
    while (set.buckets[bucket].used) {
        bucket = (bucket + 1) & mask;
    }
    // Keep the table at most half full so that a lookup ends at an empty bucket soon.
    if (static_cast<std::size_t>(set.used) * 2 >= set.buckets.size()) {
        return nullptr;
    }
    const int dotWidth = set.dotWidth;
    const float ringRadius = set.ringRadius;
    const Colour ringColour = set.ringColour;
    const int reach =
        static_cast<int>(std::ceil(std::max(static_cast<float>(dotWidth) / 2.0F, ringRadius))) + 3;
    // The room reserved for every stamp keeps them where they are.
    set.stamps.push_back(DotStamp::capture(
        [&](QPainter& painter, QPointF centre) {
            paintDot(painter, centre, colour, dotWidth);
            paintCircle(painter, centre, ringRadius, ringColour);
        },
        reach, m_scale, QPoint(phaseX, phaseY)));
    const std::optional<DotStamp>& stamp = set.stamps.back();
    const auto phase = (static_cast<std::size_t>(phaseY) * 4U) + static_cast<std::size_t>(phaseX);
    StampSet::PhaseReach& phaseReach = set.phases[phase];
    if (stamp) {
        phaseReach.above = std::max(phaseReach.above, stamp->rowsAbove());
        phaseReach.below = std::max(phaseReach.below, stamp->rowsBelow());
        phaseReach.left = std::max(phaseReach.left, stamp->columnsLeft());
        phaseReach.right = std::max(phaseReach.right, stamp->columnsRight());
        phaseReach.stamped = true;
    } else {
        phaseReach.painted = true;
    }
    set.buckets[bucket] = {key, stamp ? &*stamp : nullptr, true};
    ++set.used;
    return set.buckets[bucket].stamp;
}

[[gnu::always_inline]] inline RasterSurface::Placement RasterSurface::place(const RingedDot& dot,
                                                                            bool stampable,
                                                                            int period,
                                                                            const Target& target) {
    Placement placement;
    (void)placeWith(
        dot, stampable, period, target,
        [this](Colour colour, int phaseX, int phaseY, const DotStamp*& stamp) {
            stamp = stampFor(colour, phaseX, phaseY);
            return true;
        },
        placement);
    return placement;
}

[[gnu::always_inline]] inline bool RasterSurface::placeKnown(const RingedDot& dot, bool stampable,
                                                             int period, const Target& target,
                                                             Recent& recent,
                                                             Placement& placement) const {
    return placeWith(
        dot, stampable, period, target,
        [this, &recent](Colour colour, int phaseX, int phaseY, const DotStamp*& stamp) {
            const StampSet::Bucket* known = knownStamp(stampKey(colour, phaseX, phaseY), recent);
            stamp = known != nullptr ? known->stamp : nullptr;
            return known != nullptr;
        },
        placement);
}

template <typename Find>
[[gnu::always_inline]] inline bool RasterSurface::placeWith(const RingedDot& dot, bool stampable,
                                                            int period, const Target& target,
                                                            const Find& find,
                                                            Placement& placement) const {
    placement = {};
    if (!stampable || !(std::abs(dot.x) <= kMaxStampedPosition) ||
        !(std::abs(dot.y) <= kMaxStampedPosition)) {
        return true;
    }
    const auto x = static_cast<int>(dot.x);
    const auto y = static_cast<int>(dot.y);
    if (static_cast<float>(x) != dot.x || static_cast<float>(y) != dot.y) {
        return true;  // between pixels
    }
    // The period is a power of two, so the low bits are the remainder, negative positions too.
    const auto phase = [period](int at) {
        return static_cast<int>(static_cast<unsigned>(at) & static_cast<unsigned>(period - 1));
    };
    const DotStamp* stamp = nullptr;
    if (!find(dot.colour, phase(x), phase(y), stamp)) {
        return false;
    }
    // Exact: a whole plot position times a quarter step is a whole number of quarters.
    const auto anchor = [this](int at) {
        const double device = m_scale * at;
        const auto whole = static_cast<int>(device);
        return static_cast<double>(whole) > device ? whole - 1 : whole;
    };
    const int anchorX = anchor(x);
    const int anchorY = anchor(y);
    if (stamp != nullptr && stamp->fitsInside(anchorX, anchorY, target.width, target.height)) {
        placement = {stamp, anchorX, anchorY};
    }
    return true;
}

[[gnu::always_inline]] inline int RasterSurface::rowOf(const RingedDot& dot,
                                                       const Placement& placement,
                                                       int height) const {
    double row = placement.y;
    if (placement.stamp == nullptr) {
        row = std::floor(static_cast<double>(dot.y) * m_scale);
        if (!std::isfinite(row)) {
            return -1;
        }
    }
    return static_cast<int>(std::clamp(row, 0.0, static_cast<double>(height - 1)));
}

void RasterSurface::splitRows(int bands, int height) {
    m_bandStarts.assign(static_cast<std::size_t>(bands) + 1, height);
    m_bandStarts.front() = 0;
    std::size_t counted = 0;
    for (const int dots : m_rowDots) {
        counted += static_cast<std::size_t>(dots);
    }
    m_bandShares.resize(static_cast<std::size_t>(bands));
    m_bandWork.sharesOf(m_bandShares);
    // Band b starts at the row where the count passes the shares of the bands before it.
    std::size_t seen = 0;
    int band = 1;
    double before = m_bandShares.front();
    for (int row = 0; row < height && band < bands; ++row) {
        while (band < bands && static_cast<double>(seen) >= before * static_cast<double>(counted)) {
            before += m_bandShares[static_cast<std::size_t>(band)];
            // On a group of 8 rows of the coverage mask, so that each band has its own groups.
            m_bandStarts[static_cast<std::size_t>(band)] = row & ~7;
            ++band;
        }
        seen += static_cast<std::size_t>(m_rowDots[static_cast<std::size_t>(row)]);
    }
}

void RasterSurface::countRows(std::span<const RingedDot> dots, int parts, bool stampable,
                              int period, const Target& target) {
    const auto count = static_cast<std::size_t>(parts);
    const auto height = static_cast<std::size_t>(target.height);
    m_partRowDots.resize(count);
    runParts(parts, [&](int part) {
        const auto at = static_cast<std::size_t>(part);
        std::vector<int>& rows = m_partRowDots[at];
        rows.assign(height, 0);
        Recent recent{};
        const std::size_t end = dots.size() * (at + 1) / count;
        for (std::size_t i = dots.size() * at / count; i < end; ++i) {
            // A dot whose stamp is still to be taken is counted where its position lies.
            Placement placement;
            if (!placeKnown(dots[i], stampable, period, target, recent, placement)) {
                placement = {};
            }
            const int row = rowOf(dots[i], placement, target.height);
            if (row >= 0) {
                ++rows[static_cast<std::size_t>(row)];
            }
        }
    });
    m_rowDots.assign(height, 0);
    for (const std::vector<int>& rows : m_partRowDots) {
        for (std::size_t row = 0; row < height; ++row) {
            m_rowDots[row] += rows[row];
        }
    }
}

std::size_t RasterSurface::drawBand(std::span<const RingedDot> dots, std::size_t from,
                                    const DotsBatch& batch, Band& band, int firstRow, int lastRow) {
    if (firstRow > lastRow) {
        return 0;
    }
    const Target& target = batch.target;
    // Dots that would write nothing in the band are passed over after a look at their position
    // and the coverage mask's full columns alone, a run at a time.
    HidingTest test;
    test.dots = dots.data();
    test.above = static_cast<float>(firstRow - batch.reach);
    test.below = static_cast<float>(lastRow + batch.reach);
    test.scale = static_cast<float>(m_scale);
    test.stampable = batch.stampable;
    test.quarters = batch.stampable ? static_cast<int>(m_scale * 4.0) : 4;
    test.phaseMask = batch.stampable ? batch.period - 1 : 0;
    test.firstRow = firstRow;
    test.lastRow = lastRow;
    test.width = target.width;
    test.height = target.height;
    test.groups = batch.groups;
    test.fullColumns = m_covered.fullColumns();
    test.rowBytes = static_cast<int>(m_covered.rowBytes());
    for (std::size_t phase = 0; phase < batch.phases.size(); ++phase) {
        const StampSet::PhaseReach& reach = batch.phases[phase];
        test.up[phase] = reach.above;
        test.down[phase] = reach.below;
        test.left[phase] = reach.left;
        test.right[phase] = reach.right;
        test.known[phase] = reach.stamped && !reach.painted ? -1 : 0;
    }
    constexpr std::size_t kListed = 256;
    // Room for a vector of 16 past the most that are listed.
    std::array<std::uint32_t, kListed + 16> listed{};
    Recent recent{};
    int* rowDots = m_rowDots.data();
#if defined(__x86_64__)
    const bool vectors = avx512Drawing();
#endif
    for (std::size_t end = from; end > 0;) {
        const std::size_t begin = end > kListed ? end - kListed : 0;
#if defined(__x86_64__)
        const std::size_t shown = vectors ? listShownVectors(test, begin, end, listed.data())
                                          : listShown(test, begin, end, listed.data());
#else
        const std::size_t shown = listShown(test, begin, end, listed.data());
#endif
        for (std::size_t k = 0; k < shown; ++k) {
            const std::size_t i = listed[k];
            const RingedDot& dot = dots[i];
            Placement placement;
            if (!placeKnown(dot, batch.stampable, batch.period, target, recent, placement)) {
                if (!batch.full) {
                    return i + 1;
                }
                placement = {};  // painted, as place() does once the set is full
            }
            const int row = rowOf(dot, placement, target.height);
            if (row >= firstRow && row <= lastRow) {
                ++rowDots[row];
            }
            const DotStamp* stamp = placement.stamp;
            if (stamp == nullptr) {
                paintUnder(dot, batch.dotWidth, batch.ringRadius, batch.ringColour, target, band,
                           firstRow, lastRow);
            } else if (stamp->stampUnder(target.bits, target.rowPixels, m_covered, placement.x,
                                         placement.y, firstRow, lastRow)) {
                m_covered.markFullColumns(placement.x - stamp->columnsLeft(),
                                          placement.x + stamp->columnsRight(),
                                          std::max(placement.y - stamp->rowsAbove(), firstRow),
                                          std::min(placement.y + stamp->rowsBelow(), lastRow));
            }
        }
        end = begin;
    }
    return 0;
}

void RasterSurface::ringedDots(std::span<const RingedDot> dots, int dotWidth, float ringRadius,
                               Colour ringColour) {
    if (m_stamps.buckets.empty() || m_stamps.dotWidth != dotWidth ||
        m_stamps.ringRadius != ringRadius || m_stamps.ringColour != ringColour) {
        resetStamps(dotWidth, ringRadius, ringColour);
    }
    const int period = stampPeriod(m_scale);
    const bool stampable = period > 0 && dotWidth >= 0 &&
                           dotWidth <= 2 * static_cast<int>(kMaxStampedRadius) &&
                           ringRadius <= kMaxStampedRadius;

    const Target target{reinterpret_cast<QRgb*>(m_image.bits()),
                        m_image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
                        m_image.width(), m_image.height()};
    m_covered.reset(target.width, target.height);

    // Band lists number the dots in 32 bits.
    const bool banded =
        dots.size() >= m_bandsFrom && dots.size() <= std::numeric_limits<std::uint32_t>::max();
    const int bands = banded ? std::clamp(target.height / kLeastBandRows, 1, m_threads) : 1;
    if (m_bands.size() < static_cast<std::size_t>(bands)) {
        m_bands.resize(static_cast<std::size_t>(bands));
    }
    // Dot i where it lies in rows firstRow..lastRow, over what later dots left uncovered.
    const auto drawDot = [&](std::size_t i, const Placement& placement, Band& band, int firstRow,
                             int lastRow) {
        if (placement.stamp == nullptr) {
            paintUnder(dots[i], dotWidth, ringRadius, ringColour, target, band, firstRow, lastRow);
        } else if (placement.y - placement.stamp->rowsAbove() <= lastRow &&
                   placement.y + placement.stamp->rowsBelow() >= firstRow) {
            placement.stamp->stampUnder(target.bits, target.rowPixels, m_covered, placement.x,
                                        placement.y, firstRow, lastRow);
        }
    };
    // From the last dot to the first; many dots in bands, even on one thread, as the band's
    // test passes over the covered ones at little cost.
    if (!banded) {
        for (std::size_t i = dots.size(); i-- > 0;) {
            drawDot(i, place(dots[i], stampable, period, target), m_bands.front(), 0,
                    target.height - 1);
        }
    } else {
        // The rows are split as the last batch's dots fell, where it had as many bands on an
        // image as high, else as these fall; any split gives the same pixels.
        const auto parts = static_cast<std::size_t>(bands);
        if (bands == 1) {
            m_bandStarts = {0, target.height};
            m_rowDots.assign(static_cast<std::size_t>(target.height), 0);
        } else if (m_bandStarts.size() != parts + 1 || m_bandStarts.back() != target.height ||
                   m_rowDots.size() != static_cast<std::size_t>(target.height)) {
            countRows(dots, bands, stampable, period, target);
            splitRows(bands, target.height);
        }
        const std::vector<int> starts = m_bandStarts;
        DotsBatch batch{target, dotWidth, ringRadius, ringColour, stampable, period};
        // A drawing reaches at most its reach in plot pixels from the pixel of its position (a
        // pixel more for a position between pixels), and a row more each way in device pixels.
        batch.reach =
            std::isfinite(ringRadius)
                ? ((std::ceil(std::max(dotWidth / 2.0, static_cast<double>(ringRadius))) + 4.0) *
                   m_scale) +
                      2.0
                : std::numeric_limits<double>::infinity();
        // What the bands need is made here, so that they only draw.
        for (int part = 0; part < bands; ++part) {
            prepareScratch(m_bands[static_cast<std::size_t>(part)]);
        }
        // The bands hold disjoint rows of the image, of the coverage mask and of the row counts;
        // each meets the dots that reach it from the last to the first. Stamps are taken only on
        // this thread, the bands only read them: a band that meets a dot whose stamp is still
        // to be taken stops there, and goes on once this thread has taken the stamps of every
        // dot still to draw.
        m_bandNext.assign(parts, dots.size());
        m_bandTook.assign(parts, 0.0);
        std::fill(m_rowDots.begin(), m_rowDots.end(), 0);
        for (;;) {
            batch.full = static_cast<std::size_t>(m_stamps.used) * 2 >= m_stamps.buckets.size();
            batch.phases = m_stamps.phases;
            int rows = 1;
            for (const StampSet::PhaseReach& reach : batch.phases) {
                rows = std::max(rows, reach.above + reach.below + 1);
            }
            batch.groups = ((rows + 7) / 8) + 1;
            runParts(bands, [&](int part) {
                const auto at = static_cast<std::size_t>(part);
                if (m_bandNext[at] != 0) {
                    const auto started = std::chrono::steady_clock::now();
                    m_bandNext[at] = drawBand(dots, m_bandNext[at], batch, m_bands[at], starts[at],
                                              starts[at + 1] - 1);
                    m_bandTook[at] += secondsSince(started);
                }
            });
            const std::size_t left = *std::max_element(m_bandNext.begin(), m_bandNext.end());
            if (left == 0) {
                break;
            }
            for (std::size_t i = 0; i < left; ++i) {
                (void)place(dots[i], stampable, period, target);
            }
        }
        // The next batch splits its rows as these dots fell, and as long as each band took for
        // those in its rows.
        if (bands > 1) {
            m_bandDone.assign(parts, 0.0);
            for (std::size_t band = 0; band < parts; ++band) {
                for (int row = starts[band]; row < starts[band + 1]; ++row) {
                    m_bandDone[band] += m_rowDots[static_cast<std::size_t>(row)];
                }
            }
            m_bandWork.tell(m_bandTook, m_bandDone);
            splitRows(bands, target.height);
        }
    }
    m_penWidth = 1;
    m_colour = kBlack;
}

}  // namespace quelmora
