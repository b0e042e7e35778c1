#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/column.h"

namespace quelmora {

/// The three coordinates of a point.
enum class Axis { X = 0, Y = 1, Z = 2 };

/// The factor form of an axis scale: a value normalised is ((value * factor) - offset) / divisor,
/// the very operations of AxisScale::normalised, for loops over many values.
struct AxisFactors {
    double factor = 1.0;
    double offset = 0.0;
    double divisor = 1.0;

    [[nodiscard]] double normalised(double value) const noexcept {
        return ((value * factor) - offset) / divisor;
    }
};

/// How the values of one coordinate map into 0..1 between the bounds of the kept values:
/// (value - minimum) / (maximum - minimum). Equal bounds put every value at the middle, 0.5.
/// When the difference of the bounds overflows, every term is halved first, which is exact and
/// keeps it finite. On a logarithmic axis the bounds stay in the file's units (both above 0) and
/// the map is that of log10 of the value between log10 of the bounds.
struct AxisScale {
    double minimum = 0.0;
    double maximum = 1.0;
    bool logarithmic = false;

    /// Returns the factor form of the linear scale points are placed by (placed()), which a
    /// logarithmic axis applies to log10 of a value: factor 1 (value * 1 is value); 0.5 with
    /// halved terms when the difference of the bounds overflows; 0 with offset -0.5 for equal
    /// bounds, which puts every finite value at 0.5.
    [[nodiscard]] AxisFactors factors() const noexcept {
        if (logarithmic) {
            return placed().factors();
        }
        if (minimum == maximum) {
            return {0.0, -0.5, 1.0};
        }
        const double range = maximum - minimum;
        if (std::isfinite(range)) {
            return {1.0, minimum, range};
        }
        return {0.5, minimum * 0.5, (maximum * 0.5) - (minimum * 0.5)};
    }

    /// Returns the finite @p value normalised; values between the bounds give 0..1.
    [[nodiscard]] double normalised(double value) const noexcept {
        return factors().normalised(logarithmic ? std::log10(value) : value);
    }

    /// The linear scale of the values points are placed by: this scale, or on a logarithmic
    /// axis the one between log10 of the bounds.
    [[nodiscard]] AxisScale placed() const noexcept {
        if (!logarithmic) {
            return *this;
        }
        return {std::log10(minimum), std::log10(maximum), false};
    }
};

/// Everything known about the shown data file: header, points, bounds, where each point was last
/// drawn, and which rows the user has labelled. Points and label positions are indexed from 1;
/// slot 0 of each point column exists and is never written by a load.
///
/// A point keeps the values the file holds for it; its normalised coordinates X, Y and Z follow
/// from them and the bounds (AxisScale). A table made by hand rather than loaded has the bounds
/// 0..1, so that the values it is given are its normalised coordinates.
///
/// The header, point and bound fields are plain data. The label part guards an invariant: a
/// data row occurs at most once in the label list. Labels belong to rows of the file (the n-th
/// data row), not to places among the kept points, so they stay on their points when a reload
/// keeps other rows; a labelled row that the table does not hold is listed but not shown. The
/// label part survives loads (see takeData).
class PointTable {
public:
    std::string Title;
    std::array<std::string, 3> AxisName;  ///< x, y, z
    std::int32_t Count = 0;               ///< rows kept by the last load
    std::int64_t DroppedRows = 0;         ///< rows the exclusion dropped in the last load
    /// Rows dropped after the load for lying outside a fixed range or at or below 0 on a
    /// logarithmic axis (applyScales).
    std::int64_t OutOfRangeRows = 0;
    /// Rows dropped in the last load for a missing value (an empty number item, NA, NaN...),
    /// whatever the exclusion setting.
    std::int64_t MissingRows = 0;

