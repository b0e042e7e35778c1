#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quelmora {

/// Everything known about the shown data file: header, points, bounds, where each point was last
/// drawn, and which points the user has labelled. Points and label positions are indexed from 1;
/// slot 0 of each point vector exists and is never written by a load.
///
/// The header, point and bound fields are plain data. The label part guards an invariant: an
/// index occurs at most once in the label list, and Labelled(i) is true exactly for the listed
/// indices. The label part survives loads (see takeData).
class PointTable {
public:
    std::string Title;
    std::array<std::string, 3> AxisName;  ///< x, y, z
    std::int32_t Count = 0;               ///< rows kept by the last load

    /// Coordinates of points 1..Count: normalised to 0..1 between the bounds once loaded.
    std::vector<double> X{0.0};
    std::vector<double> Y{0.0};
    std::vector<double> Z{0.0};
    /// Whole-pixel plot position each point received when it was last drawn; 0 until then.
    std::vector<double> ScreenX{0.0};
    std::vector<double> ScreenY{0.0};

    double XMax = 0.0;
    double YMax = 0.0;
    double ZMax = 0.0;
    double XMin = 99999.0;
    double YMin = 99999.0;
    double ZMin = 99999.0;

    bool DateLabels = false;

    /// Sets the maxima to 0 and the minima to 99999.
    void resetBounds();

    /// Returns the label of point @p index (1..Count); empty for any other index.
    [[nodiscard]] std::string_view Label(std::int32_t index) const;

    /// Appends a point as index Count + 1 with its screen position 0, and counts it.
    void appendPoint(std::string_view label, double x, double y, double z);

    /// Reserves room for @p points points and @p labelBytes bytes of label text.
    void reserve(std::size_t points, std::size_t labelBytes);

    /// Returns whether @p index is in the label list.
    [[nodiscard]] bool Labelled(std::int32_t index) const;
    [[nodiscard]] std::int32_t LabelCount() const {
        return static_cast<std::int32_t>(m_labelList.size());
    }
    /// Returns the point index at label position @p position (1..LabelCount).
    [[nodiscard]] std::int32_t LabelList(std::int32_t position) const;

    /// Adds @p index to the end of the label list; false (and no change) when it is already there
    /// or is not a positive index.
    bool addLabel(std::int32_t index);
    /// Empties the label list; every point can be labelled again.
    void clearLabels();

    /// Takes over header, points, bounds and DateLabels from @p loaded, keeping this table's
    /// label list and marks (a label above the new Count stays listed but has no point to show).
    void takeData(PointTable&& loaded);

    /// Tables are equal when every field, every label and the label list are.
    friend bool operator==(const PointTable& left, const PointTable& right);

private:
    std::string m_labelText;  ///< all labels, back to back
    /// Label i is m_labelText[m_labelStart[i], m_labelStart[i + 1]).
    std::vector<std::size_t> m_labelStart{0, 0};
    std::vector<std::int32_t> m_labelList;  ///< label positions 1..LabelCount, stored from 0
    std::vector<std::uint8_t> m_labelled;   ///< 1 for listed indices; grows as labels are added
};

}  // namespace quelmora
