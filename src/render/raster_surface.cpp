#include "render/raster_surface.h"

#include <cmath>

#include <QColor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPen>
#include <QString>

namespace quelmora {

namespace {

constexpr QRgb kBackground = 0xFFFFFFFFU;
/// The widest ring a stamp is taken for; wider drawings are painted.
constexpr float kMaxStampedRadius = 64.0F;
/// Dot positions at most this far from 0 are stamped; beyond it they are painted, which also
/// keeps the conversion to int defined.
constexpr float kMaxStampedPosition = 1.0e6F;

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

void paintCircle(QPainter& painter, QPointF centre, float radius, Colour colour) {
    painter.setPen(QPen(toQColor(colour), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace

RasterSurface::RasterSurface(int width, int height) : m_image(width, height, QImage::Format_RGB32) {
    m_image.fill(kBackground);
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
                               Colour ringColour) {
    if (!finite(dot.x, dot.y)) {
        return;
    }
    if (m_scratch.size() != m_image.size()) {
        m_scratch = QImage(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        m_scratch.fill(Qt::transparent);
    }
    {
        QPainter painter(&m_scratch);
        preparePainter(painter);
        const QPointF centre(dot.x, dot.y);
        paintDot(painter, centre, dot.colour, dotWidth);
        paintCircle(painter, centre, ringRadius, ringColour);
    }

    // The square the drawing can reach (a pixel more each way for a position between pixels),
    // cut to the image; all of the image when the ring's size is unknown.
    const double reach =
        std::isfinite(ringRadius)
            ? std::ceil(std::max(dotWidth / 2.0, static_cast<double>(ringRadius))) + 3.0
            : static_cast<double>(m_image.width() + m_image.height());
    const auto bound = [](double value, int last) {
        return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(last)));
    };
    const double x = std::floor(static_cast<double>(dot.x));
    const double y = std::floor(static_cast<double>(dot.y));
    const int lastColumn = m_image.width() - 1;
    const int lastRow = m_image.height() - 1;
    if (x + reach < 0.0 || x - reach > lastColumn || y + reach < 0.0 || y - reach > lastRow) {
        return;
    }
    const int left = bound(x - reach, lastColumn);
    const int right = bound(x + reach, lastColumn);
    const int top = bound(y - reach, lastRow);
    const int bottom = bound(y + reach, lastRow);
    for (int row = top; row <= bottom; ++row) {
        auto* painted = reinterpret_cast<QRgb*>(m_scratch.scanLine(row));
        auto* target = reinterpret_cast<QRgb*>(m_image.scanLine(row));
        for (int column = left; column <= right; ++column) {
            if (qAlpha(painted[column]) == 0) {
                continue;
            }
            if (!m_covered.covered(column, row)) {
                target[column] = painted[column] | 0xFF000000U;
                m_covered.cover(column, row);
            }
            painted[column] = 0;
        }
    }
}

const DotStamp* RasterSurface::stampFor(Colour colour) {
    StampSet& set = m_stamps;
    const std::size_t mask = set.buckets.size() - 1;
    std::size_t bucket = ((colour * 0x9E3779B1U) >> 23U) & mask;
    while (set.buckets[bucket].stamp >= 0) {
        if (set.buckets[bucket].colour == colour) {
            const std::optional<DotStamp>& stamp =
                set.stamps[static_cast<std::size_t>(set.buckets[bucket].stamp)];
            return stamp ? &*stamp : nullptr;
        }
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
    set.stamps.push_back(DotStamp::capture(
        [&](QPainter& painter, QPointF centre) {
            paintDot(painter, centre, colour, dotWidth);
            paintCircle(painter, centre, ringRadius, ringColour);
        },
        reach));
    set.buckets[bucket] = {colour, static_cast<int>(set.stamps.size()) - 1};
    ++set.used;
    const std::optional<DotStamp>& stamp = set.stamps.back();
    return stamp ? &*stamp : nullptr;
}

void RasterSurface::ringedDots(std::span<const RingedDot> dots, int dotWidth, float ringRadius,
                               Colour ringColour) {
    StampSet& set = m_stamps;
    if (set.dotWidth != dotWidth || set.ringRadius != ringRadius || set.ringColour != ringColour) {
        set = StampSet{};
        // Room for every stamp the buckets can hold, so that stamps never move.
        set.stamps.reserve(set.buckets.size() / 2);
        set.dotWidth = dotWidth;
        set.ringRadius = ringRadius;
        set.ringColour = ringColour;
    }
    const bool stampable = dotWidth >= 0 && dotWidth <= 2 * static_cast<int>(kMaxStampedRadius) &&
                           ringRadius >= 0.0F && ringRadius <= kMaxStampedRadius;

    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    const qsizetype rowPixels = m_image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const int width = m_image.width();
    const int height = m_image.height();
    m_covered.reset(width, height);

    // From the last dot to the first, each writing only what later dots left uncovered.
    Colour lastColour = 0;
    const DotStamp* lastStamp = nullptr;
    bool haveLast = false;
    for (auto dot = dots.rbegin(); dot != dots.rend(); ++dot) {
        const bool whole = stampable && std::abs(dot->x) <= kMaxStampedPosition &&
                           std::abs(dot->y) <= kMaxStampedPosition &&
                           dot->x == std::floor(dot->x) && dot->y == std::floor(dot->y);
        if (!whole) {
            paintUnder(*dot, dotWidth, ringRadius, ringColour);
            continue;
        }
        if (!haveLast || dot->colour != lastColour) {
            lastStamp = stampFor(dot->colour);
            lastColour = dot->colour;
            haveLast = true;
        }
        const auto x = static_cast<int>(dot->x);
        const auto y = static_cast<int>(dot->y);
        if (lastStamp != nullptr && lastStamp->fitsInside(x, y, width, height)) {
            lastStamp->stampUnder(bits, rowPixels, m_covered, x, y);
        } else {
            paintUnder(*dot, dotWidth, ringRadius, ringColour);
        }
    }
    m_penWidth = 1;
    m_colour = kBlack;
}

}  // namespace quelmora
