#pragma once

#include "reading/internals.h"

// Private to the data set: the reasons a load gives. Each is one line in Japanese that names the
// file, with the line of the file where one applies ("ファイル「…」の N 行目：…").

#include <cstdint>
#include <string>
#include <string_view>

namespace quelmora {

/// Returns a file name as a message shows it: control characters (a name may hold line breaks)
/// as blanks, so that the message stays one line.
[[nodiscard]] std::string shownFileName(std::string_view fileName);

/// Returns an item as a message quotes it: in 「」, on one line, control characters as blanks,
/// cut after 40 characters.
[[nodiscard]] std::string quotedItem(std::string_view item);

/// Returns "ファイル「name」" followed by @p rest.
[[nodiscard]] std::string fileMessage(std::string_view fileName, std::string_view rest);

/// Returns "ファイル「name」の N 行目：" followed by @p rest.
[[nodiscard]] std::string lineMessage(std::string_view fileName, std::int64_t line,
                                      std::string_view rest);

/// Returns a byte count as a message gives it: "512 バイト", "3.2 MiB", "1.5 GiB".
[[nodiscard]] std::string byteCount(std::uint64_t bytes);

}  // namespace quelmora
