#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quelmora {

/// Which columns of an ordinary CSV file make the points: the label column and the x, y and z
/// columns, each named by its header name or by its 1-based number. With a choice, the first line
/// is the header (unless its x, y and z items all read as numbers: then it is data), each further
/// line is a row, rows may hold any number of items as long as the chosen ones are there, and
/// lines that begin with '#' are comments.
struct ColumnChoice {
    /// The label column; empty for none, when the labels are the data row numbers.
    std::string label;
    std::array<std::string, 3> axes;  ///< x, y, z
    /// ',', ';' or '\t'; 0: whichever of them splits the header line outside quotes. With ';',
    /// a decimal comma in a number stands for a decimal point.
    char separator = 0;

    friend bool operator==(const ColumnChoice&, const ColumnChoice&) = default;
};

/// Reads a choice written "L,X,Y,Z" ("-" for L: no label column); nullopt unless it holds four
/// items, none of them empty (and none of X, Y and Z "-").
[[nodiscard]] std::optional<ColumnChoice> parseColumnChoice(std::string_view text);

/// Reads a separator written ",", ";" or "tab" (or a tab character); nullopt for any other text.
[[nodiscard]] std::optional<char> parseSeparator(std::string_view text);

/// Returns the separator of a file whose first line (not a comment) is @p line: whichever of
/// ',', ';' and '\t' occurs most often outside quotes, a comma when none does.
[[nodiscard]] char separatorOfLine(std::string_view line);

}  // namespace quelmora
