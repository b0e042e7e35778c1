#pragma once

#include <string_view>

#include <QString>

namespace quelmora {

/// Characters of an axis name or a label that the plot, the caption or a tooltip shows at most:
/// far more than any of them has room for, and few enough that a huge one costs no more to draw
/// than a short one.
inline constexpr qsizetype kShownTextLimit = 256;

/// Returns UTF-8 @p text as shown: the whole text when it has at most @p limit characters (code
/// points), else its first @p limit characters followed by "…". Reads no more of @p text than
/// its first 4 * (limit + 1) bytes; bytes that are not UTF-8 become U+FFFD, as with
/// QString::fromUtf8.
[[nodiscard]] QString shownText(std::string_view text, qsizetype limit = kShownTextLimit);

}  // namespace quelmora
