#pragma once

#include "reading/internals.h"

// Private to the data set: how the lines of a data file hold their items.

#include <cstdint>
#include <optional>
#include <string_view>

#include "reading/text_end.h"

namespace quelmora {

/// Lines that regularly hold a number of items other than four (or a multiple of four), which
/// tells why a file that does not load fails better than the item where it failed.
struct LineLayout {
    enum class Hint {
        None,
        Tabs,           ///< the items hold tabs: the text is tab-separated
        Semicolons,     ///< the items hold semicolons: the text is semicolon-separated
        TrailingComma,  ///< the lines end in a comma, which adds an empty item
    };

    std::int64_t firstLine = 1;  ///< the first line that holds that many items
    int items = 0;               ///< how many items those lines hold
    Hint hint = Hint::None;
};

/// Returns the layout of the lines of @p text, the start of a data file followed by @p end (the
/// whole of it at TextEnd::FileEnd), when most of its first lines that hold items hold the same
/// number of them and that number is not a multiple of four; nullopt otherwise. A line cut by
/// the end of a start that is not the whole file is not counted.
[[nodiscard]] std::optional<LineLayout> irregularLayout(std::string_view text, TextEnd end);

}  // namespace quelmora