    /// Whole-pixel plot position each point received when it was last drawn; written by the
    /// drawing, which sizes them to Count + 1. Empty slots or none until a point is drawn.
    std::vector<double> ScreenX{0.0};
    std::vector<double> ScreenY{0.0};
    /// The highest point index, up to Count, whose screen position the table holds.
    [[nodiscard]] std::int32_t placedPoints() const {
        const std::size_t room = std::min(ScreenX.size(), ScreenY.size());
        const auto highest = static_cast<std::int32_t>(room == 0 ? 0 : room - 1);
        return std::clamp(Count, 0, highest);
    }

    /// Bounds of the kept values of each coordinate (0..1 for a table made by hand).
    double XMax = 1.0;
    double YMax = 1.0;
    double ZMax = 1.0;
    double XMin = 0.0;
    double YMin = 0.0;
    double ZMin = 0.0;

    bool DateLabels = false;

    /// Returns the label of point @p index (1..Count); empty for any other index.
    [[nodiscard]] std::string_view Label(std::int32_t index) const;

    /// Returns the normalised coordinates of point @p index (1..Count).
    [[nodiscard]] double X(std::int32_t index) const {
        return scale(Axis::X).normalised(fileX(index));
    }
    [[nodiscard]] double Y(std::int32_t index) const {
        return scale(Axis::Y).normalised(fileY(index));
    }
    [[nodiscard]] double Z(std::int32_t index) const {
        return scale(Axis::Z).normalised(fileZ(index));
    }

    /// Returns the value the file holds for point @p index (1..Count).
    [[nodiscard]] double fileX(std::int32_t index) const { return m_values[0][slot(index)]; }
    [[nodiscard]] double fileY(std::int32_t index) const { return m_values[1][slot(index)]; }
    [[nodiscard]] double fileZ(std::int32_t index) const { return m_values[2][slot(index)]; }

    /// The file's values of @p axis for slots 0..Count (slot 0 unused).
    [[nodiscard]] std::span<const double> fileValues(Axis axis) const {
        return m_values[static_cast<std::size_t>(axis)];
    }
    /// How the values of @p axis are normalised, from its bounds.
    [[nodiscard]] AxisScale scale(Axis axis) const;

    /// Whether @p axis is drawn on a base-10 scale.
    [[nodiscard]] bool logarithmic(Axis axis) const {
        return !m_logValues[static_cast<std::size_t>(axis)].empty();
    }
    /// Draws @p axis on a base-10 scale: the bounds stay in the file's units, and the points are
    /// placed by log10 of their values, which are worked out here once. Every value of the axis
    /// and both bounds must be above 0.
    void setLogarithmic(Axis axis);
    /// The values points are placed by along @p axis, slots 0..Count: the file's values, or their
    /// log10 on a logarithmic axis; scale(axis).placed() maps them into 0..1.
    [[nodiscard]] std::span<const double> placedValues(Axis axis) const {
        const auto at = static_cast<std::size_t>(axis);
        return logarithmic(axis) ? std::span<const double>(m_logValues[at]) : fileValues(axis);
    }

    /// Returns the data row of the file (1 for the first row after the header) that point
    /// @p index (1..Count) came from; 0 for any other index.
    [[nodiscard]] std::int64_t Row(std::int32_t index) const;
    /// Returns the point index (1..Count) of data row @p row, or 0 when the table does not hold it.
    [[nodiscard]] std::int32_t indexOfRow(std::int64_t row) const;

    /// Appends a point as index Count + 1 from data row @p row, which must lie after the row of
    /// the point before it, and counts it. Throws std::length_error when the table cannot hold
    /// it (more than 2^31 - 1 points, a row beyond 2^32 - 1, or 2^16 labels of 4 GiB or more).
    void appendRow(std::int64_t row, std::string_view label, double x, double y, double z);
    /// Appends a point from the row after the last point's row.
    void appendPoint(std::string_view label, double x, double y, double z);

