#include "render/raster_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <QColor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPen>
#include <QString>

#include "data/parallel_parts.h"
#include "render/drawing_scale.h"
#include "render/drawing_threads.h"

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
    m_image = QImage(static_cast<int>(std::ceil(m_plotWidth * scale)),
                     static_cast<int>(std::ceil(m_plotHeight * scale)), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(scale);
    m_image.fill(kBackground);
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
    m_image.fill(kBackground);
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
    // Band b starts at the row where the count passes b / bands of all dots.
    std::size_t seen = 0;
    int band = 1;
    for (int row = 0; row < height && band < bands; ++row) {
        while (band < bands &&
               seen * static_cast<std::size_t>(bands) >= counted * static_cast<std::size_t>(band)) {
            m_bandStarts[static_cast<std::size_t>(band)] = row;
            ++band;
        }
        seen += static_cast<std::size_t>(m_rowDots[static_cast<std::size_t>(row)]);
    }
    m_rowBand.resize(static_cast<std::size_t>(height));
    for (band = 0; band < bands; ++band) {
        std::fill(m_rowBand.begin() + m_bandStarts[static_cast<std::size_t>(band)],
                  m_rowBand.begin() + m_bandStarts[static_cast<std::size_t>(band) + 1], band);
    }
}

void RasterSurface::listInBands(std::size_t part, std::size_t begin, std::size_t end,
                                std::size_t bands) {
    std::vector<std::uint32_t>* lists = m_bandDots.data() + (part * bands);
    for (std::size_t band = 0; band < bands; ++band) {
        lists[band].clear();
    }
    const int* rowBand = m_rowBand.data();
    for (std::size_t i = begin; i < end; ++i) {
        const Placement& placement = m_placements[i];
        // A painted dot goes to every band, which clips it to its rows; a stamp fits inside
        // the image.
        std::size_t first = 0;
        std::size_t last = bands - 1;
        if (placement.stamp != nullptr) {
            first = static_cast<std::size_t>(rowBand[placement.y - placement.stamp->rowsAbove()]);
            last = static_cast<std::size_t>(rowBand[placement.y + placement.stamp->rowsBelow()]);
        }
        for (std::size_t band = first; band <= last; ++band) {
            lists[band].push_back(static_cast<std::uint32_t>(i));
        }
    }
}

void RasterSurface::placeInBands(std::span<const RingedDot> dots, int bands, bool stampable,
                                 int period, const Target& target) {
    const auto parts = static_cast<std::size_t>(bands);
    const auto partBegin = [&](std::size_t part) { return dots.size() * part / parts; };
    const auto height = static_cast<std::size_t>(target.height);
    m_placements.resize(dots.size());
    m_partRowDots.resize(parts);
    m_partMisses.resize(parts);
    m_bandDots.resize(parts * parts);
    // The rows are split as the last batch's dots fell, where it had as many bands on an image
    // as high; any split gives the same pixels.
    const bool split = m_bandStarts.size() == parts + 1 && m_rowBand.size() == height;
    // Each part places its dots with the stamps there are and lists them by the bands they
    // reach; a part with dots whose stamp was still to be taken places them after, on this
    // thread, and lists its dots again.
    runParts(bands, [&](int part) {
        const auto at = static_cast<std::size_t>(part);
        std::vector<int>& rows = m_partRowDots[at];
        rows.assign(height, 0);
        std::vector<std::size_t>& misses = m_partMisses[at];
        misses.clear();
        Recent recent{};
        const std::size_t end = partBegin(at + 1);
        for (std::size_t i = partBegin(at); i < end; ++i) {
            Placement& placed = m_placements[i];
            if (!placeKnown(dots[i], stampable, period, target, recent, placed)) {
                misses.push_back(i);
                continue;
            }
            const int row = rowOf(dots[i], placed, target.height);
            if (row >= 0) {
                ++rows[static_cast<std::size_t>(row)];
            }
        }
        if (split && misses.empty()) {
            listInBands(at, partBegin(at), end, parts);
        }
    });
    m_rowDots.assign(height, 0);
    bool missed = false;
    for (std::size_t part = 0; part < parts; ++part) {
        for (const std::size_t i : m_partMisses[part]) {
            m_placements[i] = place(dots[i], stampable, period, target);
            const int row = rowOf(dots[i], m_placements[i], target.height);
            if (row >= 0) {
                ++m_rowDots[static_cast<std::size_t>(row)];
            }
            missed = true;
        }
        for (std::size_t row = 0; row < height; ++row) {
            m_rowDots[row] += m_partRowDots[part][row];
        }
    }
    if (!split || missed) {
        if (!split) {
            splitRows(bands, target.height);
        }
        runParts(bands, [&](int part) {
            const auto at = static_cast<std::size_t>(part);
            if (!split || !m_partMisses[at].empty()) {
                listInBands(at, partBegin(at), partBegin(at + 1), parts);
            }
        });
    }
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
    // From the last dot to the first.
    if (bands == 1) {
        for (std::size_t i = dots.size(); i-- > 0;) {
            drawDot(i, place(dots[i], stampable, period, target), m_bands.front(), 0,
                    target.height - 1);
        }
    } else {
        // Stamps are taken only on this thread; the bands only read them.
        placeInBands(dots, bands, stampable, period, target);
        // What the bands need is made here too, so that they only draw.
        for (int part = 0; part < bands; ++part) {
            prepareScratch(m_bands[static_cast<std::size_t>(part)]);
        }
        // The bands hold disjoint rows of the image and of the coverage mask; each meets the
        // dots that reach it from the last to the first.
        const auto parts = static_cast<std::size_t>(bands);
        const std::vector<int> starts = m_bandStarts;
        runParts(bands, [&](int part) {
            const auto at = static_cast<std::size_t>(part);
            for (std::size_t from = parts; from-- > 0;) {
                const std::vector<std::uint32_t>& list = m_bandDots[(from * parts) + at];
                for (std::size_t k = list.size(); k-- > 0;) {
                    const std::size_t i = list[k];
                    drawDot(i, m_placements[i], m_bands[at], starts[at], starts[at + 1] - 1);
                }
            }
        });
        // The next batch splits its rows as these dots fell.
        splitRows(bands, target.height);
    }
    m_penWidth = 1;
    m_colour = kBlack;
}

}  // namespace quelmora
