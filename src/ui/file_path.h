#pragma once

#include <filesystem>

#include <QString>

namespace quelmora {

/// Returns the path @p name names, in the file system's own byte encoding, as the open dialog,
/// a drop and the command line hand file names over.
[[nodiscard]] std::filesystem::path localFilePath(const QString& name);

}  // namespace quelmora