    /// Reserves room for @p points points and @p labelBytes bytes of label text; large room is
    /// backed by huge pages where the system offers them, which makes its first writes faster.
    void reserve(std::size_t points, std::size_t labelBytes);

    /// Gives the memory of the room reserved beyond the points back to the system, keeping the
    /// room itself: the whole pages a load made ready for more points or labels than the file
    /// held. Writing there again takes fresh pages.
    void releaseUnusedRoom();

    /// Returns whether the row of point @p index is in the label list.
    [[nodiscard]] bool Labelled(std::int32_t index) const;
    [[nodiscard]] std::int32_t LabelCount() const {
        return static_cast<std::int32_t>(m_labelRows.size());
    }
    /// Returns the point index of the row at label position @p position (1..LabelCount), or 0
    /// when the table does not hold that row (or the position is not in 1..LabelCount).
    [[nodiscard]] std::int32_t LabelList(std::int32_t position) const;
    /// Returns the data row at label position @p position (1..LabelCount); 0 for any other.
    [[nodiscard]] std::int64_t labelRow(std::int32_t position) const;

    /// Adds the row of point @p index (1..Count) to the end of the label list; false (and no
    /// change) when it is already there or @p index is not a point of the table.
    bool addLabel(std::int32_t index);
    /// Removes the row of point @p index from the label list; false when it was not there.
    bool removeLabel(std::int32_t index);
    /// Empties the label list; every point can be labelled again.
    void clearLabels();

    /// Takes over header, points, bounds, counts and DateLabels from @p loaded, keeping this
    /// table's label list (labelled rows the new data lacks stay listed). The screen positions
    /// are left to the next drawing.
    void takeData(PointTable&& loaded);

    /// Tables are equal when every field, every label and the label list are.
    friend bool operator==(const PointTable& left, const PointTable& right);

private:
    friend class PointTableWriter;

    [[nodiscard]] static std::size_t slot(std::int32_t index) {
        return static_cast<std::size_t>(index);
    }

    /// Gives m_rows one entry per slot 0..Count, room for @p room slots, while it is empty.
    void writeRows(std::size_t room);

    /// Labels are held in blocks of 2^kLabelBlockBits slots for their ends to fit 32 bits.
    static constexpr unsigned kLabelBlockBits = 16;

    /// Returns where the label of slot @p at ends in m_labelText.
    [[nodiscard]] std::size_t labelEnd(std::size_t at) const {
        const std::uint64_t blockEnd = m_labelBlockEnds[at >> kLabelBlockBits];
        return static_cast<std::size_t>(
            blockEnd +
            static_cast<std::uint32_t>(m_labelEnds[at] - static_cast<std::uint32_t>(blockEnd)));
    }

    /// The file's values of x, y and z, slots 0..Count.
    std::array<Column<double>, 3> m_values{Column<double>{0.0}, Column<double>{0.0},
                                           Column<double>{0.0}};
    /// log10 of the values of each logarithmic axis, slots 0..Count; empty for a linear axis.
    std::array<Column<double>, 3> m_logValues;
    /// Data row of each point, slots 0..Count; strictly increasing from slot 1. Empty while
    /// every point came from the row of its own index (no row before it was dropped), which
    /// most files are and which then takes no memory.
    Column<std::uint32_t> m_rows;
    Column<char> m_labelText;  ///< all labels, back to back
    /// The low 32 bits of where the label of each slot 0..Count ends in m_labelText; label i is
    /// m_labelText[labelEnd(i - 1), labelEnd(i)).
    Column<std::uint32_t> m_labelEnds{0};
    /// Where the label of the first slot of each block ends, in full; no block holds 4 GiB.
    std::vector<std::uint64_t> m_labelBlockEnds{0};
    std::vector<std::int64_t> m_labelRows;            ///< labelled rows in the order labelled
    std::unordered_set<std::int64_t> m_labelledRows;  ///< the same rows, to look up
};

}  // namespace quelmora
