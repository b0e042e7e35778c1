/*
 * Builds the texts for a point under the pointer and for the z colour bar from a PointTable. Axis
 * names come from headerAxisName and numbers from numberString, so both tooltips write them alike.
 * Colour bar values first pass through roundedToStep, which drops digits finer than the given
 * step. The colour bar functions answer an empty table with an empty text, whereas pointToolTip
 * needs a valid index.
 */
#include "ui/point_tooltip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QCoreApplication>

#include "data/number_text.h"
#include "render/label_text.h"
#include "render/shown_text.h"

namespace quelmora {

namespace {

[[nodiscard]] QString numberString(double value) {
    return QString::fromStdString(numberText(value));
}

/// Returns @p value rounded to a whole multiple of the power of ten at or below @p step.
[[nodiscard]] double roundedToStep(double value, double step) {
    // Written as a negation so that a NaN step is caught too. A step of zero, as from a z range of
    // zero, has no usable logarithm, and the value stays unrounded.
    if (!(step > 0.0) || !std::isfinite(step)) {
        return value;
    }
    // A step of 0.25 gives the unit 0.1, so 3.14159 becomes 3.1.
    const double unit = std::pow(10.0, std::floor(std::log10(step)));
    const double rounded = std::round(value / unit) * unit;
    // Dividing by a tiny unit can overflow; the unrounded value is returned then.
    return std::isfinite(rounded) ? rounded : value;
}

}  // namespace

QString headerAxisName(const PointTable& table, Axis axis) {
    const std::string& name = table.AxisName.at(static_cast<std::size_t>(axis));
    if (table.Count > 0) {
        const AxisScale scale = table.scale(axis);
        const std::string decoration = boundsText(scale.minimum, scale.maximum);
        // The suffix is rebuilt from the present bounds and cut only on an exact match; a name
        // that does not end in it stays whole.
        if (name.ends_with(decoration)) {
            return shownText(std::string_view(name).substr(0, name.size() - decoration.size()));
        }
    }
    return shownText(name);
}

QString pointToolTip(const PointTable& table, int index, const QLocale& locale) {
    // The label as the file writes it, and after it the date form the plot shows.
    QString text = shownText(table.Label(index));
    if (const QString shown = labelText(table, index, locale); shown != text) {
        text += QCoreApplication::translate("PointTooltip", "（%1）").arg(shown);
    }
    text += QLatin1Char('\n') +
            QCoreApplication::translate("PointTooltip", "データ %1 行目").arg(table.Row(index));
    // The order must follow the values of Axis, which index this array below.
    const double values[] = {table.fileX(index), table.fileY(index), table.fileZ(index)};
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        text += QLatin1Char('\n') + headerAxisName(table, axis) + QLatin1Char(' ') +
                numberString(values[static_cast<std::size_t>(axis)]);
    }
    if (table.Labelled(index)) {
        text += QLatin1Char('\n') + QCoreApplication::translate(
                                        "PointTooltip", "ラベル表示中（中ボタンのクリックで消去）");
    }
    return text;
}

QString colourBarToolTip(const PointTable& table, double fraction, int barWidth) {
    if (table.Count < 1 || barWidth < 1) {
        return {};
    }
    const AxisScale scale = table.scale(Axis::Z);
    const AxisScale placed = scale.placed();
    const double range = placed.maximum - placed.minimum;
    const double at = placed.minimum + (std::clamp(fraction, 0.0, 1.0) * range);
    // On a base-10 axis a bar column spans a ratio of values, not a difference.
    const double value = scale.logarithmic ? std::pow(10.0, at) : at;
    // One bar column is the step. A linear range of 50 over 200 columns gives 0.25; a logarithmic
    // range of 3 powers of ten over 300 columns gives a factor of about 1.023 per column, so a
    // step of about 2.3 at the value 100.
    const double step =
        scale.logarithmic ? value * (std::pow(10.0, range / barWidth) - 1.0) : range / barWidth;
    return headerAxisName(table, Axis::Z) + QLatin1Char(' ') +
           numberString(roundedToStep(value, step));
}

QString colourBarCaption(const PointTable& table, int tenth) {
    if (table.Count < 1) {
        return {};
    }
    const AxisScale scale = table.scale(Axis::Z);
    const double range = scale.maximum - scale.minimum;
    const double value = scale.minimum + (range * std::clamp(tenth, 0, 10) / 10.0);
    // With z from 0 to 50 the step is 0.5, so the caption is rounded to tenths.
    return numberString(roundedToStep(value, range / 100.0));
}

}  // namespace quelmora
