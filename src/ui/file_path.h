#pragma once

#include <filesystem>

#include <QByteArray>
#include <QString>

namespace quelmora {

// File names on disk are bytes. Those that are not valid UTF-8 (legacy Shift_JIS names, for
// one) are held in a QString by the rule of the function below, so that every name round-trips
// to the same bytes and the file opens by it.

/// Returns @p bytes as a file name text: UTF-8 decoded, each byte that is not part of a valid
/// UTF-8 sequence held as the lone surrogate U+DC00 + byte.
[[nodiscard]] QString fileNameFromBytes(const QByteArray& bytes);

/// Returns the bytes of the file name @p name: the inverse of fileNameFromBytes.
[[nodiscard]] QByteArray fileNameBytes(const QString& name);

/// Returns the path @p name names, in the file system's own bytes, as the open dialog, a drop
/// and the command line hand file names over.
[[nodiscard]] std::filesystem::path localFilePath(const QString& name);

/// Returns @p name as it is shown to the user: the bytes that are not UTF-8 as U+FFFD.
[[nodiscard]] QString shownFileName(const QString& name);

/// Returns @p name as the window's caption and reasons name a file: a name that is UTF-8 as it
/// is; one whose bytes are not, decoded as those bytes most likely mean, as code page 932
/// (Shift_JIS, as old Japanese desktops wrote names) when they read as that, and else as
/// shownFileName shows it.
[[nodiscard]] QString decodedFileName(const QString& name);
/// Returns the file @p chosen names when it exists; when it does not, but names the file it was
/// decoded from with U+FFFD for the bytes that are not UTF-8 (as the open dialog decodes the
/// names it lists), that file's name by fileNameFromBytes, when exactly one file fits. Returns
/// @p chosen otherwise.
[[nodiscard]] QString resolvedFileName(const QString& chosen);

}  // namespace quelmora
