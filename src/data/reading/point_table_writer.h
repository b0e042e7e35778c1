#pragma once

#include "reading/internals.h"

// Private to the data set: fills a table with a reader's points, many at once and on several
// threads.

#include <cstddef>
#include <cstdint>

#include "data/point_table.h"
#include "reading/segment_reader.h"

namespace quelmora {

/// Appends many points to a table as PointTable::appendRow would one at a time: grow() makes
/// the slots, fill() writes buffers of points into them (on any threads, each buffer to its own
/// place), and commit() counts them.
class PointTableWriter {
public:
    /// Where a buffer's points go.
    struct Place {
        std::size_t firstSlot = 1;    ///< slot of its first point
        std::size_t labelOffset = 0;  ///< where its labels start in the label text
        std::int64_t rowBase = 0;     ///< added to its rows
    };

    /// Grows @p table by @p points slots and @p labelBytes bytes of labels, whose rows go up to
    /// @p lastRow. Throws std::length_error where appendRow would.
    static void grow(PointTable& table, std::size_t points, std::size_t labelBytes,
                     std::int64_t lastRow);
    /// Writes @p points into the grown slots at @p place.
    static void fill(PointTable& table, const PointBuffer& points, const Place& place);
    /// Counts the grown slots as points, once they are all written. Throws std::length_error
    /// when a block of labels would span 4 GiB.
    static void commit(PointTable& table);
    /// Has the system back part @p part of @p parts of the room @p table holds for its first
    /// @p points points and @p labelBytes bytes of labels (what lies beyond its slots) with
    /// memory now. Fresh memory is cleared by the thread that first writes to it, and a fill
    /// that meets it waits; parts made on threads of their own at once clear it side by side.
    /// Does nothing where the system cannot.
    static void faultIn(const PointTable& table, std::size_t points, std::size_t labelBytes,
                        unsigned part, unsigned parts);
    /// Returns where the next grown slot and its label would go.
    [[nodiscard]] static Place end(const PointTable& table);
};

}  // namespace quelmora
