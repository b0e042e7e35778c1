#include "render/legend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include "data/number_text.h"
#include "render/axis_ticks.h"
#include "render/shown_text.h"
#include "render/status_line.h"

namespace quelmora {

namespace {

// The strip's layout in its own pixels (origin at its top-left, under the plot's last row).
constexpr int kSideMargin = 20;  ///< from the strip's sides to the colour scale
constexpr int kEdgeMargin = 4;   ///< the least room between a text and the strip's side
constexpr int kNameTop = 6;      ///< top of the z axis name, over the scale
constexpr int kScaleTop = 26;
constexpr int kScaleHeight = 14;
constexpr int kTickLength = 4;  ///< below the scale's frame
constexpr int kTickTextTop = 46;
constexpr int kStatusTop = 66;
constexpr int kTextGap = 8;  ///< the least room between two tick texts
constexpr int kMaxTicks = 6;

constexpr char kFontFamily[] = "Noto Sans CJK JP";
constexpr int kFontPixels = 12;

const QColor kFrameColour(0x80, 0x80, 0x80);

/// A step between ticks, of the sequence 1, 2, 5, 10, 20, 50, ... times a power of ten.
struct Step {
    int mantissaIndex = 0;  ///< into kMantissas
    int exponent = 0;

    static constexpr std::array<double, 3> kMantissas{1.0, 2.0, 5.0};

    [[nodiscard]] double value() const {
        return kMantissas.at(static_cast<std::size_t>(mantissaIndex)) * std::pow(10.0, exponent);
    }
    [[nodiscard]] Step next() const {
        return mantissaIndex + 1 < static_cast<int>(kMantissas.size())
                   ? Step{mantissaIndex + 1, exponent}
                   : Step{0, exponent + 1};
    }
};

/// The column of @p value on a scale @p scaleWidth wide: where its colour box lies.
[[nodiscard]] int columnOf(const AxisScale& z, double value, int scaleWidth) {
    const double column = std::floor(scaleWidth * z.normalised(value));
    return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(scaleWidth - 1)));
}

[[nodiscard]] LegendTick tickAt(const AxisScale& z, double value, int scaleWidth) {
    // A product of zero may carry a sign; the scale names it 0.
    const double shown = value == 0.0 ? 0.0 : value;
    return {shown, QString::fromStdString(numberText(shown)), columnOf(z, shown, scaleWidth)};
}

/// The left end of @p tick's text, centred under its column and kept inside the strip, in
/// scale columns (the strip begins at -kSideMargin).
[[nodiscard]] int textLeft(const LegendTick& tick, const QFontMetrics& metrics, int scaleWidth) {
    const int width = metrics.horizontalAdvance(tick.text);
    const int lowest = -kSideMargin + kEdgeMargin;
    const int highest = std::max(lowest, scaleWidth + kSideMargin - kEdgeMargin - width);
    return std::clamp(tick.column - width / 2, lowest, highest);
}

[[nodiscard]] bool crowded(const std::vector<LegendTick>& ticks, const QFontMetrics& metrics,
                           int scaleWidth) {
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const int previousRight = textLeft(ticks[i - 1], metrics, scaleWidth) +
                                  metrics.horizontalAdvance(ticks[i - 1].text);
        if (textLeft(ticks[i], metrics, scaleWidth) < previousRight + kTextGap) {
            return true;
        }
    }
    return false;
}

void drawText(QPainter& painter, const QFontMetrics& metrics, int left, int top,
              const QString& text) {
    painter.drawText(QPoint(left, top + metrics.ascent()), text);
}

}  // namespace

Legend legendFor(const PointTable& table, const ViewState& view) {
    Legend legend;
    legend.z = table.scale(Axis::Z);
    legend.hasRows = table.Count > 0;
    legend.zAxisName = shownText(table.AxisName[2]);
    legend.statusLine = QString::fromStdString(statusLine(view));
    return legend;
}

