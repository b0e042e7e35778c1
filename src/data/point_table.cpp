/*
 * Stores the points as parallel columns indexed from slot 1, with all label text in one buffer and
 * the user's labels kept by data row. Loading appends points one at a time, growing every column
 * in step, and Count rises last. Row numbers take memory only once a row differs from its point's
 * index; Row and indexOfRow hide which case holds, and the label functions go through them. The
 * memory helpers advise the system about reserved room without changing any element.
 */
#include "data/point_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace quelmora {

std::string_view PointTable::Label(std::int32_t index) const {
    if (index < 1 || index > Count) {
        return {};
    }
    // Slot 0 ends at 0, so label 1 needs no special case. The view points into m_labelText and is
    // invalid once an append makes that buffer move.
    const auto at = slot(index);
    const std::size_t start = labelEnd(at - 1);
    return {m_labelText.data() + start, labelEnd(at) - start};
}

AxisScale PointTable::scale(Axis axis) const {
    const bool log = logarithmic(axis);
    switch (axis) {
        case Axis::X:
            return {XMin, XMax, log};
        case Axis::Y:
            return {YMin, YMax, log};
        case Axis::Z:
            break;
    }
    return {ZMin, ZMax, log};
}

// Call this after the last append, since appendRow adds nothing to the logarithms. Slot 0 is
// converted too, usually to minus infinity; it is no point, but its presence keeps the column
// non-empty, which is how logarithmic() recognises the axis.
void PointTable::setLogarithmic(Axis axis) {
    const auto at = static_cast<std::size_t>(axis);
    Column<double>& logs = m_logValues[at];
    logs.clear();
    logs.reserve(m_values[at].size());
    for (const double value : m_values[at]) {
        logs.push_back(std::log10(value));
    }
}

std::int64_t PointTable::Row(std::int32_t index) const {
    if (index < 1 || index > Count) {
        return 0;
    }
    return m_rows.empty() ? std::int64_t{index} : std::int64_t{m_rows[slot(index)]};
}

