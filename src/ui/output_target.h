#pragma once

#include <QString>

namespace quelmora {

/// Whether a picture may be written to a path, as --render and the window's save decide.
enum class TargetCheck {
    Allowed,
    DataFile,     ///< the path names the data file, under whatever name or link
    LinkToOther,  ///< a symbolic link whose end is not a .png file (linkEnd)
};

/// Returns the file a write to @p path replaces: @p path itself when it is no symbolic link,
/// else the end of its chain of links, each read against its own folder, whether that end exists
/// or not. A chain of more than 40 links gives @p path (its write then fails as opening it does).
[[nodiscard]] QString linkEnd(const QString& path);

/// Checks @p path as the target of a picture of the data file @p dataFile: never the data file
/// itself (by device and inode, links followed), and a symbolic link only when its end is named
/// .png (in any case), unless it leads to an existing pipe or character device, which is written
/// into as it stands.
[[nodiscard]] TargetCheck checkTarget(const QString& path, const QString& dataFile);

/// Whether the standard output goes into the file at @p path, links followed (`quelmora --render
/// - data.csv >> data.csv` for the data file).
[[nodiscard]] bool isStandardOutput(const QString& path);

}  // namespace quelmora
