#pragma once

#include <cstddef>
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

/// Returns the length of the longest start of @p bytes that is valid UTF-8 (shortest forms, no
/// surrogates, nothing above U+10FFFF); the whole size when all of it is.
[[nodiscard]] std::size_t validUtf8Length(std::string_view bytes);

/// Returns whether @p bytes begin with a UTF-16 byte-order mark (FF FE or FE FF), or show the NUL
/// bytes in every other place that UTF-16 text of mostly Latin characters has.
[[nodiscard]] bool looksLikeUtf16(std::string_view bytes);

/// Text converted from code page 932 to UTF-8, or the byte offset where conversion failed.
struct Cp932Conversion {
    std::string text;
    std::optional<std::size_t> failureOffset;  ///< first byte that is not code page 932 text
};

/// Converts @p bytes from code page 932 (Shift_JIS with the Windows extensions) to UTF-8.
[[nodiscard]] Cp932Conversion utf8FromCp932(std::string_view bytes);

}  // namespace quelmora
