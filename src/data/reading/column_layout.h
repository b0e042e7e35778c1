#pragma once

#include "reading/internals.h"

// Private to the data set: where the chosen columns of an ordinary CSV file lie in its rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/column_choice.h"
#include "data/data_reader.h"
#include "reading/text_end.h"

namespace quelmora {

/// The 0-based places of the chosen columns in a row, and what each place of a row up to the
/// last chosen one is for.
struct ColumnLayout {
    static constexpr std::uint8_t kLabelRole = 1U << 3U;  ///< roles: bit a of an axis a, this

    std::ptrdiff_t label = -1;  ///< -1: no label column, the labels are the data row numbers
    std::array<std::size_t, 3> axes{};
    std::vector<std::uint8_t> roles;  ///< one a place, up to the last chosen one
    char separator = ',';             ///< of the items; with ';', numbers have decimal commas

    /// Items a row needs: up to the last chosen column.
    [[nodiscard]] std::size_t width() const { return roles.size(); }
    [[nodiscard]] bool hasLabel() const { return label >= 0; }
};

/// A chosen column that the header does not name and that is no column number of it.
struct UnknownColumn {
    std::string name;
};

/// Returns the columns the start of a file, @p text followed by @p end, offers: the items of its
/// first line that is no comment, split by the separator that line shows, and whether the items
/// of the row after it read as numbers.
[[nodiscard]] OfferedColumns offeredColumns(std::string_view text, TextEnd end);

/// Finds the columns of @p choice in the @p header items: a header name first, else a 1-based
/// number (any number, for a row may hold more items than the header).
[[nodiscard]] std::variant<ColumnLayout, UnknownColumn> layoutOf(
    const ColumnChoice& choice, const std::vector<std::string>& header);

}  // namespace quelmora
