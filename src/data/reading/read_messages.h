#pragma once

#include "reading/internals.h"

// Private to the data set: the reasons a load gives. Each is a message of one line that names the
// file, with the line of the file where one applies ("ファイル「…」の N 行目：…"); its templates
// are of the translation context "Reason".

#include <cstdint>
#include <string>
#include <string_view>

#include "data/data_reader.h"
#include "data/message.h"

namespace quelmora {

struct LineLayout;
struct ParseFault;
enum class OpenFailure;
enum class TextFault;

/// Returns a file name as a message shows it: control characters (a name may hold line breaks)
/// as blanks, so that the message stays one line.
[[nodiscard]] std::string shownFileName(std::string_view fileName);

/// Returns an item as a message quotes it (the template puts it in 「」): on one line, control
/// characters as blanks, cut after 40 characters.
[[nodiscard]] std::string quotedItem(std::string_view item);

/// Returns "ファイル「name」の N 行目：" followed by @p rest.
[[nodiscard]] Message lineMessage(std::string_view fileName, std::int64_t line, Message rest);

/// Returns a byte count as a message gives it: "512 バイト", "3.2 MiB", "1.5 GiB".
[[nodiscard]] MessageArgument byteCount(std::uint64_t bytes);

/// The load was called off.
[[nodiscard]] ReadError cancelledError(std::string_view fileName);
/// The file cannot be opened or read.
[[nodiscard]] ReadError unreadableError(std::string_view fileName);
/// The file was not opened for @p failure.
[[nodiscard]] ReadError openFailureError(std::string_view fileName, OpenFailure failure);
/// The text shows @p fault (not TextFault::None) on @p line.
[[nodiscard]] ReadError textFaultError(std::string_view fileName, TextFault fault,
                                       std::int64_t line);
/// The file changed while it was read.
[[nodiscard]] ReadError changedWhileReadError(std::string_view fileName);
/// Memory ran out while the file was read.
[[nodiscard]] ReadError outOfMemoryError(std::string_view fileName);
/// The file holds more points than a table can.
[[nodiscard]] ReadError tooManyPointsError(std::string_view fileName);
/// The table of the file of @p fileSize bytes needs about @p need bytes where @p room are free.
[[nodiscard]] ReadError tooLargeError(std::string_view fileName, std::uint64_t fileSize,
                                      std::uint64_t need, std::uint64_t room);
/// The table of the first @p bytesRead bytes needs about @p need bytes where @p room are free.
[[nodiscard]] ReadError outgrownMemoryError(std::string_view fileName, std::uint64_t bytesRead,
                                            std::uint64_t need, std::uint64_t room);

/// The file is empty.
[[nodiscard]] Message emptyFileMessage(std::string_view fileName);
/// The file ends on @p line before the header has its four items.
[[nodiscard]] Message cutHeaderMessage(std::string_view fileName, std::int64_t line);
/// The file ends inside a quoted item that starts on @p line.
[[nodiscard]] Message unclosedQuoteMessage(std::string_view fileName, std::int64_t line);
/// The items do not make points for @p fault.
[[nodiscard]] Message parseFaultMessage(std::string_view fileName, const ParseFault& fault);
/// The header on @p line names no column @p name, which is no column number either.
[[nodiscard]] Message unknownColumnMessage(std::string_view fileName, std::int64_t line,
                                           std::string_view name);
/// The lines hold another number of items than four, as @p layout tells.
[[nodiscard]] Message layoutMessage(std::string_view fileName, const LineLayout& layout);

}  // namespace quelmora
