#pragma once

#include "reading/internals.h"

// Private to the data set: the points of a segment of data file text, read on any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/exclusion.h"
#include "reading/item_scanner.h"
#include "reading/text_end.h"

namespace quelmora {

/// The kept points of a segment, in the order read.
struct PointBuffer {
    std::array<std::vector<double>, 3> values;  ///< x, y and z
    std::vector<std::int64_t> rows;      ///< data row of each point, from 1 at the segment's start
    std::string labelText;               ///< the labels, back to back
    std::vector<std::size_t> labelEnds;  ///< where each label ends in labelText

    [[nodiscard]] std::size_t size() const { return rows.size(); }
    /// Returns the bytes its room takes.
    [[nodiscard]] std::size_t heldBytes() const;
    /// Makes room for @p points points with @p labelBytes bytes of labels.
    void reserve(std::size_t points, std::size_t labelBytes);
    void clear();
};

/// The smallest and largest kept value of each coordinate.
struct ValueBounds {
    std::array<double, 3> minimum{};
    std::array<double, 3> maximum{};
    bool any = false;  ///< a value has been kept

    void widen(const std::array<double, 3>& values);
    void widen(const ValueBounds& other);
};

/// Why the items of a data file do not make points.
struct ParseFault {
    enum class Kind {
        NotANumber,       ///< a coordinate item that is not a number
        OutOfRange,       ///< a coordinate beyond the double range
        UnclosedQuote,    ///< the file ends inside a quoted item
        EndsInsidePoint,  ///< the file ends before the point has its four items
        ShortRow,         ///< a row of chosen columns ends before the last chosen one
    };
    /// How much of an item a fault keeps: more than a message quotes.
    static constexpr std::size_t kItemBytes = 256;

    Kind kind = Kind::NotANumber;
    std::int64_t line = 1;        ///< where it lies: the item, or the quote
    std::int64_t pointLine = 1;   ///< where the point it lies in began
    int numbers = 0;              ///< numbers of that point read before it
    int numbersOnPointLine = 0;   ///< those of them on the line the point began on
    bool startsLine = false;      ///< the item at fault is the first on its line
    std::size_t rowItems = 0;     ///< ShortRow: the items the row holds
    std::size_t neededItems = 0;  ///< ShortRow: the items the chosen columns need
    std::string item;             ///< the start of the item at fault
};

/// What a segment of text gave.
struct SegmentResult {
    PointBuffer points;
    /// Bytes of the segment taken: the items before form whole points (or end at the fault).
    /// Before text that follows, a point the segment's end cuts is left there whole.
    std::size_t stopOffset = 0;
    ScanState stop;            ///< the scan state at stopOffset
    std::int64_t groups = 0;   ///< points read, kept or dropped
    std::int64_t dropped = 0;  ///< points the exclusion dropped
    std::int64_t missing = 0;  ///< points dropped for a missing value
    ValueBounds bounds;
    /// Label of the last point read: a view of the text, or of lastLabelCopy for a label that
    /// was rewritten.
    std::string_view lastLabel;
    std::string lastLabelCopy;
    std::optional<ParseFault> fault;
    bool stopped = false;  ///< the segment was left when a stop was asked for

    void clear();
    /// Keeps the point just read as data row groups, unless @p valueMissing (one of its values
    /// is missing) or @p exclusion drops it; counts it where it goes.
    void keep(std::string_view label, const std::array<double, 3>& values, bool valueMissing,
              const Exclusion& exclusion) {
        if (valueMissing) {
            ++missing;
            return;
        }
        if (exclusion.drops(values[0], values[1], values[2])) {
            ++dropped;
            return;
        }
        bounds.widen(values);
        for (std::size_t axis = 0; axis < values.size(); ++axis) {
            points.values[axis].push_back(values[axis]);
        }
        points.rows.push_back(groups);
        points.labelText.append(label);
        points.labelEnds.push_back(points.labelText.size());
    }
};

/// Asked now and then whether to leave the segment; true leaves it.
using StopCheck = std::function<bool()>;

/// Reads the points of @p text, which begins between two points in @p start: every group of a
/// label and three number items, dropping those that hold the exclusion value. Stops at the
/// first fault, at the text's end, or before a point it cuts when more text follows.
void readSegment(std::string_view text, ScanState start, TextEnd end, const Exclusion& exclusion,
                 const StopCheck& stopRequested, SegmentResult& result);

/// Returns up to @p count - 1 places, in order, where text[@p from, size) may be split into
/// segments of at least @p minimumBytes for separate threads: each right after a line end with
/// no comma before it but blanks and line ends (back to @p from, which is in @p state). A quoted
/// item may still span one; readSegment's results show that.
[[nodiscard]] std::vector<std::size_t> segmentStarts(std::string_view text, std::size_t from,
                                                     ScanState state, std::size_t count,
                                                     std::size_t minimumBytes);

}  // namespace quelmora
