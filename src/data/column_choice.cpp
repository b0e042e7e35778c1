#include "data/column_choice.h"

#include <vector>

namespace quelmora {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<ColumnChoice> parseColumnChoice(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = text.find(',');
        items.push_back(trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (items.size() != 4) {
        return std::nullopt;
    }
    ColumnChoice choice;
    if (items[0].empty()) {
        return std::nullopt;
    }
    if (items[0] != "-") {
        choice.label = items[0];
    }
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (items[axis + 1].empty() || items[axis + 1] == "-") {
            return std::nullopt;
        }
        choice.axes[axis] = items[axis + 1];
    }
    return choice;
}

}  // namespace quelmora