std::int32_t PointTable::indexOfRow(std::int64_t row) const {
    if (row < 1 || Count < 1) {
        return 0;
    }
    if (m_rows.empty()) {
        return row <= Count ? static_cast<std::int32_t>(row) : 0;
    }
    // Slot 0 is left out of the search. With m_rows {0, 2, 5, 6}, row 5 gives index 2, while row 4
    // stops at the 5, does not match and gives 0. The comparison is made in 64 bits so that a
    // large wanted row is not cut down to a held one.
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

// The limits are checked before the first change, so a length_error leaves the table as it was.
void PointTable::appendRow(std::int64_t row, std::string_view label, double x, double y, double z) {
    const auto at = static_cast<std::size_t>(Count) + 1;
    if (Count == std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("a point table holds at most 2^31 - 1 points");
    }
    if (row < 0 || row > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a point table holds rows up to 2^32 - 1");
    }
    const std::size_t end = m_labelText.size() + label.size();
    // Slots 65536, 131072 and so on start a block, whose full end is stored. Other slots keep the
    // low 32 bits: with a block end of 4294967290, an end of 4294967300 is stored as 4, and the
    // wrapped difference of 10 restores it. That works only while the distance from the block end
    // fits 32 bits.
    const bool startsBlock = (at & ((std::size_t{1} << kLabelBlockBits) - 1)) == 0;
    if (!startsBlock && end - m_labelBlockEnds.back() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a point table holds less than 4 GiB of labels per block");
    }
    m_labelText.insert(m_labelText.end(), label.begin(), label.end());
    if (startsBlock) {
        m_labelBlockEnds.push_back(end);
    }
    m_labelEnds.push_back(static_cast<std::uint32_t>(end));
    m_values[0].push_back(x);
    m_values[1].push_back(y);
    m_values[2].push_back(z);
    // The first gap makes the row column real. After rows 1 and 2, row 4 arrives for slot 3:
    // writeRows fills in 0, 1, 2 and then 4 is added. Count must still be the old one here, or
    // writeRows would add a slot too many.
    if (!m_rows.empty() || std::cmp_not_equal(row, at)) {
        writeRows(m_values[0].capacity());
        m_rows.push_back(static_cast<std::uint32_t>(row));
    }
    ++Count;
}

void PointTable::appendPoint(std::string_view label, double x, double y, double z) {
    // Row(0) is 0, so the first point of an empty table gets row 1.
    appendRow(Row(Count) + 1, label, x, y, z);
}

void PointTable::writeRows(std::size_t room) {
    if (!m_rows.empty()) {
        return;
    }
    m_rows.reserve(std::max(room, static_cast<std::size_t>(Count) + 1));
    for (std::size_t at = 0; at <= static_cast<std::size_t>(Count); ++at) {
        m_rows.push_back(static_cast<std::uint32_t>(at));
    }
}

namespace {

// Asks for the room of a large column to be backed by huge pages where the system offers them:
// a page fault then maps 2 MiB rather than 4 KiB, which makes the first writes of a table of
// millions of points several times faster. Only whole huge pages inside the room are asked for.
void adviseHugePages(const void* data, std::size_t bytes) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20U;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // The start is rounded up and the end down: room from 3 MiB to 9 MiB is advised from 4 MiB to
    // 8 MiB. Room without a whole huge page is skipped, and the result of madvise is ignored
    // because the advice affects speed alone.
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (last > first) {
        // madvise takes a mutable pointer but changes no byte.
        char* const room = const_cast<char*>(static_cast<const char*>(data));
        ::madvise(room + (first - start), last - first, MADV_HUGEPAGE);
    }
}

template <typename Column>
void reserveColumn(Column& column, std::size_t size) {
    column.reserve(size);
    adviseHugePages(column.data(), column.capacity() * sizeof(column[0]));
}

// Gives back the whole pages of @p column's room beyond its elements, which hold no values.
template <typename Column>
void releaseRoomOf(Column& column) {
    // Rounding inward protects the last elements and whatever shares the final page. With 1000
    // doubles in room for 2000 at a page boundary, the elements end at byte 8000, so bytes 8192 to
    // 12288 are dropped.
    constexpr std::uintptr_t kPage = std::uintptr_t{4} << 10U;
    const auto start = reinterpret_cast<std::uintptr_t>(column.data());
    const std::uintptr_t first =
        (start + (column.size() * sizeof(column[0])) + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (start + (column.capacity() * sizeof(column[0]))) & ~(kPage - 1);
    if (last > first) {
        // The pages it drops hold no element.
        auto* const room = reinterpret_cast<char*>(column.data());
        ::madvise(room + (first - start), last - first, MADV_DONTNEED);
    }
}

}  // namespace

void PointTable::releaseUnusedRoom() {
    for (Column<double>& column : m_values) {
        releaseRoomOf(column);
    }
    releaseRoomOf(m_rows);
    releaseRoomOf(m_labelEnds);
    releaseRoomOf(m_labelText);
}

void PointTable::reserve(std::size_t points, std::size_t labelBytes) {
    for (Column<double>& column : m_values) {
        reserveColumn(column, points + 1);
    }
    // An unused row column stays empty, as any entry would switch Row to reading it; writeRows
    // reserves its room when the first gap appears.
    if (!m_rows.empty()) {
        reserveColumn(m_rows, points + 1);
    }
    reserveColumn(m_labelEnds, points + 1);
    // For 200000 points this is 3 + 1 = 4 entries, for the blocks starting at slots 0, 65536,
    // 131072 and 196608.
    m_labelBlockEnds.reserve((points >> kLabelBlockBits) + 1);
    reserveColumn(m_labelText, labelBytes);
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
    // The set decides whether the row is new, which spares a search through the list. Both must
    // change together.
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
    // The set held the row, so the list does too and the search finds it. Later labels move up one
    // position.
    m_labelRows.erase(std::find(m_labelRows.begin(), m_labelRows.end(), row));
    return true;
}

void PointTable::clearLabels() {
    m_labelRows.clear();
    m_labelledRows.clear();
}

// The label list and its set are left alone because they name rows, not indices: a label on row 7
// shows at point 7, or at point 6 once a reload drops row 3. Afterwards the loaded table's columns
// are moved from while its Count remains, so it must not be read as a table.
void PointTable::takeData(PointTable&& loaded) {
    Title = std::move(loaded.Title);
    AxisName = std::move(loaded.AxisName);
    Count = loaded.Count;
    DroppedRows = loaded.DroppedRows;
    OutOfRangeRows = loaded.OutOfRangeRows;
    MissingRows = loaded.MissingRows;
    m_values = std::move(loaded.m_values);
    m_logValues = std::move(loaded.m_logValues);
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
    m_labelEnds = std::move(loaded.m_labelEnds);
    m_labelBlockEnds = std::move(loaded.m_labelBlockEnds);
}

namespace {

/// Whether the points of two tables of @p count points came from the same rows.
bool sameRows(const PointTable& left, const PointTable& right, std::int32_t count) {
    // Compared through Row because an empty row column and one written out as 0, 1, 2 mean the
    // same rows.
    for (std::int32_t index = 1; index <= count; ++index) {
        if (left.Row(index) != right.Row(index)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Counts are compared before sameRows, which relies on both tables having that many points. The
// label lists must agree in order as well, and a NaN among the values makes a table unequal even
// to itself.
bool operator==(const PointTable& left, const PointTable& right) {
    // The set of labelled rows follows from the label list, so it needs no comparing of its own.
    return left.Title == right.Title && left.AxisName == right.AxisName &&
           left.Count == right.Count && left.DroppedRows == right.DroppedRows &&
           left.OutOfRangeRows == right.OutOfRangeRows && left.MissingRows == right.MissingRows &&
           left.m_values == right.m_values && left.m_logValues == right.m_logValues &&
           sameRows(left, right, left.Count) && left.ScreenX == right.ScreenX &&
           left.ScreenY == right.ScreenY && left.XMax == right.XMax && left.YMax == right.YMax &&
           left.ZMax == right.ZMax && left.XMin == right.XMin && left.YMin == right.YMin &&
           left.ZMin == right.ZMin && left.DateLabels == right.DateLabels &&
           left.m_labelText == right.m_labelText && left.m_labelEnds == right.m_labelEnds &&
           left.m_labelBlockEnds == right.m_labelBlockEnds && left.m_labelRows == right.m_labelRows;
}

}  // namespace quelmora
