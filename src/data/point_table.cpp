#include "data/point_table.h"

#include <algorithm>
#include <utility>

namespace quelmora {

std::string_view PointTable::Label(std::int32_t index) const {
    if (index < 1 || index > Count) {
        return {};
    }
    const auto at = slot(index);
    return std::string_view(m_labelText)
        .substr(m_labelStart[at], m_labelStart[at + 1] - m_labelStart[at]);
}

AxisScale PointTable::scale(Axis axis) const {
    switch (axis) {
        case Axis::X:
            return {XMin, XMax};
        case Axis::Y:
            return {YMin, YMax};
        case Axis::Z:
            break;
    }
    return {ZMin, ZMax};
}

std::int64_t PointTable::Row(std::int32_t index) const {
    if (index < 1 || index > Count) {
        return 0;
    }
    return m_rows[slot(index)];
}

std::int32_t PointTable::indexOfRow(std::int64_t row) const {
    if (row < 1 || Count < 1) {
        return 0;
    }
    const auto first = m_rows.begin() + 1;
    const auto last = m_rows.begin() + 1 + Count;
    const auto found =
        std::lower_bound(first, last, row, [](std::uint32_t held, std::int64_t wanted) {
            return static_cast<std::int64_t>(held) < wanted;
        });
    if (found == last || static_cast<std::int64_t>(*found) != row) {
        return 0;
    }
    return static_cast<std::int32_t>(found - m_rows.begin());
}

void PointTable::appendRow(std::int64_t row, std::string_view label, double x, double y, double z) {
    m_labelText.append(label);
    m_labelStart.push_back(m_labelText.size());
    m_values[0].push_back(x);
    m_values[1].push_back(y);
    m_values[2].push_back(z);
    m_rows.push_back(static_cast<std::uint32_t>(row));
    ++Count;
}

void PointTable::appendPoint(std::string_view label, double x, double y, double z) {
    appendRow(static_cast<std::int64_t>(m_rows.back()) + 1, label, x, y, z);
}

void PointTable::reserve(std::size_t points, std::size_t labelBytes) {
    for (std::vector<double>& column : m_values) {
        column.reserve(points + 1);
    }
    m_rows.reserve(points + 1);
    m_labelStart.reserve(points + 2);
    m_labelText.reserve(labelBytes);
}

bool PointTable::Labelled(std::int32_t index) const {
    const std::int64_t row = Row(index);
    return row != 0 && m_labelledRows.contains(row);
}

std::int32_t PointTable::LabelList(std::int32_t position) const {
    return indexOfRow(labelRow(position));
}

std::int64_t PointTable::labelRow(std::int32_t position) const {
    if (position < 1 || position > LabelCount()) {
        return 0;
    }
    return m_labelRows[static_cast<std::size_t>(position - 1)];
}

bool PointTable::addLabel(std::int32_t index) {
    const std::int64_t row = Row(index);
    if (row == 0 || !m_labelledRows.insert(row).second) {
        return false;
    }
    m_labelRows.push_back(row);
    return true;
}

bool PointTable::removeLabel(std::int32_t index) {
    const std::int64_t row = Row(index);
    if (row == 0 || m_labelledRows.erase(row) == 0) {
        return false;
    }
    m_labelRows.erase(std::find(m_labelRows.begin(), m_labelRows.end(), row));
    return true;
}

void PointTable::clearLabels() {
    m_labelRows.clear();
    m_labelledRows.clear();
}

void PointTable::takeData(PointTable&& loaded) {
    Title = std::move(loaded.Title);
    AxisName = std::move(loaded.AxisName);
    Count = loaded.Count;
    DroppedRows = loaded.DroppedRows;
    m_values = std::move(loaded.m_values);
    m_rows = std::move(loaded.m_rows);
    // The old positions belong to other points; the next drawing places the new ones.
    ScreenX.assign(1, 0.0);
    ScreenY.assign(1, 0.0);
    XMax = loaded.XMax;
    YMax = loaded.YMax;
    ZMax = loaded.ZMax;
    XMin = loaded.XMin;
    YMin = loaded.YMin;
    ZMin = loaded.ZMin;
    DateLabels = loaded.DateLabels;
    m_labelText = std::move(loaded.m_labelText);
    m_labelStart = std::move(loaded.m_labelStart);
}

bool operator==(const PointTable& left, const PointTable& right) {
    // The set of labelled rows follows from the label list, so it needs no comparing of its own.
    return left.Title == right.Title && left.AxisName == right.AxisName &&
           left.Count == right.Count && left.DroppedRows == right.DroppedRows &&
           left.m_values == right.m_values && left.m_rows == right.m_rows &&
           left.ScreenX == right.ScreenX && left.ScreenY == right.ScreenY &&
           left.XMax == right.XMax && left.YMax == right.YMax && left.ZMax == right.ZMax &&
           left.XMin == right.XMin && left.YMin == right.YMin && left.ZMin == right.ZMin &&
           left.DateLabels == right.DateLabels && left.m_labelText == right.m_labelText &&
           left.m_labelStart == right.m_labelStart && left.m_labelRows == right.m_labelRows;
}

}  // namespace quelmora
