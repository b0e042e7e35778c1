/*
 * Turns data file text into points, each a label and three numbers, and finds places where such
 * text may be divided between threads. readSegment takes a plain line in one step and falls back
 * to item by item scanning otherwise; both paths hand the point to SegmentResult::keep, which
 * stores it or counts why it was dropped. When a point cannot be finished, the result gives the
 * offset and scan state of that point's start, so reading can resume there with more text. The
 * last label may be a view of the text, which must then outlive its use.
 */
#include "reading/segment_reader.h"

#include <algorithm>

#include "reading/characters.h"
#include "reading/missing_value.h"
#include "reading/number_item.h"

namespace quelmora {

namespace {

// Points read between two questions whether to stop.
constexpr std::int64_t kPointsBetweenStopChecks = 1 << 14;

template <typename Element>
std::size_t heldBytesOf(const std::vector<Element>& elements) {
    // Capacity rather than size, since reserved room takes memory even while it is empty.
    return elements.capacity() * sizeof(Element);
}

// The items of the point being read, for a fault to tell where it lies in it.
struct PointSoFar {
    std::int64_t labelLine = 1;
    std::int64_t lastLine = 1;  ///< line of its last item
    // Doubles as the index in the values array of the coordinate to read next.
    int numbers = 0;
    int numbersOnLabelLine = 0;
};

ParseFault faultAt(ParseFault::Kind kind, const Item& item, const PointSoFar& point) {
    ParseFault fault;
    fault.kind = kind;
    fault.line = item.line;
    fault.pointLine = point.labelLine;
    fault.numbers = point.numbers;
    fault.numbersOnPointLine = point.numbersOnLabelLine;
    fault.startsLine = item.line > point.lastLine;
    // Copied, because the item's text may lie in a scratch string that does not outlive
    // readSegment.
    fault.item.assign(item.text.substr(0, ParseFault::kItemBytes));
    return fault;
}

}  // namespace

std::size_t PointBuffer::heldBytes() const {
    return heldBytesOf(values[0]) + heldBytesOf(values[1]) + heldBytesOf(values[2]) +
           heldBytesOf(rows) + labelText.capacity() + heldBytesOf(labelEnds);
}

void PointBuffer::reserve(std::size_t points, std::size_t labelBytes) {
    for (std::vector<double>& column : values) {
        column.reserve(points);
    }
    rows.reserve(points);
    labelText.reserve(labelBytes);
    labelEnds.reserve(points);
}

void PointBuffer::clear() {
    // Clearing a vector leaves its capacity, so a buffer used for one segment after another need
    // not allocate again.
    for (std::vector<double>& column : values) {
        column.clear();
    }
    rows.clear();
    labelText.clear();
    labelEnds.clear();
}

void ValueBounds::widen(const std::array<double, 3>& values) {
    // The first point replaces the initial zeros; compared with them, values from 5 to 9 would
    // give a minimum of 0.
    if (!any) {
        minimum = values;
        maximum = values;
        any = true;
        return;
    }
    for (std::size_t axis = 0; axis < values.size(); ++axis) {
        minimum[axis] = std::min(minimum[axis], values[axis]);
        maximum[axis] = std::max(maximum[axis], values[axis]);
    }
}

void ValueBounds::widen(const ValueBounds& other) {
    // Without values the other bounds still hold zeros, which must not be merged in.
    if (!other.any) {
        return;
    }
    if (!any) {
        *this = other;
        return;
    }
    for (std::size_t axis = 0; axis < minimum.size(); ++axis) {
        minimum[axis] = std::min(minimum[axis], other.minimum[axis]);
        maximum[axis] = std::max(maximum[axis], other.maximum[axis]);
    }
}

void SegmentResult::clear() {
    points.clear();
    stopOffset = 0;
    stop = {};
    groups = 0;
    dropped = 0;
    missing = 0;
    bounds = {};
    // Resetting the view is enough: lastLabelCopy may keep its old text, as nothing refers to it
    // until it is assigned again.
    lastLabel = {};
    fault.reset();
    stopped = false;
}

void readSegment(std::string_view text, ScanState start, TextEnd end, const Exclusion& exclusion,
                 const StopCheck& stopRequested, SegmentResult& result) {
    result.clear();
    const bool fileEnd = end == TextEnd::FileEnd;
    ItemScanner scanner(text, start, end);
    std::string labelScratch;
    std::string scratch;
    Item label;
    Item item;
    std::int64_t untilStopCheck = kPointsBetweenStopChecks;

    const auto stopAt = [&result](std::size_t offset, ScanState state) {
        result.stopOffset = offset;
        result.stop = state;
    };
    while (true) {
        // Remembered before anything is scanned, so that a point left unfinished can be given back
        // whole, label included.
        const std::size_t pointOffset = scanner.offset();
        const ScanState pointState = scanner.state();
        if (--untilStopCheck == 0) {
            untilStopCheck = kPointsBetweenStopChecks;
            if (stopRequested && stopRequested()) {
                result.stopped = true;
                stopAt(pointOffset, pointState);
                break;
            }
        }
        PlainLine plain;
        if (scanner.nextPlainLine(plain)) {
            // Counted before keep, which stores groups as the row number. Dropped points count
            // too: if the second of three is dropped, the kept rows are 1 and 3.
            ++result.groups;
            result.lastLabel = plain.label;
            result.keep(plain.label, plain.values, false, exclusion);
            continue;
        }
        ScanStatus status = scanner.next(label, labelScratch);
        if (status == ScanStatus::End) {
            stopAt(scanner.offset(), scanner.state());
            break;
        }
        // A label that runs up to the end of the segment may go on in the text that follows, as
        // may an open quote. Only at the file's end is the quote a fault, and an unseparated label
        // complete.
        if (status == ScanStatus::UnclosedQuote || (!label.separated && !fileEnd)) {
            if (status == ScanStatus::UnclosedQuote && fileEnd) {
                result.fault =
                    faultAt(ParseFault::Kind::UnclosedQuote, label, {label.line, label.line, 0, 0});
            }
            stopAt(pointOffset, pointState);
            break;
        }
        std::array<double, 3> values{};
        PointSoFar point{label.line, label.line, 0, 0};
        bool cut = false;
        bool missing = false;
        while (point.numbers < 3) {
            std::int64_t numberLine = 0;
            if (scanner.nextPlainNumber(values[static_cast<std::size_t>(point.numbers)],
                                        numberLine)) {
                ++point.numbers;
                point.numbersOnLabelLine += numberLine == label.line ? 1 : 0;
                point.lastLine = numberLine;
                continue;
            }
            status = scanner.next(item, scratch);
            if (status == ScanStatus::Item && (item.separated || fileEnd)) {
                const auto at = static_cast<std::size_t>(point.numbers);
                const bool missingItem = isMissingValue(item.text);
                // A missing value counts as a number read, so the point still takes its three
                // items and the next label is found in the right place. keep then drops the point
                // without looking at its values.
                missing = missing || missingItem;
                const NumberStatus number =
                    missingItem ? NumberStatus::Ok : readNumberItem(item.text, values[at]);
                if (number == NumberStatus::Ok) {
                    ++point.numbers;
                    point.numbersOnLabelLine += item.line == label.line ? 1 : 0;
                    point.lastLine = item.line;
                    continue;
                }
                // The item is complete here, so more text could not mend it and the fault holds
                // even before the file's end.
                result.fault =
                    faultAt(number == NumberStatus::NotANumber ? ParseFault::Kind::NotANumber
                                                               : ParseFault::Kind::OutOfRange,
                            item, point);
            } else if (!fileEnd) {
                cut = true;
            } else if (status == ScanStatus::UnclosedQuote) {
                result.fault = faultAt(ParseFault::Kind::UnclosedQuote, item, point);
            } else {
                // The label stands in for the item, since there is none: the fault gives the line
                // where the point began and how many numbers it got.
                result.fault = faultAt(ParseFault::Kind::EndsInsidePoint, label, point);
            }
            break;
        }
        if (cut || result.fault) {
            stopAt(pointOffset, pointState);
            break;
        }
        ++result.groups;
        // A rewritten label is the whole of labelScratch, which the next one may overwrite.
        if (!labelScratch.empty() && label.text.data() == labelScratch.data()) {
            result.lastLabelCopy.assign(label.text);
            result.lastLabel = result.lastLabelCopy;
        } else {
            result.lastLabel = label.text;
        }
        result.keep(label.text, values, missing, exclusion);
    }
}

std::vector<std::size_t> segmentStarts(std::string_view text, std::size_t from, ScanState state,
                                       std::size_t count, std::size_t minimumBytes) {
    std::vector<std::size_t> starts;
    // The first segment starts at from and is not listed, so an empty result means the text stays
    // in one piece.
    if (count < 2 || from >= text.size()) {
        return starts;
    }
    const std::size_t length = text.size() - from;
    // With 40000 bytes, a count of 4 and a minimum of 16384, the even share of 10000 is raised to
    // 16384. The targets are then 16384 and 32768, and the third, 49152, lies beyond the end.
    const std::size_t share = std::max(length / count, std::max<std::size_t>(minimumBytes, 1));
    // Whether the last character before @p position that is neither a blank nor a line end is a
    // comma: then an empty item may start there, which only the text after it can tell.
    const auto commaBefore = [&](std::size_t position) {
        while (position > from) {
            const char character = text[position - 1];
            if (!isSpace(character)) {
                return character == ',';
            }
            --position;
        }
        // Only blanks and line ends lie between from and the position, so the state at from
        // decides.
        return state.afterComma;
    };
    std::size_t position = from;
    for (std::size_t segment = 1; segment < count; ++segment) {
        // A long line can carry the previous start past this target; the search then goes on from
        // that start, which keeps the places in rising order.
        position = std::max(position, from + segment * share);
        while (position < text.size()) {
            const bool lineEnd = endsLineAt(text, position);
            ++position;
            if (lineEnd && !commaBefore(position)) {
                break;
            }
        }
        // A start at the very end would make an empty segment.
        if (position >= text.size()) {
            break;
        }
        starts.push_back(position);
    }
    return starts;
}

}  // namespace quelmora
