#include "reading/item_layout.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "reading/item_scanner.h"

namespace quelmora {

namespace {

// The lines looked at: enough to see a pattern, few enough to stay at the start.
constexpr std::size_t kMostLines = 200;

// The items of a line, and of the lines its quoted items run on to.
struct LineItems {
    std::int64_t line = 0;
    int items = 0;
    bool tabs = false;
    bool semicolons = false;
    bool lastEmpty = false;
};

}  // namespace

std::optional<LineLayout> irregularLayout(std::string_view text, TextEnd end) {
    std::vector<LineItems> lines;
    ItemScanner scanner(text);
    std::string scratch;
    Item item;
    std::int64_t lastEndLine = 0;
    bool cut = false;
    while (true) {
        const ScanStatus status = scanner.next(item, scratch);
        if (status != ScanStatus::Item) {
            cut = status == ScanStatus::UnclosedQuote;
            break;
        }
        // A quoted item's line ends do not end its line: an item starts a line when it
        // starts below where the item before ended.
        const ScanState after = scanner.state();
        const std::int64_t endLine =
            after.afterComma || !item.separated ? after.line : after.line - 1;
        if (lines.empty() || item.line > lastEndLine) {
            if (lines.size() == kMostLines) {
                break;
            }
            lines.push_back({item.line});
        }
        lastEndLine = endLine;
        LineItems& current = lines.back();
        ++current.items;
        current.tabs = current.tabs || item.text.find('\t') != std::string_view::npos;
        current.semicolons = current.semicolons || item.text.find(';') != std::string_view::npos;
        current.lastEmpty = item.text.empty();
    }
    // The end of a start may cut its last line.
    if ((cut || end != TextEnd::FileEnd) && !lines.empty()) {
        lines.pop_back();
    }
    // The count most lines hold, the earlier one where two are as common.
    std::map<int, std::size_t> linesHolding;
    for (const LineItems& line : lines) {
        ++linesHolding[line.items];
    }
    int common = 0;
    std::size_t most = 0;
    for (const LineItems& line : lines) {
        const std::size_t holding = linesHolding[line.items];
        if (holding > most) {
            most = holding;
            common = line.items;
        }
    }
    if (common % 4 == 0 || most < 2 || most * 2 < lines.size()) {
        return std::nullopt;
    }
    for (const LineItems& line : lines) {
        if (line.items != common) {
            continue;
        }
        LineLayout layout{line.line, common, LineLayout::Hint::None};
        if (line.tabs) {
            layout.hint = LineLayout::Hint::Tabs;
        } else if (line.semicolons) {
            layout.hint = LineLayout::Hint::Semicolons;
        } else if (line.lastEmpty && common > 4) {
            layout.hint = LineLayout::Hint::TrailingComma;
        }
        return layout;
    }
    return std::nullopt;
}

}  // namespace quelmora
