/*
 * Turns a choice of columns into places in a row, and finds what columns the start of a file has
 * to choose from. offeredColumns splits the header and the row after it; layoutOf looks each
 * choice up in a list of header items and gives up at the first one it can't place. Places count
 * from 0 throughout, while a column chosen by number counts from 1. layoutOf leaves the separator
 * at its default comma, so a file split by semicolons needs it set on the result.
 */
#include "reading/column_layout.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "reading/column_segment.h"
#include "reading/item_scanner.h"
#include "reading/missing_value.h"
#include "reading/number_item.h"

namespace quelmora {

namespace {

// The most items a chosen column may lie after: more would be no file's column.
constexpr std::size_t kMostColumns = 1U << 16U;

// A header name wins over a number: with the header items "2" and "x", the choice "2" is place 0
// by name, not place 1. Of equal names the first is taken.
std::optional<std::size_t> placeOf(const std::string& name,
                                   const std::vector<std::string>& header) {
    if (const auto found = std::find(header.begin(), header.end(), name); found != header.end()) {
        return static_cast<std::size_t>(found - header.begin());
    }
    std::size_t number = 0;
    const char* const end = name.data() + name.size();
    const auto [last, error] = std::from_chars(name.data(), end, number);
    // The whole name must be digits, so "3a" and "+3" are refused. Zero is refused too, since the
    // subtraction below would wrap round.
    if (error != std::errc() || last != end || number == 0 || number > kMostColumns) {
        return std::nullopt;
    }
    return number - 1;
}

// Returns the items of the row ahead of @p scanner.
std::vector<std::string> rowItems(ItemScanner& scanner) {
    std::vector<std::string> items;
    std::string scratch;
    Item item;
    while (items.size() < kMostColumns && scanner.next(item, scratch) == ScanStatus::Item) {
        items.emplace_back(item.text);
        // With no separator after the item the row is over; reading on would take in the next row.
        if (!scanner.state().afterComma) {
            break;
        }
    }
    return items;
}

}  // namespace

OfferedColumns offeredColumns(std::string_view text, TextEnd end) {
    OfferedColumns offered;
    // The separator must be known before the header is split, so this scanner only passes the
    // comments and hands its state on to the next.
    ItemScanner comments(text, {}, end);
    comments.skipComments();
    const std::string_view rest = text.substr(comments.offset());
    const char separator = separatorOfLine(rest.substr(0, rest.find_first_of("\r\n")));
    ItemScanner scanner(rest, comments.state(), end, separator);
    offered.names = rowItems(scanner);
    scanner.skipComments();
    const std::vector<std::string> first = rowItems(scanner);
    std::string number;
    for (std::size_t place = 0; place < offered.names.size(); ++place) {
        double value = 0.0;
        offered.numeric.push_back(place < first.size() && !isMissingValue(first[place]) &&
                                  readNumberItem(separator == ';'
                                                     ? withDecimalPoint(first[place], number)
                                                     : std::string_view(first[place]),
                                                 value) == NumberStatus::Ok);
    }
    return offered;
}

std::variant<ColumnLayout, UnknownColumn> layoutOf(const ColumnChoice& choice,
                                                   const std::vector<std::string>& header) {
    ColumnLayout layout;
    std::size_t width = 0;
    if (!choice.label.empty()) {
        const std::optional<std::size_t> place = placeOf(choice.label, header);
        if (!place) {
            return UnknownColumn{choice.label};
        }
        layout.label = static_cast<std::ptrdiff_t>(*place);
        width = *place + 1;
    }
    for (std::size_t axis = 0; axis < layout.axes.size(); ++axis) {
        const std::optional<std::size_t> place = placeOf(choice.axes[axis], header);
        if (!place) {
            return UnknownColumn{choice.axes[axis]};
        }
        layout.axes[axis] = *place;
        width = std::max(width, *place + 1);
    }
    // A label at place 0 and axes at places 2, 3 and 1 give width 4 and the roles 8, 4, 1, 2.
    layout.roles.assign(width, 0);
    if (layout.hasLabel()) {
        layout.roles[static_cast<std::size_t>(layout.label)] |= ColumnLayout::kLabelRole;
    }
    for (std::size_t axis = 0; axis < layout.axes.size(); ++axis) {
        // The bits are or-ed because one column may serve several axes, or the label as well.
        layout.roles[layout.axes[axis]] |= static_cast<std::uint8_t>(1U << axis);
    }
    return layout;
}

}  // namespace quelmora