std::vector<LegendTick> legendTicks(const Legend& legend, int scaleWidth) {
    const double low = legend.z.minimum;
    const double high = legend.z.maximum;
    if (!legend.hasRows || scaleWidth <= 0 || !std::isfinite(low) || !std::isfinite(high) ||
        low > high) {
        return {};
    }
    if (low == high) {
        return {tickAt(legend.z, low, scaleWidth)};
    }
    // A base-10 scale reads at its powers of ten, as the plot's axis does.
    if (legend.z.logarithmic) {
        std::vector<LegendTick> ticks;
        for (const AxisTick& tick : axisTicks(legend.z)) {
            ticks.push_back(tickAt(legend.z, tick.value, scaleWidth));
        }
        return ticks;
    }
    // Halved terms keep the width of the widest bounds finite.
    const double roughStep = (high * 0.5 - low * 0.5) / (kMaxTicks * 0.5);
    if (!(roughStep > 0.0)) {
        return {tickAt(legend.z, low, scaleWidth), tickAt(legend.z, high, scaleWidth)};
    }
    const QFontMetrics metrics(legendFont());
    std::vector<LegendTick> previous;
    for (Step step{0, static_cast<int>(std::floor(std::log10(roughStep)))};; step = step.next()) {
        const double size = step.value();
        if (!std::isfinite(size)) {
            return previous.empty() ? previous : std::vector<LegendTick>{previous.front()};
        }
        const double first = std::ceil(low / size);
        const double count = std::floor(high / size) - first + 1.0;
        if (!(count <= kMaxTicks)) {
            continue;
        }
        std::vector<LegendTick> ticks;
        ticks.reserve(static_cast<std::size_t>(std::max(count, 0.0)));
        for (int k = 0; k < static_cast<int>(count); ++k) {
            ticks.push_back(tickAt(legend.z, (first + k) * size, scaleWidth));
        }
        // A coarser step can leave no multiple between the bounds: keep one of the last texts.
        if (ticks.empty() && !previous.empty()) {
            return {previous.front()};
        }
        if (ticks.size() <= 1 || !crowded(ticks, metrics, scaleWidth)) {
            return ticks;
        }
        previous = std::move(ticks);
    }
}

QFont legendFont() {
    QFont font;
    font.setFamilies({QString::fromLatin1(kFontFamily)});
    font.setPixelSize(kFontPixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void drawColourScale(QPainter& painter, const ColourScale& scale, int width, int height) {
    for (int i = 0; i < ColourScale::kUsed; ++i) {
        const Colour colour = colourAt(scale, i);
        const int left = width * i / (ColourScale::kUsed - 1);
        const int right = width * (i + 1) / (ColourScale::kUsed - 1);
        painter.fillRect(QRect(QPoint(left, 0), QPoint(right, height)),
                         QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    }
}

QRect legendScaleArea(const QSize& plotSize) {
    return {kSideMargin, plotSize.height() + kScaleTop,
            std::max(0, plotSize.width() - 2 * kSideMargin), kScaleHeight};
}

QImage plotWithLegend(const QImage& plot, const ColourScale& scale, const Legend& legend) {
    // Laid out in the plot's own units; a plot drawn at a finer scale gets a strip as fine.
    const double ratio = plot.devicePixelRatio();
    const QSize plotSize = plot.deviceIndependentSize().toSize();
    const int width = plotSize.width();
    const int scaleWidth = legendScaleArea(plotSize).width();
    QImage image(plot.width(), plot.height() + static_cast<int>(std::lround(kLegendHeight * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, plot);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.translate(kSideMargin, plotSize.height());

    {
        // The scale's boxes stay within its own columns, as in the window's bar.
        painter.save();
        painter.translate(0, kScaleTop);
        painter.setClipRect(0, 0, scaleWidth, kScaleHeight);
        drawColourScale(painter, scale, scaleWidth, kScaleHeight);
        painter.restore();
    }
    painter.setPen(kFrameColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(-1, kScaleTop - 1, scaleWidth + 1, kScaleHeight + 1);

    const QFont font = legendFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int tickTop = kScaleTop + kScaleHeight + 1;
    for (const LegendTick& tick : legendTicks(legend, scaleWidth)) {
        painter.drawLine(tick.column, tickTop, tick.column, tickTop + kTickLength - 1);
        drawText(painter, metrics, textLeft(tick, metrics, scaleWidth), kTickTextTop, tick.text);
    }
    const int textWidth = width - 2 * kEdgeMargin;
    drawText(painter, metrics, 0, kNameTop,
             metrics.elidedText(legend.zAxisName, Qt::ElideRight, textWidth - kSideMargin));
    drawText(painter, metrics, 0, kStatusTop,
             metrics.elidedText(legend.statusLine, Qt::ElideRight, textWidth - kSideMargin));
    painter.end();
    return image;
}

}  // namespace quelmora
