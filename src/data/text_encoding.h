#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelmora {

/// The encodings a data file may come in.
enum class TextEncoding { Utf8, ShiftJis, Utf16, Unknown };

/// Returns the encoding of @p bytes: UTF-8 (with or without a byte-order mark) when the bytes are
/// valid UTF-8, UTF-16 when a UTF-16 byte-order mark or the NUL pattern of UTF-16 text shows it,
/// otherwise Shift_JIS (code page 932) when the bytes convert as such, else Unknown.
[[nodiscard]] TextEncoding detectEncoding(std::string_view bytes);

/// Returns @p bytes as UTF-8 text without a byte-order mark, converting from code page 932 when
/// they are not valid UTF-8; nullopt when they are neither.
[[nodiscard]] std::optional<std::string> toUtf8(std::string_view bytes);

}  // namespace quelmora
