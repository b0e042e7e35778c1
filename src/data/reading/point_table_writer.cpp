/*
 * Moves buffers of parsed points into the columns of a point table. The columns run in step by
 * slot, and slot 0 counts as no point, so n slots hold n - 1 points. faultIn() works on the room
 * beyond the columns' size, so it belongs before grow(), which takes that room into use. grow()
 * and commit() change the table as a whole and must not run beside a fill(), while fills to
 * separate places write separate elements.
 */
#include "reading/point_table_writer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace quelmora {

// Both limits are checked before the first resize, so a length_error leaves the table as it was.
void PointTableWriter::grow(PointTable& table, std::size_t points, std::size_t labelBytes,
                            std::int64_t lastRow) {
    const std::size_t slots = table.m_values[0].size();
    // The + 1 makes up for slot 0: a table of 1 slot takes up to 2^31 - 1 points.
    if (points > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) + 1 - slots) {
        throw std::length_error("a point table holds at most 2^31 - 1 points");
    }
    if (lastRow > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a point table holds rows up to 2^32 - 1");
    }
    for (Column<double>& column : table.m_values) {
        column.resize(slots + points);
    }
    // The rows take room once a row has been dropped: until then each point's is its index.
    if (!table.m_rows.empty() || lastRow != static_cast<std::int64_t>(slots - 1 + points)) {
        table.writeRows(table.m_values[0].capacity());
        table.m_rows.resize(slots + points);
    }
    table.m_labelEnds.resize(slots + points);
    table.m_labelText.resize(table.m_labelText.size() + labelBytes);
    // One entry for each block begun: the block number of the last slot, plus one.
    table.m_labelBlockEnds.resize(((slots + points - 1) >> PointTable::kLabelBlockBits) + 1);
}

void PointTableWriter::fill(PointTable& table, const PointBuffer& points, const Place& place) {
    const std::size_t count = points.size();
    for (std::size_t axis = 0; axis < points.values.size(); ++axis) {
        std::copy_n(points.values[axis].data(), count,
                    table.m_values[axis].data() + place.firstSlot);
    }
    if (!table.m_rows.empty()) {
        std::uint32_t* const rows = table.m_rows.data() + place.firstSlot;
        for (std::size_t point = 0; point < count; ++point) {
            // Row 3 of a buffer with a rowBase of 1000 becomes row 1003. The cast loses nothing as
            // long as grow() was given the true last row.
            rows[point] = static_cast<std::uint32_t>(place.rowBase + points.rows[point]);
        }
    }
    if (!points.labelText.empty()) {
        std::memcpy(table.m_labelText.data() + place.labelOffset, points.labelText.data(),
                    points.labelText.size());
    }
    constexpr std::size_t kBlockMask = (std::size_t{1} << PointTable::kLabelBlockBits) - 1;
    std::uint32_t* const labelEnds = table.m_labelEnds.data() + place.firstSlot;
    for (std::size_t point = 0; point < count; ++point) {
        // A buffer's ends count from its own text, so they are shifted to the table's. Only the
        // low 32 bits are kept per slot: an end of 2^32 + 5 is stored as 5, and the full end kept
        // for the block supplies the rest.
        const std::size_t end = place.labelOffset + points.labelEnds[point];
        labelEnds[point] = static_cast<std::uint32_t>(end);
        const std::size_t at = place.firstSlot + point;
        // The entry is written by the buffer that holds the block's first slot, so fills to
        // separate places do not meet here.
        if ((at & kBlockMask) == 0) {
            table.m_labelBlockEnds[at >> PointTable::kLabelBlockBits] = end;
        }
    }
}

void PointTableWriter::commit(PointTable& table) {
    // Starts at the block of the last point counted so far, which the new slots may have extended.
    const std::size_t firstBlock =
        static_cast<std::size_t>(table.Count) >> PointTable::kLabelBlockBits;
    const std::vector<std::uint64_t>& blockEnds = table.m_labelBlockEnds;
    for (std::size_t block = firstBlock; block < blockEnds.size(); ++block) {
        const std::uint64_t next =
            block + 1 < blockEnds.size() ? blockEnds[block + 1] : table.m_labelText.size();
        // Low 32 bits tell the ends in a block apart only while it spans less than 2^32 bytes.
        // Throwing here leaves Count, set last, at its old value.
        if (next - blockEnds[block] > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("a point table holds less than 4 GiB of labels per block");
        }
    }
    table.Count = static_cast<std::int32_t>(table.m_values[0].size() - 1);
}

namespace {

// Backs part @p part of @p parts of the bytes of @p column's room from its size up to @p slots
// elements with memory: the parts end on huge-page edges, so that no two threads clear one page.
template <typename Column>
void faultInColumn(const Column& column, std::size_t slots, unsigned part, unsigned parts) {
    constexpr std::uintptr_t kPage = std::uintptr_t{4} << 10U;
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20U;
    const std::size_t end = std::min(slots, column.capacity());
    if (end <= column.size()) {
        return;
    }
    const auto base = reinterpret_cast<std::uintptr_t>(column.data());
    // Rounds up to a whole page, as madvise needs an aligned start: room from 0x1008 on starts at
    // 0x2000. The end is rounded down, so no page reaching past the room is touched.
    const std::uintptr_t first =
        (base + column.size() * sizeof(column[0]) + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (base + end * sizeof(column[0])) & ~(kPage - 1);
    if (last <= first) {
        return;
    }
    const std::uintptr_t start = first & ~(kHugePage - 1);
    const std::uintptr_t hugePages = (last - start + kHugePage - 1) / kHugePage;
    // Ten huge pages in 4 parts have their edges at 0, 2, 5, 7 and 10. A part ends where the next
    // begins, so there is no gap or overlap; the clamp trims the outer edges, which may lie
    // outside the room.
    const auto edge = [&](unsigned at) {
        return std::clamp(start + (hugePages * at / parts) * kHugePage, first, last);
    };
    const std::uintptr_t from = edge(part);
    const std::uintptr_t to = edge(part + 1);
    // With fewer huge pages than parts, some parts are empty. The result of madvise is ignored:
    // pages it did not back are backed on first write.
    if (to > from) {
        // madvise takes a mutable pointer but changes no byte, only the page tables.
        char* const room = const_cast<char*>(reinterpret_cast<const char*>(column.data()));
        ::madvise(room + (from - base), to - from, MADV_POPULATE_WRITE);
    }
}

}  // namespace

void PointTableWriter::faultIn(const PointTable& table, std::size_t points, std::size_t labelBytes,
                               unsigned part, unsigned parts) {
    // Also keeps a parts of 0 from being a divisor in faultInColumn().
    if (parts == 0 || part >= parts) {
        return;
    }
    const std::size_t slots = points + 1;
    for (const Column<double>& column : table.m_values) {
        faultInColumn(column, slots, part, parts);
    }
    // While no row has been dropped this column may have no room, and the call then returns at
    // once.
    faultInColumn(table.m_rows, slots, part, parts);
    faultInColumn(table.m_labelEnds, slots, part, parts);
    faultInColumn(table.m_labelText, labelBytes, part, parts);
}

// Taken before grow(), this is the place of the first new slot; after it, the place past them. The
// caller sets rowBase.
PointTableWriter::Place PointTableWriter::end(const PointTable& table) {
    return {table.m_values[0].size(), table.m_labelText.size(), 0};
}

}  // namespace quelmora
