#pragma once

#include "reading/internals.h"

// Private to the data set: the points of a segment of an ordinary CSV file's rows.

#include <string>
#include <string_view>

#include "data/exclusion.h"
#include "reading/column_layout.h"
#include "reading/item_scanner.h"
#include "reading/segment_reader.h"
#include "reading/text_end.h"

namespace quelmora {

/// Returns @p text with its commas as points (in @p scratch when it holds any): a number item
/// of a file separated by semicolons, written with a decimal comma.
[[nodiscard]] std::string_view withDecimalPoint(std::string_view text, std::string& scratch);

/// Reads the points of @p text, which begins between two rows in @p start, as readSegment does,
/// but a row to a line (a quoted item may span lines) whose items at the places of @p layout are
/// the label and the three numbers; lines that begin with '#' are passed. Without a label
/// column, the labels are left empty. A row that ends before the last chosen column is a fault.
void readColumnSegment(std::string_view text, ScanState start, TextEnd end,
                       const ColumnLayout& layout, const Exclusion& exclusion,
                       const StopCheck& stopRequested, SegmentResult& result);

}  // namespace quelmora
