/*
 * Reads CSV rows of one stretch of text into a SegmentResult, taking only the columns a
 * ColumnLayout names. Each row is first tried whole as a plain row, then item by item, where plain
 * numbers again have a shortcut. A row counts in groups before keep sees it, so the count includes
 * rows that are then left out. Each way out records an offset and a scan state from which reading
 * can go on; for a row that is cut off or faulty, that is the row's own start.
 */
#include "reading/column_segment.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "reading/missing_value.h"
#include "reading/number_item.h"

namespace quelmora {

namespace {

// Rows read between two questions whether to stop.
constexpr std::int64_t kRowsBetweenStopChecks = 1 << 14;

// The item's text is copied, and cut to kItemBytes, so the fault doesn't depend on the text or a
// scratch buffer staying alive.
ParseFault rowFault(ParseFault::Kind kind, const Item& item, std::int64_t rowLine) {
    ParseFault fault;
    fault.kind = kind;
    fault.line = item.line;
    fault.pointLine = rowLine;
    fault.item.assign(item.text.substr(0, ParseFault::kItemBytes));
    return fault;
}

}  // namespace

// The result views either the text or the scratch, so it holds only until either changes. Every
// comma is replaced: "1,5" becomes "1.5".
std::string_view withDecimalPoint(std::string_view text, std::string& scratch) {
    if (text.find(',') == std::string_view::npos) {
        return text;
    }
    scratch.assign(text);
    std::replace(scratch.begin(), scratch.end(), ',', '.');
    return scratch;
}

void readColumnSegment(std::string_view text, ScanState start, TextEnd end,
                       const ColumnLayout& layout, const Exclusion& exclusion,
                       const StopCheck& stopRequested, SegmentResult& result) {
    result.clear();
    const bool fileEnd = end == TextEnd::FileEnd;
    ItemScanner scanner(text, start, end, layout.separator);
    const bool decimalComma = layout.separator == ';';
    std::string numberScratch;
    std::string labelScratch;
    std::string scratch;
    Item item;
    std::int64_t untilStopCheck = kRowsBetweenStopChecks;
    const std::size_t width = layout.width();
    const auto stopAt = [&result](std::size_t offset, ScanState state) {
        result.stopOffset = offset;
        result.stop = state;
    };
    while (true) {
        // Counts rounds of the loop, so a segment of fewer than 16384 rows ends without asking.
        if (--untilStopCheck == 0) {
            untilStopCheck = kRowsBetweenStopChecks;
            if (stopRequested && stopRequested()) {
                result.stopped = true;
                stopAt(scanner.offset(), scanner.state());
                return;
            }
        }
        // A plain row starts with neither a comment nor a blank.
        PlainLine plain;
        if (scanner.nextPlainRow(width, layout.label, layout.axes, plain)) {
            ++result.groups;
            result.lastLabel = plain.label;
            result.keep(plain.label, plain.values, false, exclusion);
            continue;
        }
        if (!scanner.skipComments()) {
            stopAt(scanner.offset(), scanner.state());
            return;
        }
        // Kept so that a row that turns out cut off or faulty can be given back whole.
        const std::size_t rowOffset = scanner.offset();
        const ScanState rowState = scanner.state();
        std::array<double, 3> values{};
        std::string_view label;
        bool missing = false;
        std::size_t items = 0;
        std::int64_t rowLine = rowState.line;
        bool cut = false;
        bool rowEnded = false;
        while (!rowEnded) {
            // Items past the last chosen column have no role, but are still scanned to find where
            // the row ends.
            const std::uint8_t roles = items < width ? layout.roles[items] : 0;
            const bool number = (roles & ~ColumnLayout::kLabelRole) != 0;
            double value = 0.0;
            std::int64_t line = 0;
            // The shortcut yields a value and a line but no text, so a column that is also the
            // label can't take it.
            if (number && (roles & ColumnLayout::kLabelRole) == 0 &&
                scanner.nextPlainNumber(value, line)) {
                item.line = line;
            } else {
                // The label has its own scratch because it must last until the row is kept, while
                // later items overwrite the other one.
                const ScanStatus status = scanner.next(
                    item, (roles & ColumnLayout::kLabelRole) != 0 ? labelScratch : scratch);
                // After "1,2," at the end of a piece the next item may still come, so the row is
                // given back. At the file's end the items read so far go on to the width check.
                if (status == ScanStatus::End) {
                    // Only blanks and line ends follow: nothing more, or a comma before them.
                    cut = items > 0 && !fileEnd;
                    break;
                }
                if (status == ScanStatus::UnclosedQuote) {
                    if (fileEnd) {
                        result.fault = rowFault(ParseFault::Kind::UnclosedQuote, item, rowLine);
                    } else {
                        cut = true;
                    }
                    break;
                }
                // An item that runs up to the end of the text may go on in what follows: "12"
                // could be the start of "123".
                if (!item.separated && !fileEnd) {
                    cut = true;
                    break;
                }
                if ((roles & ColumnLayout::kLabelRole) != 0) {
                    label = item.text;
                }
                if (number) {
                    // A missing value is no fault: the axis stays 0.0, and the flag tells keep
                    // about it.
                    if (isMissingValue(item.text)) {
                        missing = true;
                    } else if (const NumberStatus read = readNumberItem(
                                   decimalComma ? withDecimalPoint(item.text, numberScratch)
                                                : item.text,
                                   value);
                               read != NumberStatus::Ok) {
                        result.fault = rowFault(read == NumberStatus::NotANumber
                                                    ? ParseFault::Kind::NotANumber
                                                    : ParseFault::Kind::OutOfRange,
                                                item, rowLine);
                        break;
                    }
                }
            }
            if (items == 0) {
                rowLine = item.line;
            }
            for (std::size_t axis = 0; axis < values.size(); ++axis) {
                if ((roles & (1U << axis)) != 0) {
                    values[axis] = value;
                }
            }
            ++items;
            rowEnded = !scanner.state().afterComma;
        }
        // This comes before the width check, so that a row cut off by the end of a piece isn't
        // reported as short.
        if (cut || result.fault) {
            stopAt(rowOffset, rowState);
            return;
        }
        // Only blanks were left, so the stop lies after them and they aren't read again.
        if (items == 0) {
            stopAt(scanner.offset(), scanner.state());
            return;
        }
        // The row ended before the last chosen column, so some chosen values were never read. With
        // a width of 4, "a,1,2" gives a fault with 3 items of 4.
        if (items < width) {
            ParseFault fault;
            fault.kind = ParseFault::Kind::ShortRow;
            fault.line = rowLine;
            fault.pointLine = rowLine;
            fault.rowItems = items;
            fault.neededItems = width;
            result.fault = fault;
            stopAt(rowOffset, rowState);
            return;
        }
        ++result.groups;
        // A label built in labelScratch would be overwritten by a later row and lost on return, so
        // the result keeps its own copy. The pointers are compared because the scratch may still
        // hold an earlier row's label.
        if (layout.hasLabel() && !labelScratch.empty() && label.data() == labelScratch.data()) {
            result.lastLabelCopy.assign(label);
            result.lastLabel = result.lastLabelCopy;
        } else {
            result.lastLabel = label;
        }
        result.keep(label, values, missing, exclusion);
    }
}

}  // namespace quelmora
