#include "reading/column_layout.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace quelmora {

namespace {

// The most items a chosen column may lie after: more would be no file's column.
constexpr std::size_t kMostColumns = 1U << 16U;

std::optional<std::size_t> placeOf(const std::string& name,
                                   const std::vector<std::string>& header) {
    if (const auto found = std::find(header.begin(), header.end(), name); found != header.end()) {
        return static_cast<std::size_t>(found - header.begin());
    }
    std::size_t number = 0;
    const char* const end = name.data() + name.size();
    const auto [last, error] = std::from_chars(name.data(), end, number);
    if (error != std::errc() || last != end || number == 0 || number > kMostColumns) {
        return std::nullopt;
    }
    return number - 1;
}

}  // namespace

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
    layout.roles.assign(width, 0);
    if (layout.hasLabel()) {
        layout.roles[static_cast<std::size_t>(layout.label)] |= ColumnLayout::kLabelRole;
    }
    for (std::size_t axis = 0; axis < layout.axes.size(); ++axis) {
        layout.roles[layout.axes[axis]] |= static_cast<std::uint8_t>(1U << axis);
    }
    return layout;
}

}  // namespace quelmora
