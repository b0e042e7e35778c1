#pragma once

#include "reading/internals.h"

// The character classes of data file text, for the scanner, the number and date readers and the
// messages alike.

#include <cstddef>
#include <string_view>

namespace quelmora {

/// A blank inside a line: a space or a tab.
[[nodiscard]] constexpr bool isBlank(char character) noexcept {
    return character == ' ' || character == '\t';
}

/// A character of a line end: LF, or CR (alone or before LF).
[[nodiscard]] constexpr bool isLineEnd(char character) noexcept {
    return character == '\n' || character == '\r';
}

/// Whether the byte at @p position of @p text ends a line: an LF, or a CR with no LF after it
/// (a CR at the very end of the text too).
[[nodiscard]] constexpr bool endsLineAt(std::string_view text, std::size_t position) noexcept {
    return text[position] == '\n' ||
           (text[position] == '\r' && (position + 1 == text.size() || text[position + 1] != '\n'));
}

/// A blank or a line end: what may stand between items without being one.
[[nodiscard]] constexpr bool isSpace(char character) noexcept {
    return isBlank(character) || isLineEnd(character);
}

[[nodiscard]] constexpr bool isDigit(char character) noexcept {
    return character >= '0' && character <= '9';
}

/// A byte that continues a UTF-8 sequence rather than starting a character.
[[nodiscard]] constexpr bool isUtf8Continuation(char character) noexcept {
    return (static_cast<unsigned char>(character) & 0xC0U) == 0x80U;
}

/// A control character, which a one-line message shows as a blank.
[[nodiscard]] constexpr bool isControl(char character) noexcept {
    const auto byte = static_cast<unsigned char>(character);
    return byte < 0x20U || byte == 0x7FU;
}

}  // namespace quelmora
