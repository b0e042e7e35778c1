#include "data/point_table.h"

#include <utility>

namespace quelmora {

void PointTable::resetBounds() {
    XMax = 0.0;
    YMax = 0.0;
    ZMax = 0.0;
    XMin = 99999.0;
    YMin = 99999.0;
    ZMin = 99999.0;
}

std::string_view PointTable::Label(std::int32_t index) const {
    if (index < 1 || index > Count) {
        return {};
    }
    const auto slot = static_cast<std::size_t>(index);
    return std::string_view(m_labelText)
        .substr(m_labelStart[slot], m_labelStart[slot + 1] - m_labelStart[slot]);
}

void PointTable::appendPoint(std::string_view label, double x, double y, double z) {
    m_labelText.append(label);
    m_labelStart.push_back(m_labelText.size());
    X.push_back(x);
    Y.push_back(y);
    Z.push_back(z);
    ScreenX.push_back(0.0);
    ScreenY.push_back(0.0);
    ++Count;
}

void PointTable::reserve(std::size_t points, std::size_t labelBytes) {
    for (std::vector<double>* column : {&X, &Y, &Z, &ScreenX, &ScreenY}) {
        column->reserve(points + 1);
    }
    m_labelStart.reserve(points + 2);
    m_labelText.reserve(labelBytes);
}

bool PointTable::Labelled(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_labelled.size() &&
           m_labelled[static_cast<std::size_t>(index)] != 0;
}

std::int32_t PointTable::LabelList(std::int32_t position) const {
    if (position < 1 || position > LabelCount()) {
        return 0;
    }
    return m_labelList[static_cast<std::size_t>(position - 1)];
}

bool PointTable::addLabel(std::int32_t index) {
    if (index < 1 || Labelled(index)) {
        return false;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= m_labelled.size()) {
        m_labelled.resize(slot + 1, 0);
    }
    m_labelled[slot] = 1;
    m_labelList.push_back(index);
    return true;
}

void PointTable::clearLabels() {
    for (const std::int32_t index : m_labelList) {
        m_labelled[static_cast<std::size_t>(index)] = 0;
    }
    m_labelList.clear();
}

void PointTable::takeData(PointTable&& loaded) {
    Title = std::move(loaded.Title);
    AxisName = std::move(loaded.AxisName);
    Count = loaded.Count;
    X = std::move(loaded.X);
    Y = std::move(loaded.Y);
    Z = std::move(loaded.Z);
    // A load leaves the screen positions to the next drawing; points beyond the old table start
    // at 0 like every new point.
    const auto slots = static_cast<std::size_t>(Count) + 1;
    ScreenX.resize(slots, 0.0);
    ScreenY.resize(slots, 0.0);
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
    // The marks follow from the label list, so they need no comparing of their own.
    return left.Title == right.Title && left.AxisName == right.AxisName &&
           left.Count == right.Count && left.X == right.X && left.Y == right.Y &&
           left.Z == right.Z && left.ScreenX == right.ScreenX && left.ScreenY == right.ScreenY &&
           left.XMax == right.XMax && left.YMax == right.YMax && left.ZMax == right.ZMax &&
           left.XMin == right.XMin && left.YMin == right.YMin && left.ZMin == right.ZMin &&
           left.DateLabels == right.DateLabels && left.m_labelText == right.m_labelText &&
           left.m_labelStart == right.m_labelStart && left.m_labelList == right.m_labelList;
}

}  // namespace quelmora
