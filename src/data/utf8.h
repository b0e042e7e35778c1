#pragma once

#include <cstddef>
#include <string_view>

namespace quelmora {

/// Returns the length of the longest start of @p bytes that is valid UTF-8 (shortest forms, no
/// surrogates, nothing above U+10FFFF); the whole size when all of it is.
[[nodiscard]] std::size_t validUtf8Length(std::string_view bytes);

}  // namespace quelmora
